// SPDX-License-Identifier: MIT
// The reckoning's constant tables checked against the rules they encode and the real calendar.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>

#include "reckoning/calendar_tables.h"

namespace {

using namespace std::chrono;
using reckoning::FemaleMonthKeys;
using reckoning::FemalePastYears;
using reckoning::MaleMonthKeys;
using reckoning::MalePastYears;
using reckoning::WeekPlaceTable;
using reckoning::YearLetters;

// YearLetters holds one entry per year from index 0, so 1900 reads entry 0 and 1989 entry 89.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 1989;

// Gives 0 for Sunday up to 6 for Saturday, the numbering that column 0 of WeekPlaceTable uses too.
int WeekdayOf(int day, int month, int year) {
  const year_month_day date{std::chrono::year{year}, std::chrono::month(month),
                            std::chrono::day(day)};
  return static_cast<int>(weekday{sys_days{date}}.c_encoding());
}

// The year must lie in kFirstYear..kLastYear, since the index is not checked here.
char LetterOfYear(int year) {
  return YearLetters[year - kFirstYear];
}

TEST(YearLetters, NameTheWeekdayOfFirstJanuaryAndLeapYearOfEveryYear) {
  ASSERT_EQ(YearLetters.size(), static_cast<std::size_t>(kLastYear - kFirstYear + 1));
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    const int w = WeekdayOf(1, 1, y);
    // Leap years take M to S and common years T to Z. Within each seven the letter steps back as
    // the weekday of 1 January moves on: 1900 began on a Monday, so 'T' + 6 gives 'Z'; 1904, a
    // leap year begun on a Friday, gives 'M' + 2, 'O'.
    const char base = std::chrono::year{y}.is_leap() ? 'M' : 'T';
    EXPECT_EQ(LetterOfYear(y), base + (7 - w) % 7) << y;
  }
}

TEST(MonthKeys, AreAGroupLetterFollowedBySevenCalendarLetters) {
  for (int month = 1; month <= 12; ++month) {
    for (std::string_view key : {MaleMonthKeys[month], FemaleMonthKeys[month]}) {
      // An assertion that stops the test, because the substr below needs a key that is not empty.
      ASSERT_EQ(key.size(), 8u) << month;
      EXPECT_TRUE(key[0] >= 'A' && key[0] <= 'D') << key;
      for (char letter : key.substr(1)) EXPECT_TRUE(letter >= 'M' && letter <= 'Z') << key;
    }
  }
}

TEST(MonthKeys, ShareTheFourteenLettersBetweenTheSexesOfEachMonth) {
  for (int month = 1; month <= 12; ++month) {
    std::string letters{MaleMonthKeys[month].substr(1)};
    letters += FemaleMonthKeys[month].substr(1);
    // Once sorted, the two sevens equal the full run M to Z only if no letter is missing or
    // repeated.
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "MNOPQRSTUVWXYZ") << month;
  }
}

TEST(MonthKeys, GiveTheMaleKeyCommonYearsInOddMonthsAndLeapYearsInEvenOnes) {
  for (int month = 1; month <= 12; ++month) {
    const bool odd = month % 2 == 1;
    for (char letter : MaleMonthKeys[month].substr(1)) {
      EXPECT_EQ(letter >= 'T', odd) << month << " " << letter;
    }
  }
}

// Position k of a key must name years whose month begins on the weekday of row k.
TEST(MonthKeys, ListTheirLettersByTheWeekdayOnWhichTheMonthBegins) {
  for (int month = 1; month <= 12; ++month) {
    for (std::string_view key : {MaleMonthKeys[month], FemaleMonthKeys[month]}) {
      // A year's letter fixes both its first weekday and its leap day, hence the weekday on which
      // any of its months begins. January 1900 has 'Z', at index 4 of the male key, and row 4
      // starts with 1, Monday.
      for (int k = 1; k <= 7; ++k) {
        for (int y = kFirstYear; y <= kLastYear; ++y) {
          if (LetterOfYear(y) != key[k]) continue;
          EXPECT_EQ(WeekdayOf(1, month, y), WeekPlaceTable[k][0])
              << key << " position " << k + 1 << " year " << y;
        }
      }
    }
  }
}

TEST(WeekPlaceTable, BeginsItsRowsFridaySundayThursdayMondayWednesdayTuesdaySaturday) {
  const int expected[] = {5, 0, 4, 1, 3, 2, 6};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(WeekPlaceTable[k][0], expected[k - 1]) << k;
}

// Week 5 holds only days 30 and 31 of months beginning on a Friday or Saturday.
TEST(WeekPlaceTable, HoldsZeroOnlyInTheWeekFiveCellsThatNoDayReaches) {
  for (int k = 1; k <= 7; ++k) {
    const int offset = WeekPlaceTable[k][0];
    // The week of day 31, counted from 0: an offset of 5 gives 35 / 7 = 5, an offset of 4 gives 34
    // / 7 = 4.
    const int lastWeek = (31 + offset - 1) / 7;
    EXPECT_EQ(lastWeek == 5, k == 1 || k == 7) << k;
    for (int column = 1; column <= 12; ++column) {
      // Columns pair up by week after the weekday in column 0: 1 and 2 are week 0, 11 and 12 week
      // 5.
      const int week = (column - 1) / 2;
      const int place = WeekPlaceTable[k][column];
      if (week <= lastWeek) {
        EXPECT_TRUE(place >= 1 && place <= 74) << k << " " << column;
      } else {
        EXPECT_EQ(place, 0) << k << " " << column;
      }
    }
  }
}

TEST(PastYears, AreMultiplesOfTwentyFiveCoveringEveryOneFrom375To1875) {
  std::set<int> seen;
  for (const auto* table : {&MalePastYears, &FemalePastYears}) {
    for (int month = 1; month <= 12; ++month) {
      for (int value : (*table)[month]) {
        EXPECT_EQ(value % 25, 0) << month;
        EXPECT_GE(value, 375) << month;
        EXPECT_LE(value, 1875) << month;
        seen.insert(value);
      }
    }
  }
  // (1875 - 375) / 25 + 1 = 61, so with the checks above no multiple is left out.
  EXPECT_EQ(seen.size(), 61u);
}

TEST(PastYears, FemaleRowsAreTheMaleRowsWithThreePairsOfMonthsExchanged) {
  // Indexed by month, with slot 0 unused; 1 and 6, 3 and 10, 4 and 9 change places.
  const int maleRowOf[13] = {0, 6, 2, 10, 9, 5, 1, 7, 8, 4, 3, 11, 12};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(FemalePastYears[month], MalePastYears[maleRowOf[month]]) << month;
    if (maleRowOf[month] != month) {
      EXPECT_NE(FemalePastYears[month], MalePastYears[month]);
    }
  }
}

}  // namespace
