// SPDX-License-Identifier: MIT
// The whole program from its first menu on, driven by an arbitrary key stream, with a printer
// that fails where the input says.
//
// Input: up to the first kPause byte, the printer's plan, one byte for each thing the printer
// is asked to do in turn (take a line, finish a printout): an odd byte fails it, an even one
// lets it succeed ('!' fails, '.' succeeds), and everything past the plan succeeds. After it,
// the terminal's bytes, a pause at each further kPause. An input with no kPause is all
// terminal bytes, with a printer that never fails.
//
// Checked at every frame: the cursor is on the screen and every cell holds a character to
// show, never a control byte; the bell has rung once for each failed printout and never
// otherwise; the record holds only what the entry form admits, and a results screen shows it
// with its own reckoning; the frames are no more than the key reads, printed lines and pauses
// need. Checked at each printout: a whole one has its 18 to 21 lines, each
// ended by CR LF; after a failed line nothing more is offered. The program ends only by menu
// key "0", with status 0 and the screen cleared, or by waiting for keys that never come.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/services.h"
#include "fuzz_check.h"
#include "fuzz_host.h"
#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "reckoning/result_texts.h"
#include "support/scripted_host.h"
#include "text/cp437.h"

namespace {

using text::operator""_cp437;
using fuzzing::Require;

constexpr std::string_view kShownName = "Jméno osoby    : "_cp437;
constexpr std::string_view kShownDate = "Datum narození : "_cp437;
constexpr std::string_view kPrintedName = "         Jméno osoby    : "_cp437;
constexpr std::uint8_t kFrameCorner = 0xC9;  // ╔
constexpr unsigned kFarewellMs = 700;

class PlannedPrinter final : public console::PrinterDevice {
 public:
  explicit PlannedPrinter(std::string_view plan) : plan_(plan) {}

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override {
    Require(!lineFailed_, "nothing more of a printout is offered after a failed line");
    ++linesOffered;
    lines_.emplace_back(reinterpret_cast<const char*>(bytes), length);
    lineFailed_ = NextFails();
    return !lineFailed_;
  }

  bool EndPrintout() override {
    Require(!lines_.empty(), "a printout has lines");
    if (!lineFailed_) {
      Require(lines_.size() >= 18 && lines_.size() <= 21, "a whole printout has 18 to 21 lines");
      for (const std::string& line : lines_) {
        Require(line.size() >= 2 && line.ends_with("\r\n"), "a printed line ends with CR LF");
      }
      Require(lines_[0] == "\r\n", "a printout begins with an empty line");
      const std::string nameLine =
          std::string(kPrintedName) + std::string(reckoning::record.name.View()) + "\r\n";
      Require(lines_[1] == nameLine, "the printout names the person of the record");
    }
    const bool failed = NextFails() || lineFailed_;
    if (failed) ++failedPrintouts;
    lines_.clear();
    lineFailed_ = false;
    return !failed;
  }

  int linesOffered = 0;
  int failedPrintouts = 0;

 private:
  bool NextFails() {
    if (next_ == plan_.size()) return false;
    return (static_cast<std::uint8_t>(plan_[next_++]) & 1) != 0;
  }

  std::string_view plan_;
  std::size_t next_ = 0;
  std::vector<std::string> lines_;
  bool lineFailed_ = false;
};

// The inputs hold what the form admits, and the computed fields lie in their ranges.
void CheckRecordRanges() {
  const reckoning::BirthRecord& r = reckoning::record;
  Require(r.day >= 1 && r.day <= 31, "day 1..31");
  Require(r.month >= 1 && r.month <= 12, "month 1..12");
  Require(r.year >= 1900 && r.year <= 1989, "year 1900..1989");
  Require(r.name.length <= 80, "a name of at most 80 characters");
  for (char ch : r.name.View()) {
    const auto byte = static_cast<std::uint8_t>(ch);
    Require(byte >= 32 && byte != 127, "a name holds only typed characters");
  }
  Require(r.pismeno >= 'M' && r.pismeno <= 'Z', "pismeno M..Z");
  Require(r.keyIndex >= 1 && r.keyIndex <= 7, "keyIndex 1..7");
  Require(r.group <= 3, "group 0..3");
  Require(r.monthOffset <= 6, "monthOffset 0..6");
  Require(r.weekday <= 6, "weekday 0..6");
  Require(r.placeIndex >= 1 && r.placeIndex <= 74, "placeIndex 1..74");
  Require(r.pastYear >= 375 && r.pastYear <= 1875, "pastYear 375..1875");
}

FUZZ_NOT_TRACED void CheckCellsShowable(const std::uint8_t* cells) {
  bool showable = true;
  for (int i = 0; i < console::kRows * console::kColumns; ++i) {
    const std::uint8_t ch = cells[2 * i];
    showable &= (ch >= 32) & (ch != 127);
  }
  Require(showable, "every cell holds a character to show, never a control byte");
}

FUZZ_NOT_TRACED std::string RowText(int column, int row, std::size_t length) {
  std::string text;
  for (; column <= console::kColumns && text.size() < length; ++column) {
    text += static_cast<char>(console::CellChar(column, row));
  }
  return text;
}

FUZZ_NOT_TRACED bool ResultsShown() {
  return console::CellChar(2, 2) == kFrameCorner &&
         RowText(20, 4, kShownName.size()) == kShownName &&
         RowText(20, 5, kShownDate.size()) == kShownDate;
}

// The record on the results screen is complete: its computed fields are its own date's, and
// the screen shows its name and date.
void CheckShownRecord() {
  reckoning::BirthRecord& record = reckoning::record;
  const reckoning::BirthRecord shown = record;
  reckoning::ComputePastLife();
  const bool ownReckoning =
      record.pismeno == shown.pismeno && record.isMale == shown.isMale &&
      record.keyIndex == shown.keyIndex && record.group == shown.group &&
      record.monthOffset == shown.monthOffset && record.weekday == shown.weekday &&
      record.placeIndex == shown.placeIndex && record.pastYear == shown.pastYear;
  record = shown;
  Require(ownReckoning, "a record shown has its own date's reckoning");

  const std::string_view name = shown.name.View();
  const std::size_t onRow = name.size() < 44 ? name.size() : 44;  // columns 37..80
  Require(RowText(37, 4, onRow) == name.substr(0, onRow), "the results show the record's name");
  const std::string date = std::string(reckoning::WeekdayNames[shown.weekday]) + ", " +
                           std::to_string(shown.day) + '.' + std::to_string(shown.month) + '.' +
                           std::to_string(shown.year);
  Require(RowText(37, 5, date.size()) == date, "the results show the record's date");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> pieces = fuzzing::SplitAtPauses(input);
  std::string_view plan;
  if (pieces.size() > 1) {
    plan = pieces.front();
    pieces.erase(pieces.begin());
  }

  testing_support::ScriptedHost host;
  for (std::string_view burst : pieces) host.Type(burst);
  PlannedPrinter printer(plan);
  host.onPresent = [&](const console::ScreenView& screen) {
    using namespace console;
    // A frame comes before each key read, each printed line, the farewell pause and the end,
    // and a byte gives at most two keys: more frames would be a program running on by itself.
    const std::size_t mostFrames = 2 * host.bytesRead + printer.linesOffered + 4;
    Require(static_cast<std::size_t>(host.presents) < mostFrames,
            "a frame for each key read, printed line and pause, no more");
    Require(screen.cursorColumn >= 1 && screen.cursorColumn <= kColumns &&
                screen.cursorRow >= 1 && screen.cursorRow <= kRows,
            "the cursor stays on the screen");
    CheckCellsShowable(screen.cells);
    Require(host.bells == printer.failedPrintouts, "the bell rings once for each failed printout");
    CheckRecordRanges();
    if (ResultsShown()) CheckShownRecord();
  };

  // The program keeps its state in globals; MainMenu brings the services and the shell up.
  reckoning::record = reckoning::BirthRecord{};
  const testing_support::RunResult run = testing_support::RunProgram(host, printer);
  if (run.ended) {
    Require(run.status == 0 && run.report.empty(), "the program ends only by menu key 0");
    Require(!host.sleeps.empty() && host.sleeps.back() == kFarewellMs,
            "the farewell stands before the end");
    for (int i = 0; i < console::kRows * console::kColumns; ++i) {
      Require(console::ScreenCells[2 * i] == ' ' && console::ScreenCells[2 * i + 1] == 0x07,
              "the program leaves a cleared screen");
    }
  }
  return 0;
}
