// SPDX-License-Identifier: MIT
// The labels of the reading, worded once for the results screen and the printout. The screen
// places each label by column; the printout puts its own indent before it and differs from the
// screen only where print_results.cpp names the difference.
#pragma once

#include <string_view>

#include "text/cp437.h"

namespace report {

using text::operator""_cp437;

// A label worded by the sex of the past life.
struct BySex {
  std::string_view male;
  std::string_view female;

  constexpr std::string_view For(bool isMale) const { return isMale ? male : female; }
};

inline constexpr std::string_view kNameLabel = "Jméno osoby    : "_cp437;
inline constexpr std::string_view kBirthDateLabel = "Datum narození : "_cp437;
inline constexpr BySex kSexLabel = {"V minulém zivote jste byl(a) MUZ!"_cp437,
                                    "V minulém zivote jste byl(a) ZENA!"_cp437};
inline constexpr BySex kBornLabel = {"Narodil jste se v období kolem roku "_cp437,
                                     "Narodila jste se v období kolem roku "_cp437};
inline constexpr BySex kPlaceHeading = {"Pobyval jste v místech :"_cp437,
                                        "Pobyvala jste v místech :"_cp437};
inline constexpr std::string_view kOccupationHeading = "Vase zamestnání v minulém zivote :"_cp437;
inline constexpr std::string_view kTraitsHeading = "Vase povaha v minulém zivote :"_cp437;
inline constexpr std::string_view kTasksHeading = "Vasím ukolem v tomto zivote je :"_cp437;

}  // namespace report
