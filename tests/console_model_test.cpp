// SPDX-License-Identifier: MIT
// The screen model: cursor, colours, wrap and scroll at the screen's edges.
#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "console/messages.h"
#include "console/services.h"
#include "support/fake_host.h"

namespace {

using namespace console;
using testing_support::CellText;
using testing_support::FakeHost;
using testing_support::FakePrinter;

// Drives the console services against a fake host and printer, set up anew for each test, and
// reads the result back from shared state: the cells, currentAttr, the cursor and ioStatus. Order
// matters within a test, since a write starts where the last one left the cursor and uses the
// colours then current. Printing is judged by the lines the fake printer was offered, and the end
// of the program arrives as a ProgramEnded exception that carries status and report.
class ConsoleModel : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartServicesOn(host, printer); }

  FakeHost host;
  FakePrinter printer;
};

TEST_F(ConsoleModel, StartsBlankInLightGreyOnBlackWithTheCursorHome) {
  EXPECT_EQ(currentAttr, 0x07);
  EXPECT_EQ(cursorColumn, 1);
  EXPECT_EQ(cursorRow, 1);
  EXPECT_EQ(CellText(25), std::string(80, ' '));
  EXPECT_EQ(CellAttr(80, 25), 0x07);
}

TEST_F(ConsoleModel, TextWrapsAfterColumn80) {
  // From column 79, a and b fill row 3 and c lands in column 1 of row 4, so the cursor ends in
  // column 2.
  MoveCursor(79, 3);
  WriteText(ConsoleOut, "abc");
  EXPECT_EQ(CellText(3, 79, 80), "ab");
  EXPECT_EQ(CellText(4, 1, 2), "c ");
  EXPECT_EQ(cursorColumn, 2);
  EXPECT_EQ(cursorRow, 4);

  // The wrap happens as the last column is written, so a full row leaves the cursor below.
  MoveCursor(1, 10);
  WriteText(ConsoleOut, std::string(80, 'x'));
  EXPECT_EQ(cursorColumn, 1);
  EXPECT_EQ(cursorRow, 11);
}

TEST_F(ConsoleModel, WritingTheLastCellScrollsTheScreenUpARow) {
  MoveCursor(1, 2);
  WriteText(ConsoleOut, "second");
  // Background 1 joins the starting foreground 7 as 0x17. Row 25 was blank in 0x07 before, so
  // finding 0x17 there shows that the scroll filled it anew.
  SetBackground(1);
  MoveCursor(80, 25);
  WriteChar(ConsoleOut, 'z');
  EXPECT_EQ(CellText(1, 1, 6), "second");
  EXPECT_EQ(CellChar(80, 24), 'z');
  EXPECT_EQ(CellText(25), std::string(80, ' '));
  EXPECT_EQ(CellAttr(1, 25), 0x17) << "the new row is blank in the current colours";
  EXPECT_EQ(cursorColumn, 1);
  EXPECT_EQ(cursorRow, 25);
}

TEST_F(ConsoleModel, EndLineGoesToColumn1OfTheNextRowAndScrollsAtTheBottom) {
  MoveCursor(40, 7);
  EndLine(ConsoleOut);
  EXPECT_EQ(cursorColumn, 1);
  EXPECT_EQ(cursorRow, 8);
  MoveCursor(1, 1);
  WriteText(ConsoleOut, "top");
  MoveCursor(5, 25);
  EndLine(ConsoleOut);
  EXPECT_EQ(cursorRow, 25);
  EXPECT_EQ(CellText(1, 1, 3), "   ") << "the row that held \"top\" scrolled away";
}

TEST_F(ConsoleModel, ColourRules) {
  struct Case {
    std::uint8_t before;
    bool foreground;
    int colour;
    std::uint8_t after;
  } cases[] = {
      {0x07, true, 14, 0x0E},  {0x8F, true, 1, 0x01},    // blink off below 16
      {0x17, true, 20, 0x94},  {0x17, true, 31, 0x9F},   // above 15: colour AND 15, blink on
      {0x17, true, 255, 0x9F}, {0x0E, false, 15, 0x7E},  // background keeps its low three bits
      {0x8E, false, 1, 0x9E},  {0x7E, false, 0, 0x0E},   // blink and foreground kept
  };
  for (const Case& c : cases) {
    // Set directly, so that no case depends on the one before. Foreground 20 on 0x17 gives 4 with
    // blink, 0x84, plus the kept background 0x10: 0x94. Background 15 on 0x0E is cut to 7, giving
    // 0x7E.
    currentAttr = c.before;
    if (c.foreground) {
      SetForeground(c.colour);
    } else {
      SetBackground(c.colour);
    }
    EXPECT_EQ(currentAttr, c.after)
        << "from " << int(c.before) << (c.foreground ? " fg " : " bg ") << c.colour;
  }
}

TEST_F(ConsoleModel, MovingOffTheScreenIsIgnored) {
  MoveCursor(10, 12);
  // The first four pairs each break one bound. The coordinate that is in range must not be taken
  // either: a refused move leaves both as they were.
  for (auto [column, row] : {std::pair{0, 5}, {81, 5}, {5, 0}, {5, 26}, {-1, -1}}) {
    MoveCursor(column, row);
    EXPECT_EQ(cursorColumn, 10);
    EXPECT_EQ(cursorRow, 12);
  }
  // The last cell is a valid cursor position; moving there does not scroll, while writing there
  // does.
  MoveCursor(80, 25);
  EXPECT_EQ(cursorColumn, 80);
  EXPECT_EQ(cursorRow, 25);
}

TEST_F(ConsoleModel, ClearScreenFillsWithTheCurrentColoursAndHomesTheCursor) {
  WriteText(ConsoleOut, "junk");
  SetForeground(1);
  SetBackground(7);
  MoveCursor(30, 20);
  ClearScreen();
  EXPECT_EQ(CellText(1), std::string(80, ' '));
  EXPECT_EQ(CellAttr(1, 1), 0x71);
  EXPECT_EQ(CellAttr(80, 25), 0x71);
  EXPECT_EQ(cursorColumn, 1);
  EXPECT_EQ(cursorRow, 1);
}

TEST_F(ConsoleModel, NumbersAreWrittenInDecimalWithASignOnlyWhenNegative) {
  WriteNumber(ConsoleOut, 1525);
  WriteChar(ConsoleOut, ' ');
  WriteNumber(ConsoleOut, 0);
  WriteChar(ConsoleOut, ' ');
  // The lowest 32-bit int is built by subtraction, because 2147483648 itself does not fit an int.
  // It has no positive counterpart, so it tests how the sign is handled.
  WriteNumber(ConsoleOut, -2147483647 - 1);
  EXPECT_EQ(CellText(1, 1, 20), "1525 0 -2147483648  ");
}

TEST_F(ConsoleModel, APendingStatusSilencesEveryChannelUntilTaken) {
  ioStatus = kInvalidNumericFormat;
  WriteText(ConsoleOut, "lost");
  WriteText(PrinterOut, "lost");
  EndLine(PrinterOut);
  EXPECT_EQ(CellText(1, 1, 4), "    ");
  // EndLine is silenced as well, so not even an empty line reaches the printer.
  EXPECT_EQ(printer.linesOffered, 0);
  // Taking the status also clears it: the second take gives 0, and writing works again.
  EXPECT_EQ(TakeIoStatus(), kInvalidNumericFormat);
  EXPECT_EQ(TakeIoStatus(), 0);
  WriteText(ConsoleOut, "seen");
  EXPECT_EQ(CellText(1, 1, 4), "seen");
}

TEST_F(ConsoleModel, CheckIoStatusEndsTheProgramWithARuntimeErrorReport) {
  CheckIoStatus();  // nothing pending: nothing happens
  ioStatus = kInvalidNumericFormat;
  // The report names the place of the call, so CheckIoStatus must stay exactly two lines below
  // this one.
  const int line = __LINE__ + 2;  // the call's own line
  try {
    CheckIoStatus();
    FAIL() << "CheckIoStatus returned with a status pending";
  } catch (const testing_support::ProgramEnded& end) {
    EXPECT_EQ(end.status, 106);
    EXPECT_EQ(end.report,
              "Runtime error 106 at tests/console_model_test.cpp:" + std::to_string(line) + ".\n");
  }
}

// Where the messages' language is Czech, so is the report; the screen is not touched by it.
TEST_F(ConsoleModel, TheRuntimeErrorReportIsInTheUsersLanguage) {
  // The messages take the environment's locale once, at their first use; the test's own comes
  // after that, with the build's catalogues and the locales compiled for the tests.
  Translated("day");
  bindtextdomain(kProgramName, KALVIMORENA_BUILD_LOCALEDIR);
  // The C library looks in LOCPATH for compiled locales, so it has to be set before the setlocale
  // call in the constructor below.
  setenv("LOCPATH", KALVIMORENA_TEST_LOCALES, 1);
  struct CzechLocale {
    CzechLocale() : set(setlocale(LC_ALL, "cs_CZ.UTF-8") != nullptr) {}
    // Runs also when an assertion leaves the test early, so later tests do not inherit the Czech
    // locale or the path.
    ~CzechLocale() {
      setlocale(LC_ALL, "C");
      unsetenv("LOCPATH");
    }
    bool set;
  } czech;
  ASSERT_TRUE(czech.set) << "no cs_CZ.UTF-8 in " KALVIMORENA_TEST_LOCALES;

  ioStatus = kInvalidNumericFormat;
  try {
    CheckIoStatus();
    FAIL() << "CheckIoStatus returned with a status pending";
  } catch (const testing_support::ProgramEnded& end) {
    // Searching backwards from position 0 can match only at the start, which leaves the line
    // number after the colon out of the comparison.
    EXPECT_EQ(end.report.rfind("Chyba za běhu 106 v tests/console_model_test.cpp:", 0), 0u)
        << end.report;
  }
}

TEST_F(ConsoleModel, PrintedLinesGoOutWholeAtTheirEndAndAFailureSetsTheStatus) {
  WriteText(PrinterOut, "Jm");
  WriteNumber(PrinterOut, 42);
  EXPECT_EQ(printer.linesOffered, 0) << "nothing leaves before the line ends";
  EndLine(PrinterOut);
  EXPECT_EQ(printer.paper, "Jm42\r\n");
  // The failing line still counts as offered. The third is stopped by the pending status before it
  // gets to the printer, so the count stays at 2.
  printer.FailAtLine(2);
  WriteText(PrinterOut, "second");
  EndLine(PrinterOut);
  EXPECT_EQ(ioStatus, kDeviceWriteFault);
  WriteText(PrinterOut, "third");
  EndLine(PrinterOut);
  EXPECT_EQ(printer.linesOffered, 2) << "nothing more is sent once a line failed";
  EXPECT_EQ(TakeIoStatus(), kDeviceWriteFault);
  EXPECT_EQ(printer.printouts, 1) << "taking the status ends the printout";
}

}  // namespace
