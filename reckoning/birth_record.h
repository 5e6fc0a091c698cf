// SPDX-License-Identifier: MIT
// The single record of a person: the inputs the entry form accepts and everything the
// reckoning derives from them.
#pragma once

#include <cstdint>

#include "text/text.h"

namespace reckoning {

// What the entry form accepts for each input: a date field's values, the name's length.
struct InputRange {
  std::int32_t min;
  std::int32_t max;
};
inline constexpr InputRange kDayRange = {1, 31};
inline constexpr InputRange kMonthRange = {1, 12};
inline constexpr InputRange kYearRange = {1900, 1989};
inline constexpr int kMaxNameLength = 80;

struct BirthRecord {
  // Inputs, stored by the entry form once each value is accepted.
  std::uint8_t day = 1;       // 1..31, not checked against the month's length
  std::uint8_t month = 1;     // 1..12
  std::uint16_t year = 1900;  // 1900..1989
  text::Text name;            // at most 80 characters, possibly empty

  // Computed by ComputePastLife, all of them on every call.
  char pismeno = 'Z';            // calendar letter of the birth year, M..Z
  bool isMale = false;           // the letter stands in the month's male key
  std::int8_t keyIndex = 1;      // position of the letter in the matched key, minus 1: 1..7
  std::uint8_t group = 0;        // the matched key's group letter minus 'A': 0..3
  std::uint8_t monthOffset = 0;  // weekday on which the birth month begins, 0 = Sunday
  std::uint8_t weekday = 0;      // weekday of birth, 0 = Sunday .. 6 = Saturday
  std::uint8_t placeIndex = 1;   // number of the place text, 1..74
  std::uint16_t pastYear = 375;  // year of birth in the past life, 375..1875
};

extern BirthRecord record;

}  // namespace reckoning
