// SPDX-License-Identifier: MIT
// The texts of the main menu and of the farewell box, in each text set (text/text_set.h).
#pragma once

#include "text/cp437.h"
#include "text/cp852.h"
#include "text/text_set.h"

namespace app {

using text::operator""_cp437;
using text::operator""_cp852;

inline constexpr text::Wording kInformationCaption = {
    " Informace... "_cp437, " Informace... "_cp852, " Information... "_cp437};
inline constexpr text::Wording kInformationLine = {
    "Program pro vypocet minulych zivotu a ukolu tohoto zivota"_cp437,
    "Program pro výpočet minulých životů a úkolů tohoto života"_cp852,
    "A program for working out past lives and the tasks of this life"_cp437};
inline constexpr text::Wording kMenuCaption = {" Hlavni nabidka "_cp437, " Hlavní nabídka "_cp852,
                                               " Main menu "_cp437};
inline constexpr text::Wording kItemEntry = {" [ 1 ]   Zadání data narození..."_cp437,
                                             " [ 1 ]   Zadání data narození..."_cp852,
                                             " [ 1 ]   Enter the birth date..."_cp437};
inline constexpr text::Wording kItemScreen = {" [ 2 ]   Vysledky na obrazovku..."_cp437,
                                              " [ 2 ]   Výsledky na obrazovku..."_cp852,
                                              " [ 2 ]   Results on the screen..."_cp437};
inline constexpr text::Wording kItemPrinter = {" [ 3 ]   Vysledky na tiskárnu..."_cp437,
                                               " [ 3 ]   Výsledky na tiskárnu..."_cp852,
                                               " [ 3 ]   Results to the printer..."_cp437};
inline constexpr text::Wording kItemQuit = {" [ 0 ]   Ukoncení programu"_cp437,
                                            " [ 0 ]   Ukončení programu"_cp852,
                                            " [ 0 ]   Quit the program"_cp437};
inline constexpr text::Wording kFarewellCaption = {"  Hlásení  "_cp437, "  Hlášení  "_cp852,
                                                   "  Message  "_cp437};
// "Na shledanou" is two words today: the blank it gains comes out of the gap before the smile.
// Every set's farewell is as long as the default's, its smile in the same place.
inline constexpr text::Wording kFarewell = {"  Nashledanou príste    ;-)))  "_cp437,
                                            "  Na shledanou příště   ;-)))  "_cp852,
                                            "  See you next time     ;-)))  "_cp437};
static_assert(kFarewell.In(text::TextSet::kFullCzech).size() ==
                  kFarewell.In(text::TextSet::kCzech).size() &&
              kFarewell.In(text::TextSet::kEnglish).size() ==
                  kFarewell.In(text::TextSet::kCzech).size());

}  // namespace app
