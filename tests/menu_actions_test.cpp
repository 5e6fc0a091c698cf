// SPDX-License-Identifier: MIT
// The menu keys "1", "2" and "3" as key scripts.
#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "console/services.h"
#include "reckoning/birth_record.h"
#include "support/cp437_text.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"

namespace {

using namespace testing_support;

TEST(MenuActions, TwoAndThreeDoNothingBeforeTheFirstEntry) {
  FakeHost host;
  FakePrinter printer;
  host.Type("2");
  host.Type("3");
  RunProgram(host, printer);
  EXPECT_TRUE(host.ScriptUsedUp());
  EXPECT_FALSE(app::dataEntered);
  EXPECT_TRUE(MatchesGoldenScreen(CurrentScreen(), GoldenScreenPath("menu.screen")));
  EXPECT_EQ(printer.linesOffered, 0);
}

TEST(MenuActions, AfterAnEntryTheMenuOffersTwoAndThree) {
  FakeHost host;
  FakePrinter printer;
  TypeEntry(host, EntryKeys("Jan"));
  RunProgram(host, printer);
  EXPECT_TRUE(app::dataEntered);
  EXPECT_TRUE(MatchesGoldenScreen(CurrentScreen(), GoldenScreenPath("menu_after_entry.screen")));
}

TEST(MenuActions, TwoShowsTheSameReadingAgainAndThreePrintsIt) {
  FakeHost host;
  FakePrinter printer;
  TypeEntry(host, EntryKeys("Jan"));
  host.Type("2");
  RunProgram(host, printer);  // waits at the second showing
  const ScreenImage shownAgain = CurrentScreen();
  EXPECT_EQ(printer.linesOffered, 0);

  FakeHost first;
  FakePrinter unused;
  first.Type("1");
  first.Type(EntryKeys("Jan"));
  RunProgram(first, unused);  // waits at the first showing
  ScreenImage shownFirst = CurrentScreen();
  // The first showing stands over the entry form: only column 1 of row 13 (the diagnostic
  // line's blank) and the cursor can differ from a showing over the menu.
  EXPECT_EQ(shownFirst.grid.At(1, 13).attr, 0x70);
  shownFirst.grid.At(1, 13) = shownAgain.grid.At(1, 13);
  EXPECT_TRUE(ScreensMatch({shownFirst.grid, std::nullopt}, shownAgain));

  FakeHost third;
  FakePrinter printer3;
  TypeEntryThenPrint(third, EntryKeys("Jan"));
  RunProgram(third, printer3);
  EXPECT_TRUE(ScreensMatch({shownAgain.grid, shownAgain.cursor}, CurrentScreen()))
      << "3 shows the same window, then prints";
  EXPECT_EQ(printer3.linesOffered, 20);
}

TEST(MenuActions, ASecondEntryReplacesTheRecord) {
  FakeHost host;
  FakePrinter printer;
  TypeEntry(host, EntryKeys("Jan"));
  TypeEntryThenPrint(host, "31\r12\r1989\rEva\r");
  host.Type(" ");
  host.Type("0");
  const RunResult result = RunProgram(host, printer);
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(reckoning::record.day, 31);
  EXPECT_NE(printer.paper.find(Cp437("Jméno osoby    : Eva\r\n")), std::string::npos);
  EXPECT_EQ(printer.paper.find("Jan"), std::string::npos);
}

TEST(MenuActions, TheSecondCodeOfAKeyThatLeftTheResultsReachesTheMenu) {
  FakeHost host;
  FakePrinter printer;
  host.Type("1");
  host.Type(EntryKeys("Jan"));
  host.Type(
      "\x1b"
      "b");  // Alt-B: 0 leaves the results, 48 is "0" at the menu
  const RunResult result = RunProgram(host, printer);
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.status, 0);
}

}  // namespace
