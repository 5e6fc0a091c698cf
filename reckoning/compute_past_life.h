// SPDX-License-Identifier: MIT
// The calendar-letter reckoning: a pure compile-time function of the date, and the routine that
// completes the global birth record with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reckoning/calendar_tables.h"

namespace reckoning {

// Everything the reckoning derives from a date; the fields mean what the birth record's
// fields of the same names mean.
struct PastLife {
  char pismeno;
  bool isMale;
  std::int8_t keyIndex;
  std::uint8_t group;
  std::uint8_t monthOffset;
  std::uint8_t weekday;
  std::uint8_t placeIndex;
  std::uint16_t pastYear;
};

// 1-based position of the letter in the key, 0 when it is not there.
constexpr int KeyPosition(std::string_view key, char letter) {
  const auto found = key.find(letter);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

// Day 1..31, month 1..12, year 1900..1989. A day past the month's end counts on into the
// next month.
constexpr PastLife ReckonPastLife(int day, int month, int year) {
  PastLife r{};

  // 1. The calendar letter of the birth year.
  r.pismeno = YearLetters[static_cast<std::size_t>(year % 100)];

  // 2. The male key of the month. The group letter in front never matches a calendar letter.
  std::string_view key = MaleMonthKeys[static_cast<std::size_t>(month)];
  r.keyIndex = static_cast<std::int8_t>(KeyPosition(key, r.pismeno) - 1);
  r.group = static_cast<std::uint8_t>(key[0] - 'A');
  r.isMale = true;

  // 3. Otherwise the female key, which then holds the letter.
  if (r.keyIndex == -1) {
    key = FemaleMonthKeys[static_cast<std::size_t>(month)];
    r.keyIndex = static_cast<std::int8_t>(KeyPosition(key, r.pismeno) - 1);
    r.group = static_cast<std::uint8_t>(key[0] - 'A');
    r.isMale = false;
  }

  // 4. The key's position tells on which weekday the month begins.
  const auto& row = WeekPlaceTable[static_cast<std::size_t>(r.keyIndex)];
  r.monthOffset = row[0];

  // 5. Weekday and week of the month's sheet, weeks beginning on Sunday.
  const int t = day + r.monthOffset - 1;
  r.weekday = static_cast<std::uint8_t>(t % 7);
  const int week = t / 7;

  // 6. The place of that week for the sex.
  r.placeIndex = r.isMale ? row[static_cast<std::size_t>(2 * week + 1)]
                          : row[static_cast<std::size_t>(2 * week + 2)];

  // 7. The past-life year by month and letter.
  const auto column = static_cast<std::size_t>(PastYearColumn(r.pismeno));
  const auto m = static_cast<std::size_t>(month);
  r.pastYear = r.isMale ? MalePastYears[m][column] : FemalePastYears[m][column];
  return r;
}

// The worked example: 17 November 1989, a man's letter, born on a Friday.
static_assert([] {
  constexpr PastLife p = ReckonPastLife(17, 11, 1989);
  return p.pismeno == 'T' && p.keyIndex == 5 && p.group == 2 && p.isMale && p.weekday == 5 &&
         p.placeIndex == 44 && p.pastYear == 1525;
}());

// Reads day, month and year of `record` and writes every computed field.
void ComputePastLife();

}  // namespace reckoning
