// SPDX-License-Identifier: MIT
// The printout, byte for byte, and what a failing printer does to the program.
#include <gtest/gtest.h>

#include <string>

#include "console/services.h"
#include "reckoning/task_lines.h"
#include "reckoning/trait_lines.h"
#include "support/cp437_text.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "support/printout_lines.h"

namespace {

using namespace testing_support;

// The paper is compared byte by byte, so the text is turned into code page 437 first: é becomes
// the single byte 0x82, not the two bytes of UTF-8.
std::string Line(std::string_view utf8) {
  return Cp437(utf8) + "\r\n";
}
// Both ends of the range are printed: Traits(45, 47) stands for three lines.
std::string Traits(int first, int last) {
  return IndentedLines(reckoning::TraitLines, first, last);
}
std::string Tasks(int first, int last) {
  return IndentedLines(reckoning::TaskLines, first, last);
}

// 17.11.1989: male, place 44, occupation (2, 5), trait lines 45..47 (48 is empty), task lines
// 37..39: 20 lines.
std::string Printout17November1989(std::string_view name) {
  // The name goes in unconverted, so a caller with accented letters must pass it through Cp437
  // first, while plain "Jan" can be given as it is.
  return "\r\n" + Cp437("         Jméno osoby    : ") + std::string(name) + "\r\n" +
         Line("         Datum narození : Pátek,  17.11.1989") + "\r\n" +
         Line("   V minulém zivote jste byl(a) MUZ!") +
         Line("   Narodil jste se v období kolem roku 1525") +
         Line("   Pobyval jste v místech : ") + Line("     Thajsko, Barma, Bangladés") +
         Line("   Vase zamestnání v minulém zivote :") +
         Line("     Námorník, stavitel lodí, rybár, pirát") +
         Line("   Vase povaha v minulém zivote :") + Traits(45, 47) +
         Line("   Vasím ukolem v tomto zivote je :") + Tasks(37, 39) + "\r\n" + kPrintoutRule;
}

// Counts CR LF pairs, blank lines included; text after the last pair adds nothing, and empty paper
// gives 0.
int CountLines(const std::string& paper) {
  int lines = 0;
  // Stepping by 2 moves past the pair just found; without it the search would find the same pair
  // for ever.
  for (std::size_t at = paper.find("\r\n"); at != std::string::npos;
       at = paper.find("\r\n", at + 2)) {
    ++lines;
  }
  return lines;
}

// Each test makes its own, so paper, bells and counts start afresh.
struct Session {
  FakeHost host;
  FakePrinter printer;
};

TEST(Printout, SeventeenthOfNovember1989) {
  Session s;
  TypeEntryThenPrint(s.host, EntryKeys("Jan Novák"));
  RunProgram(s.host, s.printer);
  const std::string expected = Printout17November1989(Cp437("Jan Novák"));
  EXPECT_EQ(s.printer.paper, expected);
  EXPECT_EQ(CountLines(s.printer.paper), 20);
  EXPECT_EQ(s.printer.printouts, 1);
  EXPECT_EQ(s.host.bells, 0);
}

TEST(Printout, FemaleWordingAndFourTraitLinesOn31December1989) {
  Session s;
  TypeEntryThenPrint(s.host, "31\r12\r1989\rEva\r");
  RunProgram(s.host, s.printer);
  // Female, week 5 of a month beginning on a Friday: place 9, odd, so trait cell (0, 1) is
  // lines 1..4; task cell (42, Sunday) lines 43..45.
  const std::string expected =
      "\r\n" + Line("         Jméno osoby    : Eva") +
      Line("         Datum narození : Nedele,  31.12.1989") + "\r\n" +
      Line("   V minulém zivote jste byl(a) ZENA!") +
      Line("   Narodila jste se v období kolem roku 1850") + Line("   Pobyvala jste v místech : ") +
      Line("     Západní státy USA") + Line("   Vase zamestnání v minulém zivote :") +
      Line("     Kopác, horník, hledac drahych kamenu, zlata") +
      Line("   Vase povaha v minulém zivote :") + Traits(1, 4) +
      Line("   Vasím ukolem v tomto zivote je :") + Tasks(43, 45) + "\r\n" + kPrintoutRule;
  EXPECT_EQ(s.printer.paper, expected);
  // One more than the 20 of 17.11.1989, because four trait lines are printed instead of three.
  EXPECT_EQ(CountLines(s.printer.paper), 21);
}

TEST(Printout, EmptyTraitAndTaskLinesAreLeftOutOn2May1900) {
  Session s;
  // The last return, with nothing typed before it, enters an empty name.
  TypeEntryThenPrint(s.host, "2\r5\r1900\r\r");
  RunProgram(s.host, s.printer);
  // Wednesday in days 1..11: task lines 10..12 (12 empty); trait lines 49..52 (two empty).
  const std::string expected = "\r\n" + Line("         Jméno osoby    : ") +
                               Line("         Datum narození : Streda,  2.5.1900") + "\r\n" +
                               Line("   V minulém zivote jste byl(a) MUZ!") +
                               Line("   Narodil jste se v období kolem roku 1575") +
                               Line("   Pobyval jste v místech : ");
  // Only the start and the end are compared as text. They hold 7 and 8 lines, so of the 18 counted
  // below, the three between them, with the place and occupation, are checked by number alone.
  ASSERT_EQ(s.printer.paper.substr(0, expected.size()), expected);
  const std::string tail = Line("   Vase povaha v minulém zivote :") + Traits(49, 50) +
                           Line("   Vasím ukolem v tomto zivote je :") + Tasks(10, 11) + "\r\n" +
                           kPrintoutRule;
  EXPECT_EQ(s.printer.paper.substr(s.printer.paper.size() - tail.size()), tail);
  EXPECT_EQ(CountLines(s.printer.paper), 18);
}

TEST(Printout, AnEightyCharacterNameGivesA106CharacterLine) {
  Session s;
  TypeEntryThenPrint(s.host, EntryKeys(std::string(80, 'W')));
  RunProgram(s.host, s.printer);
  const std::string& paper = s.printer.paper;
  ASSERT_EQ(paper.substr(0, 2), "\r\n");
  // The search starts at 2, past the blank line that opens the printout, and the 2 taken off turns
  // the position found into a length.
  const std::string nameLine = paper.substr(2, paper.find("\r\n", 2) - 2);
  // The label takes 26 characters, 9 spaces and 17 from "Jméno" to the space after the colon; 26 +
  // 80 = 106.
  EXPECT_EQ(nameLine.size(), 106u);
  EXPECT_EQ(nameLine, "         Jm\x82no osoby    : " + std::string(80, 'W'));
}

TEST(Printout, TwoPrintoutsFollowOneAnotherOnThePaper) {
  Session s;
  TypeEntryThenPrint(s.host, EntryKeys("Jan"), 2);
  RunProgram(s.host, s.printer);
  const std::string one = Printout17November1989("Jan");
  EXPECT_EQ(s.printer.paper, one + one);
  EXPECT_EQ(s.printer.printouts, 2);
}

TEST(Printout, TheResultsAreOnTheTerminalBeforeThePrinterCanKeepTheProgramWaiting) {
  Session s;
  TypeEntryThenPrint(s.host, EntryKeys("Jan"));
  int checked = 0;
  // Runs inside RunProgram, while the printout is under way; a frame drawn but not yet presented
  // would make the two screens differ.
  s.printer.onLine = [&] {
    ++checked;
    EXPECT_TRUE(ScreensMatch(CurrentScreen(), s.host.presented)) << "line " << checked;
  };
  RunProgram(s.host, s.printer);
  // Without this count the test would also pass if the callback never ran.
  EXPECT_EQ(checked, 20);
}

TEST(Printout, TheScreenAloneNeverTouchesThePrinter) {
  Session s;
  TypeEntry(s.host, EntryKeys("Jan"));
  s.host.Type("2");
  s.host.Type(" ");
  RunProgram(s.host, s.printer);
  // Shows that the program got through all the keys; otherwise an untouched printer could just
  // mean that it stopped early.
  EXPECT_TRUE(s.host.ScriptUsedUp());
  EXPECT_EQ(s.printer.linesOffered, 0);
  EXPECT_EQ(s.printer.printouts, 0);
}

// A printer that fails at line 5: lines 1..4 and part of the fifth reach the paper, nothing
// after it; the results stay, the bell rings once, the key is waited for and the menu comes
// back; the next printout, with the printer taking lines again, is whole.
TEST(Printout, AFailedPrintoutIsAbandonedAndTheProgramCarriesOn) {
  Session s;
  s.printer.FailAtLine(5, 10);
  TypeEntryThenPrint(s.host, EntryKeys("Jan"), 2);  // the first fails, the second is whole
  s.host.Type("x");
  s.host.Type("0");
  const RunResult result = RunProgram(s.host, s.printer);
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.status, 0);

  const std::string whole = Printout17November1989("Jan");
  std::size_t fourLines = 0;
  // Each round ends just past a CR LF, so after four rounds the offset is where the fifth line
  // begins. The 10 bytes added below are its "   V minul".
  for (int i = 0; i < 4; ++i) fourLines = whole.find("\r\n", fourLines) + 2;
  EXPECT_EQ(s.printer.paper, whole.substr(0, fourLines + 10) + whole);
  // The failed printout offers nothing after its fifth line; the second offers all 20.
  EXPECT_EQ(s.printer.linesOffered, 5 + 20);
  EXPECT_EQ(s.printer.printouts, 2);
  EXPECT_EQ(s.host.bells, 1);
  // Must hold before the screen is read, since without a bell there is none to look into.
  ASSERT_TRUE(s.host.screenAtBell.has_value());
  EXPECT_EQ(s.host.screenAtBell->grid.At(20, 4).ch, U'J') << "the results window stays";
  // The label starts at column 20 and is 17 characters long, so the name's own J stands at 37.
  EXPECT_EQ(s.host.screenAtBell->grid.At(37, 4).ch, U'J');
}

}  // namespace
