// SPDX-License-Identifier: MIT
// Signals, turned into events the program's waits can watch for.
//
// Interrupt, termination, hang-up, the stops (Ctrl-Z, and a background read or write), continue
// and resize are only noted by their handlers; the program acts on them where it waits
// (waits.h), and what each means there is decided by the owner of the terminal, through the
// signal policy it sets (ServiceSignals, job_control.h). Every other signal whose
// default action ends the process cannot wait: its handler puts the terminal back at once (the
// restore of terminal_restore.h), ends the print job, tells why printouts failed
// (printout_failures.h) and lets the signal take its default course.
#pragma once

#include <signal.h>
#include <sys/types.h>

namespace platform {

// Sets the handling of every signal the program relies on, whatever the parent left: the mask
// empty, the noted and ending signals caught, SIGPIPE and SIGXFSZ ignored (a printer that went
// away or a file past its size limit fails the write instead), SIGCHLD at its default so that
// a print job's status can be waited for.
void InstallSignalHandlers();
// Readable while a noted signal waits to be taken.
int SignalWakeFd();
// Some noted signal has not been taken yet.
bool SignalPending();

enum class SignalsToTake {
  kAll,
  kEndsOnly,  // SIGINT, SIGTERM, SIGHUP: the rest stay noted
};
// The next noted signal (SIGINT first, then SIGTERM, SIGHUP, a stop as SIGTSTP, SIGCONT,
// SIGWINCH), or 0. Empties the wake descriptor either way, so a wait that takes only ends does
// not keep waking for the signals it leaves; SignalPending() still tells of them.
int TakePendingSignal(SignalsToTake which = SignalsToTake::kAll);
// Forget a noted SIGCONT (after the program resumed itself and redrew).
void DropPendingContinue();

// While held, a deadly signal waits: for a moment that its handler must not cut into, as
// between a write to the terminal and the note of what it undoes. Nothing that can wait or fault
// may run while held.
class DeadlySignalsHeld {
 public:
  DeadlySignalsHeld();
  ~DeadlySignalsHeld();
  DeadlySignalsHeld(const DeadlySignalsHeld&) = delete;
  DeadlySignalsHeld& operator=(const DeadlySignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// The process group of a print job under way, killed when the program dies of a signal; 0 when
// none runs. This is the one list of what a signal's end undoes besides the terminal.
void SetCrashJobGroup(pid_t group);
// For an end by a noted signal, whose default action runs no destructors (the host's, see
// job_control.cpp): ends the print job under way, as a deadly signal's handler does, and reaps it.
void UndoForSignalEnd();
// Kills a print job's process group and reaps its leader: the job's end at a signal's end and
// when a printout is abandoned.
void EndJobGroup(pid_t group);

}  // namespace platform
