// SPDX-License-Identifier: MIT
// Writes every text the program shows or prints in full Czech on standard output, one text a
// line in UTF-8, for a spelling checker to read (check_spelling.sh): each table whole, and every
// line of the printout of every date the form takes, as the reading of that date puts its texts
// and labels together. Empty texts are left out, and a line is written once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "app/menu_texts.h"
#include "console/host.h"
#include "console/host_registry.h"
#include "console/lifecycle.h"
#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "entry/form_labels.h"
#include "reckoning/full_result_texts.h"
#include "reckoning/full_task_lines.h"
#include "reckoning/full_trait_lines.h"
#include "report/result_labels.h"
#include "report/results.h"
#include "support/utf8.h"
#include "text/code_page.h"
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

// The printouts' lines, each once, in code page 852.
std::set<std::string> printedLines;

class LineSet final : public console::PrinterDevice {
 public:
  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override {
    std::string_view line(reinterpret_cast<const char*>(bytes), length);
    if (line.ends_with("\r\n")) line.remove_suffix(2);
    printedLines.emplace(line);
    return true;
  }
};

// No screen: the printout alone is asked for.
class NoScreen final : public console::Host {
 public:
  void Present(const console::ScreenView&) override {}
  std::size_t ReadInput(std::uint8_t*, std::size_t, int) override { return 0; }
  void Sleep(unsigned) override {}
  void Bell() override {}
  [[noreturn]] void Exit(const console::ScreenView&, int status, std::string_view) override {
    std::exit(status);
  }
};

// Every date the form takes, 1..31 in every month, whatever the month's length.
void PrintEveryReading() {
  static NoScreen host;
  static LineSet printer;
  console::InstallHost(&host);
  console::InstallPrinter(&printer);
  console::StartServices();
  for (int year = 1900; year <= 1989; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        reckoning::record.day = static_cast<std::uint8_t>(day);
        reckoning::record.month = static_cast<std::uint8_t>(month);
        reckoning::record.year = static_cast<std::uint16_t>(year);
        reckoning::ComputePastLife();
        report::PrintResults();
      }
    }
  }
}

}  // namespace

int main() {
  text::textSet = text::TextSet::kFullCzech;
  PrintEveryReading();
  for (const std::string& line : printedLines) Write(std::string_view(line));

  // Every table of full-Czech texts, one line each; a new table, or a list of single texts in
  // braces, is one more line here.
  Write(reckoning::full::WeekdayNames);
  Write(reckoning::full::Places);
  Write(reckoning::full::Occupations);
  Write(reckoning::full::WomansOccupations);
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
