// SPDX-License-Identifier: MIT
// Writes every text the program shows or prints in full Czech on standard output, one text a
// line in UTF-8, for a spelling checker to read (check_spelling.sh). Empty texts are left out.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/menu_texts.h"
#include "entry/form_labels.h"
#include "reckoning/full_result_texts.h"
#include "reckoning/full_task_lines.h"
#include "reckoning/full_trait_lines.h"
#include "report/result_labels.h"
#include "support/utf8.h"
#include "text/cp852.h"
#include "text/text_set.h"

namespace {

// One text, given as code page 852 bytes.
void Write(std::string_view cp852) {
  if (cp852.empty()) return;
  std::string line;
  for (char byte : cp852) {
    testing_support::AppendUtf8(line, text::kCp852ToUnicode[static_cast<unsigned char>(byte)]);
  }
  line += '\n';
  std::fputs(line.c_str(), stdout);
}

// A table of texts, or a table of tables of them.
template <typename Table>
void Write(const Table& table) {
  for (const auto& entry : table) Write(entry);
}

// The labels of the screens and the printout: the full wording of each, both sexes' of those
// worded by the sex of the past life.
void Write(std::initializer_list<text::Wording> labels) {
  for (const text::Wording& label : labels) Write(label.In(text::TextSet::kFullCzech));
}
void Write(std::initializer_list<report::BySex> labels) {
  for (const report::BySex& label : labels) Write({label.male, label.female});
}

}  // namespace

int main() {
  // Every table of full-Czech texts, one line each; a new table, or a list of single texts in
  // braces, is one more line here.
  Write(reckoning::full::WeekdayNames);
  Write(reckoning::full::Places);
  Write(reckoning::full::Occupations);
  Write(reckoning::full::TraitLines);
  Write(reckoning::full::WomansTraitLines);
  Write(reckoning::full::TaskLines);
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
