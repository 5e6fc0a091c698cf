// SPDX-License-Identifier: MIT
#include "reckoning/select_lines.h"

#include "reckoning/result_tables.h"

namespace reckoning {

// Turns the fields of a birth record into views of fixed texts, by plain indexing. Each selector
// asks for the current table set, then indexes it without range checks, so the record must be
// complete first. Trait and task tables are flat, and the two base functions give the offset of
// the block to read.
int TraitSetBase(int placeIndex) {
  return (placeIndex & 1) ? 0 : 28;
}

int DayRangeBase(int day) {
  // A range spans 7 weekdays of 3 lines, hence steps of 21.
  if (day <= 11) return 0;
  if (day <= 21) return 21;
  return 42;
}

std::string_view SelectWeekdayName(const BirthRecord& birth) {
  return kResultTables.Current().weekdayNames[birth.weekday];
}

std::string_view SelectPlace(const BirthRecord& birth) {
  return kResultTables.Current().places[birth.placeIndex];
}

std::string_view SelectOccupation(const BirthRecord& birth) {
  const ResultTables& tables = kResultTables.Current();
  const OccupationTable& table = birth.isMale ? tables.mansOccupations : tables.womansOccupations;
  return table[birth.group][birth.keyIndex];
}

std::array<std::string_view, 4> SelectTraitLines(const BirthRecord& birth) {
  const ResultTables& tables = kResultTables.Current();
  const TraitTable& table = birth.isMale ? tables.mansTraitLines : tables.womansTraitLines;
  const int base = TraitSetBase(birth.placeIndex);
  std::array<std::string_view, 4> lines;
  // The last cell, keyIndex 7 at an even place, ends at 4 * 6 + 4 + 28 = 56.
  for (int s = 1; s <= 4; ++s) lines[s - 1] = table[4 * (birth.keyIndex - 1) + s + base];
  return lines;
}

std::array<std::string_view, 3> SelectTaskLines(const BirthRecord& birth) {
  const TaskTable& table = kResultTables.Current().taskLines;
  const int base = DayRangeBase(birth.day);
  std::array<std::string_view, 3> lines;
  // Weekday counts from 0, so nothing is subtracted: Saturday the 31st ends at 3 + 3 * 6 + 42 =
  // 63.
  for (int s = 1; s <= 3; ++s) lines[s - 1] = table[s + 3 * birth.weekday + base];
  return lines;
}

}  // namespace reckoning
