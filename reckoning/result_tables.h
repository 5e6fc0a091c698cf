// SPDX-License-Identifier: MIT
// The tables a reading's texts are picked from, for each text set (text/text_set.h): the
// weekday names, the places, the occupations and the trait lines of a man's past life and of a
// woman's, and the task lines. Where a set words a man's past life and a woman's alike, it
// gives the same table for both.
#pragma once

#include <array>
#include <string_view>

#include "reckoning/english_result_texts.h"
#include "reckoning/english_task_lines.h"
#include "reckoning/english_trait_lines.h"
#include "reckoning/full_result_texts.h"
#include "reckoning/full_task_lines.h"
#include "reckoning/full_trait_lines.h"
#include "reckoning/result_texts.h"
#include "reckoning/task_lines.h"
#include "reckoning/trait_lines.h"
#include "text/text_set.h"

namespace reckoning {

// The shapes every set's tables share.
using WeekdayTable = std::array<std::string_view, 7>;
using PlaceTable = std::array<std::string_view, 75>;
using OccupationTable = std::array<std::array<std::string_view, 8>, 4>;
using TraitTable = std::array<std::string_view, 57>;
using TaskTable = std::array<std::string_view, 64>;

struct ResultTables {
  const WeekdayTable& weekdayNames;
  const PlaceTable& places;
  const OccupationTable& mansOccupations;
  const OccupationTable& womansOccupations;
  const TraitTable& mansTraitLines;
  const TraitTable& womansTraitLines;
  const TaskTable& taskLines;
};

inline constexpr text::BySet<ResultTables> kResultTables = {
    ResultTables{
        .weekdayNames = WeekdayNames,
        .places = Places,
        .mansOccupations = Occupations,
        .womansOccupations = Occupations,
        .mansTraitLines = TraitLines,
        .womansTraitLines = TraitLines,
        .taskLines = TaskLines,
    },
    ResultTables{
        .weekdayNames = full::WeekdayNames,
        .places = full::Places,
        .mansOccupations = full::Occupations,
        .womansOccupations = full::WomansOccupations,
        .mansTraitLines = full::TraitLines,
        .womansTraitLines = full::WomansTraitLines,
        .taskLines = full::TaskLines,
    },
    ResultTables{
        .weekdayNames = english::WeekdayNames,
        .places = english::Places,
        .mansOccupations = english::Occupations,
        .womansOccupations = english::WomansOccupations,
        .mansTraitLines = english::TraitLines,
        .womansTraitLines = english::TraitLines,
        .taskLines = english::TaskLines,
    },
};

}  // namespace reckoning
