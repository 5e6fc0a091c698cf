// SPDX-License-Identifier: MIT
// Holds a child process at the entry of a system call, as a debugger would, so that a test can
// act in the instant between two of the program's calls (between a poll that found input and
// the read of it, say) that no timing could hit reliably.
//
// For the program of a session. Without job control the program is the test process's own
// child: hold it only while the session waits for nothing, as its waits would see the holds as
// the child's end. Under job control it is the job-control shell's child, whose wait sees only
// its end. Held, it does not run until released, not even on a SIGCONT.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>

namespace testing_support {

// A system call's number and arguments as it is entered.
struct SystemCall {
  long number;
  std::uint64_t arguments[6];
};

class SystemCallHold {
 public:
  // Attaches and stops the process. False from Attached() when tracing is not allowed here.
  explicit SystemCallHold(pid_t pid);
  // Lets the process go on untraced.
  ~SystemCallHold();
  SystemCallHold(const SystemCallHold&) = delete;
  SystemCallHold& operator=(const SystemCallHold&) = delete;

  bool Attached() const { return attached_; }
  // Runs the process until it enters a system call for which `wanted` holds, and holds it
  // there. False when none came within `timeout` or the process ended.
  bool HoldAt(const std::function<bool(const SystemCall&)>& wanted,
              std::chrono::milliseconds timeout);
  // Lets the process go on untraced; a held call then runs.
  void Release();
  // The timeout a poll held now was given, in milliseconds; -1 for none.
  long PollTimeoutMs(const SystemCall& call) const;

 private:
  // Waits for the next stop; false when the process ended or the time ran out.
  bool NextStop(int& status, std::chrono::steady_clock::time_point deadline);

  pid_t pid_;
  bool attached_ = false;
};

// The calls that wait for readiness: poll, and ppoll where the system has no poll.
bool IsPoll(const SystemCall& call);
bool IsRead(const SystemCall& call);

}  // namespace testing_support
