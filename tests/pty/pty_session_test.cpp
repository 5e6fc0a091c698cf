// SPDX-License-Identifier: MIT
// The harness itself, checked against the shell and stty, so that a failing program test
// points at the program and not at the emulator glue.
#include "pty/pty_session.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace testing_support {
namespace {

using namespace std::chrono_literals;

PtyOptions Shell(const std::string& script) {
  PtyOptions options;
  options.program = "/bin/sh";
  options.arguments = {"-c", script};
  return options;
}

TEST(PtySession, ColoursComeBackAsPcAttributes) {
  // One cell per case; columns 1.. in this order.
  struct Case {
    const char* sgr;
    std::uint8_t attr;
  };
  const Case cases[] = {
      {"\033[0;34;47m", 0x71},                          // 8 colours: blue on light grey
      {"\033[0;1;33;41m", 0x4E},                        // bold brightens: yellow on red
      {"\033[0;94m", 0x09},                             // 90..97: light blue on default
      {"\033[0;38;5;13;48;5;3m", 0x6D},                 // index below 16: light magenta on brown
      {"\033[0;38;2;170;85;0;48;2;0;0;170m", 0x16},     // RGB of the VGA palette: brown on blue
      {"\033[0;38;2;255;255;255;48;2;0;170;0m", 0x2F},  // white on green
      {"\033[0;5;37;40m", 0x87},                        // blink bit
      {"\033[0;7;32;45m", 0x25},                        // reverse: magenta on green
      {"\033[0m", 0x07},                                // terminal default: light grey on black
  };
  std::string script = "printf '";
  for (const Case& c : cases) script += std::string(c.sgr) + "X";
  script += "'";
  PtySession session(Shell(script));
  ASSERT_EQ(session.WaitExit(5s), ExitStatus::Exited(0));

  std::vector<std::string> problems;
  const Grid grid = session.ScreenGrid(&problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const GridCell& cell = grid.At(static_cast<int>(i) + 1, 1);
    EXPECT_EQ(cell.ch, U'X') << "case " << i;
    EXPECT_EQ(int{cell.attr}, int{cases[i].attr})
        << "case " << i << ": " << DescribeAttribute(cell.attr);
  }
}

TEST(PtySession, ColoursNoPcGivesAreReported) {
  PtySession session(Shell(R"(printf '\033[38;5;200mA\033[0;48;2;1;2;3mB\033[0;103mC')"));
  ASSERT_EQ(session.WaitExit(5s), ExitStatus::Exited(0));
  std::vector<std::string> problems;
  session.ScreenGrid(&problems);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "(1,1) foreground index 200 is no PC colour");
  EXPECT_EQ(problems[1], "(2,1) background RGB 010203 is no PC background");
  EXPECT_EQ(problems[2], "(3,1) background index 11 is no PC background");
}

TEST(PtySession, CharactersCursorAndByteCount) {
  PtySession session(
      Shell(R"(printf '\033[2;3H\342\225\224\342\226\222 \303\241\033[5;49H'; exit 3)"));
  ASSERT_EQ(session.WaitExit(5s), ExitStatus::Exited(3));
  EXPECT_EQ(session.RowText(2).substr(0, 11), "  ╔▒ á");
  EXPECT_EQ(session.ScreenGrid().At(3, 2).ch, U'╔');
  EXPECT_EQ(session.Cursor(), (CursorPosition{49, 5}));
  EXPECT_EQ(session.BytesReceived(), 22u);
}

TEST(PtySession, CharactersCutBetweenTwoWritesComeWhole) {
  // Cut after each of the first two bytes of a three-byte character; what follows the rest of
  // it is text, a control sequence and nothing, as a frame may have it.
  for (const char* script : {R"(printf 'a\342'; sleep 0.2; printf '\225\221b')",
                             R"(printf 'a\342\225'; sleep 0.2; printf '\221\033[2;1Hb')",
                             R"(printf '\033[?1049ha\342\225'; sleep 0.2; printf '\221')"}) {
    PtySession session(Shell(script));
    ASSERT_EQ(session.WaitExit(5s), ExitStatus::Exited(0)) << script;
    EXPECT_EQ(session.RowText(1).substr(0, 4), "a║") << script;
  }
}

TEST(PtySession, AlternateScreenAndCursorVisibilityAreTracked) {
  // The leaving sequence comes split over two writes.
  PtySession session(
      Shell(R"(printf 'main\033[?1049h\033[?25lalt'; read line; printf 'bye\033[?10'; sleep 0.1;)"
            R"( printf '49l\033[?25h')"));
  ASSERT_TRUE(session.WaitFor([&] { return session.AlternateScreen(); }, 5s));
  ASSERT_TRUE(session.WaitForText("alt", 5s));
  EXPECT_FALSE(session.CursorVisible());
  session.Send("\r");
  ASSERT_EQ(session.WaitExit(5s), ExitStatus::Exited(0));
  EXPECT_FALSE(session.AlternateScreen());
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_EQ(session.RowText(1).substr(0, 4), "main");  // the main screen is back as it was
  ASSERT_TRUE(session.ScreenBeforeLeavingAlternate());
  const Grid& last = session.ScreenBeforeLeavingAlternate()->grid;
  // "alt" after "main"; "bye" on the row below the echoed line end.
  EXPECT_EQ(std::u32string({last.At(5, 1).ch, last.At(1, 2).ch, last.At(3, 2).ch}), U"abe");
}

TEST(PtySession, QueriesAreAnsweredLikeATerminal) {
  PtySession session(
      Shell("stty -icanon -echo min 1; printf '\\033[5;10H\\033[6n'; "
            "answer=$(dd bs=1 count=7 2>/dev/null); printf 'got %s' \"${answer#?}\""));
  ASSERT_TRUE(session.WaitForText("got [5;10R", 5s)) << session.RowText(5);
  EXPECT_EQ(session.Replies(), "\033[5;10R");
}

TEST(PtySession, SettingsAreReadLikeSttyG) {
  PtyOptions options = Shell("stty -g; stty raw -echo");
  options.stdoutTarget = StreamTarget::kPipe;  // stty reads the terminal on its stdin
  PtySession session(options);
  ASSERT_EQ(session.WaitExit(5s), ExitStatus::Exited(0));
  EXPECT_EQ(session.StdoutPipeText(), session.SettingsBefore() + "\n");
  EXPECT_NE(session.SettingsNow(), session.SettingsBefore());  // the raw mode stayed behind
}

TEST(PtySession, ResizeReachesTheChild) {
  PtySession session(
      Shell("trap 'printf \"size %s.\" \"$(stty size)\"' WINCH; printf ready; "
            "while :; do sleep 0.05; done"));
  ASSERT_TRUE(session.WaitForText("ready", 5s));
  session.Resize(100, 30);
  EXPECT_TRUE(session.WaitForText("size 30 100.", 5s)) << session.RowText(1);
}

TEST(PtySession, SignalsAndHangupEndTheChild) {
  {
    PtySession session(Shell("printf ready; exec sleep 10"));
    ASSERT_TRUE(session.WaitForText("ready", 5s));
    session.Signal(SIGTERM);
    EXPECT_EQ(session.WaitExit(5s), ExitStatus::KilledBy(SIGTERM));
  }
  {
    PtySession session(Shell("printf ready; exec sleep 10"));
    ASSERT_TRUE(session.WaitForText("ready", 5s));
    session.CloseMaster();
    EXPECT_EQ(session.WaitExit(5s), ExitStatus::KilledBy(SIGHUP));
  }
}

TEST(PtySession, ControlCIsAnInterruptWhileTheLineDisciplineHasIsig) {
  PtySession session(Shell("printf ready; exec sleep 10"));
  ASSERT_TRUE(session.WaitForText("ready", 5s));
  session.Send("\x03");
  EXPECT_EQ(session.WaitExit(5s), ExitStatus::KilledBy(SIGINT));
}

TEST(PtySession, StreamsCanBeTakenOffTheTerminal) {
  PtyOptions options =
      Shell("test -t 0 || echo 'stdin is no tty' >&2; test -t 1 && echo tty; exit 1");
  options.stdinTarget = StreamTarget::kDevNull;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  ASSERT_EQ(session.WaitExit(5s), ExitStatus::Exited(1));
  EXPECT_EQ(session.StderrPipeText(), "stdin is no tty\n");
  EXPECT_EQ(session.RowText(1).substr(0, 3), "tty");
}

TEST(PtySession, EnvironmentIsTheBaseWithTheChanges) {
  PtyOptions options = Shell("printf '%s|%s|%s' \"$TERM\" \"${LANG-unset}\" \"$EXTRA\"");
  options.environment = {"TERM=xterm", "LANG", "EXTRA=1"};
  PtySession session(options);
  ASSERT_EQ(session.WaitExit(5s), ExitStatus::Exited(0));
  EXPECT_EQ(session.RowText(1).substr(0, 14), "xterm|unset|1 ");
}

TEST(PtySession, TimeoutsReturnAndAMissingProgramExits127) {
  {
    PtySession session(Shell("exec sleep 10"));
    EXPECT_FALSE(session.WaitExit(100ms).has_value());
    EXPECT_FALSE(session.WaitForText("never", 100ms));
  }  // killed here
  PtyOptions options;
  options.program = "/nonexistent/program";
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(5s), ExitStatus::Exited(127));
}

}  // namespace
}  // namespace testing_support
