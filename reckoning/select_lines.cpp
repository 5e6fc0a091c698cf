// SPDX-License-Identifier: MIT
#include "reckoning/select_lines.h"

#include "reckoning/full_result_texts.h"
#include "reckoning/full_task_lines.h"
#include "reckoning/full_trait_lines.h"
#include "reckoning/result_texts.h"
#include "reckoning/task_lines.h"
#include "reckoning/trait_lines.h"
#include "text/code_page.h"

namespace reckoning {

int TraitSetBase(int placeIndex) {
  return (placeIndex & 1) ? 0 : 28;
}

int DayRangeBase(int day) {
  if (day <= 11) return 0;
  if (day <= 21) return 21;
  return 42;
}

std::string_view SelectWeekdayName(const BirthRecord& birth) {
  return (text::FullDiacritics() ? full::WeekdayNames : WeekdayNames)[birth.weekday];
}

std::string_view SelectPlace(const BirthRecord& birth) {
  return (text::FullDiacritics() ? full::Places : Places)[birth.placeIndex];
}

std::string_view SelectOccupation(const BirthRecord& birth) {
  const auto& table = !text::FullDiacritics() ? Occupations
                      : birth.isMale          ? full::Occupations
                                              : full::WomansOccupations;
  return table[birth.group][birth.keyIndex];
}

std::array<std::string_view, 4> SelectTraitLines(const BirthRecord& birth) {
  const auto& table = !text::FullDiacritics() ? TraitLines
                      : birth.isMale          ? full::TraitLines
                                              : full::WomansTraitLines;
  const int base = TraitSetBase(birth.placeIndex);
  std::array<std::string_view, 4> lines;
  for (int s = 1; s <= 4; ++s) lines[s - 1] = table[4 * (birth.keyIndex - 1) + s + base];
  return lines;
}

std::array<std::string_view, 3> SelectTaskLines(const BirthRecord& birth) {
  const auto& table = text::FullDiacritics() ? full::TaskLines : TaskLines;
  const int base = DayRangeBase(birth.day);
  std::array<std::string_view, 3> lines;
  for (int s = 1; s <= 3; ++s) lines[s - 1] = table[s + 3 * birth.weekday + base];
  return lines;
}

}  // namespace reckoning
