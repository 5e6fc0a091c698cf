// SPDX-License-Identifier: MIT
// The same screens on every terminal type the program meets, each sent only what its terminfo
// entry lists; and the exact VGA colours on terminals that announce 24-bit colour.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "pty/terminal_output.h"
#include "support/entry_keys.h"

namespace testing_support {
namespace {

class TerminalTypeTest : public ::testing::TestWithParam<const char*> {
 protected:
  PrinterFileCleanup cleanup_;
};

// The first menu, the entry form over it, the results and the menu after them, then the end:
// every type shows the cells of the program's screen, with what the type has (bold for the
// bright colours where it has only eight, no alternate screen where it has none).
TEST_P(TerminalTypeTest, ShowsTheSameCellsSendingOnlyWhatTheTypeLists) {
  const std::string term = GetParam();
  const TypeFacts facts = FactsOf(term);
  ASSERT_TRUE(facts.known) << "terminfo has no " << term;

  PtySession session(ProgramOptions({"TERM=" + term}));
  EXPECT_TRUE(WaitForGolden(session, "menu.screen"));
  EXPECT_EQ(session.AlternateScreen(), facts.alternateScreen);
  session.Send("1");
  EXPECT_TRUE(WaitForScreen(session, ModelScreen({"1"})));
  session.Send(EntryKeys("Jan Novák"));
  EXPECT_TRUE(WaitForScreen(session, StageScreen(Stage::kResults)));
  session.Send(" ");
  std::vector<std::string> keys = KeysTo(Stage::kResults);
  keys.push_back(" ");
  EXPECT_TRUE(WaitForScreen(session, ModelScreen(keys)));
  session.Send("0");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_TRUE(TerminalRestored(session));

  const std::vector<std::string> unlisted = UnlistedOutput(session.Output(), facts, false);
  EXPECT_TRUE(unlisted.empty()) << DescribeUnlisted(unlisted);
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalTypeTest,
                         ::testing::Values("xterm-256color", "xterm", "screen", "tmux-256color",
                                           "linux"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

// ---- Padding ----

// A type whose strings carry padding ($<n>), as many older entries do: the padding is the
// terminfo library's to work out for the line's speed, never sent as text.
TEST(PaddedTerminalType, GetsThePaddingWorkedOutNeverAsText) {
  PrinterFileCleanup cleanup;
  char folder[] = "/tmp/kalvimorena_terminfo_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string source = std::string(folder) + "/padded.src";
  {
    std::ofstream entry(source);
    entry << "kalvimorena-padded|xterm with padding in the strings a full-screen program sends,\n"
             "\tsmcup=\\E[?1049h$<20>, rmcup=\\E[?1049l$<5/>, rmam=\\E[?7l$<3*>,\n"
             "\tsmam=\\E[?7h$<1>, cnorm=\\E[?25h$<2>, use=xterm-256color,\n";
  }
  const std::string compile = "tic -o " + std::string(folder) + " " + source + " 2>/dev/null";
  ASSERT_EQ(std::system(compile.c_str()), 0) << compile;

  {
    PtySession session(
        ProgramOptions({"TERM=kalvimorena-padded", std::string("TERMINFO=") + folder}));
    EXPECT_TRUE(WaitForGolden(session, "menu.screen"));
    EXPECT_TRUE(session.AlternateScreen());
    session.Send("0");
    EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
    EXPECT_TRUE(TerminalRestored(session));
    EXPECT_EQ(session.Output().find("$<"), std::string::npos) << "padding sent as text";
    EXPECT_NE(session.Output().find("\x1b[?1049l"), std::string::npos);
  }
  std::filesystem::remove_all(folder);
}

// ---- Colours ----

// The VGA text-mode palette, in PC colour order.
constexpr const char* kVga[16] = {
    "000000",  // black
    "0000AA",  // blue
    "00AA00",  // green
    "00AAAA",  // cyan
    "AA0000",  // red
    "AA00AA",  // magenta
    "AA5500",  // brown
    "AAAAAA",  // light grey
    "555555",  // dark grey
    "5555FF",  // light blue
    "55FF55",  // light green
    "55FFFF",  // light cyan
    "FF5555",  // light red
    "FF55FF",  // light magenta
    "FFFF55",  // yellow
    "FFFFFF",  // white
};

// ANSI colour order (red at 1, blue at 4) for the PC's colours 0..7.
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct ColourCase {
  const char* name;
  std::vector<std::string> environment;
  bool trueColour;
  int colours;  // of the terminal type, when not 24-bit
};

void PrintTo(const ColourCase& test, std::ostream* out) {
  *out << test.name;
}

class ColoursTest : public ::testing::TestWithParam<ColourCase> {
 protected:
  PrinterFileCleanup cleanup_;
};

// Every cell of the menu and of the results, each colour exactly as the emulator holds it: the
// VGA palette as RGB where the terminal announced 24-bit colour, whatever its type, so that its
// colour theme cannot change the look; elsewhere the standard colours by number.
TEST_P(ColoursTest, EveryCellInTheColoursOfItsKind) {
  const ColourCase& test = GetParam();
  PtySession session(ProgramOptions(test.environment));
  for (const Stage stage : {Stage::kMenu, Stage::kResults}) {
    ASSERT_TRUE(ReachStage(session, stage));
    const Grid expected = StageScreen(stage).grid;
    int faults = 0;
    for (int row = 1; row <= kGridRows && faults < 5; ++row) {
      for (int column = 1; column <= kGridColumns && faults < 5; ++column) {
        const std::uint8_t attr = expected.At(column, row).attr;
        const int fg = attr & 0x0F;
        const int bg = (attr >> 4) & 7;
        PtySession::CellColours wanted;
        if (test.trueColour) {
          wanted = {std::string("RGB ") + kVga[fg], std::string("RGB ") + kVga[bg]};
        } else {
          // Where the type has eight colours, bold gives the bright half (the golden compare
          // checks it).
          const int bright = fg & 8 ? (test.colours >= 16 ? 8 : 0) : 0;
          wanted = {"index " + std::to_string(kAnsi[fg & 7] + bright),
                    "index " + std::to_string(kAnsi[bg])};
        }
        const PtySession::CellColours shown = session.ColoursAt(column, row);
        if (shown.foreground != wanted.foreground || shown.background != wanted.background) {
          ++faults;
          ADD_FAILURE() << StageName(stage) << " (" << column << "," << row
                        << "): " << shown.foreground << " on " << shown.background << ", expected "
                        << wanted.foreground << " on " << wanted.background;
        }
      }
    }
  }
  const std::vector<std::string> unlisted = UnlistedOutput(
      session.Output(), FactsOf(test.colours >= 16 ? "xterm-256color" : "xterm"), test.trueColour);
  EXPECT_TRUE(unlisted.empty()) << DescribeUnlisted(unlisted);
}

INSTANTIATE_TEST_SUITE_P(
    Announced, ColoursTest,
    ::testing::Values(
        ColourCase{"Truecolor", {"COLORTERM=truecolor"}, true, 256},
        ColourCase{"TwentyFourBit", {"COLORTERM=24bit"}, true, 256},
        ColourCase{"EightColourTypeTruecolor", {"TERM=xterm", "COLORTERM=truecolor"}, true, 8},
        ColourCase{"NoAnnouncement", {}, false, 256},
        ColourCase{"OtherAnnouncement", {"COLORTERM=rxvt-xpm"}, false, 256},
        ColourCase{"EightColourType", {"TERM=xterm"}, false, 8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
