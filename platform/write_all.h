// SPDX-License-Identifier: MIT
// Writing all of a run of bytes on a descriptor, however many writes that takes. What happens
// while the descriptor takes nothing for now is the caller's waiting policy: the terminal waits
// through WaitReady, or on the way out at most kLeavingWait (tty.h); a printer waits through
// WaitReady with its stall watch (printer_waits.h); standard output does not wait at all.
#pragma once

#include <cstddef>

namespace platform {

// What a wait for room came to.
enum class Waited {
  kRoom,      // try the descriptor again
  kTimedOut,  // the policy's time ran out
  kFailed,    // the descriptor is in error: give up
};

// The waiting rule of one kind of output.
class WaitPolicy {
 public:
  // The descriptor took some bytes.
  virtual void Took() {}
  // The descriptor refused more for now (EAGAIN): waits until it may take more, or says why
  // not.
  virtual Waited Wait(int fd) = 0;

 protected:
  ~WaitPolicy() = default;
};

// For a descriptor that is not waited for: one that takes nothing for now has failed.
class NoWait final : public WaitPolicy {
 public:
  Waited Wait(int) override { return Waited::kFailed; }
};

enum class Written { kWhole, kTimedOut, kFailed };
struct WriteResult {
  Written how;
  int error;  // with kFailed, the error number of the last write refused (EAGAIN: it was waited
              // for)
};

// Writes all `count` bytes on `fd`; a write cut short by a signal is made again. Only
// async-signal-safe calls besides those of the policy.
WriteResult WriteAll(int fd, const void* bytes, std::size_t count, WaitPolicy& policy);

}  // namespace platform
