// SPDX-License-Identifier: MIT
// The texts of a text set on standard output, one text a line in UTF-8, for a spelling checker
// to read (check_spelling.sh): each read from the code page the set's texts are held in, empty
// texts left out. Every table the set's readings are picked from and every label of the screens
// and the printout are listed here once, for each set's dump.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "app/menu_texts.h"
#include "entry/form_labels.h"
#include "reckoning/result_tables.h"
#include "report/result_labels.h"
#include "support/utf8.h"
#include "text/code_page.h"
#include "text/text_set.h"

namespace text_dump {

// One text of `set`.
inline void Write(text::TextSet set, std::string_view text) {
  if (text.empty()) return;
  const std::string line =
      testing_support::Utf8FromCodePage(text, text::kCellCodePages.In(set)) + '\n';
  std::fputs(line.c_str(), stdout);
}

// A table of texts, or a table of tables of them.
template <typename Table>
void Write(text::TextSet set, const Table& table) {
  for (const auto& entry : table) Write(set, entry);
}

// Every table of the set's readings; a table that serves a man's past life and a woman's alike
// is written once.
inline void WriteResultTables(text::TextSet set) {
  const reckoning::ResultTables& tables = reckoning::kResultTables.In(set);
  Write(set, tables.weekdayNames);
  Write(set, tables.places);
  Write(set, tables.mansOccupations);
  if (&tables.womansOccupations != &tables.mansOccupations) Write(set, tables.womansOccupations);
  Write(set, tables.mansTraitLines);
  if (&tables.womansTraitLines != &tables.mansTraitLines) Write(set, tables.womansTraitLines);
  Write(set, tables.taskLines);
}

// The labels of the screens and the printout: the set's wording of each, both sexes' of those
// worded by the sex of the past life. A new label is one more entry here.
inline void WriteLabels(text::TextSet set) {
  const text::Wording labels[] = {
      app::kInformationCaption,   app::kInformationLine,  app::kMenuCaption,
      app::kItemEntry,            app::kItemScreen,       app::kItemPrinter,
      app::kItemQuit,             app::kFarewellCaption,  app::kFarewell,
      entry::kFormCaption,        entry::kDayLabel,       entry::kMonthLabel,
      entry::kYearLabel,          entry::kNameLabel,      entry::kDiagnostic,
      report::kResultsCaption,    report::kNameLabel,     report::kBirthDateLabel,
      report::kOccupationHeading, report::kTraitsHeading, report::kTasksHeading,
  };
  for (const text::Wording& label : labels) Write(set, label.In(set));
  const report::BySex bySex[] = {report::kSexLabel, report::kBornLabel, report::kPlaceHeading};
  for (const report::BySex& label : bySex) {
    Write(set, label.male.In(set));
    Write(set, label.female.In(set));
  }
}

// Every text of the set: its tables and its labels.
inline void WriteEveryText(text::TextSet set) {
  WriteResultTables(set);
  WriteLabels(set);
}

}  // namespace text_dump
