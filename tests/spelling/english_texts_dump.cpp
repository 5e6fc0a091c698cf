// SPDX-License-Identifier: MIT
// Writes every English text on standard output, one text a line in UTF-8, for a spelling
// checker to read (check_spelling.sh): the result tables and the labels of the screens and the
// printout. Empty texts are left out.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/menu_texts.h"
#include "entry/form_labels.h"
#include "reckoning/english_result_texts.h"
#include "reckoning/english_task_lines.h"
#include "reckoning/english_trait_lines.h"
#include "report/result_labels.h"
#include "support/utf8.h"
#include "text/cp437.h"
#include "text/text_set.h"

namespace {

// One text, given as code page 437 bytes.
void Write(std::string_view cp437) {
  if (cp437.empty()) return;
  std::string line;
  for (char byte : cp437) {
    testing_support::AppendUtf8(line, text::kCp437ToUnicode[static_cast<unsigned char>(byte)]);
  }
  line += '\n';
  std::fputs(line.c_str(), stdout);
}

// A table of texts, or a table of tables of them.
template <typename Table>
void Write(const Table& table) {
  for (const auto& entry : table) Write(entry);
}

// The labels: the English wording of each, both sexes' of those worded by the sex of the past
// life.
void Write(std::initializer_list<text::Wording> labels) {
  for (const text::Wording& label : labels) Write(label.In(text::TextSet::kEnglish));
}
void Write(std::initializer_list<report::BySex> labels) {
  for (const report::BySex& label : labels) Write({label.male, label.female});
}

}  // namespace

int main() {
  // Every table of English texts, one line each, and every label; a new table is one more line
  // here.
  Write(reckoning::english::WeekdayNames);
  Write(reckoning::english::Places);
  Write(reckoning::english::Occupations);
  Write(reckoning::english::WomansOccupations);
  Write(reckoning::english::TraitLines);
  Write(reckoning::english::TaskLines);
  Write({app::kInformationCaption, app::kInformationLine, app::kMenuCaption, app::kItemEntry,
         app::kItemScreen, app::kItemPrinter, app::kItemQuit, app::kFarewellCaption,
         app::kFarewell});
  Write({entry::kFormCaption, entry::kDayLabel, entry::kMonthLabel, entry::kYearLabel,
         entry::kNameLabel, entry::kDiagnostic});
  Write({report::kResultsCaption, report::kNameLabel, report::kBirthDateLabel,
         report::kOccupationHeading, report::kTraitsHeading, report::kTasksHeading});
  Write({report::kSexLabel, report::kBornLabel, report::kPlaceHeading});
  return std::fflush(stdout) == 0 ? 0 : 1;
}
