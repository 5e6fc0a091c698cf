// SPDX-License-Identifier: MIT
// The form behind menu key "1": day, month, year and name of the person.
#pragma once

namespace entry {

// Opens the entry window over the menu, reads the four inputs into the birth record (asking
// again until each is accepted), completes the record and writes the diagnostic line.
void EnterBirthData();

}  // namespace entry
