// SPDX-License-Identifier: MIT
// Signals, stops and a terminal that goes away or stalls, at every place where the program
// waits: each end leaves the terminal as the program found it, and each stop gives the terminal
// back while stopped and takes it again, redrawn whole and still taking keys, when continued.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "pty/system_call_hold.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Stage kStages[] = {Stage::kMenu, Stage::kTypedLine, Stage::kResults, Stage::kFarewell};

// Whatever else may write on a terminal while the program is stopped: junk in odd colours over
// the whole of the current screen.
std::string Junk() {
  std::string junk = "\x1b[0;33;41m";
  for (int row = 1; row <= 25; ++row) {
    junk += "\x1b[" + std::to_string(row) + "H" + std::string(80, '#');
  }
  return junk + "\x1b[0m\x1b[3;7H";
}
// Junk on both screens, left on the main one with a prompt, as a shell leaves it.
std::string JunkOnBothScreens() {
  return "\x1b[?1049h" + Junk() + "\x1b[?1049l" + Junk() + "\x1b[H\x1b[2J$ ";
}

// A signal can only stop a job of a shell with job control; see PtyOptions::jobControl.
PtyOptions JobOptions() {
  PtyOptions options = ProgramOptions();
  options.jobControl = true;
  return options;
}

long long Ms(Clock::duration duration) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// The signal waits for the stopped process to run: sent to it, not yet handled.
bool SignalWaiting(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("ShdPnd:")) {
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
  }
  return false;
}

bool WaitUntilStopped(PtySession& session) {
  return session.WaitFor([&] { return session.ProcessState() == 'T'; }, kPatience);
}

class SignalsTest : public ::testing::Test {
 protected:
  PrinterFileCleanup cleanup_;
};

// ---- Signals that end the program ----

struct Ending {
  const char* name;
  int signal;         // sent to the program, or 0 for `typed`
  const char* typed;  // bytes typed on the terminal
  ExitStatus status;
};

void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

constexpr Ending kEndings[] = {
    {"Sigint", SIGINT, nullptr, {false, 255}},
    {"CtrlC", 0, "\x03", {false, 255}},
    {"Sigterm", SIGTERM, nullptr, {true, SIGTERM}},
    {"Sighup", SIGHUP, nullptr, {true, SIGHUP}},
};

class EndingSignal : public SignalsTest,
                     public ::testing::WithParamInterface<std::tuple<Stage, Ending>> {};

TEST_P(EndingSignal, EndsAsItShouldAndRestoresTheTerminal) {
  const auto& [stage, ending] = GetParam();
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, stage));
  if (ending.signal != 0) {
    session.Signal(ending.signal);
  } else {
    session.Send(ending.typed);
  }
  EXPECT_EQ(session.WaitExit(kPatience), ending.status);
  EXPECT_TRUE(TerminalRestored(session));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, EndingSignal,
                         ::testing::Combine(::testing::ValuesIn(kStages),
                                            ::testing::ValuesIn(kEndings)),
                         [](const auto& info) {
                           return StageName(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

// ---- Stop and continue, under a shell with job control ----

// Ctrl-Z, or a stop signal from outside: SIGTSTP, and the two that stop a background job at
// its terminal, which the program treats alike where it can catch them.
struct Stop {
  const char* name;
  int signal;  // sent to the program, or 0 for Ctrl-Z typed
};

void PrintTo(const Stop& stop, std::ostream* out) {
  *out << stop.name;
}

constexpr Stop kStops[] = {
    {"CtrlZ", 0}, {"Sigtstp", SIGTSTP}, {"Sigttin", SIGTTIN}, {"Sigttou", SIGTTOU}};

class StopAndContinue : public SignalsTest,
                        public ::testing::WithParamInterface<std::tuple<Stage, Stop>> {};

TEST_P(StopAndContinue, GivesTheTerminalBackThenRedrawsWholeAndTakesKeys) {
  const auto& [stage, stop] = GetParam();
  PtySession session(JobOptions());
  ASSERT_TRUE(ReachStage(session, stage));
  if (stop.signal == 0) {
    session.Send("\x1a");  // Ctrl-Z
  } else {
    session.Signal(stop.signal);
  }
  ASSERT_TRUE(WaitUntilStopped(session)) << "state " << session.ProcessState();
  session.Settle(50ms);
  EXPECT_TRUE(TerminalRestored(session)) << "while stopped";

  if (stage == Stage::kFarewell) {
    // Stopped for longer than the farewell lasts: the time stopped must not count.
    session.Settle(900ms, 900ms);
  }
  session.Scribble(JunkOnBothScreens());
  session.Signal(SIGCONT);
  EXPECT_TRUE(WaitForScreen(session, StageScreen(stage))) << "after SIGCONT";
  EXPECT_TRUE(session.AlternateScreen());
  EXPECT_TRUE(TakesKeysAt(session, stage));
  if (stage != Stage::kFarewell) {
    EXPECT_TRUE(EndsOnCtrlC(session));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StopAndContinue,
                         ::testing::Combine(::testing::ValuesIn(kStages),
                                            ::testing::ValuesIn(kStops)),
                         [](const auto& info) {
                           return StageName(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

// A continue that follows no stop of the program's own (none at all, or SIGSTOP from outside):
// the terminal may have been drawn on and its settings changed, so the program takes it again
// and redraws, and at its end still restores the settings from before its start.
class ContinueWithoutStop : public SignalsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContinueWithoutStop, RedrawsAndStillRestoresTheSettingsOfTheStart) {
  const bool stoppedFromOutside = GetParam();
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  if (stoppedFromOutside) {
    session.Signal(SIGSTOP);
    ASSERT_TRUE(WaitUntilStopped(session));
  }
  session.Scribble(Junk());
  session.Signal(SIGCONT);
  EXPECT_TRUE(WaitForScreen(session, StageScreen(Stage::kMenu)));
  EXPECT_TRUE(TakesKeysAt(session, Stage::kMenu));
  EXPECT_TRUE(EndsOnCtrlC(session));
}

INSTANTIATE_TEST_SUITE_P(Continue, ContinueWithoutStop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterSigstop" : "Alone"; });

// Without job control nobody could continue a stopped program, and the kernel drops the stop:
// the program must carry on rather than wait for a continue that never comes.
TEST_F(SignalsTest, StopWithoutJobControlLeavesTheProgramRunning) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  session.Signal(SIGTSTP);
  ASSERT_TRUE(session.WaitFor([&] { return session.ScreenBeforeLeavingAlternate().has_value(); },
                              kPatience))
      << "the terminal was not given back";
  EXPECT_TRUE(WaitForScreen(session, StageScreen(Stage::kMenu)));
  EXPECT_TRUE(session.AlternateScreen());
  EXPECT_NE(session.ProcessState(), 'T');
  EXPECT_TRUE(TakesKeysAt(session, Stage::kMenu));
}

// ---- In the background ----

// Continued in the background (`bg`), the program may not take the terminal from the shell:
// it stops again, touching nothing, until it is brought to the foreground (`fg`).
TEST_F(SignalsTest, ContinuedInTheBackgroundItWaitsForTheForeground) {
  PtySession session(JobOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  session.Signal(SIGTSTP);
  ASSERT_TRUE(WaitUntilStopped(session));
  session.Settle(50ms);
  ASSERT_TRUE(TerminalRestored(session));

  session.MoveJobToBackground();
  const std::size_t bytes = session.BytesReceived();
  session.Signal(SIGCONT);
  session.Settle(300ms);
  EXPECT_EQ(session.ProcessState(), 'T') << "it did not stop again";
  EXPECT_EQ(session.BytesReceived(), bytes) << "it wrote on the shell's terminal";
  EXPECT_TRUE(TerminalRestored(session));

  session.MoveJobToForeground();
  session.Signal(SIGCONT);
  EXPECT_TRUE(WaitForScreen(session, StageScreen(Stage::kMenu)));
  EXPECT_TRUE(session.AlternateScreen());
  EXPECT_TRUE(TakesKeysAt(session, Stage::kMenu));
  EXPECT_TRUE(EndsOnCtrlC(session));
}

// Stopped in the farewell's pause and continued in the background, it stops itself again to
// wait for the foreground; continued there once more, a stop from outside comes before it
// stops itself (`bg` and `kill -TSTP %1` at once), and it is kept stopped for a while. Only
// the time it ran counts, and once: with the foreground again the pause has at most what was
// left of its 700 ms, however long and however many times over it was stopped.
TEST_F(SignalsTest, EveryStopInTheBackgroundCountsOnceInAPause) {
  constexpr auto kPause = 700ms;
  constexpr auto kKeptStopped = 2000ms;
  PtySession session(JobOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  const auto asked = Clock::now();
  session.Send("0");
  ASSERT_TRUE(WaitForScreen(session, StageScreen(Stage::kFarewell)));
  session.Send("\x1a");  // Ctrl-Z
  ASSERT_TRUE(WaitUntilStopped(session));
  // At most this much of the pause ran before the stop.
  const auto ranAtMost = Clock::now() - asked;

  session.MoveJobToBackground();
  session.Signal(SIGCONT);
  session.Settle(300ms, 300ms);
  ASSERT_EQ(session.ProcessState(), 'T') << "it did not stop again in the background";
  {
    // Free, it could act on the continue and stop itself again before the stop came, which
    // would then wait for the next continue, and a continue drops it. Held, it cannot run
    // between the two, and the stop meets it as it looks for the foreground.
    SystemCallHold hold(session.Pid());
    if (!hold.Attached()) GTEST_SKIP() << "tracing is not allowed here";
    session.Signal(SIGCONT);
    session.Signal(SIGTSTP);
  }
  session.Settle(kKeptStopped, kKeptStopped);
  ASSERT_EQ(session.ProcessState(), 'T') << "it did not stop at the stop from outside";
  ASSERT_FALSE(SignalWaiting(session.Pid(), SIGTSTP)) << "the stop from outside was not taken";

  session.MoveJobToForeground();
  const auto continued = Clock::now();
  session.Signal(SIGCONT);
  ASSERT_TRUE(session.WaitFor([&] { return !session.Running(); }, kPatience));
  const auto rest = Clock::now() - continued;
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_TRUE(TerminalRestored(session));
  // Well short of the time kept stopped, which counted twice would be added to the rest; and
  // not ended before what was left of the pause either.
  EXPECT_LT(rest, kPause + 600ms) << "the pause went on for " << Ms(rest);
  EXPECT_GE(rest, kPause - ranAtMost - 50ms) << "the pause went on for " << Ms(rest);
}

// Ended while in the background, it still restores the terminal and ends, rather than stopping
// at the restore because the terminal belongs to the shell.
class EndedInTheBackground : public SignalsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndedInTheBackground, EndsAndRestoresTheTerminal) {
  PtySession session(JobOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  session.MoveJobToBackground();
  session.Signal(GetParam().signal);
  EXPECT_EQ(session.WaitExit(kPatience), GetParam().status) << "state " << session.ProcessState();
  EXPECT_TRUE(TerminalRestored(session));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedInTheBackground,
                         ::testing::Values(kEndings[0], kEndings[2], kEndings[3]),
                         [](const auto& info) { return std::string(info.param.name); });

// Stopped, then an end and a continue while it is in the background: `kill %1` after Ctrl-Z
// (SIGTERM, then SIGCONT), or the hang-up and continue a shell sends its stopped jobs as it
// exits. The end is acted on at once, before any wait for the foreground: the program must not
// stop itself again and wait for `fg` to die.
class EndedWhileStoppedInTheBackground : public SignalsTest,
                                         public ::testing::WithParamInterface<Ending> {};

TEST_P(EndedWhileStoppedInTheBackground, EndsWithoutWaitingForTheForeground) {
  PtySession session(JobOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kResults));
  session.Send("\x1a");  // Ctrl-Z
  ASSERT_TRUE(WaitUntilStopped(session));
  session.Settle(50ms);
  ASSERT_TRUE(TerminalRestored(session));
  session.MoveJobToBackground();
  const std::size_t bytes = session.BytesReceived();
  session.Signal(GetParam().signal);
  session.Signal(SIGCONT);
  EXPECT_EQ(session.WaitExit(kPatience), GetParam().status) << "state " << session.ProcessState();
  EXPECT_EQ(session.BytesReceived(), bytes) << "it wrote on the shell's terminal";
  EXPECT_TRUE(TerminalRestored(session));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedWhileStoppedInTheBackground,
                         ::testing::Values(kEndings[0], kEndings[2], kEndings[3]),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A terminal that stops taking output ----

// Full redraws go on until the terminal's buffer is full and the program's writes wait; an
// ending signal must still end it, and the settings are restored without waiting for the
// output to drain.
class StalledTerminal : public SignalsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(StalledTerminal, EndingSignalStillEndsTheProgram) {
  // 24-bit colour makes the frames large, so the terminal's buffer fills soon.
  PtySession session(ProgramOptions({"COLORTERM=truecolor"}));
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  // From here on nothing is read: each resize makes a full frame that stays in the terminal.
  for (int k = 0; k < 40; ++k) {
    session.Resize(k % 2 == 0 ? 100 : 110, k % 2 == 0 ? 30 : 35);
    session.WaitExitWithoutReading(10ms);
  }
  // Waiting for the terminal uses no processor time.
  const long ticks = session.CpuTicks();
  session.WaitExitWithoutReading(300ms);
  EXPECT_LE(session.CpuTicks() - ticks, 3);

  session.Signal(GetParam().signal);
  EXPECT_EQ(session.WaitExitWithoutReading(kPatience), GetParam().status);
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

INSTANTIATE_TEST_SUITE_P(Signals, StalledTerminal,
                         ::testing::Values(kEndings[0], kEndings[2], kEndings[3]),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Crashes and every other signal whose default is to end the process ----

class CrashSignal : public SignalsTest, public ::testing::WithParamInterface<int> {
 protected:
  // No core files from these deaths.
  void SetUp() override {
    getrlimit(RLIMIT_CORE, &saved_);
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_CORE, &none);
  }
  void TearDown() override { setrlimit(RLIMIT_CORE, &saved_); }
  rlimit saved_{};
};

TEST_P(CrashSignal, RestoresTheTerminalBeforeTheDefaultAction) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  session.Signal(GetParam());
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::KilledBy(GetParam()));
  EXPECT_TRUE(TerminalRestored(session));
}

std::vector<int> DeadlySignals() {
  std::vector<int> signals = {SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,    SIGABRT, SIGQUIT,
                              SIGUSR1, SIGUSR2, SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU,
                              SIGIO,   SIGPWR,  SIGSTKFLT, SIGTRAP,   SIGSYS};
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

std::string SignalName(int signal) {
  if (const char* name = sigabbrev_np(signal)) return name;
  return "RTMIN" + std::to_string(signal - SIGRTMIN);
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashSignal, ::testing::ValuesIn(DeadlySignals()),
                         [](const auto& info) { return SignalName(info.param); });

// ---- Keys typed ahead at the end ----

// Key 0 given and the program held at the wait of the farewell's pause.
::testing::AssertionResult HoldInTheFarewellsPause(PtySession& session, SystemCallHold& hold) {
  session.Send("0");
  if (hold.HoldAt(
          [&](const SystemCall& call) { return IsPoll(call) && hold.PollTimeoutMs(call) > 0; },
          kPatience)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the farewell's pause did not begin";
}

// Keys typed while the program no longer reads (in the farewell's pause, say) were meant for the
// program: the shell must not run them as a command, however the program ends. The program is
// held at the pause's wait while they are typed, so that they come after its last read.
class TypedAhead : public SignalsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TypedAhead, DieWithTheProgram) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  SystemCallHold hold(session.Pid());
  if (!hold.Attached()) GTEST_SKIP() << "tracing is not allowed here";
  ASSERT_TRUE(HoldInTheFarewellsPause(session, hold));
  session.Send("echo LEAKED\r");
  if (GetParam().signal != 0) session.Signal(GetParam().signal);
  hold.Release();
  EXPECT_EQ(session.WaitExit(kPatience), GetParam().status);
  EXPECT_TRUE(TerminalRestored(session));
  EXPECT_EQ(session.PendingInput(), 0) << "typed-ahead keys were left for the shell";
}

INSTANTIATE_TEST_SUITE_P(Ends, TypedAhead,
                         ::testing::Values(Ending{"FarewellEnds", 0, nullptr, {false, 0}},
                                           kEndings[2], kEndings[3],
                                           Ending{"Sigusr1", SIGUSR1, nullptr, {true, SIGUSR1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys typed ahead of a Ctrl-Z were meant for the program too: the stopped program leaves none
// for the shell to read. The program is held at the farewell's wait while they are typed.
TEST_F(SignalsTest, KeysTypedAheadOfCtrlZAreNotLeftForTheShell) {
  PtySession session(JobOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  SystemCallHold hold(session.Pid());
  if (!hold.Attached()) GTEST_SKIP() << "tracing is not allowed here";
  ASSERT_TRUE(HoldInTheFarewellsPause(session, hold));
  session.Send("echo LEAKED\r\x1a");
  hold.Release();
  ASSERT_TRUE(WaitUntilStopped(session));
  session.Settle(50ms);  // what it wrote before it stopped
  EXPECT_TRUE(TerminalRestored(session));
  EXPECT_EQ(session.PendingInput(), 0) << "typed-ahead keys were left for the shell";
  session.MoveJobToForeground();
  session.Signal(SIGCONT);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
}

// ---- A Ctrl-C between the poll that found a key and its read ----

// The terminal's input queue may be emptied after a poll found a key and before the key is read
// (another reader, a flush), leaving nothing to read. The read must not wait for ever then: a
// Ctrl-C still ends the program.
TEST_F(SignalsTest, CtrlCBetweenPollAndReadStillEndsTheProgram) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  SystemCallHold hold(session.Pid());
  if (!hold.Attached()) GTEST_SKIP() << "tracing is not allowed here";
  session.Send("x");  // a key the menu ignores
  ASSERT_TRUE(hold.HoldAt(IsRead, kPatience)) << "the key was not read";
  session.DiscardInput();
  ASSERT_EQ(session.PendingInput(), 0);
  session.Send("\x03");
  hold.Release();
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(255));
  EXPECT_TRUE(TerminalRestored(session));
}

// ---- The terminal goes away ----

// Without job control the program leads the session and the hang-up signals it; under a shell
// with job control only the shell is signalled, and the program learns it from a read or, in the
// farewell's pause, from its next write.
class TerminalGone : public SignalsTest,
                     public ::testing::WithParamInterface<std::tuple<Stage, bool>> {};

TEST_P(TerminalGone, EndsWithinASecond) {
  const auto& [stage, jobControl] = GetParam();
  PtySession session(jobControl ? JobOptions() : ProgramOptions());
  ASSERT_TRUE(ReachStage(session, stage));
  const auto closed = Clock::now();
  session.CloseMaster();
  const bool ended = session.WaitFor([&] { return !session.Running(); }, kPatience);
  ASSERT_TRUE(ended) << "still running, state " << session.ProcessState();
  EXPECT_LT(Clock::now() - closed, 1s);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::KilledBy(SIGHUP));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, TerminalGone,
                         ::testing::Combine(::testing::ValuesIn(kStages), ::testing::Bool()),
                         [](const auto& info) {
                           return StageName(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "UnderJobControl" : "");
                         });

// ---- Waiting costs nothing ----

class IdleWait : public SignalsTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(IdleWait, UsesNoProcessorTime) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, GetParam()));
  session.Settle(50ms);
  const long ticks = session.CpuTicks();
  session.Settle(700ms, 700ms);
  // A program that polled or spun would use tens of ticks in this time.
  EXPECT_LE(session.CpuTicks() - ticks, 3);
  EXPECT_TRUE(session.Running());
}

INSTANTIATE_TEST_SUITE_P(Waits, IdleWait,
                         ::testing::Values(Stage::kMenu, Stage::kTypedLine, Stage::kResults),
                         [](const auto& info) { return StageName(info.param); });

}  // namespace
}  // namespace testing_support
