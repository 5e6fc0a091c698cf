// SPDX-License-Identifier: MIT
#include "entry/enter_birth_data.h"

#include "console/services.h"
#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "screen/toolkit.h"
#include "text/code_page.h"

namespace entry {

using text::operator""_cp437;
using text::operator""_cp852;

namespace {

constexpr text::Wording kCaption = {"   Zadání dat osoby...   "_cp437,
                                    "   Zadání dat osoby...   "_cp852};
constexpr text::Wording kDayLabel = {"  DEN :            "_cp437, "  DEN :            "_cp852};
constexpr text::Wording kMonthLabel = {"MESIC :            "_cp437, "MĚSÍC :            "_cp852};
constexpr text::Wording kYearLabel = {"  ROK :            "_cp437, "  ROK :            "_cp852};
constexpr text::Wording kNameLabel = {"JMENO :            "_cp437, "JMÉNO :            "_cp852};
constexpr text::Wording kDiagnostic = {" Debug:  Pismeno = "_cp437, " Debug:  Písmeno = "_cp852};

constexpr int kLabelColumn = 25;
constexpr int kInputColumn = 33;

// Asks for one number on `row` until a value in `range` is typed; the label's twelve blanks
// clear the input position each time it is written again.
std::int32_t ReadField(const text::Wording& label, int row, reckoning::InputRange range) {
  using namespace console;
  for (;;) {
    MoveCursor(kLabelColumn, row);
    WriteText(ConsoleOut, label.Current());
    MoveCursor(kInputColumn, row);
    const std::int32_t value = ReadNumber(ConsoleIn);
    SkipLine(ConsoleIn);
    if (TakeIoStatus() == 0 && value >= range.min && value <= range.max) return value;
  }
}

}  // namespace

void EnterBirthData() {
  using namespace console;
  using reckoning::record;
  screen::DrawWindow(kCaption.Current(), 18, 5, 44, 10, 4, 15, 32);
  SetForeground(0);

  record.day = static_cast<std::uint8_t>(ReadField(kDayLabel, 8, reckoning::kDayRange));
  record.month = static_cast<std::uint8_t>(ReadField(kMonthLabel, 9, reckoning::kMonthRange));
  record.year = static_cast<std::uint16_t>(ReadField(kYearLabel, 10, reckoning::kYearRange));
  for (;;) {
    MoveCursor(kLabelColumn, 12);
    WriteText(ConsoleOut, kNameLabel.Current());
    MoveCursor(kInputColumn, 12);
    record.name = ReadText(ConsoleIn, reckoning::kMaxNameLength);
    SkipLine(ConsoleIn);
    if (TakeIoStatus() == 0) break;
  }

  reckoning::ComputePastLife();

  WriteText(ConsoleOut, kDiagnostic.Current());
  WriteChar(ConsoleOut, record.pismeno);
  EndLine(ConsoleOut);
}

}  // namespace entry
