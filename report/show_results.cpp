#include "console/services.h"
#include "reckoning/birth_record.h"
#include "reckoning/result_texts.h"
#include "reckoning/select_lines.h"
#include "report/results.h"
#include "screen/toolkit.h"
#include "text/cp437.h"

namespace report {

using text::operator""_cp437;

namespace {

constexpr std::string_view kCaption = "   Vysledky pro zadanou osobu...   "_cp437;
constexpr std::string_view kName = "Jméno osoby    : "_cp437;
constexpr std::string_view kBirthDate = "Datum narození : "_cp437;
constexpr std::string_view kSexMale = "V minulém zivote jste byl(a) MUZ!"_cp437;
constexpr std::string_view kSexFemale = "V minulém zivote jste byl(a) ZENA!"_cp437;
constexpr std::string_view kBornMale = "Narodil jste se v období kolem roku "_cp437;
constexpr std::string_view kBornFemale = "Narodila jste se v období kolem roku "_cp437;
constexpr std::string_view kPlaceMale = "Pobyval jste v místech :"_cp437;
constexpr std::string_view kPlaceFemale = "Pobyvala jste v místech :"_cp437;
constexpr std::string_view kOccupation = "Vase zamestnání v minulém zivote :"_cp437;
constexpr std::string_view kTraits = "Vase povaha v minulém zivote :"_cp437;
constexpr std::string_view kTasks = "Vasím ukolem v tomto zivote je :"_cp437;

void WriteAt(int column, int row, std::string_view text) {
  console::MoveCursor(column, row);
  console::WriteText(console::ConsoleOut, text);
}

}  // namespace

void ShowResults(bool toPrinter) {
  using namespace console;
  using reckoning::record;
  screen::DrawWindow(kCaption, 2, 2, 77, 22, 14, 1, 32);

  WriteAt(20, 4, kName);
  WriteText(ConsoleOut, record.name);
  WriteAt(20, 5, kBirthDate);
  WriteText(ConsoleOut, reckoning::WeekdayNames[record.weekday]);
  WriteText(ConsoleOut, ", ");
  WriteNumber(ConsoleOut, record.day);
  WriteChar(ConsoleOut, '.');
  WriteNumber(ConsoleOut, record.month);
  WriteChar(ConsoleOut, '.');
  WriteNumber(ConsoleOut, record.year);

  SetForeground(10);
  WriteAt(20, 7, record.isMale ? kSexMale : kSexFemale);
  WriteAt(20, 8, record.isMale ? kBornMale : kBornFemale);
  WriteNumber(ConsoleOut, record.pastYear);

  SetForeground(15);
  WriteAt(4, 10, record.isMale ? kPlaceMale : kPlaceFemale);
  SetForeground(11);
  WriteAt(5, 11, reckoning::Places[record.placeIndex]);
  SetForeground(15);
  WriteAt(4, 12, kOccupation);
  SetForeground(11);
  WriteAt(5, 13, reckoning::Occupations[record.group][record.keyIndex]);
  SetForeground(15);
  WriteAt(4, 14, kTraits);

  // Empty trait lines take no row; empty task lines keep theirs.
  SetForeground(11);
  int row = 15;
  for (std::string_view line : reckoning::SelectTraitLines(record)) {
    if (line.empty()) continue;
    WriteAt(5, row, line);
    ++row;
  }
  SetForeground(15);
  WriteAt(4, row, kTasks);
  SetForeground(11);
  int taskRow = row;
  for (std::string_view line : reckoning::SelectTaskLines(record)) WriteAt(5, ++taskRow, line);

  if (toPrinter) PrintResults();
  GetKey();
}

}  // namespace report
