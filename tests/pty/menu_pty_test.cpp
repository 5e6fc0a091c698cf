// SPDX-License-Identifier: MIT
// The real program in a pseudo-terminal: what a user sees of the first main menu, the keys it
// ignores, and every way it ends, each leaving the terminal as it found it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "pty/pty_session.h"
#include "support/screen_grid.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous: a sanitized build on a loaded machine starts slowly.
constexpr milliseconds kPatience = 10s;

std::string PrinterPath() {
  return ::testing::TempDir() + "kalvimorena_pty_printer_" + std::to_string(getpid());
}

PtyOptions ProgramOptions(std::vector<std::string> environment = {}) {
  PtyOptions options;
  options.program = KALVIMORENA_BINARY;
  // The printer channel opens at start; it must never reach a real device here.
  options.environment = {"KALVIMORENA_PRINTER=" + PrinterPath()};
  options.environment.insert(options.environment.end(), environment.begin(), environment.end());
  return options;
}

// Reads output until the screen looks like the golden, or the patience runs out.
::testing::AssertionResult WaitForGolden(PtySession& session, const std::string& name) {
  const ScreenImage golden = LoadScreenFile(GoldenScreenPath(name));
  session.WaitFor([&] { return static_cast<bool>(ScreensMatch(golden, session.Screen())); },
                  kPatience);
  std::vector<std::string> problems;
  const ScreenImage shown = session.Screen(&problems);
  if (!problems.empty()) {
    return ::testing::AssertionFailure() << problems.size() << " cell(s) in colours no PC has, "
                                         << "the first " << problems.front();
  }
  return MatchesGoldenScreen(shown, GoldenScreenPath(name));
}

void ExpectTerminalRestored(const PtySession& session) {
  EXPECT_FALSE(session.AlternateScreen()) << "the alternate screen was not left";
  EXPECT_TRUE(session.CursorVisible()) << "the cursor was left hidden";
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore()) << "terminal settings (stty -g)";
}

class ProgramInTerminal : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(PrinterPath()); }
};

// ---- The first menu on the terminal types the program meets ----

struct TerminalKind {
  const char* name;
  std::vector<std::string> environment;
  bool knownType;  // terminfo has it, so the program takes the alternate screen
};

class FirstMenuOnTerminal : public ProgramInTerminal,
                            public ::testing::WithParamInterface<TerminalKind> {};

TEST_P(FirstMenuOnTerminal, ShowsTheMenuScreenWithTheCursorAfterItemZero) {
  PtySession session(ProgramOptions(GetParam().environment));
  EXPECT_TRUE(WaitForGolden(session, "menu.screen"));
  EXPECT_TRUE(session.CursorVisible());
  if (GetParam().knownType) {
    EXPECT_TRUE(session.AlternateScreen());
  }
  EXPECT_EQ(session.Bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, FirstMenuOnTerminal,
    ::testing::Values(TerminalKind{"Xterm256", {"TERM=xterm-256color"}, true},
                      TerminalKind{"Xterm8BrightIsBold", {"TERM=xterm"}, true},
                      TerminalKind{"TrueColour", {"COLORTERM=truecolor"}, true},
                      TerminalKind{"UnknownType", {"TERM=no-such-terminal"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Keys the menu does not act upon ----

TEST_F(ProgramInTerminal, IgnoredKeysChangeNothingAndSendNothing) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(WaitForGolden(session, "menu.screen"));
  session.Settle();

  struct Key {
    const char* bytes;
    const char* name;
  };
  // None of them is a two-part key whose second code is 48..51 ("0".."3").
  const Key keys[] = {
      {"a", "a"},
      {"Z", "Z"},
      {"2", "2 before any entry"},
      {"3", "3 before any entry"},
      {" ", "space"},
      {"\r", "Enter"},
      {"\033OP", "F1"},
      {"\033[A", "up"},
      {"\033[B", "down"},
      {"\033[C", "right"},
      {"\033[D", "left"},
      {"\033[5~", "page up"},
      {"\033", "Escape alone"},
  };
  for (const Key& key : keys) {
    const std::size_t before = session.BytesReceived();
    session.Send(key.bytes);
    session.Settle(300ms);
    EXPECT_EQ(session.BytesReceived(), before) << "output after " << key.name;
    ASSERT_TRUE(session.Running()) << "ended after " << key.name;
  }
  EXPECT_TRUE(WaitForGolden(session, "menu.screen"));
  EXPECT_EQ(session.Bells(), 0);
}

// ---- Orderly ends: "0" and a two-part key whose second code is "0" ----

class OrderlyEnd : public ProgramInTerminal, public ::testing::WithParamInterface<const char*> {};

TEST_P(OrderlyEnd, FarewellForAboutSevenHundredMsThenStatusZero) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(WaitForGolden(session, "menu.screen"));
  session.Send(GetParam());
  ASSERT_TRUE(WaitForGolden(session, "farewell.screen"));
  const auto farewellShown = Clock::now();

  const std::optional<ExitStatus> status = session.WaitExit(kPatience);
  ASSERT_TRUE(status.has_value()) << "still running";
  // Seen from outside the pause can only look shorter than it is by the time its box took to
  // reach the emulator; a lower bound is all that holds on a loaded machine.
  EXPECT_GE(Clock::now() - farewellShown, 500ms) << "the farewell did not stay";
  EXPECT_EQ(*status, ExitStatus::Exited(0));
  ExpectTerminalRestored(session);

  // The last thing drawn is a screen cleared in light grey on black.
  ASSERT_TRUE(session.ScreenBeforeLeavingAlternate().has_value());
  ScreenImage cleared;
  EXPECT_TRUE(ScreensMatch(cleared, *session.ScreenBeforeLeavingAlternate()))
      << "the screen when the program left it";
  // Nothing was written on the main screen, which the user sees again.
  for (int row = 1; row <= kGridRows; ++row) {
    EXPECT_EQ(session.RowText(row), std::string(kGridColumns, ' ')) << "main screen row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, OrderlyEnd, ::testing::Values("0", "\033b"), [](const auto& info) {
  return std::string(info.param) == "0" ? "Zero" : "AltB";
});

// ---- Other ends ----

TEST_F(ProgramInTerminal, CtrlCEndsWithStatus255AndRestoresTheTerminal) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(WaitForGolden(session, "menu.screen"));
  session.Send("\x03");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(255));
  ExpectTerminalRestored(session);
}

TEST_F(ProgramInTerminal, TerminationSignalRestoresTheTerminal) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(WaitForGolden(session, "menu.screen"));
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::KilledBy(SIGTERM));
  ExpectTerminalRestored(session);
}

TEST_F(ProgramInTerminal, EndsWhenTheTerminalGoesAway) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(WaitForGolden(session, "menu.screen"));
  session.CloseMaster();
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::KilledBy(SIGHUP));
}

// ---- Standard streams that are no terminal ----

class WithoutTerminal : public ProgramInTerminal, public ::testing::WithParamInterface<bool> {};

TEST_P(WithoutTerminal, OneLineOnStderrAndStatusOne) {
  PtyOptions options = ProgramOptions();
  (GetParam() ? options.stdinTarget : options.stdoutTarget) =
      GetParam() ? StreamTarget::kDevNull : StreamTarget::kPipe;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(1));
  const std::string& message = session.StderrPipeText();
  EXPECT_TRUE(message.size() > 1 && message.find('\n') == message.size() - 1)
      << "not one line: \"" << message << "\"";
  EXPECT_EQ(session.BytesReceived(), 0u) << session.Output();
  EXPECT_EQ(session.StdoutPipeText(), "");
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

INSTANTIATE_TEST_SUITE_P(Streams, WithoutTerminal, ::testing::Bool(), [](const auto& info) {
  return info.param ? "StdinFromDevNull" : "StdoutIntoPipe";
});

}  // namespace
}  // namespace testing_support
