// SPDX-License-Identifier: MIT
#include "pty/pty_launch.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testing_support {

namespace {

// Opens a pseudo-terminal and forks a child onto it. The caller opens the terminal, builds argv
// and envp with ExecArray before the fork, as allocating is not allowed after it, and passes both
// to StartOnTerminal. Fail reads errno, so it must directly follow the failing call.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

PseudoTerminal OpenPseudoTerminal(int columns, int rows) {
  PseudoTerminal terminal;
  terminal.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal.master < 0 || grantpt(terminal.master) != 0 || unlockpt(terminal.master) != 0) {
    Fail("pseudo-terminal");
  }
  const char* slaveName = ptsname(terminal.master);
  if (slaveName == nullptr) Fail("ptsname");
  terminal.slave = open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal.slave < 0) Fail("open terminal");
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  ioctl(terminal.master, TIOCSWINSZ, &size);
  return terminal;
}

// The pointers borrow from `strings`, which must stay unchanged until the exec.
std::vector<char*> ExecArray(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t StartOnTerminal(const PseudoTerminal& terminal, const ChildStart& start) {
  const pid_t pid = fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    setsid();
    // Only a session leader can take a controlling terminal, hence after setsid.
    if (start.controllingTerminal) ioctl(terminal.slave, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) {
      // The copies made by dup2 lose close-on-exec, so they survive the exec.
      dup2(start.streams[fd] >= 0 ? start.streams[fd] : terminal.slave, fd);
    }
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Runs after the signal resets, which would otherwise undo its settings.
    if (start.lastStep != nullptr) start.lastStep(start.context);
    execve(start.argv[0], start.argv, start.envp);
    _exit(127);
  }
  return pid;
}

}  // namespace testing_support
