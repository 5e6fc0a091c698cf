// SPDX-License-Identifier: MIT
// Waiting for a descriptor or a time, with the signals noted meanwhile acted upon.
//
// Every wait while the program runs goes through WaitReady, so that Ctrl-C, a stop or a resize
// acts whatever the program waits for (a key, the terminal taking a frame, the printer, a print
// job's end). What a signal means is decided by whoever owns the terminal (job_control.h), set
// here as the signal policy: a call that waits may therefore end or suspend the program. Only
// the ways out wait without it, when no signal may be acted upon any more: the terminal's last
// bytes (tty.h, bounded by kLeavingWait) and the reaping of a print job just killed.
#pragma once

#include <chrono>

namespace platform {

using Deadline = std::chrono::steady_clock::time_point;

// The steady clock less the time the program has spent stopped (Ctrl-Z and the like): a time
// limit counted on it does not run out while nobody could act.
Deadline RunningNow();
// When a deadline of running time falls on the steady clock, as far as known now (a later stop
// moves it on).
Deadline SteadyFrom(Deadline running);
// The deadline of running time has come.
bool Passed(Deadline running);
// The owner of the terminal tells of the time the program spent stopped.
void CountTimeStopped(std::chrono::steady_clock::duration stopped);
// The owner of the terminal tells of a continue. A stop that was not the program's own
// (SIGSTOP, a debugger) is counted nowhere, as its start is not known; its end is.
void CountContinue();
// The steady-clock time of the latest continue; the clock's epoch before any.
std::chrono::steady_clock::time_point LatestContinue();

// Acts on every signal noted and not yet taken (signals.h); it may end or suspend the program.
using SignalPolicy = void (*)();
// Until a policy is set (no terminal taken, so no handler notes a signal) waits watch their
// descriptor alone.
void SetSignalPolicy(SignalPolicy takeSignals);

// Waits until `fd` is ready for `events` (poll flags) or the deadline passes, acting meanwhile
// on signals through the policy: this may end or suspend the program. `fd` -1 waits for the
// deadline alone. Returns the poll result flags, 0 when the time ran out.
short WaitReady(int fd, short events, Deadline deadline);
// The same without a deadline.
short WaitReady(int fd, short events);

}  // namespace platform
