// SPDX-License-Identifier: MIT
// One line of the reckoning's golden (tests/reckoning/every_admitted_date.txt): a date
// the entry form admits and everything the reckoning derives from it, the trait and task cells
// as the number of their first line in TraitLines and TaskLines.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

struct GoldenLine {
  int day = 0, month = 0, year = 0;
  char pismeno = '?';
  bool isMale = false;
  int keyIndex = 0, group = 0, monthOffset = 0, weekday = 0, placeIndex = 0, pastYear = 0;
  int traitLine = 0;  // TraitLines, 1..53; 0 when the cell is none of the table's
  int taskLine = 0;   // TaskLines, 1..61; 0 likewise

  bool operator==(const GoldenLine&) const = default;
};

// The reckoning of the date now (ComputePastLife on the global record, the cells by
// SelectTraitLines and SelectTaskLines in the default mode).
GoldenLine Derive(int day, int month, int year);

// "17.11.1989 T m 5 2 3 5 44 1525 45 37": the date, letter, sex, keyIndex, group, monthOffset,
// weekday, placeIndex, pastYear, trait line and task line.
std::string FormatGoldenLine(const GoldenLine& line);

// The fields of a line as FormatGoldenLine writes it; false for anything else.
bool ParseGoldenLine(std::string_view text, GoldenLine& line);

// The golden's opening comment, every line of it beginning with '#'.
extern const char* const kGoldenHeading;

}  // namespace testing_support
