// SPDX-License-Identifier: MIT
// The main menu as a whole screen, its key loop and the way out.
#include <gtest/gtest.h>

#include "console/services.h"
#include "support/fake_host.h"

namespace {

using testing_support::FakeHost;
using testing_support::FakePrinter;
using testing_support::GoldenScreenPath;
using testing_support::MatchesGoldenScreen;
using testing_support::RunProgram;

TEST(MainMenu, TheFirstPassPaintsTheMenuScreen) {
  FakeHost host;
  FakePrinter printer;
  const auto result = RunProgram(host, printer);
  EXPECT_FALSE(result.ended);
  EXPECT_TRUE(
      MatchesGoldenScreen(testing_support::CurrentScreen(), GoldenScreenPath("menu.screen")));
}

TEST(MainMenu, OtherKeysAreIgnoredWithoutARedraw) {
  FakeHost host;
  FakePrinter printer;
  // Letters, digits without an action yet, control keys, and keys without a character.
  host.Type("a");
  host.Type("Z");
  host.Type("2");
  host.Type("3");
  host.Type("9");
  host.Type("\r");
  host.Type("\x1bOP");  // F1
  host.Type("\x1b[A");  // Up
  host.Type("\x1b");    // Escape
  // A paint between two frames overwrites the mark each frame leaves in the title bar.
  constexpr std::uint8_t kMark = '*';
  int paints = 0;
  std::uint8_t painted = 0;
  host.onPresent = [&](const console::ScreenView&) {
    if (console::CellChar(1, 1) != kMark) {
      ++paints;
      painted = console::CellChar(1, 1);
    }
    console::CellChar(1, 1) = kMark;
  };
  RunProgram(host, printer);
  EXPECT_TRUE(host.ScriptUsedUp());
  EXPECT_EQ(paints, 1) << "the menu was painted again for a key it ignores";
  console::CellChar(1, 1) = painted;
  EXPECT_TRUE(
      MatchesGoldenScreen(testing_support::CurrentScreen(), GoldenScreenPath("menu.screen")));
  EXPECT_TRUE(printer.paper.empty());
}

TEST(MainMenu, ZeroShowsTheFarewellPausesAndClearsToLightGreyOnBlack) {
  FakeHost host;
  FakePrinter printer;
  host.Type("0");
  const auto result = RunProgram(host, printer);
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(host.sleeps, std::vector<unsigned>{700});
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= console::kColumns; ++column) {
      ASSERT_EQ(console::CellChar(column, row), ' ');
      ASSERT_EQ(console::CellAttr(column, row), 0x07);
    }
  }
  EXPECT_EQ(console::cursorColumn, 1);
  EXPECT_EQ(console::cursorRow, 1);
}

// A key that comes in two parts: its leading 0 is ignored and its code is handled like a typed
// character, so Alt-B (0, 48) acts as "0".
TEST(MainMenu, TheSecondCodeOfATwoPartKeyIsHandledLikeACharacter) {
  FakeHost host;
  FakePrinter printer;
  host.Type(
      "\x1b"
      "b");
  const auto result = RunProgram(host, printer);
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.status, 0);
}

}  // namespace
