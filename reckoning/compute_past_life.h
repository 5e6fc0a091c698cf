// SPDX-License-Identifier: MIT
// Completes the global birth record from its date by the calendar-letter lookups.
#pragma once

namespace reckoning {

// Reads day, month and year of `record` (day 1..31, month 1..12, year 1900..1989) and writes
// every computed field. A day past the month's end counts on into the next month.
void ComputePastLife();

}  // namespace reckoning
