// SPDX-License-Identifier: MIT
// Bringing the services up, the pause, the bell and the program's end.
#pragma once

namespace console {

// Brings the services up in their order: input/output runtime, console, printer channel.
void StartServices();

// Shows the screen, then waits; a signal taken meanwhile may end or suspend the program.
void PauseMs(unsigned milliseconds);
// The terminal's bell, once.
void Bell();
[[noreturn]] void ExitProgram(int code);

// An end by a signal's default action runs no destructors: what must be undone then besides the
// terminal (the print job under way) is registered here. StartServices registers the printer's;
// the host runs them all on such an end, the latest first.
void AtSignalEnd(void (*undo)());
void UndoForSignalEnd();

}  // namespace console
