// SPDX-License-Identifier: MIT
#include "console/services.h"
#include "reckoning/birth_record.h"
#include "reckoning/select_lines.h"
#include "report/result_labels.h"
#include "report/results.h"
#include "report/write_birth_date.h"
#include "screen/toolkit.h"

namespace report {

namespace {

// Leaves the cursor after the text, so a value written next with WriteText or WriteNumber
// continues the same row.
void WriteAt(int column, int row, std::string_view text) {
  console::MoveCursor(column, row);
  console::WriteText(console::ConsoleOut, text);
}

}  // namespace

void ShowResults(bool toPrinter) {
  using namespace console;
  using reckoning::record;
  screen::DrawWindow(kResultsCaption.Current(), 2, 2, 77, 22, 14, 1, 32);

  WriteAt(20, 4, kNameLabel.Current());
  WriteText(ConsoleOut, record.name);
  WriteAt(20, 5, kBirthDateLabel.Current());
  WriteBirthDate(ConsoleOut, ", ");

  SetForeground(10);
  WriteAt(20, 7, kSexLabel.For(record.isMale));
  WriteAt(20, 8, kBornLabel.For(record.isMale));
  WriteNumber(ConsoleOut, record.pastYear);

  // From here the foreground alternates: 15 for headings, 11 for texts from the tables.
  SetForeground(15);
  WriteAt(4, 10, kPlaceHeading.For(record.isMale));
  SetForeground(11);
  WriteAt(5, 11, reckoning::SelectPlace(record));
  SetForeground(15);
  WriteAt(4, 12, kOccupationHeading.Current());
  SetForeground(11);
  WriteAt(5, 13, reckoning::SelectOccupation(record));
  SetForeground(15);
  WriteAt(4, 14, kTraitsHeading.Current());

  // Empty trait lines take no row; empty task lines keep theirs.
  SetForeground(11);
  // Ends as the first free row, where the task heading goes. Four trait lines put that heading on
  // row 19; a cell with two puts it on row 17.
  int row = 15;
  for (std::string_view line : reckoning::SelectTraitLines(record)) {
    if (line.empty()) continue;
    WriteAt(5, row, line);
    ++row;
  }
  SetForeground(15);
  WriteAt(4, row, kTasksHeading.Current());
  SetForeground(11);
  int taskRow = row;
  // Starts from the heading's row, so the increment must come before the write or the first task
  // line would overwrite the heading.
  for (std::string_view line : reckoning::SelectTaskLines(record)) WriteAt(5, ++taskRow, line);

  // Printing comes after the drawing and before the key wait, so the reading is already on screen
  // when a failed printout rings the bell.
  if (toPrinter) PrintResults();
  GetKey();
}

}  // namespace report
