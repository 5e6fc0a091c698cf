// SPDX-License-Identifier: MIT
#include "app/reading.h"

#include <cstring>
#include <string_view>

#include "console/charset.h"
#include "console/host_registry.h"
#include "console/key_decoder.h"
#include "console/messages.h"
#include "console/plain_output.h"
#include "console/quoted_text.h"
#include "console/services.h"
#include "console/terminal_charset.h"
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
int FieldValue(std::string_view text) {
  if (text.empty()) return -1;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    if (value < 100'000) value = value * 10 + (ch - '0');
  }
  return value;
}

// Fills the record's date from `date`; false, with the fault reported, when the form would
// refuse it.
bool TakeDate(const char* date) {
  std::string_view rest = date;
  // The date as the messages echo it: quoted, so that a control character in it never reaches
  // the terminal as one.
  const console::QuotedText shown = console::Quoted(date);
  int values[3] = {};
  for (int field = 0; field < 3; ++field) {
    const std::size_t stop = field < 2 ? rest.find('.') : rest.size();
    if (stop == std::string_view::npos ||
        (field == 2 && rest.find('.') != std::string_view::npos)) {
      console::Complain("invalid date '%s': write it as DD.MM.YYYY, for example 17.11.1989",
                        shown.text);
      return false;
    }
    const DateField& limits = kDateFields[field];
    const reckoning::InputRange& range = limits.range;
    values[field] = FieldValue(rest.substr(0, stop));
    if (values[field] < 0) {
      console::Complain("invalid date '%s': the %s is not a number", shown.text,
                        console::Translated(limits.name));
      return false;
    }
    if (values[field] < range.min || values[field] > range.max) {
      console::Complain("invalid date '%s': the %s must be from %d to %d", shown.text,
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

// The name as the form takes it when typed: in the locale's character set, each character
// decoded as a key, what the form's line leaves out (keys without a character, control keys)
// dropped, cut to the field's length.
text::Text TypedName(const char* name) {
  console::KeyDecoder keys;
  text::Text typed;
  auto take = [&](const std::uint8_t* utf8, std::size_t count) {
    keys.Feed(utf8, count);
    std::uint8_t code = 0;
    while (keys.Pop(code)) {
      if (code == 0) {
        keys.Pop(code);  // a key's second part
      } else if (code >= 32 && code != 127 && typed.length < reckoning::kMaxNameLength) {
        typed.Append(static_cast<char>(code));
      }
    }
  };
  console::CharsetDecoder locale;
  if (const char* charset = console::LocaleCharset()) locale.Open(charset);
  // A piece at a time, so that the key decoder's queue never fills.
  constexpr std::size_t kPiece = 128;
  const auto* rest = reinterpret_cast<const std::uint8_t*>(name);
  for (std::size_t left = std::strlen(name); left > 0;) {
    const std::size_t piece = left < kPiece ? left : kPiece;
    if (locale.IsOpen()) {
      std::uint8_t utf8[(kPiece + console::CharsetDecoder::kMaxHeld) * 3];
      take(utf8, locale.Decode(rest, piece, utf8, sizeof utf8));
    } else {
      take(rest, piece);
    }
    rest += piece;
    left -= piece;
  }
  if (locale.IsOpen()) {
    // The name's last letter, which a set that joins letters with combining marks (CP1258)
    // holds back for a mark that does not come.
    std::uint8_t utf8[8];
    take(utf8, locale.Flush(utf8, sizeof utf8));
  }
  keys.Flush();
  take(nullptr, 0);
  return typed;
}

}  // namespace

int WriteReading(const char* date, const char* name) {
  if (!TakeDate(date)) return 2;
  static console::NoScreenHost host;
  static console::StandardOutputPrinter printer;
  console::InstallHost(&host);
  console::InstallPrinter(&printer);
  console::StartServices();
  reckoning::record.name = TypedName(name);
  reckoning::ComputePastLife();
  report::PrintResults();
  if (printer.Failure() != 0) {
    console::Complain("write error: %s", console::ErrorText(printer.Failure()));
    return 1;
  }
  return 0;
}

}  // namespace app
