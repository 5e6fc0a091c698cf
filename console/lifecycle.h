// SPDX-License-Identifier: MIT
// Bringing the services up, the pause, the bell and the program's end.
#pragma once

namespace console {

// Brings the services up in their order: input/output runtime, console, printer channel; the
// host and the printer are the installed ones, else those the program's main chose
// (host_registry.h).
void StartServices();

// Shows the screen, then waits; a signal taken meanwhile may end or suspend the program.
void PauseMs(unsigned milliseconds);
// The terminal's bell, once.
void Bell();
[[noreturn]] void ExitProgram(int code);

}  // namespace console
