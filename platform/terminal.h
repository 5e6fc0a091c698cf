// SPDX-License-Identifier: MIT
// The real terminal behind the console services.
#pragma once

#include "console/host.h"

namespace platform {

// Takes the terminal on standard input and output: raw keys, alternate screen, no autowrap.
// Without a terminal there, writes one line on standard error and exits with status 1. From
// then on the terminal decides what a signal noted during a wait means (waits.h): Ctrl-C ends
// the program, a stop suspends it, a resize redraws.
console::Host* StartTerminal();

}  // namespace platform
