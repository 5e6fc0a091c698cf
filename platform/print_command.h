// SPDX-License-Identifier: MIT
// A print command behind PrinterOut (e.g. the spooler's `lp -d office`): one job per printout.
//
// The job starts with the printout's first line, takes the printout's bytes unchanged on its
// standard input, and is closed (input ended, exit awaited) when the printout ends. It fails
// when it cannot be started, exits with a non-zero status or dies, or takes nothing for the
// stall limit; a failed job is killed and reaped at once, and the next printout starts a new
// one. Why it failed is noted for the report told at the program's end (printout_failures.h),
// with the last line of the job's error output. The command runs directly, never through a
// shell, with its output on /dev/null and its error output on a pipe that the program empties
// whenever it waits for the job (job_errors.h), in a process group of its own so that killing
// a job takes whatever it started too.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/host.h"
#include "platform/job_errors.h"
#include "platform/printout_failures.h"

namespace platform {

class PrintCommand final : public console::PrinterDevice {
 public:
  // The program and its arguments, separated by blanks (spaces or tabs); nothing in them is
  // interpreted. No program, or more than the words or characters kept here: every job fails.
  explicit PrintCommand(std::string_view words);
  // A job still under way is killed, so the program never leaves one behind.
  ~PrintCommand() override;
  PrintCommand(const PrintCommand&) = delete;
  PrintCommand& operator=(const PrintCommand&) = delete;

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  bool EndPrintout() override;

  // Kills the job under way (its whole process group) and reaps it; nothing when none runs.
  void Abandon();
  // The job under way, or -1; for the tests, which check that none outlives its printout.
  pid_t JobForTests() const { return job_; }

  static constexpr std::size_t kMaxCharacters = 1024;
  static constexpr std::size_t kMaxWords = 64;

 private:
  bool Start();
  bool Finish();
  // This printout failed; the reason is noted with the command's last error line.
  void Fail(PrintoutFault fault, int detail);
  // The job ended with `status` and was reaped: true for status 0, else the reason is noted.
  bool EndedWith(int status);

  char text_[kMaxCharacters + 1] = {};
  char* argv_[kMaxWords + 1] = {};
  bool usable_ = false;
  pid_t job_ = -1;
  int input_ = -1;       // the write end of the job's standard input
  JobErrors errors_;     // the job's error output
  bool failed_ = false;  // this printout's job failed; cleared when the printout ends
};

}  // namespace platform
