// SPDX-License-Identifier: MIT
// The reading of the current birth record: on the screen, and on the printer.
#pragma once

namespace report {

// Draws the results window over the screen, prints the reading when `toPrinter`, then waits
// for one key press.
void ShowResults(bool toPrinter);
// Writes the reading to the printer; a failed printout is abandoned and rings the bell.
void PrintResults();

}  // namespace report
