// SPDX-License-Identifier: MIT
// Why the printouts of a run failed. The screen's cells never show it (the bell rings, the
// results stay); each failure is noted as it happens, as one line in the user's language, and
// the lines are told on standard error once the program has given the terminal back: at its
// end by key 0 or Ctrl-C, or by a signal that ends it.
//
// The lines are kept in fixed storage: the first kToldFailures of a run, and a count of the
// rest, told as one more line. They are made when the failure is noted, so that telling them
// is a write and nothing else: a signal's handler may do it.
#pragma once

#include <string_view>

#include "platform/write_all.h"

namespace platform {

inline constexpr int kToldFailures = 8;

// What went wrong; `detail` below is the number each names.
enum class PrintoutFault {
  kUnusable,        // the print command names no program, or has too many words or characters
  kNotStarted,      // the command could not be started; detail: the error number
  kExitStatus,      // detail: the command's exit status
  kKilled,          // detail: the signal that ended the command
  kStatusLost,      // the command's end could not be waited for
  kNotEnded,        // the command had not ended the stall limit after its input ended
  kStoppedReading,  // the command closed its input before the printout's end
  kNotOpened,       // the device, file or FIFO could not be opened; detail: the error number
  kNoReader,        // a FIFO nobody reads
  kLocked,          // the file stayed locked by another program for the stall limit
  kRefused,         // a write failed; detail: the error number
  kReaderGone,      // a FIFO's reader went away before it had read the whole printout
  kStalled,         // the printer took nothing for the stall limit
};

// A printout failed on the printer `printer` (a path, or a print command's words when
// `command`). `said`: the last line of the command's error output, or empty.
void NoteFailedPrintout(std::string_view printer, bool command, PrintoutFault fault, int detail,
                        std::string_view said = {});

// Writes the lines noted and not told yet on standard error, or on `terminal` where standard
// error is that same terminal (a descriptor of the program's own, so that a terminal that takes
// nothing cannot hold the program's end up beyond what `policy` allows). Async-signal-safe
// with a policy that is.
void TellFailedPrintouts(int terminal, WaitPolicy& policy);

// Forgets every line; for the tests.
void ForgetFailedPrintouts();

}  // namespace platform
