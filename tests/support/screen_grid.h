// SPDX-License-Identifier: MIT
// Whole-screen pictures for tests: a grid of 80x25 cells, its golden file, and comparison.
//
// A golden screen file is plain UTF-8 text meant to be read and reviewed by eye:
//
//   # Any line starting with '#' is a comment and is ignored, as are empty lines.
//   |<80 characters of row 1>|
//   ... 25 character rows in all, each between two '|' marks so that trailing blanks
//   ... survive editors and stay visible
//   |<80 attribute keys of row 1>|
//   ... 25 attribute rows in all, one key character per cell
//   legend: a=71 b=01 c=5F
//   cursor: 49,13
//
// The character rows hold each cell's character as the screen shows it (the cell's byte
// translated to Unicode from the cells' code page, 437 or in the full-diacritics mode 852). The attribute rows hold one key per cell; the legend line maps
// every key used to the cell's attribute byte in two hex digits (foreground bits 0..3,
// background bits 4..6, blink bit 7). Keys are any printable ASCII other than blank and '|';
// the writer hands them out as a, b, c ... in the order the attributes first appear and adds a
// comment under the legend naming each one's colours ("a = 71  blue on light grey").
// The cursor line is optional: 1-based column and row of the cursor when the picture was
// taken; a file without it says nothing about the cursor.
//
// Goldens are written by hand from the description of the screen, or, for a new screen only,
// by a test run with KALVIMORENA_UPDATE_SCREENS=1, which writes every golden file that does not
// exist yet and fails the test so that nobody forgets to check the new file by eye. Existing
// files are never overwritten.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

inline constexpr int kGridColumns = 80;
inline constexpr int kGridRows = 25;

struct GridCell {
  char32_t ch = U' ';
  std::uint8_t attr = 0x07;

  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// cells[row - 1][column - 1] for the 1-based screen position (column, row).
struct Grid {
  GridCell cells[kGridRows][kGridColumns];

  GridCell& At(int column, int row) { return cells[row - 1][column - 1]; }
  const GridCell& At(int column, int row) const { return cells[row - 1][column - 1]; }

  friend bool operator==(const Grid&, const Grid&) = default;
};

struct CursorPosition {
  int column = 1;  // 1..80
  int row = 1;     // 1..25

  friend bool operator==(const CursorPosition&, const CursorPosition&) = default;
};

// A grid with the cursor position, when it is known; what a golden file holds.
struct ScreenImage {
  Grid grid;
  std::optional<CursorPosition> cursor;
};

// The 4000-byte cell model (character byte, attribute byte per cell, row by row), read in the
// code page the cells hold now.
Grid GridFromScreenCells(const std::uint8_t* cells);

// "blue on light grey", "yellow on red, blinking": for failure messages and the legend.
std::string DescribeAttribute(std::uint8_t attr);

// ---- Golden file text ----

std::string FormatScreenFile(const ScreenImage& image);
// Throws std::runtime_error naming the line on malformed text.
ScreenImage ParseScreenFile(std::string_view text);

ScreenImage LoadScreenFile(const std::string& path);
void SaveScreenFile(const std::string& path, const ScreenImage& image);

// Path of a golden in the tests' screens folder, e.g. GoldenScreenPath("menu.screen").
std::string GoldenScreenPath(std::string_view name);

// ---- Comparison ----

enum class CellMatch {
  kExact,
  // As a terminal shows it: a blank (U+0020 or U+00A0) has no visible foreground, so blanks
  // agree when their background and blink do. For screens read back from a terminal.
  kAsSeen,
};

bool CellsMatch(const GridCell& expected, const GridCell& actual, CellMatch match);

// Empty when the grids are equal. Otherwise the number of differing cells, each differing row
// shown as expected and actual characters and attribute keys with a marker line under the
// differing columns, and the first differing cells one by one (column, row, expected and actual
// character and attribute).
std::string DescribeDifferences(const Grid& expected, const Grid& actual,
                                CellMatch match = CellMatch::kExact);

// Grids and, when the expected image has one, cursor positions must agree.
::testing::AssertionResult ScreensMatch(const ScreenImage& expected, const ScreenImage& actual,
                                        CellMatch match = CellMatch::kExact);

// Compares with the golden file at `path`; see the top of this file for how a missing golden
// is written.
::testing::AssertionResult MatchesGoldenScreen(const ScreenImage& actual, const std::string& path,
                                               CellMatch match = CellMatch::kExact);

}  // namespace testing_support
