// SPDX-License-Identifier: MIT
#include "reckoning/compute_past_life.h"

#include "reckoning/birth_record.h"

namespace reckoning {

// Copies the pure reckoning's result field by field into the global record, leaving its date as it
// was.
void ComputePastLife() {
  BirthRecord& r = record;
  // Month and year pick table entries with no range check, so the record must already hold a date
  // in range.
  const PastLife p = ReckonPastLife(r.day, r.month, r.year);
  r.pismeno = p.pismeno;
  r.isMale = p.isMale;
  r.keyIndex = p.keyIndex;
  r.group = p.group;
  r.monthOffset = p.monthOffset;
  r.weekday = p.weekday;
  r.placeIndex = p.placeIndex;
  r.pastYear = p.pastYear;
}

}  // namespace reckoning
