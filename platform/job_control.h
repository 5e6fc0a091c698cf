// SPDX-License-Identifier: MIT
// What each signal means to the program on its terminal (its signal policy), and every way it
// ends or pauses there: Ctrl-C ends it, SIGTERM and SIGHUP end it by their own default action,
// a stop gives the terminal back until the continue, a resize redraws, and a program in the
// background waits for the foreground before it takes the terminal.
#pragma once

namespace platform {

class TerminalHost;

// From now on a signal noted during a wait (waits.h) is acted upon as ServiceSignals does, on
// `terminal`; the handlers are installed.
void StartJobControl(TerminalHost& terminal);
// Acts on every noted signal. May end or suspend the program.
void ServiceSignals(TerminalHost& terminal);
// As a background job that reads the terminal is stopped, until the shell brings it to the
// foreground. An end asked for meanwhile is acted on first: a stopped job that the shell ends
// (`kill %1` sends SIGTERM, then SIGCONT) ends where it was continued, in the background, as it
// would in the foreground.
void WaitForForeground(TerminalHost& terminal);
// The terminal is no longer there: the program ends as by a hang-up.
[[noreturn]] void EndAsTerminalGone(TerminalHost& terminal);

}  // namespace platform
