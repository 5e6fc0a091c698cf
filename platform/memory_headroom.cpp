// SPDX-License-Identifier: MIT
#include "platform/memory_headroom.h"

#include <sys/mman.h>

namespace platform {

namespace {

void* held = nullptr;
std::size_t heldBytes = 0;

// Address space, counted against RLIMIT_AS (and, writable and private, against the commit limit
// of a system that does not overcommit) as soon as it is mapped; never touched, so that it costs
// no resident memory.
void* Map(std::size_t bytes) {
  void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return room == MAP_FAILED ? nullptr : room;
}

}  // namespace

bool HoldMessageRoom(std::size_t bytes) {
  ReleaseMessageRoom();
  held = Map(bytes);
  heldBytes = held != nullptr ? bytes : 0;
  return held != nullptr;
}

bool ReleaseMessageRoom() {
  if (held == nullptr) return false;
  munmap(held, heldBytes);
  held = nullptr;
  heldBytes = 0;
  return true;
}

bool RoomFor(std::size_t bytes) {
  void* room = Map(bytes);
  if (room == nullptr) return false;
  munmap(room, bytes);
  return true;
}

}  // namespace platform
