// SPDX-License-Identifier: MIT
// The program as it is installed, named by KALVIMORENA_BINARY: the build's own binary, or the
// one unpacked from the Debian package. It must draw the menu in a terminal and end with "0",
// and answer its command line without ever touching the terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "pty/pty_session.h"
#include "support/screen_grid.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

constexpr milliseconds kPatience = 10s;

std::string Binary() {
  const char* binary = std::getenv("KALVIMORENA_BINARY");
  return binary != nullptr ? binary : "";
}

class InstalledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Binary().empty()) GTEST_FAIL() << "KALVIMORENA_BINARY names no program";
    ASSERT_TRUE(std::filesystem::is_regular_file(Binary())) << Binary();
  }
  void TearDown() override { std::filesystem::remove(printer_); }

  PtyOptions Options(std::vector<std::string> arguments = {}) const {
    PtyOptions options;
    options.program = Binary();
    options.arguments = std::move(arguments);
    // The printer channel opens at start; it must never reach a real printer here.
    options.environment = {"KALVIMORENA_PRINTER=" + printer_};
    return options;
  }

  std::string printer_ =
      ::testing::TempDir() + "kalvimorena_installed_printer_" + std::to_string(getpid());
};

::testing::AssertionResult ShowsGolden(PtySession& session, const std::string& name) {
  const ScreenImage golden = LoadScreenFile(GoldenScreenPath(name));
  session.WaitFor([&] { return static_cast<bool>(ScreensMatch(golden, session.Screen())); },
                  kPatience);
  return MatchesGoldenScreen(session.Screen(), GoldenScreenPath(name));
}

TEST_F(InstalledProgram, DrawsTheMenuAndEndsWithZero) {
  PtySession session(Options());
  ASSERT_TRUE(ShowsGolden(session, "menu.screen"));
  EXPECT_TRUE(session.AlternateScreen());
  session.Send("0");
  EXPECT_TRUE(ShowsGolden(session, "farewell.screen"));
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_FALSE(session.AlternateScreen());
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

// ---- The command line ----

struct Invocation {
  const char* name;
  std::vector<std::string> arguments;
  int status;             // 0: the answer goes to stdout; else a complaint and the usage to stderr
  const char* complaint;  // the complaint's first line, after "kalvimorena: "
};

void PrintTo(const Invocation& call, std::ostream* out) {
  *out << call.name;
}

class CommandLine : public InstalledProgram, public ::testing::WithParamInterface<Invocation> {};

// Standard input is the terminal, as in an interactive shell; what is written goes into pipes, so
// any byte that reaches the terminal was sent behind the streams' back.
TEST_P(CommandLine, AnswersOnItsStreamAndLeavesTheTerminalAlone) {
  const Invocation& call = GetParam();
  PtyOptions options = Options(call.arguments);
  options.stdoutTarget = StreamTarget::kPipe;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(call.status));
  EXPECT_EQ(session.BytesReceived(), 0u) << session.Output();
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());

  const bool answered = call.status == 0;
  const std::string& answer = answered ? session.StdoutPipeText() : session.StderrPipeText();
  const std::string& silent = answered ? session.StderrPipeText() : session.StdoutPipeText();
  EXPECT_EQ(silent, "");
  if (call.arguments == std::vector<std::string>{"--version"}) {
    EXPECT_EQ(answer, "kalvimorena " KALVIMORENA_VERSION "\n");
    return;
  }
  if (!answered) {
    EXPECT_EQ(answer.substr(0, answer.find('\n') + 1),
              std::string("kalvimorena: ") + call.complaint + "\n");
  }
  // The usage: how to call it, the keys, where printouts go.
  for (const char* part : {"Usage: kalvimorena [--help | --version]\n", "Menu keys: 1 ", "0 quit",
                           "Escape", "KALVIMORENA_PRINTER", "kalvimorena(6)"}) {
    EXPECT_NE(answer.find(part), std::string::npos) << "no \"" << part << "\" in:\n" << answer;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(Invocation{"Help", {"--help"}, 0, ""},
                      Invocation{"Version", {"--version"}, 0, ""},
                      Invocation{"ShortOption", {"-h"}, 2, "unrecognised argument: -h"},
                      Invocation{"Word", {"help"}, 2, "unrecognised argument: help"},
                      Invocation{
                          "LongerOption", {"--versions"}, 2, "unrecognised argument: --versions"},
                      Invocation{"Empty", {""}, 2, "unrecognised argument: "},
                      Invocation{"OptionThenOther", {"--help", "x"}, 2, "unrecognised argument: x"},
                      Invocation{"TwoOptions", {"--help", "--version"}, 2, "one option at a time"}),
    [](const auto& info) { return std::string(info.param.name); });

// With everything on the terminal, the terminal receives the answer and nothing else: no mode,
// no colour, no cursor movement.
TEST_F(InstalledProgram, VersionOnTheTerminalIsOnlyItsLine) {
  PtySession session(Options({"--version"}));
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_EQ(session.Output(), "kalvimorena " KALVIMORENA_VERSION "\r\n");
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

}  // namespace
}  // namespace testing_support
