// SPDX-License-Identifier: MIT
#include "support/reckoning_golden.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "reckoning/select_lines.h"
#include "reckoning/task_lines.h"
#include "reckoning/trait_lines.h"

namespace testing_support {

namespace {

// The first line of the cell in the table: the one place where all the cell's lines stand in
// turn, the very same texts; 0 when none or more than one.
template <typename Table, typename Cell>
int FirstLineOf(const Table& table, const Cell& cell) {
  int found = 0;
  // Entry 0 is never tried, so line numbers start at 1. With 54 entries and a cell of 3 lines, the
  // last start tried is 51.
  for (std::size_t first = 1; first + cell.size() <= table.size(); ++first) {
    bool same = true;
    for (std::size_t s = 0; s < cell.size() && same; ++s) {
      // Comparing data() asks for the same stored text, not just equal words, so a repeated
      // wording held elsewhere does not match. The second test also compares the lengths.
      same = table[first + s].data() == cell[s].data() && table[first + s] == cell[s];
    }
    if (!same) continue;
    // A second match makes the number ambiguous, so it gives 0 just as no match does.
    if (found != 0) return 0;
    found = static_cast<int>(first);
  }
  return found;
}

}  // namespace

const char* const kGoldenHeading =
    "# Every date the entry form admits, days 1..31 with any month of the years 1900..1989,\n"
    "# and what the reckoning derives from it: calendar letter, sex (m, f), keyIndex, group,\n"
    "# monthOffset, weekday (0 = Sunday), placeIndex, pastYear, and the trait and the task cell\n"
    "# as the number of their first line in TraitLines and TaskLines. Written by\n"
    "# kalvimorena_reckoning_golden (tests/reckoning/write_reckoning_golden.cpp); a change to it\n"
    "# is a change of every reading of those dates.\n"
    "# date letter sex key group offset weekday place pastYear trait task\n";

// Overwrites the global record, so whatever it held before the call is lost. The date is narrowed
// to the record's field types without a range check, while the returned line keeps the arguments
// as given.
GoldenLine Derive(int day, int month, int year) {
  reckoning::BirthRecord& r = reckoning::record;
  r.day = static_cast<std::uint8_t>(day);
  r.month = static_cast<std::uint8_t>(month);
  r.year = static_cast<std::uint16_t>(year);
  // Must follow the three date fields and precede the copying below, which reads its results from
  // the same record.
  reckoning::ComputePastLife();
  GoldenLine line;
  line.day = day;
  line.month = month;
  line.year = year;
  line.pismeno = r.pismeno;
  line.isMale = r.isMale;
  line.keyIndex = r.keyIndex;
  line.group = r.group;
  line.monthOffset = r.monthOffset;
  line.weekday = r.weekday;
  line.placeIndex = r.placeIndex;
  line.pastYear = r.pastYear;
  line.traitLine = FirstLineOf(reckoning::TraitLines, reckoning::SelectTraitLines(r));
  line.taskLine = FirstLineOf(reckoning::TaskLines, reckoning::SelectTaskLines(r));
  return line;
}

std::string FormatGoldenLine(const GoldenLine& l) {
  char text[80];
  // The example line in the header takes 36 characters. snprintf would cut a text longer than 79
  // rather than overrun the buffer.
  std::snprintf(text, sizeof text, "%d.%d.%d %c %c %d %d %d %d %d %d %d %d", l.day, l.month,
                l.year, l.pismeno, l.isMale ? 'm' : 'f', l.keyIndex, l.group, l.monthOffset,
                l.weekday, l.placeIndex, l.pastYear, l.traitLine, l.taskLine);
  return text;
}

bool ParseGoldenLine(std::string_view text, GoldenLine& l) {
  std::istringstream in{std::string(text)};
  char dot1 = 0, dot2 = 0, sex = 0;
  in >> l.day >> dot1 >> l.month >> dot2 >> l.year >> l.pismeno >> sex >> l.keyIndex >>
      l.group >> l.monthOffset >> l.weekday >> l.placeIndex >> l.pastYear >> l.traitLine >>
      l.taskLine;
  // The fields are read straight into the caller's line, so after a false return it may be partly
  // filled.
  if (!in || dot1 != '.' || dot2 != '.' || (sex != 'm' && sex != 'f')) return false;
  l.isMale = sex == 'm';
  std::string rest;
  // Nothing may follow the last field. Formatting the line again catches what the stream lets
  // pass, such as doubled blanks or leading zeros: "07.1.1950 ..." parses but comes back as
  // "7.1.1950 ...".
  return !(in >> rest) && FormatGoldenLine(l) == text;
}

}  // namespace testing_support
