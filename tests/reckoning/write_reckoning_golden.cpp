// SPDX-License-Identifier: MIT
// Writes the reckoning's golden on standard output: its opening comment, then a line for every
// date the entry form admits, year by year, month by month, day by day.
//
//   build/tests/kalvimorena_reckoning_golden > tests/reckoning/every_admitted_date.txt
#include <cstdio>

#include "support/admitted_dates.h"
#include "support/reckoning_golden.h"

int main() {
  std::fputs(testing_support::kGoldenHeading, stdout);
  for (const testing_support::AdmittedDate& date : testing_support::AdmittedDates()) {
    const std::string line = testing_support::FormatGoldenLine(
        testing_support::Derive(date.day, date.month, date.year));
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
