// SPDX-License-Identifier: MIT
// The terminal on standard input and output as a device: its descriptors, its settings made
// raw and given back, its size and whose foreground it is.
#pragma once

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>

#include "platform/write_all.h"

namespace platform {

inline constexpr int kInputFd = STDIN_FILENO;
inline constexpr int kOutputFd = STDOUT_FILENO;

// On the way out the program waits at most this long for a terminal that takes no output; the
// settings are put back all the same, and they need no output to go first.
inline constexpr std::chrono::milliseconds kLeavingWait{500};

// The user's settings made raw: keys arrive one by one, unechoed and untranslated.
// `controlling`: the terminal can send the program signals.
termios RawFrom(const termios& saved, bool controlling);

// While a frame or the settings go out, SIGTTOU is held back: a program that finds itself in the
// background then still completes them (and gives the terminal back on its way out), and
// stops at its next wait instead.
class BackgroundOutputHeld {
 public:
  BackgroundOutputHeld() {
    sigset_t backgroundOutput;
    sigemptyset(&backgroundOutput);
    sigaddset(&backgroundOutput, SIGTTOU);
    sigprocmask(SIG_BLOCK, &backgroundOutput, &previous_);
  }
  ~BackgroundOutputHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  BackgroundOutputHeld(const BackgroundOutputHeld&) = delete;
  BackgroundOutputHeld& operator=(const BackgroundOutputHeld&) = delete;

 private:
  sigset_t previous_;
};

// Puts the settings in force at once (TCSANOW): waiting for the output to drain could wait for
// ever on a terminal that takes none, and no byte the program writes depends on the output
// settings in force when it goes out. False when the terminal refuses them.
bool SetSettings(const termios& settings);

// Keys are read and frames written through a descriptor of the program's own, non-blocking:
// a terminal that stops taking output never keeps the program from acting on a signal, and a
// read never waits although poll found input (another reader of the terminal, or a flush, may
// empty its input queue between the two). The standard streams' own flags are shared with the
// shell, so the terminal is opened again: by its name, or through /proc where the name does not
// lead to it (a private /dev/pts, say). -1 when neither works.
int OpenOwnTerminal();

// The program may take the terminal: it is in the foreground of its controlling terminal, or
// the terminal is not its controlling one and has no foreground for it to wait for. In the
// background the terminal is the shell's.
bool InForeground();

// The waiting policy of the way out, when no signal may be acted upon any more: a poll of its
// own, no longer than kLeavingWait from the policy's making. Async-signal-safe.
class LeavingWait final : public WaitPolicy {
 public:
  Waited Wait(int fd) override;

 private:
  const std::chrono::steady_clock::time_point leaveBy_ =
      std::chrono::steady_clock::now() + kLeavingWait;
};

// Writes all of it on the terminal's descriptor `fd`, non-blocking. A terminal that takes
// nothing for now is waited for: through WaitReady for as long as it takes, which may end or
// suspend the program; on the way out (`leaving`), when no signal may be acted upon any more,
// by a poll of its own and no longer than kLeavingWait.
enum class Sent { kWhole, kTimedOut, kGone };
Sent WriteToTerminal(int fd, const char* bytes, std::size_t count, bool leaving);

// The terminal's size; columns and rows are left as they are where it tells none.
void TerminalSize(int& columns, int& rows);

}  // namespace platform
