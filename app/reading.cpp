// SPDX-License-Identifier: MIT
#include "app/reading.h"

#include <string_view>

#include "console/host_registry.h"
#include "console/messages.h"
#include "console/quoted_text.h"
#include "console/services.h"
#include "console/typed_name.h"
#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "report/results.h"
#include "text/text.h"

namespace app {

namespace {

// The date's fields in order: each one's name for the messages, and the values the form takes.
struct DateField {
  const char* name;
  reckoning::InputRange range;
};
constexpr DateField kDateFields[3] = {
    // TRANSLATORS: fields of a date of birth, named in the messages on a refused date.
    {console::ForTranslation("day"), reckoning::kDayRange},
    {console::ForTranslation("month"), reckoning::kMonthRange},
    {console::ForTranslation("year"), reckoning::kYearRange},
};

// The value of one field of the date; -1 when it is not a number of decimal digits. A value too
// large for any field comes back as a large one, never wrapped round.
//
// This is narrower than the form's grammar on purpose. The form reads each field as a typed
// number (console/line_input.cpp: an optional sign, then decimal digits or "$" and hex digits),
// so it takes "$11" and "+17" as 17; a date on the command line is written as the results show
// one, in digits, and "$11.11.1989" or "+17.11.1989" is refused as no number rather than read
// in a form nobody writes a date in. Digits alone mean the same in both.
int FieldValue(std::string_view text) {
  if (text.empty()) return -1;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    if (value < 100'000) value = value * 10 + (ch - '0');
  }
  return value;
}

// Fills the record's date from `date`; false, with the fault reported, when it is not three
// fields of digits separated by dots, or a field lies outside the range the form allows for it.
bool TakeDate(const char* date) {
  std::string_view rest = date;
  // A refusal echoes the date quoted, so that a control character in it never reaches the
  // terminal as one.
  int values[3] = {};
  for (int field = 0; field < 3; ++field) {
    const std::size_t stop = field < 2 ? rest.find('.') : rest.size();
    if (stop == std::string_view::npos ||
        (field == 2 && rest.find('.') != std::string_view::npos)) {
      console::Complain("invalid date '%s': write it as DD.MM.YYYY, for example 17.11.1989",
                        console::Quoted(date).text);
      return false;
    }
    const DateField& limits = kDateFields[field];
    const reckoning::InputRange& range = limits.range;
    values[field] = FieldValue(rest.substr(0, stop));
    if (values[field] < 0) {
      console::Complain("invalid date '%s': the %s is not a number", console::Quoted(date).text,
                        console::Translated(limits.name));
      return false;
    }
    if (values[field] < range.min || values[field] > range.max) {
      console::Complain("invalid date '%s': the %s must be from %d to %d", console::Quoted(date).text,
                        console::Translated(limits.name), range.min, range.max);
      return false;
    }
    rest.remove_prefix(field < 2 ? stop + 1 : stop);
  }
  reckoning::record.day = static_cast<std::uint8_t>(values[0]);
  reckoning::record.month = static_cast<std::uint8_t>(values[1]);
  reckoning::record.year = static_cast<std::uint16_t>(values[2]);
  return true;
}

}  // namespace

int WriteReading(const char* date) {
  if (!TakeDate(date)) return 2;
  console::StartServices();
  reckoning::record.name = console::ReadTypedName(reckoning::kMaxNameLength);
  reckoning::ComputePastLife();
  report::PrintResults();
  if (const int failure = console::CurrentPrinter().Failure()) {
    console::Complain("write error: %s", console::ErrorText(failure));
    return 1;
  }
  return 0;
}

}  // namespace app
