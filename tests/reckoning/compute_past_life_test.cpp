// SPDX-License-Identifier: MIT
// ComputePastLife on the worked examples and on every date the entry form admits.
#include "reckoning/compute_past_life.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>

#include "reckoning/birth_record.h"
#include "reckoning/calendar_tables.h"
#include "reckoning/select_lines.h"

namespace {

using reckoning::BirthRecord;
using reckoning::record;

// Fills every computed field with a value no reckoning gives, so a field left unwritten shows.
void Scramble(BirthRecord& r) {
  r.pismeno = '?';
  r.isMale = !r.isMale;
  r.keyIndex = -9;
  r.group = 99;
  r.monthOffset = 99;
  r.weekday = 99;
  r.placeIndex = 0;
  r.pastYear = 0;
}

BirthRecord Reckon(int day, int month, int year) {
  Scramble(record);
  record.day = static_cast<std::uint8_t>(day);
  record.month = static_cast<std::uint8_t>(month);
  record.year = static_cast<std::uint16_t>(year);
  reckoning::ComputePastLife();
  return record;
}

std::string DateText(int day, int month, int year) {
  return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

// The week of the month, recovered from where the place stands in the key's row.
int WeekOfPlace(const BirthRecord& r) {
  for (int week = 0; week <= 5; ++week) {
    if (reckoning::WeekPlaceTable[r.keyIndex][2 * week + (r.isMale ? 1 : 2)] == r.placeIndex) {
      return week;
    }
  }
  return -1;
}

struct Example {
  int day, month, year;
  char pismeno;
  bool isMale;
  int keyIndex, group, monthOffset, weekday, week, placeIndex, pastYear;
};

TEST(ComputePastLife, GivesTheWorkedExamples) {
  const Example examples[] = {
      // day mo year  letter male   key grp off wd wk place year
      {1, 1, 1900, 'Z', true, 4, 2, 1, 1, 0, 74, 1125},
      {29, 2, 1904, 'O', true, 4, 3, 1, 1, 4, 26, 1375},
      {1, 3, 1916, 'N', false, 5, 3, 3, 3, 0, 42, 425},
      {15, 6, 1980, 'R', true, 2, 2, 0, 0, 2, 10, 975},
      {20, 1, 1981, 'W', true, 3, 2, 4, 2, 3, 69, 1450},
      {17, 11, 1989, 'T', true, 5, 2, 3, 5, 2, 44, 1525},
      {31, 12, 1989, 'T', false, 1, 0, 5, 0, 5, 9, 1850},
      {31, 3, 1901, 'Y', true, 1, 1, 5, 0, 5, 6, 1750},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(DateText(e.day, e.month, e.year));
    const BirthRecord r = Reckon(e.day, e.month, e.year);
    EXPECT_EQ(r.pismeno, e.pismeno);
    EXPECT_EQ(r.isMale, e.isMale);
    EXPECT_EQ(r.keyIndex, e.keyIndex);
    EXPECT_EQ(r.group, e.group);
    EXPECT_EQ(r.monthOffset, e.monthOffset);
    EXPECT_EQ(r.weekday, e.weekday);
    EXPECT_EQ(WeekOfPlace(r), e.week);
    EXPECT_EQ(r.placeIndex, e.placeIndex);
    EXPECT_EQ(r.pastYear, e.pastYear);
  }
}

// The past year in the months whose female row is another month's male row (1 and 6, 3 and
// 10, 4 and 9), and at both ends of the range; read from the tables by hand.
TEST(ComputePastLife, TakesThePastYearFromTheTableOfItsSex) {
  struct PastYearExample {
    int month, year;  // on the first of the month
    bool isMale;
    int pastYear;
  };
  const PastYearExample examples[] = {
      {1, 1904, false, 1725},   // O: female row 1, the male row 6
      {6, 1904, true, 1725},    // O: male row 6
      {6, 1901, false, 1825},   // Y: female row 6, the male row 1
      {4, 1902, false, 1575},   // X: female row 4, the male row 9
      {9, 1908, false, 1625},   // Q: female row 9, the male row 4
      {10, 1913, false, 375},   // X: female row 10, the male row 3; the earliest
      {10, 1905, false, 1875},  // T: the latest, in both tables
      {3, 1905, true, 1875},
  };
  for (const PastYearExample& e : examples) {
    SCOPED_TRACE(DateText(1, e.month, e.year));
    const BirthRecord r = Reckon(1, e.month, e.year);
    EXPECT_EQ(r.isMale, e.isMale);
    EXPECT_EQ(r.pastYear, e.pastYear);
  }
}

// A day past the month's end takes the weekday and week of the date it runs on to, and keeps
// everything else of the month it names.
TEST(ComputePastLife, CountsADayPastTheMonthsEndOnIntoTheNextMonth) {
  struct Overrun {
    int day, month, year;
    int weekday, week, placeIndex;
  };
  const Overrun overruns[] = {
      {30, 2, 1901, 6, 4, 51},  // as 2 March 1901, a Saturday
      {31, 2, 1904, 3, 4, 26},  // as 2 March 1904, a Wednesday
      {31, 4, 1950, 1, 5, 7},   // as 1 May 1950, a Monday
  };
  for (const Overrun& o : overruns) {
    SCOPED_TRACE(DateText(o.day, o.month, o.year));
    const BirthRecord first = Reckon(1, o.month, o.year);
    const BirthRecord r = Reckon(o.day, o.month, o.year);
    EXPECT_EQ(r.weekday, o.weekday);
    EXPECT_EQ(WeekOfPlace(r), o.week);
    EXPECT_EQ(r.placeIndex, o.placeIndex);
    EXPECT_EQ(r.pismeno, first.pismeno);
    EXPECT_EQ(r.isMale, first.isMale);
    EXPECT_EQ(r.keyIndex, first.keyIndex);
    EXPECT_EQ(r.group, first.group);
    EXPECT_EQ(r.monthOffset, first.monthOffset);
    EXPECT_EQ(r.pastYear, first.pastYear);
  }
  EXPECT_FALSE(Reckon(31, 4, 1950).isMale);
}

TEST(ComputePastLife, LeavesTheInputsAndGivesTheSameFieldsOnEveryCall) {
  const BirthRecord once = Reckon(17, 11, 1989);
  Reckon(1, 1, 1900);
  const BirthRecord again = Reckon(17, 11, 1989);
  EXPECT_EQ(again.day, 17);
  EXPECT_EQ(again.month, 11);
  EXPECT_EQ(again.year, 1989);
  EXPECT_EQ(again.pismeno, once.pismeno);
  EXPECT_EQ(again.isMale, once.isMale);
  EXPECT_EQ(again.keyIndex, once.keyIndex);
  EXPECT_EQ(again.group, once.group);
  EXPECT_EQ(again.monthOffset, once.monthOffset);
  EXPECT_EQ(again.weekday, once.weekday);
  EXPECT_EQ(again.placeIndex, once.placeIndex);
  EXPECT_EQ(again.pastYear, once.pastYear);
}

// Every input the entry form admits: 90 years x 12 months x 31 days, real dates or not.
TEST(ComputePastLife, KeepsEveryAdmittedInputInRangeAndEveryRealDateOnItsTrueWeekday) {
  using namespace std::chrono;
  std::set<int> places;
  std::set<std::pair<int, int>> occupations, traitCells, taskCells;
  int pastYearOfMonth = 0;
  for (int y = 1900; y <= 1989; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= 31; ++d) {
        const BirthRecord r = Reckon(d, m, y);
        const std::string date = DateText(d, m, y);
        ASSERT_TRUE(r.keyIndex >= 1 && r.keyIndex <= 7) << date;
        ASSERT_LE(r.group, 3) << date;
        ASSERT_TRUE(r.placeIndex >= 1 && r.placeIndex <= 74) << date;
        const bool leap = std::chrono::year{y}.is_leap();
        EXPECT_EQ(r.isMale, (m % 2 == 1) != leap) << date;
        EXPECT_TRUE(r.pastYear >= 375 && r.pastYear <= 1875) << date;
        if (d == 1) pastYearOfMonth = r.pastYear;
        EXPECT_EQ(r.pastYear, pastYearOfMonth) << date << ": the day plays no part";

        const int week = WeekOfPlace(r);
        const bool weekFive = (r.monthOffset == 5 && d == 31) || (r.monthOffset == 6 && d >= 30);
        EXPECT_EQ(week == 5, weekFive) << date;

        const year_month_day ymd{std::chrono::year{y}, std::chrono::month(m), std::chrono::day(d)};
        if (ymd.ok()) {
          const year_month_day first{ymd.year(), ymd.month(), std::chrono::day{1}};
          EXPECT_EQ(r.monthOffset, weekday{sys_days{first}}.c_encoding()) << date;
          EXPECT_EQ(r.weekday, weekday{sys_days{ymd}}.c_encoding()) << date;
        }

        places.insert(r.placeIndex);
        occupations.insert({r.group, r.keyIndex});
        traitCells.insert({reckoning::TraitSetBase(r.placeIndex), r.keyIndex});
        taskCells.insert({reckoning::DayRangeBase(d), r.weekday});
      }
    }
  }
  EXPECT_EQ(places.size(), 73u);
  EXPECT_EQ(places.count(43), 0u);
  EXPECT_EQ(occupations.size(), 28u);
  EXPECT_EQ(traitCells.size(), 14u);
  EXPECT_EQ(taskCells.size(), 21u);
}

}  // namespace
