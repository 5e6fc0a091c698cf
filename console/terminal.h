// SPDX-License-Identifier: MIT
// The real terminal behind the console services.
#pragma once

#include <chrono>

#include "console/host.h"

namespace console {

// Takes the terminal on standard input and output: raw keys, alternate screen, no autowrap.
// Without a terminal there, writes one line on standard error and exits with status 1.
Host* StartTerminal();

using Deadline = std::chrono::steady_clock::time_point;

// The steady clock less the time the program has spent stopped (Ctrl-Z and the like): a time
// limit counted on it does not run out while nobody could act.
Deadline RunningNow();
// When a deadline of running time falls on the steady clock, as far as known now (a later stop
// moves it on).
Deadline SteadyFrom(Deadline running);

// Waits until `fd` is ready for `events` (poll flags) or the deadline passes, acting meanwhile
// on signals as the running program must (Ctrl-C ends it, a stop suspends it, a resize redraws).
// `fd` -1 waits for the deadline alone. Returns the poll result flags, 0 when the time ran out.
short WaitReady(int fd, short events, Deadline deadline);
// The same without a deadline.
short WaitReady(int fd, short events);

}  // namespace console
