// SPDX-License-Identifier: MIT
// Writes the reckoning's golden on standard output: its opening comment, then a line for every
// date the entry form admits, year by year, month by month, day by day.
//
//   build/tests/kalvimorena_reckoning_golden > tests/reckoning/every_admitted_date.txt
#include <cstdio>

#include "reckoning/birth_record.h"
#include "support/reckoning_golden.h"

int main() {
  std::fputs(testing_support::kGoldenHeading, stdout);
  for (int y = reckoning::kYearRange.min; y <= reckoning::kYearRange.max; ++y) {
    for (int m = reckoning::kMonthRange.min; m <= reckoning::kMonthRange.max; ++m) {
      for (int d = reckoning::kDayRange.min; d <= reckoning::kDayRange.max; ++d) {
        const std::string line = testing_support::FormatGoldenLine(testing_support::Derive(d, m, y));
        std::printf("%s\n", line.c_str());
      }
    }
  }
  return 0;
}
