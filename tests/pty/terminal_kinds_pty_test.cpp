// SPDX-License-Identifier: MIT
// What each kind of terminal leaves the user with: a cursor never standing on a cell it does not
// belong to, a clean screen after every end where there is no alternate screen (or one the
// terminal ignores), and a plain refusal where no full screen can be drawn.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "pty/terminal_output.h"
#include "support/readable_bytes.h"
#include "support/terminal_types.h"

namespace testing_support {
namespace {

struct TerminalCase {
  const char* name;
  std::vector<std::string> environment;
  const char* term;             // whose terminfo lists what may be sent; null for plain ANSI
  bool alternateScreen = true;  // the terminal acts on the type's alternate screen switches
};

void PrintTo(const TerminalCase& test, std::ostream* out) {
  *out << test.name;
}

std::string CaseName(const ::testing::TestParamInfo<TerminalCase>& info) {
  return info.param.name;
}

::testing::AssertionResult SentOnlyWhatIsListed(const PtySession& session,
                                                const TerminalCase& test) {
  if (test.term == nullptr) return ::testing::AssertionSuccess();
  const std::vector<std::string> unlisted =
      UnlistedOutput(session.Output(), FactsOf(test.term), false);
  if (unlisted.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << DescribeUnlisted(unlisted);
}

// ---- The cursor on a small terminal ----

class SmallTerminalTest : public ::testing::TestWithParam<TerminalCase> {
 protected:
  PrinterFileCleanup cleanup_;
};

bool CursorShownAt(PtySession& session, CursorPosition place) {
  return session.WaitFor([&] { return session.CursorVisible() && session.Cursor() == place; },
                         kPatience);
}

bool CursorHidden(PtySession& session) {
  return session.WaitFor([&] { return !session.CursorVisible(); }, kPatience);
}

// The results leave the cursor after the third task line, on row 21: outside a 60x20 terminal,
// where it is hidden, however often the terminal changes size; at the menu it stands after
// item 0, at (49, 13), inside the part shown.
TEST_P(SmallTerminalTest, TheCursorIsHiddenWhileItBelongsOutsideThePartShown) {
  const TerminalCase& test = GetParam();
  const CursorPosition results = *StageScreen(Stage::kResults).cursor;
  ASSERT_EQ(results.row, 21);
  PtySession session(ProgramOptions(test.environment));
  ASSERT_TRUE(ReachStage(session, Stage::kResults));
  EXPECT_TRUE(CursorShownAt(session, results));

  session.Resize(60, 20);
  EXPECT_TRUE(CursorHidden(session));
  session.Resize(80, 25);
  EXPECT_TRUE(CursorShownAt(session, results));
  session.Resize(60, 20);
  EXPECT_TRUE(CursorHidden(session));

  session.Send(" ");
  EXPECT_TRUE(CursorShownAt(session, {49, 13}));
  session.Send("0");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_TRUE(SentOnlyWhatIsListed(session, test));
}

INSTANTIATE_TEST_SUITE_P(
    Types, SmallTerminalTest,
    ::testing::Values(TerminalCase{"Xterm256", {"TERM=xterm-256color"}, "xterm-256color"},
                      TerminalCase{"Tmux", {"TERM=tmux-256color"}, "tmux-256color"},
                      TerminalCase{"Screen", {"TERM=screen"}, "screen"},
                      TerminalCase{"Linux", {"TERM=linux"}, "linux"},
                      TerminalCase{"UnknownType", {"TERM=no-such-terminal"}, nullptr}),
    CaseName);

// ---- Every end on a terminal without an alternate screen, or one that ignores it ----

struct EndCase {
  const char* name;
  const char* keys;  // sent at the menu
  int signal;        // sent instead, when not 0
  ExitStatus status;
};

void PrintTo(const EndCase& end, std::ostream* out) {
  *out << end.name;
}

const EndCase kEnds[] = {
    {"Zero", "0", 0, ExitStatus::Exited(0)},
    {"CtrlC", "\x03", 0, ExitStatus::Exited(255)},
    {"Terminated", "", SIGTERM, ExitStatus::KilledBy(SIGTERM)},
};

void ExpectBlankInDefaultColours(const PtySession& session) {
  int faults = 0;
  for (int row = 1; row <= kGridRows && faults < 3; ++row) {
    const std::string text = session.RowText(row);
    if (text.find_first_not_of(' ') != std::string::npos) {
      ++faults;
      ADD_FAILURE() << "row " << row << " shows \"" << text << "\"";
    }
    for (int column = 1; column <= kGridColumns && faults < 3; ++column) {
      const PtySession::CellColours colours = session.ColoursAt(column, row);
      if (colours.foreground != "default" || colours.background != "default") {
        ++faults;
        ADD_FAILURE() << "(" << column << ", " << row << ") in " << colours.foreground << " on "
                      << colours.background;
      }
    }
  }
}

class NoAlternateScreenTest : public ::testing::TestWithParam<std::tuple<TerminalCase, EndCase>> {
 protected:
  PrinterFileCleanup cleanup_;
};

// The shell starts on a clean screen: every cell blank in the terminal's own colours, the cursor
// at the top left; from the menu, and from the entry form, whose colours are the last sent
// ("0" ends the program from the menu only).
TEST_P(NoAlternateScreenTest, EveryEndLeavesAClearScreenInTheTerminalsColours) {
  const auto& [test, end] = GetParam();
  std::vector<Stage> stages = {Stage::kMenu};
  if (end.keys[0] != '0') stages.push_back(Stage::kTypedLine);
  for (const Stage stage : stages) {
    SCOPED_TRACE(StageName(stage));
    PtyOptions options = ProgramOptions(test.environment);
    options.alternateScreen = test.alternateScreen;
    PtySession session(options);
    ASSERT_TRUE(ReachStage(session, stage));
    if (end.signal != 0) {
      session.Signal(end.signal);
    } else {
      session.Send(end.keys);
    }
    EXPECT_EQ(session.WaitExit(kPatience), end.status);
    EXPECT_TRUE(TerminalRestored(session));
    if (const std::optional<ScreenImage>& left = session.ScreenBeforeLeavingAlternate()) {
      // The emulator keeps the alternate screen that GNU screen would not: what stays there is
      // what it showed last.
      ScreenImage cleared;
      cleared.cursor = CursorPosition{1, 1};
      EXPECT_TRUE(ScreensMatch(cleared, *left, CellMatch::kAsSeen));
    } else {
      EXPECT_EQ(session.Cursor(), (CursorPosition{1, 1}));
      ExpectBlankInDefaultColours(session);
    }
    EXPECT_TRUE(SentOnlyWhatIsListed(session, test));
  }
}

INSTANTIATE_TEST_SUITE_P(
    TypesAndEnds, NoAlternateScreenTest,
    ::testing::Combine(
        ::testing::Values(
            TerminalCase{"Linux", {"TERM=linux"}, "linux"},
            TerminalCase{"UnknownType", {"TERM=no-such-terminal"}, nullptr},
            // GNU screen's entry lists an alternate screen that screen leaves off by default.
            TerminalCase{"InsideGnuScreen", {"TERM=screen", "STY=4242.pts-1.host"}, "screen"},
            // xterm told to ignore the alternate screen (titeInhibit), as some serial and
            // embedded terminals do whatever their type says.
            TerminalCase{"XtermIgnoringIt", {"TERM=xterm-256color"}, "xterm-256color", false}),
        ::testing::ValuesIn(kEnds)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// ---- A terminal that cannot show the screen ----

// A type that has everything but cursor addressing, as a printing terminal does.
constexpr std::string_view kWithoutCursorAddressing = R"(kalvimorena-nocup|cannot place the cursor,
	am, cols#80, lines#25, bel=^G, cr=\r, cud1=\n, ind=\n,
	clear=\E[H\E[J, smcup=\E[?1049h, rmcup=\E[?1049l,
)";

struct RefusalCase {
  const char* name;
  std::vector<std::string> environment;
  const char* complaint;  // the whole of standard error; empty when the screen is drawn
};

void PrintTo(const RefusalCase& test, std::ostream* out) {
  *out << test.name;
}

class CursorAddressingTest : public ::testing::TestWithParam<RefusalCase> {
 protected:
  static void SetUpTestSuite() { types_ = new TerminalTypes(kWithoutCursorAddressing); }
  static void TearDownTestSuite() {
    delete types_;
    types_ = nullptr;
  }
  static TerminalTypes* types_;
  PrinterFileCleanup cleanup_;
};
TerminalTypes* CursorAddressingTest::types_ = nullptr;

// Nothing reaches the terminal, not even a mode: one line on standard error and status 1. A
// type the database does not know, or none at all, is drawn with plain ANSI as before.
TEST_P(CursorAddressingTest, ATypeThatCannotPlaceTheCursorIsRefusedUntouched) {
  ASSERT_TRUE(types_->Compiled()) << "tic did not take the test's type";
  const RefusalCase& test = GetParam();
  PtyOptions options = ProgramOptions(test.environment);
  options.environment.push_back("TERMINFO=" + types_->Database());
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  if (test.complaint[0] == '\0') {
    EXPECT_TRUE(WaitForGolden(session, "menu.screen"));
    session.Send("0");
    EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
    EXPECT_EQ(session.StderrPipeText(), "");
    return;
  }
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(1));
  EXPECT_EQ(session.StderrPipeText(), test.complaint);
  EXPECT_EQ(session.BytesReceived(), 0u) << ReadableBytes(session.Output());
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

INSTANTIATE_TEST_SUITE_P(
    Types, CursorAddressingTest,
    ::testing::Values(
        // The refusal points to the reading, which needs no screen.
        RefusalCase{"Dumb",
                    {"TERM=dumb"},
                    "kalvimorena: TERM is 'dumb', a terminal that cannot place the cursor; a "
                    "full-screen terminal is needed (--reading works without one)\n"},
        RefusalCase{"DumbInCzech",
                    {"TERM=dumb", "LC_ALL=cs_CZ.UTF-8", "LOCPATH=" KALVIMORENA_TEST_LOCALES},
                    "kalvimorena: TERM je „dumb“ a terminál tohoto typu neumí umístit kurzor; je "
                    "potřeba celoobrazovkový terminál (--reading se obejde i bez něj)\n"},
        RefusalCase{"NoCursorAddressing",
                    {"TERM=kalvimorena-nocup"},
                    "kalvimorena: TERM is 'kalvimorena-nocup', a terminal that cannot place the "
                    "cursor; a full-screen terminal is needed (--reading works without one)\n"},
        RefusalCase{"UnknownType", {"TERM=no-such-terminal"}, ""},
        RefusalCase{"NoTerm", {"TERM"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
