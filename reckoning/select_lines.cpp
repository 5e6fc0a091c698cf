// SPDX-License-Identifier: MIT
#include "reckoning/select_lines.h"

#include "reckoning/task_lines.h"
#include "reckoning/trait_lines.h"

namespace reckoning {

int TraitSetBase(int placeIndex) {
  return (placeIndex & 1) ? 0 : 28;
}

int DayRangeBase(int day) {
  if (day <= 11) return 0;
  if (day <= 21) return 21;
  return 42;
}

std::array<std::string_view, 4> SelectTraitLines(const BirthRecord& birth) {
  const int base = TraitSetBase(birth.placeIndex);
  std::array<std::string_view, 4> lines;
  for (int s = 1; s <= 4; ++s) lines[s - 1] = TraitLines[4 * (birth.keyIndex - 1) + s + base];
  return lines;
}

std::array<std::string_view, 3> SelectTaskLines(const BirthRecord& birth) {
  const int base = DayRangeBase(birth.day);
  std::array<std::string_view, 3> lines;
  for (int s = 1; s <= 3; ++s) lines[s - 1] = TaskLines[s + 3 * birth.weekday + base];
  return lines;
}

}  // namespace reckoning
