// SPDX-License-Identifier: MIT
// The date of birth as the reading gives it, on the screen and in print.
#pragma once

#include <string_view>

#include "console/services.h"

namespace report {

// Writes the record's weekday name, `afterWeekday`, then day.month.year with no leading zeros.
void WriteBirthDate(console::Channel channel, std::string_view afterWeekday);

}  // namespace report
