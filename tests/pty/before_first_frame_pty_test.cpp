// SPDX-License-Identifier: MIT
// A deadly signal between the moment the program makes the terminal raw and its first frame:
// the way out undoes only what went out, so the user's screen stays as it was (nothing cleared,
// no alternate screen left that was never entered) and the settings are those of before.
//
// The program is held at a chosen system call on its way to the first frame. To be held from
// its very start it is started by a shell that stops itself first and then becomes the program.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "pty/system_call_hold.h"

namespace testing_support {
namespace {

constexpr std::string_view kEnterAlternate = "\x1b[?1049h";
constexpr std::string_view kLeaveAlternate = "\x1b[?1049l";
// Erase to the end of the screen, and the whole screen: either clears what the user sees.
constexpr std::string_view kClears[] = {"\x1b[J", "\x1b[2J"};

// The calls a moment is found by.
enum class Call { kSetsSettings, kAsksSize, kWritesTerminal };

// Whether `call` of the process `pid` is one of `kind`. A write counts only on the terminal (a
// sanitizer's runtime writes into pipes of its own).
bool IsCall(Call kind, pid_t pid, const SystemCall& call) {
  switch (kind) {
    case Call::kSetsSettings:
      return call.number == SYS_ioctl &&
             (call.arguments[1] == TCSETS || call.arguments[1] == TCSETSW ||
              call.arguments[1] == TCSETSF);
    case Call::kAsksSize:
      return call.number == SYS_ioctl && call.arguments[1] == TIOCGWINSZ;
    case Call::kWritesTerminal: {
      if (call.number != SYS_write) return false;
      std::error_code error;
      const std::string target = std::filesystem::read_symlink(
          "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(call.arguments[0]), error);
      return target.starts_with("/dev/pts/");
    }
  }
  return false;
}

// A moment on the way to the first frame: the calls held at one after the other, the last one
// the moment itself.
struct Moment {
  const char* name;
  std::vector<Call> calls;
  bool framesBegun;  // the first frame has begun to go out when the signal acts
};

void PrintTo(const Moment& moment, std::ostream* out) {
  *out << moment.name;
}

const Moment kMoments[] = {
    {"RawMode", {Call::kSetsSettings}, false},
    {"SizeAsked", {Call::kSetsSettings, Call::kAsksSize}, false},
    {"FirstWrite", {Call::kSetsSettings, Call::kWritesTerminal}, true},
};

constexpr int kSignals[] = {SIGUSR1, SIGQUIT, SIGALRM};

// What the user's terminal showed before the program.
constexpr std::string_view kUserScreen = "\x1b[H$ make\r\nbuilt 3 targets\r\n$ ";

class BeforeTheFirstFrame
    : public ::testing::TestWithParam<std::tuple<Moment, int>> {
 protected:
  PrinterFileCleanup cleanup_;
};

TEST_P(BeforeTheFirstFrame, DeadlySignalUndoesOnlyWhatWentOut) {
  const auto& [moment, signal] = GetParam();
  PtyOptions options = ProgramOptions();
  const std::string program = options.program;
  options.program = "/bin/sh";
  options.arguments = {"-c", "kill -STOP $$ && exec \"$0\"", program};
  options.limits = {{RLIMIT_CORE, 0}};
  PtySession session(options);
  session.Scribble(kUserScreen);
  ASSERT_TRUE(session.WaitFor([&] { return session.ProcessState() == 'T'; }, kPatience));
  {
    SystemCallHold hold(session.Pid());
    if (!hold.Attached()) GTEST_SKIP() << "tracing is not allowed here";
    session.Signal(SIGCONT);  // taken while held: the stop is over once the hold lets go
    for (const Call kind : moment.calls) {
      const auto held = [&](const SystemCall& call) { return IsCall(kind, session.Pid(), call); };
      ASSERT_TRUE(hold.HoldAt(held, kPatience)) << "the program never came to that moment";
    }
    session.Signal(signal);
  }
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::KilledBy(signal));
  EXPECT_TRUE(TerminalRestored(session));
  EXPECT_EQ(session.RowText(1).substr(0, 6), "$ make");
  EXPECT_EQ(session.RowText(2).substr(0, 15), "built 3 targets");

  const std::string& output = session.Output();
  const std::size_t entered = output.find(kEnterAlternate);
  if (!moment.framesBegun) {
    EXPECT_EQ(output, "") << "nothing had gone out, so nothing is undone";
  } else {
    EXPECT_NE(entered, std::string::npos);
  }
  const std::size_t left = output.find(kLeaveAlternate);
  if (left != std::string::npos) {
    EXPECT_LT(entered, left) << "the alternate screen is left without having been entered";
  }
  for (const std::string_view clear : kClears) {
    const std::size_t cleared = output.find(clear);
    if (cleared != std::string::npos) {
      EXPECT_LT(entered, cleared) << "the user's screen is cleared";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, BeforeTheFirstFrame,
                         ::testing::Combine(::testing::ValuesIn(kMoments),
                                            ::testing::ValuesIn(kSignals)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  sigabbrev_np(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace testing_support
