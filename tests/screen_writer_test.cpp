// SPDX-License-Identifier: MIT
#include "platform/screen_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/charset.h"
#include "platform/terminal_charset.h"
#include "support/ansi_replayer.h"
#include "support/readable_bytes.h"
#include "support/utf8.h"
#include "text/cp437.h"

namespace platform {
namespace {

using testing_support::AnsiReplayer;
using testing_support::kPaletteLevels;
using testing_support::ShownCell;
using testing_support::Utf8;
using text::operator""_cp437;

// ---- The screen model ----

struct Screen {
  std::array<std::uint8_t, console::kRows * console::kColumns * 2> bytes{};

  void Put(int column, int row, std::uint8_t ch, std::uint8_t attr) {
    bytes[(row - 1) * console::kColumns * 2 + (column - 1) * 2] = ch;
    bytes[(row - 1) * console::kColumns * 2 + (column - 1) * 2 + 1] = attr;
  }
  void Write(int column, int row, std::string_view text, std::uint8_t attr) {
    for (char ch : text) Put(column++, row, static_cast<std::uint8_t>(ch), attr);
  }
  void Fill(std::uint8_t ch, std::uint8_t attr) {
    for (int row = 1; row <= console::kRows; ++row) {
      for (int column = 1; column <= console::kColumns; ++column) Put(column, row, ch, attr);
    }
  }
  std::uint8_t Char(int column, int row) const {
    return bytes[(row - 1) * console::kColumns * 2 + (column - 1) * 2];
  }
  std::uint8_t Attr(int column, int row) const {
    return bytes[(row - 1) * console::kColumns * 2 + (column - 1) * 2 + 1];
  }
};

bool IsBlankGlyph(char32_t glyph) {
  return glyph == U' ' || glyph == U'\u00A0';
}

// Where the 80x25 screen sits on a terminal of some size.
struct Placement {
  int terminalColumns;
  int terminalRows;
  int offsetColumn;
  int offsetRow;
  int visibleColumns;
  int visibleRows;
};

// Every terminal cell shows what the screen model says (the foreground of a blank is invisible
// and so free), and the margins of a larger terminal are blank in the default colours.
void ExpectShows(const AnsiReplayer& terminal, const Screen& screen, const TerminalCaps& caps,
                 const Placement& place) {
  int faults = 0;
  for (int row = 1; row <= place.terminalRows && faults < 5; ++row) {
    for (int column = 1; column <= place.terminalColumns && faults < 5; ++column) {
      const ShownCell& shown = terminal.At(column, row);
      const int modelColumn = column - place.offsetColumn;
      const int modelRow = row - place.offsetRow;
      ShownCell expected;
      if (modelColumn >= 1 && modelColumn <= place.visibleColumns && modelRow >= 1 &&
          modelRow <= place.visibleRows) {
        const std::uint8_t attr = screen.Attr(modelColumn, modelRow);
        // An 8-colour type without bold shows the bright foregrounds in their dark form.
        const bool dark = !caps.trueColour && caps.colours < 16 && !caps.bold;
        expected = {text::kCp437ToUnicode[screen.Char(modelColumn, modelRow)],
                    attr & (dark ? 0x07 : 0x0F), (attr >> 4) & 7, caps.blink && (attr & 0x80) != 0};
      }
      const bool same = shown.glyph == expected.glyph && shown.bg == expected.bg &&
                        shown.blink == expected.blink &&
                        (IsBlankGlyph(expected.glyph) || shown.fg == expected.fg);
      if (!same) {
        ++faults;
        ADD_FAILURE() << "terminal cell (" << column << ", " << row << ") shows U+" << std::hex
                      << static_cast<unsigned>(shown.glyph) << std::dec << " fg " << shown.fg
                      << " bg " << shown.bg << " blink " << shown.blink << "; expected U+"
                      << std::hex << static_cast<unsigned>(expected.glyph) << std::dec << " fg "
                      << expected.fg << " bg " << expected.bg << " blink " << expected.blink;
      }
    }
  }
}

#define EXPECT_BYTES(actual, expected) \
  EXPECT_EQ(testing_support::ReadableBytes(actual), testing_support::ReadableBytes(expected))

// Every byte and every attribute, spread so that neighbours differ in all sorts of ways.
Screen Patterned(unsigned seed) {
  std::mt19937 random(seed);
  Screen screen;
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= console::kColumns; ++column) {
      const int index = (row - 1) * console::kColumns + (column - 1);
      // Runs of equal attributes, as real screens have, between stretches of noise.
      const auto attr = static_cast<std::uint8_t>(row % 3 == 0 ? random() : index / 9 * 37);
      screen.Put(column, row, static_cast<std::uint8_t>(index), attr);
    }
  }
  return screen;
}

// Changes a scattering of cells: single cells, short gaps, long runs, blanks.
void Scatter(Screen& screen, unsigned seed) {
  std::mt19937 random(seed);
  for (int k = 0; k < 300; ++k) {
    const int column = 1 + static_cast<int>(random() % console::kColumns);
    const int row = 1 + static_cast<int>(random() % console::kRows);
    const int length = 1 + static_cast<int>(random() % 6);
    for (int c = column; c < column + length && c <= console::kColumns; ++c) {
      const bool blank = random() % 4 == 0;
      screen.Put(c, row, blank ? ' ' : static_cast<std::uint8_t>(random()),
                 static_cast<std::uint8_t>(random()));
    }
  }
}

std::string Frame(ScreenWriter& writer, const Screen& screen, int column, int row) {
  std::string out;
  writer.Frame(screen.bytes.data(), column, row, out);
  return out;
}

// ---- Whole frames, replayed ----

struct ReplayCase {
  const char* name;
  TerminalCaps caps;
  Placement place;
};

constexpr TerminalCaps kSixteen{16, false, true};
constexpr TerminalCaps kEight{8, false, true};
constexpr TerminalCaps kTrue{256, true, true};
constexpr TerminalCaps kNoBlink{16, false, false};
constexpr TerminalCaps kEightNoBold{8, false, true, false};

constexpr Placement kExact{80, 25, 0, 0, 80, 25};

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayTest, FramesAndTheirChangesShowTheScreen) {
  const ReplayCase& test = GetParam();
  const Placement& place = test.place;
  ScreenWriter writer;
  writer.Configure(test.caps, place.terminalColumns, place.terminalRows);
  AnsiReplayer terminal(place.terminalColumns, place.terminalRows, test.caps);

  Screen screen = Patterned(1);
  const std::string first = Frame(writer, screen, 17, 9);
  EXPECT_EQ(first.rfind("\x1b[0m\x1b[H\x1b[J", 0), 0u)
      << "a full frame starts from a clean terminal";
  terminal.Feed(first);
  ExpectShows(terminal, screen, test.caps, place);

  // The diffs: scattered changes, then blanks whose foreground alone changes, then a frame
  // that changes nothing.
  for (unsigned seed = 2; seed < 6; ++seed) {
    Scatter(screen, seed);
    terminal.Feed(Frame(writer, screen, 80, 25));
    ExpectShows(terminal, screen, test.caps, place);
  }
  EXPECT_BYTES(Frame(writer, screen, 80, 25), "");

  // The cursor lands on its cell, moved by the offset and kept inside the visible part.
  for (const auto& [column, row] : {std::pair{1, 1}, {40, 13}, {80, 25}, {0, 99}}) {
    terminal.Feed(Frame(writer, screen, column, row));
    const int visibleColumn = std::clamp(column, 1, place.visibleColumns);
    const int visibleRow = std::clamp(row, 1, place.visibleRows);
    EXPECT_EQ(terminal.CursorColumn(), place.offsetColumn + visibleColumn) << column;
    EXPECT_EQ(terminal.CursorRow(), place.offsetRow + visibleRow) << row;
  }

  // Invalidated, it draws everything again, whatever the terminal showed meanwhile.
  writer.Invalidate();
  AnsiReplayer scribbled(place.terminalColumns, place.terminalRows, test.caps);
  scribbled.Feed(Frame(writer, screen, 5, 5));
  ExpectShows(scribbled, screen, test.caps, place);
}

INSTANTIATE_TEST_SUITE_P(
    ColoursAndSizes, ReplayTest,
    ::testing::Values(ReplayCase{"Sixteen", kSixteen, kExact}, ReplayCase{"Eight", kEight, kExact},
                      ReplayCase{"TrueColour", kTrue, kExact},
                      ReplayCase{"NoBlink", kNoBlink, kExact},
                      ReplayCase{"EightNoBold", kEightNoBold, kExact},
                      ReplayCase{"Larger", kSixteen, {100, 30, 10, 2, 80, 25}},
                      ReplayCase{"LargerOdd", kEight, {101, 32, 10, 3, 80, 25}},
                      ReplayCase{"OneColumnMore", kSixteen, {81, 25, 0, 0, 80, 25}},
                      ReplayCase{"OneRowShort", kSixteen, {80, 24, 0, 0, 80, 24}},
                      ReplayCase{"Smaller", kTrue, {60, 20, 0, 0, 60, 20}},
                      ReplayCase{"TallNarrow", kSixteen, {70, 40, 0, 7, 70, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Exact bytes ----

// A settled 80x25 terminal showing '.' in light grey on black with the cursor at (1, 1).
class WriterTest : public ::testing::Test {
 protected:
  void Start(const TerminalCaps& caps) {
    writer.Configure(caps, 80, 25);
    screen.Fill('.', 0x07);
    Frame(writer, screen, 1, 1);
  }
  std::string Next(int column, int row) { return Frame(writer, screen, column, row); }

  ScreenWriter writer;
  Screen screen;
};

TEST_F(WriterTest, EveryByteIsSentAsItsGlyph) {
  Start(kSixteen);
  const struct {
    std::uint8_t byte;
    const char* utf8;
  } cases[] = {
      {0x00, " "},      {0x01, "\u263A"}, {0x07, "\u2022"}, {0x0A, "\u25D9"}, {0x0D, "\u266A"},
      {0x1B, "\u2190"}, {'A', "A"},       {0x7F, "\u2302"}, {0x82, "\u00E9"}, {0x9B, "\u00A2"},
      {0xB1, "\u2592"}, {0xCD, "\u2550"}, {0xFF, "\u00A0"},
  };
  for (const auto& test : cases) {
    screen.Put(10, 5, test.byte, 0x07);
    EXPECT_BYTES(Next(11, 5), std::string("\x1b[5;10H") + test.utf8) << int{test.byte};
    Next(1, 1);
  }
}

// A Latin-2 terminal with a line-drawing set: its letters as Latin-2 bytes, frame pieces in
// the line-drawing set, entered and left around them and apart from the colours, and every
// frame left in the terminal's own set.
TEST_F(WriterTest, FramePiecesGoInTheLineDrawingSetBetweenItsSwitches) {
  CharsetEncoder latin2;
  ASSERT_TRUE(latin2.Open("ISO-8859-2"));
  TerminalCaps caps = kSixteen;
  caps.glyphs = TerminalGlyphs(latin2, "aallqq", [](std::string_view) { return 1; });
  caps.enterLineDrawing = "\x1b(0";
  caps.leaveLineDrawing = "\x1b(B";
  writer.Configure(caps, 80, 25);
  screen.Fill("▒"_cp437[0], 0x07);
  const std::string first = Frame(writer, screen, 1, 1);
  EXPECT_EQ(first.rfind("\x1b[0m\x1b(B\x1b[H\x1b[J\x1b[37;40m\x1b(0aaa", 0), 0u)
      << "a full frame starts in the terminal's own set: "
      << testing_support::ReadableBytes(first.substr(0, 40));
  EXPECT_TRUE(first.ends_with("a\x1b(B\x1b[H"))
      << testing_support::ReadableBytes(first.substr(first.size() - 20));

  screen.Put(10, 5, "╔"_cp437[0], 0x07);
  screen.Put(11, 5, "═"_cp437[0], 0x07);
  screen.Put(12, 5, "é"_cp437[0], 0x07);
  screen.Put(13, 5, "═"_cp437[0], 0x1F);
  screen.Put(14, 5, "ñ"_cp437[0], 0x1F);
  EXPECT_BYTES(Next(15, 5), "\x1b[5;10H\x1b(0lq\x1b(B\xE9\x1b[97;44m\x1b(0q\x1b(Bn");
}

TEST_F(WriterTest, ColoursMapToTheTerminalsKind) {
  const struct {
    TerminalCaps caps;
    std::uint8_t attr;
    const char* sgr;
  } cases[] = {
      {kSixteen, 0x04, "\x1b[31m"},     // red
      {kSixteen, 0x01, "\x1b[34m"},     // blue
      {kSixteen, 0x06, "\x1b[33m"},     // brown
      {kSixteen, 0x03, "\x1b[36m"},     // cyan
      {kSixteen, 0x08, "\x1b[90m"},     // dark grey
      {kSixteen, 0x0C, "\x1b[91m"},     // light red
      {kSixteen, 0x1E, "\x1b[93;44m"},  // yellow on blue
      {kSixteen, 0x47, "\x1b[41m"},     // light grey on red
      {kSixteen, 0x70, "\x1b[30;47m"},  // black on light grey
      {kSixteen, 0x87, "\x1b[5m"},      // blinking
      {kSixteen, 0x07, ""},             // nothing changes
      {kEight, 0x0F, "\x1b[1m"},        // white: bold light grey
      {kEight, 0x09, "\x1b[1;34m"},     // light blue
      {kEight, 0x1E, "\x1b[1;33;44m"},
      {kEight, 0x8C, "\x1b[1;5;31m"},
      {kTrue, 0x1E, "\x1b[38;2;255;255;85;48;2;0;0;170m"},
      {kTrue, 0x06, "\x1b[38;2;170;85;0m"},
      {kTrue, 0x08, "\x1b[38;2;85;85;85m"},
      {kTrue, 0x0F, "\x1b[38;2;255;255;255m"},
      {kTrue, 0x70, "\x1b[38;2;0;0;0;48;2;170;170;170m"},
      {kNoBlink, 0x87, ""},
      {kNoBlink, 0x8C, "\x1b[91m"},
      {kEightNoBold, 0x0F, ""},  // white: light grey, the nearest this type has
      {kEightNoBold, 0x1E, "\x1b[33;44m"},
  };
  for (const auto& test : cases) {
    Start(test.caps);
    screen.Put(10, 5, 'A', test.attr);
    EXPECT_BYTES(Next(11, 5), std::string("\x1b[5;10H") + test.sgr + "A")
        << "attribute " << int{test.attr} << ", " << test.caps.colours << " colours";
  }
}

// Terminfo lists switches that turn bold and blink on (bold, blink) but none that turns them
// off: that takes the reset, sgr0, and the colours are set again after it.
TEST_F(WriterTest, BoldAndBlinkAreSwitchedOffOnlyByTheReset) {
  Start(kEight);
  screen.Put(10, 5, 'A', 0x0F);
  screen.Put(11, 5, 'B', 0x07);
  screen.Put(12, 5, 'C', 0x8F);
  screen.Put(13, 5, 'D', 0x89);  // still bold and blinking: no reset
  screen.Put(14, 5, 'E', 0x01);
  EXPECT_BYTES(Next(15, 5), "\x1b[5;10H\x1b[1mA\x1b[0;37;40mB\x1b[1;5mC\x1b[34mD\x1b[0;34;40mE");

  Start(kSixteen);
  screen.Put(10, 5, 'A', 0x8E);
  screen.Put(11, 5, 'B', 0x07);
  EXPECT_BYTES(Next(12, 5), "\x1b[5;10H\x1b[5;93mA\x1b[0;37;40mB");
}

TEST_F(WriterTest, OnlyChangedCellsAreSent) {
  Start(kSixteen);
  EXPECT_BYTES(Next(1, 1), "");

  screen.Put(3, 2, 'X', 0x07);
  screen.Put(70, 20, 'Y', 0x07);
  EXPECT_BYTES(Next(71, 20), "\x1b[2;3HX\x1b[20;70HY");

  // One unchanged cell between two changes is cheaper to write again than to jump over.
  screen.Put(10, 5, 'A', 0x07);
  screen.Put(12, 5, 'B', 0x07);
  EXPECT_BYTES(Next(13, 5), "\x1b[5;10HA.B");

  // Typing at the cursor: the glyph alone.
  screen.Put(13, 5, 'C', 0x07);
  EXPECT_BYTES(Next(14, 5), "C");
}

TEST_F(WriterTest, ChangesThatLookTheSameSendNothing) {
  Start(kNoBlink);
  screen.Put(1, 25, ' ', 0x07);
  Next(1, 1);
  // Byte 0 shows as a blank; this type shows no blink.
  screen.Put(1, 25, 0x00, 0x07);
  screen.Put(2, 25, '.', 0x87);
  EXPECT_BYTES(Next(1, 1), "");
  // A blank's foreground is kept exact, so that the terminal holds what the model holds.
  screen.Put(1, 25, ' ', 0x0C);
  EXPECT_BYTES(Next(1, 1), "\x1b[25H\x1b[91m \x1b[H");
  // A different background is a change.
  screen.Put(1, 25, ' ', 0x1C);
  EXPECT_BYTES(Next(1, 1), "\x1b[25H\x1b[44m \x1b[H");
}

TEST_F(WriterTest, CursorAloneMovesInTheShortestForm) {
  Start(kSixteen);
  EXPECT_BYTES(Next(40, 12), "\x1b[12;40H");
  EXPECT_BYTES(Next(40, 12), "");
  EXPECT_BYTES(Next(1, 7), "\x1b[7H");
  EXPECT_BYTES(Next(5, 1), "\x1b[1;5H");
  EXPECT_BYTES(Next(1, 1), "\x1b[H");
  EXPECT_BYTES(Next(0, 30), "\x1b[25H");
  EXPECT_BYTES(Next(99, -3), "\x1b[1;80H");
}

// A cursor that belongs outside the part of the screen the terminal shows is hidden rather than
// put on a cell it does not belong to, once; it shows again where it can be seen, a resize
// included. (A type that cannot hide it has it on the nearest cell, as above.)
TEST_F(WriterTest, ACursorOutsideTheVisiblePartIsHidden) {
  TerminalCaps caps = kSixteen;
  caps.cursorHidden = "\x1b[?25l";
  caps.cursorShown = "\x1b[?25h";
  writer.Configure(caps, 60, 20);
  screen.Fill('.', 0x07);
  Next(1, 1);
  EXPECT_BYTES(Next(24, 21), "\x1b[?25l");
  EXPECT_BYTES(Next(61, 5), "");
  EXPECT_BYTES(Next(10, 5), "\x1b[?25h\x1b[5;10H");
  EXPECT_BYTES(Next(24, 21), "\x1b[?25l");

  writer.Configure(caps, 80, 25);
  EXPECT_TRUE(Next(24, 21).ends_with("\x1b[?25h\x1b[21;24H"));
  writer.Configure(caps, 60, 20);
  EXPECT_TRUE(Next(24, 21).ends_with("\x1b[?25l"));
  // The modes set anew (after a stop) showed it behind the writer's back.
  writer.CursorMadeVisible();
  EXPECT_BYTES(Next(24, 21), "\x1b[?25l");
}

TEST_F(WriterTest, AfterTheLastColumnTheCursorIsPlacedAgain) {
  Start(kSixteen);
  screen.Put(80, 3, 'X', 0x07);
  EXPECT_BYTES(Next(80, 3), "\x1b[3;80HX\x1b[3;80H");

  screen.Put(80, 4, 'Y', 0x07);
  screen.Put(1, 5, 'Z', 0x07);
  EXPECT_BYTES(Next(2, 5), "\x1b[4;80HY\x1b[5HZ");

  // On a wider terminal column 80 is not the terminal's last: the cursor is known after it.
  writer.Configure(kSixteen, 81, 25);
  Next(1, 1);
  screen.Put(80, 3, 'W', 0x07);
  EXPECT_BYTES(Next(80, 3), "\x1b[3;80HW\x1b[3;80H");
  screen.Put(79, 3, 'V', 0x07);
  EXPECT_BYTES(Next(80, 3), "\x1b[3;79HV");
}

TEST_F(WriterTest, AFullFrameClearsFirstAndStartsAtTheOffset) {
  Start(kSixteen);
  writer.Invalidate();
  const std::string redraw = Next(1, 1);
  const std::string_view home = "\x1b[0m\x1b[H\x1b[J\x1b[37;40m..";
  EXPECT_BYTES(redraw.substr(0, home.size()), home);

  writer.Configure(kSixteen, 100, 30);
  const std::string centred = Next(1, 1);
  const std::string_view offset = "\x1b[0m\x1b[H\x1b[J\x1b[3;11H\x1b[37;40m..";
  EXPECT_BYTES(centred.substr(0, offset.size()), offset);
  // Row 2 of the screen starts at terminal row 4, column 11.
  EXPECT_NE(centred.find("\x1b[4;11H...."), std::string::npos);
  // The frame ends in the last cell of the screen, and the cursor goes home from there.
  EXPECT_BYTES(centred.substr(centred.size() - 9), "..\x1b[3;11H");
}

TEST_F(WriterTest, CellsOutsideASmallerTerminalAreNotSent) {
  writer.Configure(kSixteen, 80, 24);
  screen.Fill('.', 0x07);
  Next(1, 1);
  screen.Put(5, 25, 'X', 0x4F);
  screen.Put(80, 25, 'X', 0x4F);
  EXPECT_BYTES(Next(1, 1), "");
  EXPECT_BYTES(Next(7, 25), "\x1b[24;7H");
}

// ---- Cost ----

// Characters of the shortest parameter that sets this colour.
std::size_t ColourParameterLength(int colour, bool background, const TerminalCaps& caps) {
  if (!caps.trueColour) return 2;
  std::size_t length = 4;  // "38;2" or "48;2"
  const int pc = background ? colour & 7 : colour;
  for (int level : kPaletteLevels[pc]) length += level >= 100 ? 4 : level >= 10 ? 3 : 2;
  return length;
}

// The bytes no encoding can do without: each cell's glyph, and wherever the colours change an
// SGR that sets just the colours that change.
std::size_t LowerBound(const Screen& screen, const TerminalCaps& caps) {
  std::size_t bytes = 0;
  int previous = -1;
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= console::kColumns; ++column) {
      const char32_t code = text::kCp437ToUnicode[screen.Char(column, row)];
      bytes += Utf8(code).size();
      const int attr = screen.Attr(column, row);
      if (attr != previous) {
        std::size_t parameters = 0;
        if (previous < 0 || (attr & 0x0F) != (previous & 0x0F)) {
          parameters += ColourParameterLength(attr & 0x0F, false, caps);
        }
        if (previous < 0 || (attr & 0x70) != (previous & 0x70)) {
          parameters += (parameters > 0) + ColourParameterLength(attr >> 4, true, caps);
        }
        if (previous >= 0 && (attr & 0x80) != (previous & 0x80)) parameters += 2;
        bytes += 3 + parameters;
      }
      previous = attr;
    }
  }
  return bytes;
}

void Window(Screen& screen, int x, int y, int width, int height, std::uint8_t attr) {
  for (int row = y; row <= y + height; ++row) {
    const bool edge = row == y || row == y + height;
    for (int column = x; column < x + width; ++column) {
      std::uint8_t ch = edge ? 0xCD : ' ';
      if (column == x) ch = row == y ? 0xC9 : row == y + height ? 0xC8 : 0xBA;
      if (column == x + width - 1) ch = row == y ? 0xBB : row == y + height ? 0xBC : 0xBA;
      screen.Put(column, row, ch, attr);
    }
  }
  for (int row = y + 1; row <= y + height; ++row) {
    for (int column = x + width; column <= x + width + 1; ++column) {
      screen.Put(column, row, screen.Char(column, row), screen.Attr(column, row) & 0x0F);
    }
  }
  for (int column = x + 2; column <= x + width + 1; ++column) {
    screen.Put(column, y + height + 1, screen.Char(column, y + height + 1),
               screen.Attr(column, y + height + 1) & 0x0F);
  }
}

TEST(ScreenWriterCost, MenuFrameStaysNearTheSmallestEncoding) {
  Screen menu;
  menu.Fill(0xB1, 0x71);
  menu.Write(1, 1, std::string(28, ' ') + "KALVIMORENA  verze 2.2" + std::string(30, ' '), 0x71);
  Window(menu, 20, 5, 40, 10, 0x2F);
  menu.Write(30, 5, " Hlavni nabidka ", 0x2F);
  for (int item = 0; item < 4; ++item) menu.Write(25, 7 + 2 * item, "1 ... polozka", 0x2F);
  Window(menu, 5, 18, 70, 5, 0x5F);
  menu.Write(33, 18, " Informace... ", 0x5F);
  menu.Write(8, 20, "Zadejte cislo volby", 0x5F);

  for (const TerminalCaps& caps : {kEight, kSixteen, kTrue}) {
    ScreenWriter writer;
    writer.Configure(caps, 80, 25);
    const std::string frame = Frame(writer, menu, 40, 21);
    const std::size_t bound = LowerBound(menu, caps);
    EXPECT_LE(frame.size() * 100, bound * 110) << frame.size() << " bytes against " << bound;
    EXPECT_BYTES(Frame(writer, menu, 40, 21), "");

    // One typed character: its position, its colours and the glyph.
    menu.Put(45, 20, 'x', 0x5F);
    EXPECT_LE(Frame(writer, menu, 46, 20).size(), caps.trueColour ? 45u : 20u);
    menu.Put(45, 20, ' ', 0x5F);
    Frame(writer, menu, 40, 21);
  }
}

}  // namespace
}  // namespace platform
