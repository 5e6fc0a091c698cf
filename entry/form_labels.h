// SPDX-License-Identifier: MIT
// The labels of the birth-data form and its diagnostic line, in each text set
// (text/text_set.h). Each field's label ends in the twelve blanks that clear its input.
#pragma once

#include "text/cp437.h"
#include "text/cp852.h"
#include "text/text_set.h"

namespace entry {

using text::operator""_cp437;
using text::operator""_cp852;

inline constexpr text::Wording kFormCaption = {"   Zadání dat osoby...   "_cp437,
                                               "   Zadání dat osoby...   "_cp852,
                                               "   Personal details...   "_cp437};
inline constexpr text::Wording kDayLabel = {
    "  DEN :            "_cp437, "  DEN :            "_cp852, "  DAY :            "_cp437};
inline constexpr text::Wording kMonthLabel = {
    "MESIC :            "_cp437, "MĚSÍC :            "_cp852, "MONTH :            "_cp437};
inline constexpr text::Wording kYearLabel = {
    "  ROK :            "_cp437, "  ROK :            "_cp852, " YEAR :            "_cp437};
inline constexpr text::Wording kNameLabel = {
    "JMENO :            "_cp437, "JMÉNO :            "_cp852, " NAME :            "_cp437};
inline constexpr text::Wording kDiagnostic = {
    " Debug:  Pismeno = "_cp437, " Debug:  Písmeno = "_cp852, " Debug:  Letter = "_cp437};

}  // namespace entry
