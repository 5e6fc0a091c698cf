// SPDX-License-Identifier: MIT
// A print job's error output: the program's end of the pipe the job writes its errors into,
// emptied whenever a wait for the job finds something in it, so that the job never waits for
// room there. Only its last line is kept, for the report of a failed printout; the rest is
// dropped as it comes.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

class JobErrors {
 public:
  // A line longer than this is kept cut to its first bytes.
  static constexpr std::size_t kKept = 200;

  JobErrors() = default;
  ~JobErrors() { Close(); }
  JobErrors(const JobErrors&) = delete;
  JobErrors& operator=(const JobErrors&) = delete;

  // Takes the read end of a job's pipe (made non-blocking); forgets the last job's lines.
  void Open(int fd);
  // The descriptor to watch for input; -1 once the pipe is closed.
  int Fd() const { return fd_; }
  // Reads all there is now; at the pipe's end (every writer gone) it is closed.
  void Drain();
  // Reads what is left and closes the pipe: a writer still holding it (something the job left
  // running) gets an error for what it writes from now on, never a wait.
  void Close();
  // The last line that was not empty, without its line end; empty when there was none.
  std::string_view LastLine() const;

 private:
  void Take(const char* bytes, std::size_t count);

  int fd_ = -1;
  char line_[kKept] = {};  // the line coming in
  std::size_t lineLength_ = 0;
  char last_[kKept] = {};  // the last line ended
  std::size_t lastLength_ = 0;
};

}  // namespace platform
