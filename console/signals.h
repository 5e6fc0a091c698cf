// SPDX-License-Identifier: MIT
// Signals, turned into events the program's waits can watch for.
//
// Interrupt, termination, hang-up, stop, continue and resize are only noted by their handlers;
// the program acts on them where it waits (terminal.cpp). A crash signal cannot wait: its
// handler puts the terminal back at once and lets the signal take its default course.
#pragma once

#include <termios.h>

#include <cstddef>

namespace console {

void InstallSignalHandlers();
// Readable while a noted signal waits to be taken.
int SignalWakeFd();
// Some noted signal has not been taken yet.
bool SignalPending();

enum class SignalsToTake {
  kAll,
  kEndsOnly,  // SIGINT, SIGTERM, SIGHUP: the rest stay noted
};
// The next noted signal (SIGINT first, then SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH), or 0.
// Empties the wake descriptor either way, so a wait that takes only ends does not keep waking
// for the signals it leaves; SignalPending() still tells of them.
int TakePendingSignal(SignalsToTake which = SignalsToTake::kAll);
// Forget a noted SIGCONT (after the program resumed itself and redrew).
void DropPendingContinue();
// What a crash handler writes to the terminal and the settings it restores; `bytes` must stay
// valid. Passing a null `saved` disarms it.
void ArmCrashRestore(int fd, const termios* saved, const char* bytes, std::size_t count);

}  // namespace console
