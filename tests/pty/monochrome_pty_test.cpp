// SPDX-License-Identifier: MIT
// Terminals without colour: a type of fewer than 8 colours, and NO_COLOR on one with many. From
// start to end the program sends no colour, and its menu still shows its frame and its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "support/colour_sequences.h"

namespace testing_support {
namespace {

struct Monochrome {
  const char* name;
  std::vector<std::string> environment;
};

void PrintTo(const Monochrome& terminal, std::ostream* out) {
  *out << terminal.name;
}

class MonochromeTerminal : public ::testing::TestWithParam<Monochrome> {
 protected:
  PrinterFileCleanup cleanup_;
};

TEST_P(MonochromeTerminal, GetsNoColourAndShowsTheMenu) {
  PtySession session(ProgramOptions(GetParam().environment));
  ASSERT_TRUE(session.WaitForText("Hlavni nabidka", kPatience));
  ASSERT_TRUE(session.WaitForText("[ 0 ]   Ukoncení programu", kPatience));
  EXPECT_EQ(session.RowText(5).substr(19 * 3, 3), "╔") << session.RowText(5);
  EXPECT_NE(session.RowText(1).find("KALVIMORENA v2.2"), std::string::npos);
  EXPECT_NE(session.RowText(7).find("[ 1 ]   Zadání data narození..."), std::string::npos);
  // Through an entry and its results to the farewell and the end.
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  session.Send("0");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_TRUE(TerminalRestored(session));
  EXPECT_EQ(ColourSequences(session.Output()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, MonochromeTerminal,
    ::testing::Values(Monochrome{"Vt100", {"TERM=vt100"}},
                      Monochrome{"XtermMono", {"TERM=xterm-mono"}},
                      Monochrome{"NoColor", {"TERM=xterm-256color", "NO_COLOR=1"}},
                      Monochrome{"NoColorTrueColour",
                                 {"TERM=xterm-256color", "NO_COLOR=1", "COLORTERM=truecolor"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
