// SPDX-License-Identifier: MIT
#include "pty/system_call_hold.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>

#include <thread>

namespace testing_support {

using Clock = std::chrono::steady_clock;

// Seizing does not stop the process, so PTRACE_INTERRUPT follows and the constructor waits up to
// ten seconds for that stop, since every later request but this one needs a stopped process.
// PTRACE_O_TRACESYSGOOD makes system call stops report SIGTRAP | 0x80, which HoldAt tells from a
// plain SIGTRAP.
SystemCallHold::SystemCallHold(pid_t pid) : pid_(pid) {
  if (ptrace(PTRACE_SEIZE, pid_, nullptr, PTRACE_O_TRACESYSGOOD) != 0) return;
  attached_ = true;
  ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr);
  int status = 0;
  if (!NextStop(status, Clock::now() + std::chrono::seconds(10))) attached_ = false;
}

SystemCallHold::~SystemCallHold() {
  Release();
}

bool SystemCallHold::NextStop(int& status, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    // WNOHANG returns 0 while nothing has changed, so the loop can keep to the deadline instead of
    // blocking.
    const pid_t got = waitpid(pid_, &status, WNOHANG | __WALL);
    if (got == pid_) return WIFSTOPPED(status);
    if (got < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool SystemCallHold::HoldAt(const std::function<bool(const SystemCall&)>& wanted,
                            std::chrono::milliseconds timeout) {
  if (!attached_) return false;
  const auto deadline = Clock::now() + timeout;
  int passOn = 0;  // a signal the process was about to receive goes on to it
  for (;;) {
    // Also resumes a call held by an earlier HoldAt, which then runs to its exit stop.
    if (ptrace(PTRACE_SYSCALL, pid_, nullptr, passOn) != 0) return false;
    passOn = 0;
    int status = 0;
    if (!NextStop(status, deadline)) return false;
    const int stop = WSTOPSIG(status);
    if (stop == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      if (ptrace(PTRACE_GET_SYSCALL_INFO, pid_, sizeof info, &info) <= 0) return false;
      // Each call stops twice, at entry and at exit; only at entry has it not run yet.
      if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
      SystemCall call{static_cast<long>(info.entry.nr), {}};
      for (int k = 0; k < 6; ++k) call.arguments[k] = info.entry.args[k];
      // Returns without resuming, which is what holds the process.
      if (wanted(call)) return true;
    } else if (status >> 16 == 0) {
      passOn = stop;  // a signal on its way, not a stop of the tracer's
    }
  }
}

void SystemCallHold::Release() {
  if (!attached_) return;
  // Cleared first, so the destructor's own Release does nothing after an explicit one.
  attached_ = false;
  ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
}

bool IsPoll(const SystemCall& call) {
#ifdef SYS_poll
  if (call.number == SYS_poll) return true;
#endif
  return call.number == SYS_ppoll;
}

long SystemCallHold::PollTimeoutMs(const SystemCall& call) const {
#ifdef SYS_poll
  // The timeout is an int in a 64-bit argument; the cast turns 0xFFFFFFFF back into -1.
  if (call.number == SYS_poll) return static_cast<int>(call.arguments[2]);
#endif
  // ppoll's timeout is a timespec in the process's memory.
  if (call.arguments[2] == 0) return -1;
  timespec timeout{};
  auto* words = reinterpret_cast<long*>(&timeout);
  for (std::size_t k = 0; k < sizeof timeout / sizeof(long); ++k) {
    // PTRACE_PEEKDATA yields one word at a time and works only while the process is stopped.
    words[k] = ptrace(PTRACE_PEEKDATA, pid_, call.arguments[2] + k * sizeof(long), nullptr);
  }
  // 1 s and 500,000,000 ns give 1500; a part of a millisecond is dropped.
  return timeout.tv_sec * 1000 + timeout.tv_nsec / 1'000'000;
}

bool IsRead(const SystemCall& call) {
  return call.number == SYS_read;
}

}  // namespace testing_support
