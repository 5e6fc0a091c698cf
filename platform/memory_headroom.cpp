// SPDX-License-Identifier: MIT
#include "platform/memory_headroom.h"

#include <sys/mman.h>

#include <cstring>

namespace platform {

namespace {

void* held = nullptr;
std::size_t heldBytes = 0;

// Written to, so that a system that commits memory only when touched commits it too.
void* Map(std::size_t bytes) {
  void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return nullptr;
  std::memset(room, 1, bytes);
  return room;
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
