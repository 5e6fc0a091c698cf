// SPDX-License-Identifier: MIT
// What the program has changed of its terminal, and the one sequence that gives it back: run by
// the normal way out (the host's Restore, terminal_host.cpp) and by the handler of a deadly signal
// (signals.cpp) alike, so every step of it is async-signal-safe. A restore cut into by a signal
// whose handler restores again sends its bytes once; the settings and flags, put back twice,
// come out the same.
#pragma once

#include <termios.h>

#include <cstddef>
#include <string_view>

namespace platform {

// Armed before the program changes the terminal on `fd`: the settings to give back, and the file
// status flags of standard input and output where the program changes them (-1 where not).
// `leave` undoes all the program can have sent (it must stay valid while armed); nothing of it
// is sent until UndoFrom says how much of it undoes what has gone out.
void ArmTerminalRestore(int fd, const termios& saved, int inputFlags, int outputFlags,
                        std::string_view leave);
// The part of `leave` from `offset` on undoes what has gone out to the terminal so far; an
// offset of leave's size (or more) undoes nothing, as for a terminal that is gone.
void UndoFrom(std::size_t offset);
// Gives the terminal back where armed, then disarms: the undoing bytes written (on the way out,
// waiting at most kLeavingWait for a terminal that takes none), the settings, the keys typed
// ahead dropped (they were meant for the program, not for the shell), the flags.
void RestoreTerminal();
// The terminal's descriptor once armed, -1 before: where the lines below the restored screen go
// when standard error is that terminal.
int RestoredTerminal();

}  // namespace platform
