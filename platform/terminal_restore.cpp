// SPDX-License-Identifier: MIT
#include "platform/terminal_restore.h"

#include <fcntl.h>
#include <signal.h>

#include <atomic>

#include "platform/tty.h"

namespace platform {

namespace {

// Set before `armed`, read by a handler only while it is.
volatile sig_atomic_t armed = 0;
int terminalFd = -1;
termios savedSettings;
int savedInputFlags = -1;
int savedOutputFlags = -1;
const char* leaveBytes = nullptr;
std::size_t leaveSize = 0;
// Taken whole by one restore, so that a handler cutting into another restore sends nothing again.
std::atomic<std::size_t> undoFrom{0};
static_assert(std::atomic<std::size_t>::is_always_lock_free, "the handler's restore must not lock");

}  // namespace

void ArmTerminalRestore(int fd, const termios& saved, int inputFlags, int outputFlags,
                        std::string_view leave) {
  armed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  terminalFd = fd;
  savedSettings = saved;
  savedInputFlags = inputFlags;
  savedOutputFlags = outputFlags;
  leaveBytes = leave.data();
  leaveSize = leave.size();
  undoFrom = leave.size();
  // The handler may run between any two of these stores: it must see them all before the flag.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  armed = 1;
}

void UndoFrom(std::size_t offset) {
  undoFrom = offset;
}

void RestoreTerminal() {
  if (!armed) return;
  const std::size_t from = undoFrom.exchange(leaveSize);
  // The descriptor is non-blocking and the wait on the way out is poll's alone: a terminal that
  // takes no output holds the end up for kLeavingWait at most.
  if (from < leaveSize) WriteToTerminal(terminalFd, leaveBytes + from, leaveSize - from, true);
  SetSettings(savedSettings);
  tcflush(kInputFd, TCIFLUSH);
  if (savedInputFlags >= 0) fcntl(kInputFd, F_SETFL, savedInputFlags);
  if (savedOutputFlags >= 0) fcntl(kOutputFd, F_SETFL, savedOutputFlags);
  // Only now: a crash in the middle of the restore still finds it armed.
  armed = 0;
}

int RestoredTerminal() {
  return terminalFd;
}

}  // namespace platform
