#include "console/services.h"
#include "reckoning/birth_record.h"
#include "reckoning/result_texts.h"
#include "reckoning/select_lines.h"
#include "report/results.h"
#include "text/cp437.h"

namespace report {

using text::operator""_cp437;

namespace {

constexpr std::string_view kName = "         Jméno osoby    : "_cp437;
constexpr std::string_view kBirthDate = "         Datum narození : "_cp437;
constexpr std::string_view kSexMale = "   V minulém zivote jste byl(a) MUZ!"_cp437;
constexpr std::string_view kSexFemale = "   V minulém zivote jste byl(a) ZENA!"_cp437;
constexpr std::string_view kBornMale = "   Narodil jste se v období kolem roku "_cp437;
constexpr std::string_view kBornFemale = "   Narodila jste se v období kolem roku "_cp437;
constexpr std::string_view kPlaceMale = "   Pobyval jste v místech : "_cp437;
constexpr std::string_view kPlaceFemale = "   Pobyvala jste v místech : "_cp437;
constexpr std::string_view kOccupation = "   Vase zamestnání v minulém zivote :"_cp437;
constexpr std::string_view kTraits = "   Vase povaha v minulém zivote :"_cp437;
constexpr std::string_view kTasks = "   Vasím ukolem v tomto zivote je :"_cp437;
constexpr std::string_view kIndent = "     "_cp437;
constexpr std::string_view kRule =
    "-----------------------------------------------------------------------"_cp437;
static_assert(kRule.size() == 71);

void PrintLine(std::string_view text) {
  console::WriteText(console::PrinterOut, text);
  console::EndLine(console::PrinterOut);
}

void PrintIndented(std::string_view text) {
  console::WriteText(console::PrinterOut, kIndent);
  PrintLine(text);
}

}  // namespace

void PrintResults() {
  using namespace console;
  using reckoning::record;
  EndLine(PrinterOut);
  WriteText(PrinterOut, kName);
  PrintLine(record.name);
  WriteText(PrinterOut, kBirthDate);
  WriteText(PrinterOut, reckoning::WeekdayNames[record.weekday]);
  WriteText(PrinterOut, ",  ");
  WriteNumber(PrinterOut, record.day);
  WriteChar(PrinterOut, '.');
  WriteNumber(PrinterOut, record.month);
  WriteChar(PrinterOut, '.');
  WriteNumber(PrinterOut, record.year);
  EndLine(PrinterOut);
  EndLine(PrinterOut);
  PrintLine(record.isMale ? kSexMale : kSexFemale);
  WriteText(PrinterOut, record.isMale ? kBornMale : kBornFemale);
  WriteNumber(PrinterOut, record.pastYear);
  EndLine(PrinterOut);
  PrintLine(record.isMale ? kPlaceMale : kPlaceFemale);
  PrintIndented(reckoning::Places[record.placeIndex]);
  PrintLine(kOccupation);
  PrintIndented(reckoning::Occupations[record.group][record.keyIndex]);
  PrintLine(kTraits);
  for (std::string_view line : reckoning::SelectTraitLines(record)) {
    if (!line.empty()) PrintIndented(line);
  }
  PrintLine(kTasks);
  for (std::string_view line : reckoning::SelectTaskLines(record)) {
    if (!line.empty()) PrintIndented(line);
  }
  EndLine(PrinterOut);
  PrintLine(kRule);

  // The only notice of a failed printout: the results stay on the screen as they are.
  if (TakeIoStatus() != 0) Bell();
}

}  // namespace report
