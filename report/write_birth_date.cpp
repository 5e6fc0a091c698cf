// SPDX-License-Identifier: MIT
#include "report/write_birth_date.h"

#include "reckoning/birth_record.h"
#include "reckoning/select_lines.h"

namespace report {

// Reads the shared record, so that must be filled first. The line is left open: on the printer the
// pieces wait until a later EndLine sends them.
void WriteBirthDate(console::Channel channel, std::string_view afterWeekday) {
  using namespace console;
  using reckoning::record;
  WriteText(channel, reckoning::SelectWeekdayName(record));
  WriteText(channel, afterWeekday);
  WriteNumber(channel, record.day);
  WriteChar(channel, '.');
  WriteNumber(channel, record.month);
  WriteChar(channel, '.');
  WriteNumber(channel, record.year);
}

}  // namespace report
