// SPDX-License-Identifier: MIT
// The labels of the reading, worded once for the results screen and the printout, in each text
// set (text/text_set.h). The screen places each label by column; the printout puts its own
// indent before it and differs from the screen only where print_results.cpp names the
// difference. In full Czech and in English a heading sets its colon straight after the word, as
// those writings do, and the task heading stands alone above its passage; the name and the date
// start in the column they have in every set.
#pragma once

#include <string_view>

#include "text/cp437.h"
#include "text/cp852.h"
#include "text/text_set.h"

namespace report {

using text::operator""_cp437;
using text::operator""_cp852;

// A label worded by the sex of the past life. The default says "byl(a)" to either; with every
// diacritic the label speaks to a man or to a woman; English names the sex where it matters.
struct BySex {
  text::Wording male;
  text::Wording female;

  std::string_view For(bool isMale) const { return (isMale ? male : female).Current(); }
};

// The results window's caption; the screen alone shows it.
inline constexpr text::Wording kResultsCaption = {"   Vysledky pro zadanou osobu...   "_cp437,
                                                  "   Výsledky pro zadanou osobu...   "_cp852,
                                                  "   Results for the person entered...   "_cp437};
inline constexpr text::Wording kNameLabel = {"Jméno osoby    : "_cp437, "Jméno osoby:     "_cp852,
                                             "Name           : "_cp437};
inline constexpr text::Wording kBirthDateLabel = {
    "Datum narození : "_cp437, "Datum narození:  "_cp852, "Date of birth  : "_cp437};
inline constexpr BySex kSexLabel = {
    {"V minulém zivote jste byl(a) MUZ!"_cp437, "V minulém životě jste byl MUŽ!"_cp852,
     "In your past life you were a MAN!"_cp437},
    {"V minulém zivote jste byl(a) ZENA!"_cp437, "V minulém životě jste byla ŽENA!"_cp852,
     "In your past life you were a WOMAN!"_cp437}};
inline constexpr BySex kBornLabel = {
    {"Narodil jste se v období kolem roku "_cp437, "Narodil jste se v období kolem roku "_cp852,
     "You were born around the year "_cp437},
    {"Narodila jste se v období kolem roku "_cp437, "Narodila jste se v období kolem roku "_cp852,
     "You were born around the year "_cp437}};
inline constexpr BySex kPlaceHeading = {
    {"Pobyval jste v místech :"_cp437, "Pobýval jste v místech:"_cp852,
     "You lived in these places:"_cp437},
    {"Pobyvala jste v místech :"_cp437, "Pobývala jste v místech:"_cp852,
     "You lived in these places:"_cp437}};
inline constexpr text::Wording kOccupationHeading = {"Vase zamestnání v minulém zivote :"_cp437,
                                                     "Vaše povolání v minulém životě:"_cp852,
                                                     "Your work in your past life:"_cp437};
inline constexpr text::Wording kTraitsHeading = {"Vase povaha v minulém zivote :"_cp437,
                                                 "Vaše povaha v minulém životě:"_cp852,
                                                 "Your nature in your past life:"_cp437};
inline constexpr text::Wording kTasksHeading = {"Vasím ukolem v tomto zivote je :"_cp437,
                                                "Váš úkol v tomto životě:"_cp852,
                                                "Your task in this life:"_cp437};

}  // namespace report
