// SPDX-License-Identifier: MIT
#include "reckoning/compute_past_life.h"

#include <cstdint>
#include <string_view>

#include "reckoning/birth_record.h"
#include "reckoning/calendar_tables.h"

namespace reckoning {

namespace {

// 1-based position of the letter in the key, 0 when it is not there.
int KeyPosition(std::string_view key, char letter) {
  const auto found = key.find(letter);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

}  // namespace

void ComputePastLife() {
  BirthRecord& r = record;

  // 1. The calendar letter of the birth year.
  r.pismeno = YearLetters[r.year % 100];

  // 2. The male key of the month. The group letter in front never matches a calendar letter.
  std::string_view key = MaleMonthKeys[r.month];
  r.keyIndex = static_cast<std::int8_t>(KeyPosition(key, r.pismeno) - 1);
  r.group = static_cast<std::uint8_t>(key[0] - 'A');
  r.isMale = true;

  // 3. Otherwise the female key, which then holds the letter.
  if (r.keyIndex == -1) {
    key = FemaleMonthKeys[r.month];
    r.keyIndex = static_cast<std::int8_t>(KeyPosition(key, r.pismeno) - 1);
    r.group = static_cast<std::uint8_t>(key[0] - 'A');
    r.isMale = false;
  }

  // 4. The key's position tells on which weekday the month begins.
  const auto& row = WeekPlaceTable[r.keyIndex];
  r.monthOffset = row[0];

  // 5. Weekday and week of the month's sheet, weeks beginning on Sunday.
  const int t = r.day + r.monthOffset - 1;
  r.weekday = static_cast<std::uint8_t>(t % 7);
  const int week = t / 7;

  // 6. The place of that week for the sex.
  r.placeIndex = r.isMale ? row[2 * week + 1] : row[2 * week + 2];

  // 7. The past-life year by month and letter.
  const int column = PastYearColumn(r.pismeno);
  r.pastYear = r.isMale ? MalePastYears[r.month][column] : FemalePastYears[r.month][column];
}

}  // namespace reckoning
