// SPDX-License-Identifier: MIT
#include "platform/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/printer_waits.h"
#include "platform/printout_failures.h"
#include "platform/signals.h"
#include "platform/waits.h"

extern char** environ;

namespace platform {

namespace {

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

// A descriptor on 0..2 would be closed under the job by its own redirections (possible only
// when the program itself was started with a standard stream closed).
int AboveStandardStreams(int fd) {
  if (fd > STDERR_FILENO) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(fd);
  return moved;
}

}  // namespace

PrintCommand::PrintCommand(std::string_view words) {
  if (words.size() > kMaxCharacters) return;
  std::copy(words.begin(), words.end(), text_);
  std::size_t count = 0;
  char* at = text_;
  for (;;) {
    while (IsBlank(*at)) *at++ = '\0';
    if (*at == '\0') break;
    if (count == kMaxWords) return;
    argv_[count++] = at;
    while (*at != '\0' && !IsBlank(*at)) ++at;
  }
  argv_[count] = nullptr;
  usable_ = count > 0;
}

PrintCommand::~PrintCommand() {
  Abandon();
}

bool PrintCommand::WriteLine(const std::uint8_t* bytes, std::size_t length) {
  if (failed_) return false;
  if (job_ < 0 && !Start()) {
    failed_ = true;
    return false;
  }
  const WriteResult written = WriteWhole(input_, bytes, length, &errors_);
  if (written.how == Written::kWhole) return true;
  const pid_t group = job_;
  int status = 0;
  if (written.how == Written::kFailed && waitpid(group, &status, WNOHANG) == group) {
    // It ended before it took the whole printout: its end says why. What it left running in
    // its group goes with it.
    if (EndedWith(status)) Fail(PrintoutFault::kStoppedReading, 0);
    EndJobGroup(group);
  } else {
    Abandon();  // first, so that its last error line is in
    if (written.how == Written::kTimedOut) {
      Fail(PrintoutFault::kStalled, 0);
    } else {
      Fail(written.error == EPIPE ? PrintoutFault::kStoppedReading : PrintoutFault::kRefused,
           written.error);
    }
  }
  Abandon();
  failed_ = true;
  return false;
}

bool PrintCommand::EndPrintout() {
  if (failed_) {
    failed_ = false;
    return false;
  }
  return job_ < 0 || Finish();
}

void PrintCommand::Fail(PrintoutFault fault, int detail) {
  // The command as it was named: its words one blank apart.
  char named[kMaxCharacters + 1];
  std::size_t length = 0;
  for (char* const* word = argv_; *word != nullptr; ++word) {
    for (const char* at = *word; *at != '\0' && length < kMaxCharacters; ++at) {
      named[length++] = *at;
    }
    if (word[1] != nullptr && length < kMaxCharacters) named[length++] = ' ';
  }
  NoteFailedPrintout({named, length}, true, fault, detail, errors_.LastLine());
}

bool PrintCommand::EndedWith(int status) {
  job_ = -1;
  SetCrashJobGroup(0);
  errors_.Close();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (WIFSIGNALED(status)) {
    Fail(PrintoutFault::kKilled, WTERMSIG(status));
  } else {
    Fail(PrintoutFault::kExitStatus, WEXITSTATUS(status));
  }
  return false;
}

bool PrintCommand::Start() {
  if (!usable_) {
    Fail(PrintoutFault::kUnusable, 0);
    return false;
  }
  int ends[2];
  int errorEnds[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    Fail(PrintoutFault::kNotStarted, errno);
    return false;
  }
  if (pipe2(errorEnds, O_CLOEXEC) != 0) {
    Fail(PrintoutFault::kNotStarted, errno);
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  ends[0] = AboveStandardStreams(ends[0]);
  errorEnds[1] = AboveStandardStreams(errorEnds[1]);
  errors_.Open(errorEnds[0]);
  // Only the program's ends are non-blocking: the job reads and writes as any program does.
  if (ends[0] < 0 || errorEnds[1] < 0 || fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0) {
    Fail(PrintoutFault::kNotStarted, errno);
    for (int fd : {ends[0], ends[1], errorEnds[1]}) {
      if (fd >= 0) close(fd);
    }
    errors_.Close();
    return false;
  }

  // Its output is discarded; its error output comes to the program, which keeps the last line.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errorEnds[1], STDERR_FILENO);

  // The job starts with every signal at its default and none blocked (the program ignores
  // SIGPIPE, which would otherwise carry over), and leads a process group of its own: Ctrl-C
  // and Ctrl-Z at the terminal are the program's to act on, and the program ends the job.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigfillset(&all);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  pid_t job = -1;
  const int error = posix_spawnp(&job, argv_[0], &actions, &attributes, argv_, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  close(errorEnds[1]);
  if (error != 0) {
    close(ends[1]);
    errors_.Close();
    Fail(PrintoutFault::kNotStarted, error);
    return false;
  }
  job_ = job;
  input_ = ends[1];
  SetCrashJobGroup(job);
  return true;
}

bool PrintCommand::Finish() {
  // Wait until the job has read all of the printout, as long as it keeps reading. When nothing
  // reads the pipe any more, the job's status tells the rest.
  if (WaitUntilRead(input_, &errors_) == Unread::kStalled) {
    Abandon();
    Fail(PrintoutFault::kStalled, 0);
    return false;
  }
  close(input_);
  input_ = -1;

  // The end of its input: the job has the stall limit to finish.
  const StallWatch stall;
  for (;;) {
    int status = 0;
    const pid_t reaped = waitpid(job_, &status, WNOHANG);
    if (reaped == job_) return EndedWith(status);
    if (reaped < 0 && errno != EINTR) {
      job_ = -1;  // not ours to wait for any more: its status is unknown
      SetCrashJobGroup(0);
      errors_.Close();
      Fail(PrintoutFault::kStatusLost, 0);
      return false;
    }
    if (stall.Stalled()) {
      Abandon();
      Fail(PrintoutFault::kNotEnded, 0);
      return false;
    }
    short errorOutput = 0;
    WaitReady(-1, 0, stall.NextLook(), errors_.Fd(), errorOutput);
    if (errorOutput != 0) errors_.Drain();
  }
}

void PrintCommand::Abandon() {
  if (input_ >= 0) {
    close(input_);
    input_ = -1;
  }
  if (job_ >= 0) {
    SetCrashJobGroup(0);
    EndJobGroup(job_);
    job_ = -1;
  }
  errors_.Close();
}

}  // namespace platform
