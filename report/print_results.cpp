// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "console/services.h"
#include "reckoning/birth_record.h"
#include "reckoning/select_lines.h"
#include "report/result_labels.h"
#include "report/results.h"
#include "report/write_birth_date.h"

namespace report {

namespace {

// Print has no columns: each line starts with the blanks that place it.
constexpr std::string_view kPersonIndent = "         ";  // before the name and the date
constexpr std::string_view kHeadingIndent = "   ";       // before the other labels
constexpr std::string_view kContentIndent = "     ";     // before a table text

// Where the printout reads otherwise than the screen.
constexpr std::string_view kPrintedAfterWeekday = ",  ";   // the screen has one blank
constexpr std::string_view kPrintedPlaceHeadingEnd = " ";  // the screen ends with the colon

constexpr std::string_view kRule =
    "-----------------------------------------------------------------------";
static_assert(kRule.size() == 71);

void PrintLine(std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) console::WriteText(console::PrinterOut, piece);
  console::EndLine(console::PrinterOut);
}

// Unlike the screen, which keeps an empty task line's row, print leaves every empty line out.
template <std::size_t N>
void PrintContentLines(const std::array<std::string_view, N>& lines) {
  for (std::string_view line : lines) {
    if (!line.empty()) PrintLine({kContentIndent, line});
  }
}

}  // namespace

void PrintResults() {
  using namespace console;
  using reckoning::record;
  EndLine(PrinterOut);
  PrintLine({kPersonIndent, kNameLabel.Current(), record.name});
  WriteText(PrinterOut, kPersonIndent);
  WriteText(PrinterOut, kBirthDateLabel.Current());
  WriteBirthDate(PrinterOut, kPrintedAfterWeekday);
  EndLine(PrinterOut);
  EndLine(PrinterOut);  // where the screen leaves rows 6 and 9 empty, print has this one line
  PrintLine({kHeadingIndent, kSexLabel.For(record.isMale)});
  WriteText(PrinterOut, kHeadingIndent);
  WriteText(PrinterOut, kBornLabel.For(record.isMale));
  WriteNumber(PrinterOut, record.pastYear);
  EndLine(PrinterOut);
  PrintLine({kHeadingIndent, kPlaceHeading.For(record.isMale), kPrintedPlaceHeadingEnd});
  PrintLine({kContentIndent, reckoning::SelectPlace(record)});
  PrintLine({kHeadingIndent, kOccupationHeading.Current()});
  PrintLine({kContentIndent, reckoning::SelectOccupation(record)});
  PrintLine({kHeadingIndent, kTraitsHeading.Current()});
  PrintContentLines(reckoning::SelectTraitLines(record));
  PrintLine({kHeadingIndent, kTasksHeading.Current()});
  PrintContentLines(reckoning::SelectTaskLines(record));
  EndLine(PrinterOut);
  PrintLine({kRule});

  // The only notice of a failed printout: the results stay on the screen as they are.
  if (TakeIoStatus() != 0) Bell();
}

}  // namespace report
