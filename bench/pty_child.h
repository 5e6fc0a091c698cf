// SPDX-License-Identifier: MIT
// A program run in an 80x25 pseudo-terminal for measuring: every byte it writes is read as it
// comes and time-stamped, nothing is interpreted, and no query is ever answered, so what is
// counted is exactly what the program sent on its own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What came in one stretch of output.
struct Burst {
  std::size_t bytes = 0;
  Clock::time_point first{};  // arrival of the first byte (unset when none came)
  Clock::time_point last{};   // arrival of the last byte
  std::string data;
};

class PtyChild {
 public:
  // Starts `argv` with exactly `environment` at once; throws std::runtime_error when the
  // pseudo-terminal cannot be had.
  PtyChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
           int columns = 80, int rows = 25);
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  // Just before the fork: the start of the program as far as a user can tell.
  Clock::time_point Started() const { return started_; }
  pid_t Pid() const { return pid_; }

  // Writes `bytes` to the terminal and returns the moment just before.
  Clock::time_point Send(std::string_view bytes);

  // Output from now on: waits up to `limit` for it to begin, then until none has come for
  // `quiet`. With nothing at all, returns an empty burst after `limit`.
  Burst Collect(milliseconds quiet, milliseconds limit);

  // Peak resident memory of the program so far (VmHWM), in KiB; 0 once it has ended.
  long PeakResidentKiB() const;

  // Waits for the end, draining the terminal; the wait status, or -1 after `limit` (the program
  // is then killed).
  int WaitExit(milliseconds limit);

 private:
  enum class Read { kData, kNothing, kClosed };
  Read ReadSome(Burst& burst, int timeoutMs);

  int master_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
  Clock::time_point started_{};
};

}  // namespace bench
