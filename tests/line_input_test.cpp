// SPDX-License-Identifier: MIT
// Typed lines: the line editor's echo and editing, and numbers and texts read from the lines.
#include <gtest/gtest.h>

#include <string>

#include "console/services.h"
#include "support/fake_host.h"

namespace {

using namespace console;
using testing_support::CellText;
using testing_support::FakeHost;
using testing_support::FakePrinter;

// GoogleTest builds a new fixture for each test, so every test has its own host and printer.
class LineInput : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartServicesOn(host, printer); }

  // The services are started on these two objects, so they are members, which live until the test
  // is over, rather than locals of SetUp.
  FakeHost host;
  FakePrinter printer;
};

struct NumberCase {
  const char* typed;  // what the user types, Enter as \r
  std::int32_t value;
  // 0 after a good number; the rows that fail, malformed or out of range, expect 106 together with
  // a value of 0.
  int status;
};

// LineInput already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class NumberReader : public LineInput, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberReader, ReadsOneRunOfNonBlanks) {
  const NumberCase& c = GetParam();
  host.Type(c.typed);
  const std::int32_t value = ReadNumber(ConsoleIn);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(TakeIoStatus(), c.status);
}

// The range is lopsided: -2147483648 is accepted and 2147483648 is not. $80000000 is refused too,
// instead of wrapping round to a negative number. The lowest value is written as -2147483647 - 1
// because 2147483648 by itself does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    TypedLines, NumberReader,
    ::testing::Values(
        NumberCase{"17\r", 17, 0}, NumberCase{"$1F\r", 31, 0}, NumberCase{"$ff\r", 255, 0},
        NumberCase{"+5\r", 5, 0}, NumberCase{"-3\r", -3, 0}, NumberCase{"-$10\r", -16, 0},
        NumberCase{"0031\r", 31, 0}, NumberCase{"   42   \r", 42, 0},
        NumberCase{"\r\r  \r7\r", 7, 0},  // blank lines before the number
        NumberCase{"2147483647\r", 2147483647, 0}, NumberCase{"-2147483648\r", -2147483647 - 1, 0},
        NumberCase{"$7FFFFFFF\r", 2147483647, 0}, NumberCase{"2147483648\r", 0, 106},
        NumberCase{"-2147483649\r", 0, 106}, NumberCase{"$80000000\r", 0, 106},
        NumberCase{"99999999999999999999999\r", 0, 106},
        // 2^64 + 5: a value gathered without stopping at the first digit too many would wrap
        // round to 5
        NumberCase{"18446744073709551621\r", 0, 106}, NumberCase{"$10000000000000005\r", 0, 106},
        NumberCase{"12abc\r", 0, 106}, NumberCase{"abc\r", 0, 106}, NumberCase{"x 5\r", 0, 106},
        NumberCase{"1.5\r", 0, 106}, NumberCase{"$\r", 0, 106}, NumberCase{"-\r", 0, 106},
        NumberCase{"+-1\r", 0, 106}, NumberCase{"$1G\r", 0, 106}));

TEST_F(LineInput, AfterAMalformedWordTheRestOfTheLineFeedsTheNextRead) {
  host.Type("x 5\r");
  EXPECT_EQ(ReadNumber(ConsoleIn), 0);
  SkipLine(ConsoleIn);  // does nothing: a status is pending
  EXPECT_EQ(TakeIoStatus(), 106);
  // The failed read took just the x. Had SkipLine worked, the 5 would be gone; instead it is found
  // on the same line.
  EXPECT_EQ(ReadNumber(ConsoleIn), 5);
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_TRUE(host.ScriptUsedUp());
}

TEST_F(LineInput, SkipLineDropsTheRestOfALineAfterAGoodNumber) {
  host.Type("12 7\r");
  host.Type("9\r");
  EXPECT_EQ(ReadNumber(ConsoleIn), 12);
  // Without this the next read would return the 7 left over from the first line.
  SkipLine(ConsoleIn);
  EXPECT_EQ(ReadNumber(ConsoleIn), 9);
}

TEST_F(LineInput, ReadTextTakesAtMostItsLengthAndSkipLineTheRest) {
  host.Type(std::string(90, 'a') + "\r");
  host.Type("next\r");
  const text::Text name = ReadText(ConsoleIn, 80);
  EXPECT_EQ(name.View(), std::string(80, 'a'));
  // Ten of the 90 letters are still unread, and without this call the next text would be those
  // instead of "next".
  SkipLine(ConsoleIn);
  EXPECT_EQ(ReadText(ConsoleIn, 80).View(), "next");
}

// Unlike ReadNumber, which passes over blank lines, ReadText accepts one as its answer.
TEST_F(LineInput, AnEmptyLineIsAnEmptyText) {
  host.Type("\r");
  EXPECT_EQ(ReadText(ConsoleIn, 80).length, 0);
}

TEST_F(LineInput, EchoIsInTheCurrentColoursAndEnterGoesToTheNextRow) {
  SetForeground(0);
  SetBackground(7);
  MoveCursor(33, 8);
  host.Type("42\r");
  ReadNumber(ConsoleIn);
  EXPECT_EQ(CellText(8, 33, 35), "42 ");
  // The background is in the upper four bits and the foreground in the lower: 7 * 16 + 0 = 0x70.
  // CellAttr takes the column first, CellText the row.
  EXPECT_EQ(CellAttr(33, 8), 0x70);
  EXPECT_EQ(cursorColumn, 1);
  EXPECT_EQ(cursorRow, 9);
}

TEST_F(LineInput, BackspaceRemovesACharacterAndEscapeTheWholeLine) {
  MoveCursor(10, 5);
  host.Type("12x\b3\r");
  EXPECT_EQ(ReadNumber(ConsoleIn), 123);
  EXPECT_EQ(CellText(5, 10, 13), "123 ");

  MoveCursor(10, 6);
  // Two Backspaces leave one 9 for the Escape to remove. The Escape is typed apart from the 4, as
  // ESC and 4 together would decode as Alt-4.
  host.Type("999\x7f\x7f");  // Backspace sent as DEL
  host.Type("\x1b");         // a lone Escape
  host.Type("4\r");
  EXPECT_EQ(ReadNumber(ConsoleIn), 4);
  EXPECT_EQ(CellText(6, 10, 13), "4   ");
}

TEST_F(LineInput, BackspaceAtTheStartOfALineDoesNothing) {
  MoveCursor(10, 5);
  host.Type("\b\b7\r");
  EXPECT_EQ(ReadNumber(ConsoleIn), 7);
  // Column 9 lies left of where the input began, so neither Backspace may move there.
  EXPECT_EQ(CellChar(9, 5), ' ');
  EXPECT_EQ(CellChar(10, 5), '7');
}

TEST_F(LineInput, BackspaceFollowsTheEchoBackAcrossTheRowEnd) {
  // The row ends at column 80, so a and b fill it and c lands in column 1 of row 4.
  MoveCursor(79, 3);
  host.Type("abc\b\b\r");
  EXPECT_EQ(ReadText(ConsoleIn, 80).View(), "a");
  EXPECT_EQ(CellText(3, 79, 80), "a ");
  EXPECT_EQ(CellChar(1, 4), ' ');
}

TEST_F(LineInput, BackspaceFindsTheEchoWhereTheScreenScrolledIt) {
  // An editor that kept the old row would blank column 80 of row 25 and leave the b standing in
  // row 24.
  MoveCursor(79, 25);
  host.Type("abc");  // c wraps past the last row: the screen scrolls, a and b go up to row 24
  host.Type("\b\b\r");
  EXPECT_EQ(ReadText(ConsoleIn, 80).View(), "a");
  EXPECT_EQ(CellText(24, 79, 80), "a ");
  EXPECT_EQ(CellChar(1, 25), ' ');
}

// Both halves of a two-part key must be ignored. If the scan codes passed as characters, Up (72)
// would add an 'H' and F5 (63) a '?'.
TEST_F(LineInput, ControlKeysAndKeysWithoutACharacterAreIgnored) {
  host.Type("1\t\x01");
  host.Type("\x1b[A");    // Up
  host.Type("\x1b[15~");  // F5
  host.Type("2\r");
  EXPECT_EQ(ReadText(ConsoleIn, 80).View(), "12");
}

TEST_F(LineInput, ALineHoldsAtMost126Characters) {
  host.Type(std::string(200, 'n') + "\b\r");
  // The limit of 255 lies above the line's own, so it is the line that cuts: 126 of 200 are kept,
  // and Backspace leaves 125.
  const text::Text line = ReadText(ConsoleIn, 255);
  EXPECT_EQ(line.length, 125) << "the surplus was dropped, then Backspace removed one";
}

TEST_F(LineInput, CodePage437LettersAreKeptAsTheirBytes) {
  host.Type("Jiří Dvořák\r");
  // í and á have bytes in the code page, A1 and A0, while ř becomes a plain r.
  EXPECT_EQ(ReadText(ConsoleIn, 80).View(), "Jir\xA1 Dvor\xA0k");
}

TEST_F(LineInput, ReadsDoNothingWhileAStatusIsPending) {
  host.Type("5\r");
  // Set directly, so that the status is pending before any read has touched the typed line.
  ioStatus = kInvalidNumericFormat;
  EXPECT_EQ(ReadNumber(ConsoleIn), 0);
  EXPECT_EQ(ReadText(ConsoleIn, 80).length, 0);
  SkipLine(ConsoleIn);
  EXPECT_EQ(host.bytesRead, 0u) << "no line was asked for";
  EXPECT_EQ(host.presents, 0);
  EXPECT_EQ(TakeIoStatus(), kInvalidNumericFormat);
  EXPECT_EQ(ReadNumber(ConsoleIn), 5) << "the line typed meanwhile is the next one read";
}

}  // namespace
