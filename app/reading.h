// SPDX-License-Identifier: MIT
// A reading without a screen: the printout's lines for a date of birth and a name, written on
// standard output.
#pragma once

namespace app {

// `date` as the results screen shows it (17.11.1989, 2.5.1900, leading zeros allowed); the name
// is the chosen host's input (the run without a screen, chosen by main), taken as the form
// would take it when typed. Returns the exit status: 0 when written, 1 when the output failed,
// 2 for a date refused (not in digits, or outside the form's ranges); each failure is reported
// on standard error.
int WriteReading(const char* date);

}  // namespace app
