// SPDX-License-Identifier: MIT
// Every signal that ends the program, on the real terminal: a child of the test takes a
// pseudo-terminal as its controlling terminal, starts the terminal host on it, gets the signal
// and waits as the program does. Interrupt, termination and hang-up are noted and ended on by
// the terminal's signal policy at the wait; the other deadly ones end it in their handler. Either
// way the terminal's settings are given back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ostream>
#include <string>

#include "console/host.h"
#include "console/screen_model.h"
#include "platform/terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

struct EndCase {
  int signal;
  // How the program ends: killed by the signal itself, else exiting with this status.
  bool killed;
  int status;
};

void PrintTo(const EndCase& test, std::ostream* out) {
  *out << sigabbrev_np(test.signal);
}

class EndSignal : public ::testing::TestWithParam<EndCase> {
 protected:
  // The child's end is waited for: SIGCHLD at its default, whatever the test process had.
  void SetUp() override { signal(SIGCHLD, SIG_DFL); }
};

// In the child: the pseudo-terminal's slave as controlling terminal and standard input and
// output, the terminal started on it, the signal, then a wait of the program's own that the
// policy ends. A child that comes back from the wait exits with 0.
[[noreturn]] void RunChild(const char* slaveName, int signal) {
  setsid();
  const int slave = open(slaveName, O_RDWR);
  if (slave < 0) _exit(100);
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDERR_FILENO);
  setenv("TERM", "xterm", 1);
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  unsetenv("LANG");
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  console::Host* host = platform::StartTerminal();
  host->Present(console::CurrentView());
  raise(signal);
  host->Sleep(3000);
  _exit(0);
}

TEST_P(EndSignal, EndsTheProgramAndGivesTheTerminalBack) {
  const EndCase& test = GetParam();
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string slaveName = ptsname(master);
  termios before{};
  ASSERT_EQ(tcgetattr(master, &before), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) RunChild(slaveName.c_str(), test.signal);

  // What the child writes is read as it comes, so that no frame waits for room; a child that
  // does not end is killed at last.
  int status = 0;
  std::string shown;
  const auto giveUp = Clock::now() + std::chrono::seconds(20);
  for (;;) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    ASSERT_GE(ended, 0);
    if (ended == child) break;
    if (Clock::now() > giveUp) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "the program did not end";
      break;
    }
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 50) > 0) {
      char bytes[4096];
      const ssize_t got = read(master, bytes, sizeof bytes);
      if (got > 0) shown.append(bytes, static_cast<std::size_t>(got));
    }
  }
  // The alternate screen: the terminal was taken.
  EXPECT_NE(shown.find("\x1b[?1049h"), std::string::npos) << shown.size() << " bytes shown";
  if (test.killed) {
    ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), test.signal) << sigabbrev_np(WTERMSIG(status));
  } else {
    ASSERT_TRUE(WIFEXITED(status)) << "killed by " << sigabbrev_np(WTERMSIG(status));
    EXPECT_EQ(WEXITSTATUS(status), test.status);
  }
  termios after{};
  ASSERT_EQ(tcgetattr(master, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag) << "the settings given back";
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  close(master);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndSignal,
    ::testing::Values(EndCase{SIGINT, false, 255}, EndCase{SIGTERM, true, 0},
                      EndCase{SIGHUP, true, 0}, EndCase{SIGQUIT, true, 0},
                      EndCase{SIGUSR1, true, 0}, EndCase{SIGALRM, true, 0},
                      EndCase{SIGRTMIN, true, 0}),
    [](const auto& info) {
      const char* name = sigabbrev_np(info.param.signal);
      return std::string("SIG") + (name != nullptr ? name : "RTMIN");
    });

}  // namespace
