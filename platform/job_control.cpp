// SPDX-License-Identifier: MIT
#include "platform/job_control.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>

#include "platform/signals.h"
#include "platform/terminal_host.h"
#include "platform/tty.h"
#include "platform/waits.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The terminal the signal policy acts on.
TerminalHost* governed = nullptr;
// A stop is under way, until the program has taken the terminal again.
bool suspended = false;

void Suspend(TerminalHost& terminal);

[[noreturn]] void EndBySignal(TerminalHost& terminal, int signal) {
  UndoForSignalEnd();  // the default action below runs no destructors (signals.h)
  terminal.Restore();
  terminal.TellFailures();
  ::signal(signal, SIG_DFL);
  raise(signal);
  std::exit(128 + signal);  // not reached while the signal's default action ends the program
}

// What SIGINT, SIGTERM and SIGHUP do: the end each asks for.
[[noreturn]] void EndAsked(TerminalHost& terminal, int signal) {
  if (signal == SIGINT) terminal.Exit(255, {});
  EndBySignal(terminal, signal);
}

// An end asked for (SIGINT, SIGTERM, SIGHUP) is acted on before anything waits for the
// foreground.
void TakeEnds(TerminalHost& terminal) {
  while (const int signal = TakePendingSignal(SignalsToTake::kEndsOnly)) EndAsked(terminal, signal);
}

void Resume(TerminalHost& terminal) {
  TakeEnds(terminal);
  if (terminal.Held() && !InForeground()) {
    // Continued in the background after a stop that was not the program's own: the terminal
    // is given back until the program has the foreground again.
    Suspend(terminal);
    return;
  }
  if (terminal.Held()) {
    // A continue after a stop that was not the program's own (SIGSTOP, or no stop at all):
    // whatever ran meanwhile may have changed the settings and drawn on the screen, but the
    // settings to give back at the end are still the ones from before.
    terminal.Take(true);
  } else {
    // After the program's own stop the user may have changed the settings in the shell; those
    // are the ones to give back. They are read once the program has the foreground again.
    WaitForForeground(terminal);
    if (terminal.Held()) return;  // a stop and continue during the wait took the terminal already
    if (!terminal.ReadSettings()) EndAsTerminalGone(terminal);
    terminal.Take(false);
  }
  terminal.Resized();
  // Waits that time a device start afresh from here (before the frame, which may itself wait).
  CountContinue();
  terminal.Redraw();
}

void Suspend(TerminalHost& terminal) {
  terminal.Restore();
  // A stop taken while an earlier one is still under way (one noted in the wait for the
  // foreground, say) lies within the earlier one's time, which is counted whole where it ends:
  // only the outermost stop counts.
  const bool outermost = !suspended;
  suspended = true;
  const auto stoppedAt = Clock::now();
  ::signal(SIGTSTP, SIG_DFL);
  // Stops here until continued. Without job control (an orphaned process group) the kernel
  // drops the stop, since nobody could continue the program, and it carries on at once.
  raise(SIGTSTP);
  InstallSignalHandlers();
  Resume(terminal);
  if (outermost) {
    CountTimeStopped(Clock::now() - stoppedAt);
    suspended = false;
  }
  // The continue that ended this stop has been acted upon.
  DropPendingContinue();
}

}  // namespace

void StartJobControl(TerminalHost& terminal) {
  governed = &terminal;
  SetSignalPolicy([] { ServiceSignals(*governed); });
  InstallSignalHandlers();
}

void ServiceSignals(TerminalHost& terminal) {
  // In the middle of a frame only an end acts; the rest waits for the frame to be complete.
  const SignalsToTake which = terminal.Writing() ? SignalsToTake::kEndsOnly : SignalsToTake::kAll;
  while (const int signal = TakePendingSignal(which)) {
    switch (signal) {
      case SIGINT:
      case SIGTERM:
      case SIGHUP:
        EndAsked(terminal, signal);
      case SIGTSTP:
        Suspend(terminal);
        break;
      case SIGCONT:
        Resume(terminal);
        break;
      case SIGWINCH:
        // However many came, one redraw for the size the terminal has now.
        terminal.Resized();
        terminal.Redraw();
        break;
    }
  }
}

void WaitForForeground(TerminalHost& terminal) {
  for (TakeEnds(terminal); !InForeground(); TakeEnds(terminal)) {
    // Stopped as the shell expects of a background job that wants its terminal; a group that
    // no shell could continue (an orphaned one) is not stopped, and looks again now and then.
    ::signal(SIGTTIN, SIG_DFL);
    kill(0, SIGTTIN);
    InstallSignalHandlers();
    if (!InForeground()) WaitReady(-1, 0, Clock::now() + std::chrono::milliseconds(100));
  }
}

void EndAsTerminalGone(TerminalHost& terminal) {
  terminal.NoteGone();
  EndBySignal(terminal, SIGHUP);
}

}  // namespace platform
