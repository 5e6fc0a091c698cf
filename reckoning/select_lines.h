// SPDX-License-Identifier: MIT
// Picks the texts of a completed birth record out of their tables: the weekday, the place and
// the occupation, and the trait and task cells. Each comes from the tables of the text set in
// force (reckoning/result_tables.h), a woman's past life taking the set's tables for a woman.
#pragma once

#include <array>
#include <string_view>

#include "reckoning/birth_record.h"

namespace reckoning {

// First line of a trait set, less one: 0 for an odd placeIndex, 28 for an even one.
int TraitSetBase(int placeIndex);

// First line of a day range, less one: 0 for days 1..11, 21 for 12..21, 42 for 22..31.
int DayRangeBase(int day);

// The name of the weekday of birth, the place and the occupation.
std::string_view SelectWeekdayName(const BirthRecord& birth);
std::string_view SelectPlace(const BirthRecord& birth);
std::string_view SelectOccupation(const BirthRecord& birth);

// The four lines of the trait cell (by keyIndex and placeIndex), empty ones included.
std::array<std::string_view, 4> SelectTraitLines(const BirthRecord& birth);

// The three lines of the task cell (by weekday and day), empty ones included.
std::array<std::string_view, 3> SelectTaskLines(const BirthRecord& birth);

}  // namespace reckoning
