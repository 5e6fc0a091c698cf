// SPDX-License-Identifier: MIT
// A terminal resized while the program waits: smaller, it shows the part of the screen that
// fits, from the top-left; larger, the whole screen centred on blank margins; each resize
// redraws all of it, and no key typed around a resize is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "support/utf8.h"

namespace testing_support {
namespace {

struct Size {
  int columns;
  int rows;
};

// Where the screen's top-left cell stands on the terminal, and how much of the screen shows.
struct Placement {
  int column;
  int row;
  int visibleColumns;
  int visibleRows;
};

Placement PlaceOn(const Size& size) {
  return {std::max((size.columns - kGridColumns) / 2, 0) + 1,
          std::max((size.rows - kGridRows) / 2, 0) + 1, std::min(size.columns, kGridColumns),
          std::min(size.rows, kGridRows)};
}

// The part of the screen that fits; the rest as the emulator's view beyond its edge holds it.
ScreenImage Fitting(const ScreenImage& screen, const Placement& place) {
  ScreenImage part = screen;
  for (int row = 1; row <= kGridRows; ++row) {
    for (int column = 1; column <= kGridColumns; ++column) {
      if (column > place.visibleColumns || row > place.visibleRows) part.grid.At(column, row) = {};
    }
  }
  if (part.cursor) {
    part.cursor->column = std::min(part.cursor->column, place.visibleColumns);
    part.cursor->row = std::min(part.cursor->row, place.visibleRows);
  }
  return part;
}

// The terminal shows the screen placed for its size, and blank margins in its own colours.
::testing::AssertionResult Shows(PtySession& session, const ScreenImage& screen, const Size& size) {
  const Placement place = PlaceOn(size);
  ::testing::AssertionResult shown =
      WaitForScreen(session, Fitting(screen, place), place.column, place.row);
  if (!shown) return shown << " on " << size.columns << "x" << size.rows;
  for (int row = 1; row <= size.rows; ++row) {
    const std::u32string text = DecodeUtf8Replacing(session.RowText(row));
    for (int column = 1; column <= size.columns; ++column) {
      const bool inside = column >= place.column && column < place.column + place.visibleColumns &&
                          row >= place.row && row < place.row + place.visibleRows;
      if (inside) continue;
      const PtySession::CellColours colours = session.ColoursAt(column, row);
      if (text[column - 1] != U' ' || colours.background != "default") {
        return ::testing::AssertionFailure()
               << "margin cell (" << column << "," << row << ") of " << size.columns << "x"
               << size.rows << " is not blank in the terminal's colours: background "
               << colours.background;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

constexpr Size kSizes[] = {
    {60, 20},   // smaller both ways
    {80, 24},   // the usual default: only row 25 lost
    {79, 25},   // one column short
    {100, 30},  // larger: centred
    {121, 41},  // larger by odd amounts
    {70, 40},   // narrower but taller: from the left, centred top to bottom
    {80, 25},
};

class ResizeTest : public ::testing::TestWithParam<Stage> {
 protected:
  PrinterFileCleanup cleanup_;
};

TEST_P(ResizeTest, ShowsWhatFitsThenAllOfItCentred) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, GetParam()));
  const ScreenImage screen = StageScreen(GetParam());
  for (const Size& size : kSizes) {
    session.Resize(size.columns, size.rows);
    EXPECT_TRUE(Shows(session, screen, size));
  }
}

TEST_P(ResizeTest, KeysTypedAroundResizesAllTakeEffect) {
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, GetParam()));
  // A resize before every key, and the keys sent while the redraws are still under way.
  const std::string keys = NextKeys(GetParam());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const Size& size = kSizes[k % std::size(kSizes)];
    session.Resize(size.columns, size.rows);
    session.Send(keys.substr(k, 1));
  }
  session.Resize(100, 30);
  std::vector<std::string> typed = KeysTo(GetParam());
  typed.push_back(keys);
  const ScreenImage after = ModelScreen(typed);
  EXPECT_TRUE(Shows(session, after, {100, 30}));
  session.Resize(80, 25);
  EXPECT_TRUE(Shows(session, after, {80, 25}));
}

INSTANTIATE_TEST_SUITE_P(Stages, ResizeTest,
                         ::testing::Values(Stage::kMenu, Stage::kTypedLine, Stage::kResults),
                         [](const auto& info) { return StageName(info.param); });

// Many resizes in a row, as when a window is dragged, with keys among them: the program ends up
// showing the last size's screen, and every key has taken effect.
TEST(ResizeStorm, EndsOnTheLastSizeWithEveryKeyTaken) {
  PrinterFileCleanup cleanup;
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kTypedLine));
  const std::vector<std::string> keys = {"2", "\x7f", "9", "\r"};  // Backspace as 127
  constexpr int kResizes = 60;
  for (int k = 0; k < kResizes; ++k) {
    const Size& size = kSizes[k % std::size(kSizes)];
    session.Resize(size.columns + k % 3, size.rows + k % 2);
    if (k % 15 == 14) session.Send(keys[k / 15]);
  }
  session.Resize(90, 27);
  std::vector<std::string> typed = KeysTo(Stage::kTypedLine);
  typed.insert(typed.end(), keys.begin(), keys.end());
  EXPECT_TRUE(Shows(session, ModelScreen(typed), {90, 27}));
}

}  // namespace
}  // namespace testing_support
