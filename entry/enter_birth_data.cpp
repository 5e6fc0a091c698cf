// SPDX-License-Identifier: MIT
#include "entry/enter_birth_data.h"

#include "console/services.h"
#include "entry/form_labels.h"
#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "screen/toolkit.h"

namespace entry {

namespace {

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
  screen::DrawWindow(kFormCaption.Current(), 18, 5, 44, 10, 4, 15, 32);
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
