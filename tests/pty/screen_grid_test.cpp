// SPDX-License-Identifier: MIT
// The golden screen format and the comparison that every whole-screen test leans on.
#include "support/screen_grid.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace testing_support {
namespace {

// Checks in-memory cell grids against their text form and against one another. One sample screen
// feeds the tests of writing, parsing, comparing and golden files: a field of shades with three
// odd cells and a cursor, each chosen to strain the format. Text goes out through FormatScreenFile
// and back through ParseScreenFile, and ScreensMatch and DescribeDifferences are held to exact
// wording. Changing a cell of the sample therefore changes the legend, row and message strings
// expected further down.
ScreenImage SampleImage() {
  ScreenImage image;
  for (auto& row : image.grid.cells) {
    for (GridCell& cell : row) cell = {U'▒', 0x71};
  }
  image.grid.At(1, 1) = {U'|', 0x8E};    // the row mark itself as a character, blinking
  image.grid.At(80, 25) = {U' ', 0x01};  // a trailing blank
  image.grid.At(40, 12) = {U'á', 0x2F};
  image.cursor = CursorPosition{49, 13};
  return image;
}

TEST(ScreenGrid, CellModelBytesBecomeCharactersAndAttributes) {
  std::uint8_t cells[kGridRows * kGridColumns * 2] = {};
  cells[0] = 0xB1;  // (1,1) the shade
  cells[1] = 0x71;
  // Cells lie row by row, two bytes each, character before attribute, counted from zero: column 49
  // of row 13 is cell 12 * 80 + 48 = 1008, so its bytes are 2016 and 2017.
  cells[(12 * 80 + 48) * 2] = 0xA0;  // (49,13) á
  cells[(12 * 80 + 48) * 2 + 1] = 0xAF;
  const Grid grid = GridFromScreenCells(cells);
  EXPECT_EQ(grid.At(1, 1), (GridCell{U'▒', 0x71}));
  EXPECT_EQ(grid.At(49, 13), (GridCell{U'á', 0xAF}));
  EXPECT_EQ(grid.At(80, 25), (GridCell{U' ', 0x00}));  // byte 0 shows as a blank
}

// The literal strings are checked as well because a round trip alone would pass if writer and
// parser shared the same mistake.
TEST(ScreenGrid, FileTextRoundTrips) {
  const ScreenImage image = SampleImage();
  const std::string text = FormatScreenFile(image);
  const ScreenImage back = ParseScreenFile(text);
  EXPECT_EQ(back.grid, image.grid);
  EXPECT_EQ(back.cursor, image.cursor);
  // Keys follow the first appearance of each attribute in reading order: 8E at (1,1), then 71,
  // then 2F in row 12, and 01 in the last cell.
  EXPECT_NE(text.find("legend: a=8E b=71 c=2F d=01\n"), std::string::npos) << text;
  EXPECT_NE(text.find("#   a = 8E  yellow on black, blinking\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\ncursor: 49,13\n"), std::string::npos) << text;
  EXPECT_FALSE(ParseScreenFile(FormatScreenFile({image.grid, std::nullopt})).cursor);
}

// Reads the stored golden, so a deliberate change to the menu's cursor or to these two cells must
// be made here too.
TEST(ScreenGrid, MenuGoldenIsWellFormed) {
  const ScreenImage menu = LoadScreenFile(GoldenScreenPath("menu.screen"));
  EXPECT_EQ(menu.cursor, (CursorPosition{49, 13}));
  EXPECT_EQ(menu.grid.At(20, 5), (GridCell{U'╔', 0x2F}));
  EXPECT_EQ(menu.grid.At(61, 16), (GridCell{U'▒', 0x01}));
}

TEST(ScreenGrid, MalformedFilesNameTheLine) {
  const std::string good = FormatScreenFile(SampleImage());
  struct Case {
    std::string from, to, message;
  };
  // Each case spoils one spot of a good file. The third renames the legend key, so the rows still
  // use 'a' without an entry; the last puts the cursor one column past the 80 allowed.
  const Case cases[] = {
      {"▒|\n", "|\n", "line 2: a row is 80 characters"},              // 79 characters
      {"legend: a=8E", "legend: a=8G", "legend entries are key=HH"},  // not hex
      {"legend: a=8E", "legend: e=8E", "key 'a' at column 1 is not in the legend"},
      {"cursor: 49,13", "cursor: 81,13", "expected one line 'cursor: COLUMN,ROW'"},
  };
  for (const Case& c : cases) {
    std::string text = good;
    // Only the first match is replaced. If the format changes and the text is not found, replace
    // throws out_of_range outside the try, so a stale case fails instead of passing unnoticed.
    text.replace(text.find(c.from), c.from.size(), c.to);
    try {
      ParseScreenFile(text);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(ScreenGrid, DifferencesNameCellsAndShowRows) {
  const ScreenImage expected = SampleImage();
  EXPECT_EQ(DescribeDifferences(expected.grid, expected.grid), "");

  ScreenImage actual = expected;
  actual.grid.At(40, 12) = {U'a', 0x2F};
  // Only the attribute changes here, so a cell with the right character still counts as differing.
  // The cursor is reported apart from the two cells.
  actual.grid.At(41, 12).attr = 0x01;
  actual.cursor = CursorPosition{1, 1};
  const ::testing::AssertionResult result = ScreensMatch(expected, actual);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("2 differing cell(s)"), std::string::npos) << message;
  EXPECT_NE(message.find("row 12:"), std::string::npos) << message;
  EXPECT_NE(message.find("(40,12) expected 'á' (U+E1) attr 2F white on green, actual 'a' (U+61)"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("(41,12) expected '▒' (U+2592) attr 71 blue on light grey, actual "
                         "'▒' (U+2592) attr 01 blue on black"),
            std::string::npos)
      << message;
  // The carets stand under columns 40 and 41: 39 cells come before column 40, after a lead of 18
  // places.
  EXPECT_NE(message.find("\n" + std::string(18 + 39, ' ') + "^^\n"), std::string::npos) << message;
  EXPECT_NE(message.find("cursor: expected 49,13, actual 1,1"), std::string::npos) << message;
}

// The low four bits of an attribute are the foreground, which a blank does not show. The no-break
// space counts as a blank too, while background and blink bits still matter.
TEST(ScreenGrid, AsSeenIgnoresOnlyTheForegroundOfBlanks) {
  struct Case {
    GridCell expected, actual;
    bool exact, asSeen;
  };
  const Case cases[] = {
      {{U' ', 0x07}, {U' ', 0x01}, false, true},  // blank, other foreground
      {{U'\u00A0', 0x2F}, {U'\u00A0', 0x24}, false, true},
      {{U' ', 0x07}, {U' ', 0x17}, false, false},  // blank, other background
      {{U' ', 0x07}, {U' ', 0x87}, false, false},  // blank, blinking
      {{U'▒', 0x71}, {U'▒', 0x7F}, false, false},  // a glyph shows its foreground
      {{U'a', 0x2F}, {U'a', 0x2F}, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellsMatch(c.expected, c.actual, CellMatch::kExact), c.exact);
    EXPECT_EQ(CellsMatch(c.expected, c.actual, CellMatch::kAsSeen), c.asSeen);
  }
  Grid expected, actual;
  actual.At(5, 5).attr = 0x01;
  EXPECT_EQ(DescribeDifferences(expected, actual, CellMatch::kAsSeen), "");
  EXPECT_NE(DescribeDifferences(expected, actual), "");
}

TEST(ScreenGrid, UpdateVariableWritesOnlyMissingGoldens) {
  // The process id keeps test processes running at the same time from sharing one file.
  const std::string path =
      ::testing::TempDir() + "screen_grid_test_" + std::to_string(getpid()) + ".screen";
  std::filesystem::remove(path);
  const char* setting = std::getenv("KALVIMORENA_UPDATE_SCREENS");
  // The value is copied because the pointer from getenv may not survive the setenv and unsetenv
  // calls below.
  const std::optional<std::string> saved =
      setting != nullptr ? std::optional<std::string>(setting) : std::nullopt;
  const ScreenImage image = SampleImage();

  unsetenv("KALVIMORENA_UPDATE_SCREENS");
  EXPECT_FALSE(MatchesGoldenScreen(image, path));
  EXPECT_FALSE(std::filesystem::exists(path));

  setenv("KALVIMORENA_UPDATE_SCREENS", "1", 1);
  EXPECT_FALSE(MatchesGoldenScreen(image, path));  // written, and flagged for a look by eye
  ScreenImage other = image;
  other.grid.At(1, 1).ch = U'x';
  EXPECT_FALSE(MatchesGoldenScreen(other, path));  // an existing golden is never rewritten
  unsetenv("KALVIMORENA_UPDATE_SCREENS");
  // Matching the first image also proves that the failed attempt with the changed cell left the
  // file alone.
  EXPECT_TRUE(MatchesGoldenScreen(image, path));
  std::filesystem::remove(path);
  // A variable that was unset at the start needs no restoring, since it has just been unset again.
  if (saved) setenv("KALVIMORENA_UPDATE_SCREENS", saved->c_str(), 1);
}

}  // namespace
}  // namespace testing_support
