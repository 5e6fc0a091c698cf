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

// Two clocks, each with a type of its own, so that a time of one is never taken for the other:
// a deadline on the steady clock, which the waits take, and a moment of running time.
using SteadyTime = std::chrono::steady_clock::time_point;

// The steady clock less the time the program has spent stopped (Ctrl-Z and the like): a time
// limit counted on it does not run out while nobody could act.
struct RunningClock {
  using duration = std::chrono::steady_clock::duration;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<RunningClock>;
  static constexpr bool is_steady = true;
  static time_point now();
};
using RunningTime = RunningClock::time_point;

RunningTime RunningNow();
// When a moment of running time falls on the steady clock, as far as known now (a later stop
// moves it on).
SteadyTime SteadyFrom(RunningTime running);
// The moment of running time has come.
bool Passed(RunningTime running);
// The owner of the terminal tells of the time the program spent stopped.
void CountTimeStopped(std::chrono::steady_clock::duration stopped);
// The owner of the terminal tells of a continue. A stop that was not the program's own
// (SIGSTOP, a debugger) is counted nowhere, as its start is not known; its end is.
void CountContinue();
// The steady-clock time of the latest continue; the clock's epoch before any.
SteadyTime LatestContinue();

// Acts on every signal noted and not yet taken (signals.h); it may end or suspend the program.
using SignalPolicy = void (*)();
// Until a policy is set (no terminal taken, so no handler notes a signal) waits watch their
// descriptor alone.
void SetSignalPolicy(SignalPolicy takeSignals);

// Waits until `fd` is ready for `events` (poll flags) or the deadline passes, acting meanwhile
// on signals through the policy: this may end or suspend the program. `fd` -1 waits for the
// deadline alone. Returns the poll result flags, 0 when the time ran out.
short WaitReady(int fd, short events, SteadyTime deadline);
// The same without a deadline.
short WaitReady(int fd, short events);
// The same, watching `also` for input meanwhile (-1: nothing): it returns as soon as either is
// ready, `alsoReady` given the poll result flags of `also`. The result is 0 also when only `also`
// is ready.
short WaitReady(int fd, short events, SteadyTime deadline, int also, short& alsoReady);

}  // namespace platform
