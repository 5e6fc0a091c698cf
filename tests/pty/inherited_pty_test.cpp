// SPDX-License-Identifier: MIT
// Whatever process state the program inherits: signals blocked or ignored by its parent, a
// start in the background, no controlling terminal, names that do not lead to its terminal.
// The program sets up what it relies on itself, and every way it can end still acts and gives
// the terminal back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

class InheritedTest : public ::testing::Test {
 protected:
  PrinterFileCleanup cleanup_;
};

bool WaitUntilStopped(PtySession& session) {
  return session.WaitFor([&] { return session.ProcessState() == 'T'; }, kPatience);
}

std::vector<int> EverySignal() {
  std::vector<int> signals;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sig != SIGKILL && sig != SIGSTOP) signals.push_back(sig);
  }
  return signals;
}

// ---- Signals blocked and ignored by the parent ----

struct SignalState {
  const char* name;
  bool blocked;  // every signal
  bool ignored;  // every signal that can be
};

constexpr SignalState kSignalStates[] = {
    {"EveryBlocked", true, false},
    {"EveryIgnored", false, true},
    {"EveryBlockedAndIgnored", true, true},
};

void PrintTo(const SignalState& state, std::ostream* out) {
  *out << state.name;
}

enum class Action { kCtrlC, kSigterm, kResize, kCtrlZ };

class InheritedSignals : public InheritedTest,
                         public ::testing::WithParamInterface<std::tuple<SignalState, Action>> {};

TEST_P(InheritedSignals, TheProgramStillActsOnThem) {
  const auto& [state, action] = GetParam();
  PtyOptions options = ProgramOptions();
  options.everySignalBlocked = state.blocked;
  if (state.ignored) options.ignoredSignals = EverySignal();
  options.jobControl = action == Action::kCtrlZ;
  PtySession session(options);
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  switch (action) {
    case Action::kCtrlC:
      EXPECT_TRUE(EndsOnCtrlC(session));
      break;
    case Action::kSigterm:
      session.Signal(SIGTERM);
      EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::KilledBy(SIGTERM));
      break;
    case Action::kResize:
      // 100x30 shows the screen centred: its top-left cell at (11, 3).
      session.Resize(100, 30);
      EXPECT_TRUE(WaitForScreen(session, StageScreen(Stage::kMenu), 11, 3));
      EXPECT_TRUE(EndsOnCtrlC(session));
      break;
    case Action::kCtrlZ:
      session.Send("\x1a");
      ASSERT_TRUE(WaitUntilStopped(session)) << "state " << session.ProcessState();
      session.Settle(50ms);
      EXPECT_TRUE(TerminalRestored(session)) << "while stopped";
      session.Signal(SIGCONT);
      EXPECT_TRUE(WaitForScreen(session, StageScreen(Stage::kMenu)));
      EXPECT_TRUE(EndsOnCtrlC(session));
      break;
  }
  EXPECT_TRUE(TerminalRestored(session));
}

std::string ActionName(Action action) {
  constexpr const char* kNames[] = {"CtrlC", "Sigterm", "Resize", "CtrlZ"};
  return kNames[static_cast<int>(action)];
}

void PrintTo(Action action, std::ostream* out) {
  *out << ActionName(action);
}

INSTANTIATE_TEST_SUITE_P(Parents, InheritedSignals,
                         ::testing::Combine(::testing::ValuesIn(kSignalStates),
                                            ::testing::Values(Action::kCtrlC, Action::kSigterm,
                                                              Action::kResize, Action::kCtrlZ)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  ActionName(std::get<1>(info.param));
                         });

// ---- Started in the background ----

// `program &` in an interactive shell: the program waits, stopped and touching nothing, until
// the shell brings it to the foreground, also where its parent ignored the signals that stop a
// background job at the terminal.
class StartedInTheBackground : public InheritedTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartedInTheBackground, TakesTheTerminalOnlyInTheForeground) {
  PtyOptions options = ProgramOptions();
  options.jobControl = true;
  options.startInBackground = true;
  if (GetParam()) options.ignoredSignals = {SIGTTIN, SIGTTOU};
  PtySession session(options);
  ASSERT_TRUE(WaitUntilStopped(session)) << "state " << session.ProcessState();
  session.Settle(300ms, 300ms);
  EXPECT_EQ(session.BytesReceived(), 0u) << "it wrote on the shell's terminal";
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());

  session.MoveJobToForeground();
  session.Signal(SIGCONT);
  EXPECT_TRUE(WaitForScreen(session, StageScreen(Stage::kMenu)));
  EXPECT_TRUE(TakesKeysAt(session, Stage::kMenu));
  EXPECT_TRUE(EndsOnCtrlC(session));
}

INSTANTIATE_TEST_SUITE_P(Parents, StartedInTheBackground, ::testing::Bool(), [](const auto& info) {
  return info.param ? "StopSignalsIgnored" : "StopSignalsAtDefault";
});

// ---- No controlling terminal ----

// Started with setsid and the terminal on its standard streams only: no signal can come from
// the terminal, so Ctrl-C comes as its byte and must still end the program, at every wait.
class NoControllingTerminal : public InheritedTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(NoControllingTerminal, CtrlCTypedStillEndsTheProgram) {
  PtyOptions options = ProgramOptions();
  options.controllingTerminal = false;
  PtySession session(options);
  ASSERT_TRUE(ReachStage(session, GetParam()));
  EXPECT_TRUE(EndsOnCtrlC(session));
}

INSTANTIATE_TEST_SUITE_P(Stages, NoControllingTerminal,
                         ::testing::Values(Stage::kMenu, Stage::kTypedLine, Stage::kResults),
                         [](const auto& info) { return StageName(info.param); });

// Ctrl-Z can stop nothing there: it is no key either, and nothing happens.
TEST_F(InheritedTest, WithoutAControllingTerminalCtrlZDoesNothing) {
  PtyOptions options = ProgramOptions();
  options.controllingTerminal = false;
  PtySession session(options);
  ASSERT_TRUE(ReachStage(session, Stage::kTypedLine));
  session.Send("\x1a");
  EXPECT_TRUE(TakesKeysAt(session, Stage::kTypedLine)) << "the typed line has no Ctrl-Z in it";
  EXPECT_NE(session.ProcessState(), 'T');
}

// ---- Names that do not lead to the terminal ----

// Where the terminal cannot be opened again by its name (a private /dev/pts), or not at all
// (no /proc either), a terminal that takes no output still cannot hold the end up, and the
// terminal shared with the shell is left with the flags it had.
std::string HiddenNamesName(PtyOptions::HiddenTerminalNames hidden) {
  return hidden == PtyOptions::HiddenTerminalNames::kDevPts ? "PrivateDevPts"
                                                            : "PrivateDevPtsAndNoProc";
}

class HiddenTerminalNames : public InheritedTest,
                            public ::testing::WithParamInterface<PtyOptions::HiddenTerminalNames> {
};

TEST_P(HiddenTerminalNames, AStalledTerminalStillLetsTheProgramEnd) {
#if defined(__SANITIZE_ADDRESS__)
  if (GetParam() == PtyOptions::HiddenTerminalNames::kDevPtsAndProc) {
    GTEST_SKIP() << "the sanitizer's runtime needs /proc";
  }
#endif
  PtyOptions options = ProgramOptions({"COLORTERM=truecolor"});
  options.hiddenNames = GetParam();
  PtySession session(options);
  if (!session.WaitFor([&] { return session.BytesReceived() > 0; }, kPatience) &&
      session.WaitExit(1s) == ExitStatus::Exited(PtyOptions::kNoPrivateMounts)) {
    GTEST_SKIP() << "no privilege for a mount namespace of the program's own";
  }
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  // From here on nothing is read: each resize makes a full frame that stays in the terminal.
  for (int k = 0; k < 40; ++k) {
    session.Resize(k % 2 == 0 ? 100 : 110, k % 2 == 0 ? 30 : 35);
    session.WaitExitWithoutReading(10ms);
  }
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitExitWithoutReading(kPatience), ExitStatus::KilledBy(SIGTERM));
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
  EXPECT_EQ(session.SharedStatusFlags() & O_NONBLOCK, 0)
      << "the shell's terminal left non-blocking";
}

INSTANTIATE_TEST_SUITE_P(Mounts, HiddenTerminalNames,
                         ::testing::Values(PtyOptions::HiddenTerminalNames::kDevPts,
                                           PtyOptions::HiddenTerminalNames::kDevPtsAndProc),
                         [](const auto& info) { return HiddenNamesName(info.param); });

}  // namespace
}  // namespace testing_support
