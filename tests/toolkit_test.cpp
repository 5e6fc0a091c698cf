// SPDX-License-Identifier: MIT
// The title bar, framed windows and their text helpers, compared as whole cell grids.
#include "screen/toolkit.h"

#include <gtest/gtest.h>

#include <string>

#include "console/services.h"
#include "support/fake_host.h"
#include "text/cp437.h"

namespace {

using namespace console;
using testing_support::CurrentScreen;
using testing_support::Grid;
using testing_support::ScreenImage;

TEST(CenterLine, PadsToTheScreenWidthFromTheThirtyNineBlankSource) {
  // The blanks left over are halved, with an odd one going right: length 67 leaves 13, so 6 and 7.
  // Neither side gets more than 39, so lengths 1 and 0 give lines of only 79 and 78 characters.
  struct Case {
    int length;
    int left;
    int right;
  } cases[] = {{68, 6, 6},  {67, 6, 7},  {80, 0, 0},  {79, 0, 1},  {3, 38, 39},
               {2, 39, 39}, {1, 39, 39}, {0, 39, 39}, {22, 29, 29}};
  for (const Case& c : cases) {
    const std::string text(static_cast<std::size_t>(c.length), 'x');
    const std::string expected = std::string(c.left, ' ') + text + std::string(c.right, ' ');
    EXPECT_EQ(std::string(screen::CenterLine(text).View()), expected) << "length " << c.length;
  }
}

TEST(RepeatChar, GivesCountCopies) {
  EXPECT_EQ(screen::RepeatChar('=', 0).length, 0);
  EXPECT_EQ(std::string(screen::RepeatChar('=', 5).View()), "=====");
}

// A picture built cell by cell from what a window must look like, to compare with the model.
class Toolkit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The services must start before the cells are filled. The expected grid is copied last, so
    // every test also checks that cells outside its window keep their dots and colours.
    testing_support::StartServicesOn(host, printer);
    // A recognisable background: '.' in light grey on black.
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) CellChar(column, row) = '.';
    }
    expected = CurrentScreen().grid;
  }

  void Put(int column, int row, std::u32string_view text, std::uint8_t attr) {
    for (char32_t ch : text) expected.At(column++, row) = {ch, attr};
  }
  // The cells a window of these values must cover, shadow included.
  void ExpectWindow(int x, int y, int width, int height, std::uint8_t attr,
                    std::uint8_t shadowedAttr = 0x07) {
    // The height counts the rows below the top border, so a window covers height + 1 rows: at (74,
    // 20) with size 5 by 4 it fills columns 74 to 78 and rows 20 to 24.
    const std::u32string middle(static_cast<std::size_t>(width - 2), U'═');
    Put(x, y, U"╔" + middle + U"╗", attr);
    for (int row = y + 1; row < y + height; ++row) {
      Put(x, row, U"║" + std::u32string(static_cast<std::size_t>(width - 2), U' ') + U"║", attr);
    }
    Put(x, y + height, U"╚" + middle + U"╝", attr);
    // The shadow is two columns wide and starts one row down. Only the attribute changes: the mask
    // keeps the foreground and clears background and blink, so 0x2F becomes 0x0F.
    for (int row = y + 1; row <= y + height; ++row) {
      for (int column : {x + width, x + width + 1})
        expected.At(column, row).attr = shadowedAttr & 0x0F;
    }
    // The bottom shadow starts two columns in and ends under the right-hand one: columns 76 to 80
    // of row 25 for the window at (74, 20).
    for (int column = x + 2; column <= x + width + 1; ++column) {
      expected.At(column, y + height + 1).attr = shadowedAttr & 0x0F;
    }
  }
  ::testing::AssertionResult ScreenIsExpected() {
    // Without an expected cursor only the grids are compared; tests that care about the cursor
    // check it themselves.
    return testing_support::ScreensMatch(ScreenImage{expected, std::nullopt}, CurrentScreen());
  }

  testing_support::FakeHost host;
  testing_support::FakePrinter printer;
  Grid expected;
};

TEST_F(Toolkit, WindowAtTheRightAndBottomLimitsIsDrawnWithItsShadowOnTheLastColumnAndRow) {
  screen::DrawWindow("12345", 74, 20, 5, 4, 14, 1, ' ');  // a caption as wide is not written
  ExpectWindow(74, 20, 5, 4, 0x1E);
  EXPECT_TRUE(ScreenIsExpected());
  EXPECT_EQ(currentAttr, 0x1E);
  EXPECT_EQ(cursorColumn, 79) << "after the bottom border when there is no caption";
  EXPECT_EQ(cursorRow, 24);
}

TEST_F(Toolkit, TheSmallestWindowIsFiveColumnsByFiveRows) {
  screen::DrawWindow("", 10, 10, 5, 4, 15, 2, ' ');
  ExpectWindow(10, 10, 5, 4, 0x2F);
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(Toolkit, AWindowPastTheLimitsOrTooSmallHasNoEffectAtAll) {
  // Colour and cursor get values that drawing would change, so a refused call that touched either
  // shows up.
  SetForeground(3);
  MoveCursor(7, 7);
  // The first four miss a limit by one: 75 + 5 would put the shadow in column 81, 21 + 4 in row
  // 26, and width 4 and height 3 are just too small. In eight bits 200 + 100 would wrap to 44 and
  // 250 + 10 to 4, which would look as if they fitted.
  struct Geometry {
    int x, y, width, height;
  } refused[] = {{75, 2, 5, 4},    {2, 21, 5, 4},  {2, 2, 4, 4}, {2, 2, 5, 3},
                 {200, 2, 100, 4}, {2, 250, 5, 10}};  // sums past 255 must not wrap round
  for (const Geometry& g : refused) {
    screen::DrawWindow("caption", static_cast<std::uint8_t>(g.x), static_cast<std::uint8_t>(g.y),
                       static_cast<std::uint8_t>(g.width), static_cast<std::uint8_t>(g.height), 14,
                       4, ' ');
    EXPECT_TRUE(ScreenIsExpected()) << g.x << "," << g.y << " " << g.width << "x" << g.height;
    EXPECT_EQ(currentAttr, 0x03);
    EXPECT_EQ(cursorColumn, 7);
    EXPECT_EQ(cursorRow, 7);
  }
}

TEST_F(Toolkit, TheCursorStandsAfterTheCaption) {
  screen::DrawWindow("", 10, 5, 10, 4, 15, 2, ' ');
  EXPECT_EQ(cursorColumn, 15)
      << "an empty caption is shorter than the width: written, at 10 + 10/2";
  EXPECT_EQ(cursorRow, 5);
  screen::DrawWindow("abc", 10, 5, 10, 4, 15, 2, ' ');
  // Three letters in a width of 10 leave 7 columns, half of which is 3, so they stand in columns
  // 13 to 15.
  EXPECT_EQ(cursorColumn, 16);
}

TEST_F(Toolkit, CaptionsAreCentredAndOnlyWhenShorterThanTheWidth) {
  screen::DrawWindow("abc", 10, 2, 9, 4, 15, 5, ' ');        // centred from column 13
  screen::DrawWindow("12345678", 30, 2, 9, 4, 15, 5, ' ');   // one shorter: covers the corner
  screen::DrawWindow("123456789", 50, 2, 9, 4, 15, 5, ' ');  // as long as the width: not written
  ExpectWindow(10, 2, 9, 4, 0x5F);
  ExpectWindow(30, 2, 9, 4, 0x5F);
  ExpectWindow(50, 2, 9, 4, 0x5F);
  // The captions go in after the borders because they replace border cells: the eight letters take
  // columns 30 to 37 and leave only the right corner, at 38.
  Put(13, 2, U"abc", 0x5F);
  Put(30, 2, U"12345678", 0x5F);
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(Toolkit, AWindowOverAnotherCoversItAndItsShadowKeepsCharactersAndForeground) {
  screen::DrawWindow("", 10, 5, 20, 8, 15, 2, ' ');
  screen::DrawWindow("", 12, 7, 10, 4, 14, 4, ' ');
  // The pictures are laid down in drawing order, as the second overwrites part of the first. The
  // inner shadow falls wholly inside the green window, hence 0x2F as the colour it darkens.
  ExpectWindow(10, 5, 20, 8, 0x2F);
  ExpectWindow(12, 7, 10, 4, 0x4E, 0x2F);
  EXPECT_TRUE(ScreenIsExpected());
  EXPECT_EQ(CellAttr(22, 8), 0x0F) << "white on green shadowed to white on black";
  EXPECT_EQ(CellChar(22, 8), ' ');
  EXPECT_EQ(CellAttr(20, 12), 0x0F);
}

TEST_F(Toolkit, ShadowingTwiceChangesNothingFurther) {
  screen::DrawWindow("", 10, 5, 10, 4, 15, 2, ' ');
  // The screen after the first call serves as the expectation, so this test checks only that a
  // repeat adds nothing.
  const Grid once = CurrentScreen().grid;
  screen::DrawWindow("", 10, 5, 10, 4, 15, 2, ' ');
  EXPECT_TRUE(testing_support::ScreensMatch({once, std::nullopt}, CurrentScreen()));
}

TEST_F(Toolkit, TitleBarCentresTheTitleAndFillsTheBackdropStraightIntoTheCells) {
  // Background 7 and foreground 1 make 0x71. The title has 22 characters, which leaves 29 blanks
  // on each side.
  screen::DrawTitleBar("   KALVIMORENA v2.2   ", 1, 7, 177);
  Put(1, 1, std::u32string(29, U' ') + U"   KALVIMORENA v2.2   " + std::u32string(29, U' '), 0x71);
  for (int row = 2; row <= kRows; ++row) Put(1, row, std::u32string(80, U'▒'), 0x71);
  EXPECT_TRUE(ScreenIsExpected());
  EXPECT_EQ(cursorColumn, 1) << "the 80-character title wrapped";
  // The cursor is still where the title left it although rows 2 to 25 are filled, which shows that
  // the backdrop did not go through cursor writes.
  EXPECT_EQ(cursorRow, 2);
  EXPECT_EQ(currentAttr, 0x71);
}

TEST_F(Toolkit, APendingStatusStopsTheProgramAtTheFirstToolkitWrite) {
  // Set only now, after SetUp has started the services and filled the screen.
  ioStatus = kInvalidNumericFormat;
  try {
    screen::DrawWindow("", 10, 5, 10, 4, 15, 2, ' ');
    FAIL() << "the window was drawn with a status pending";
  } catch (const testing_support::ProgramEnded& end) {
    EXPECT_EQ(end.status, 106);
    // The text stops at the colon before the line number, so edits that shift lines in the source
    // do not break the test.
    EXPECT_NE(end.report.find("Runtime error 106 at screen/window.cpp:"), std::string::npos)
        << end.report;
  }
}

}  // namespace
