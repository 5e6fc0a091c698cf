// SPDX-License-Identifier: MIT
// Waiting for a printer: the stall limit, counted in running time, a file's lock, and handing
// bytes to a printer's descriptor or pipe while it takes them. Every such wait is a WaitReady
// (waits.h), so it may end or suspend the program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/job_errors.h"
#include "platform/waits.h"
#include "platform/write_all.h"

namespace platform {

// A printer that takes nothing for this long counts as failed, like one off line.
inline constexpr int kPrinterStallMs = 10'000;
// For tests only, so that a stalled printer fails quickly.
void SetPrinterStallMsForTesting(int milliseconds);
// The stall limit in force.
int PrinterStallMs();

// How long a printer has taken nothing. It has stalled once it took nothing for the stall limit
// of running time (RunningNow: time spent stopped does not count) since it last took something
// or since the latest continue, whichever came later: a stop from outside (SIGSTOP, a debugger)
// is not counted as time stopped, as its start is not known, but its end is.
class StallWatch {
 public:
  StallWatch();
  // The printer took something.
  void Progress();
  bool Stalled() const;
  // The steady-clock time to look again at a printer that is being waited for: shortly, and
  // never past the limit as it stands now.
  SteadyTime NextLook() const;
  // The steady-clock time the limit runs out, as far as known now (a stop or a continue moves
  // it on).
  SteadyTime End() const;

 private:
  RunningTime progress_;
};

// Hands the bytes to a non-blocking descriptor, waiting while it takes them; the wait acts on
// signals (WaitReady) and so may end or suspend the program. Written::kTimedOut when it took
// nothing for the stall limit; kFailed with the error number when it refused them (off line,
// out of paper, no reader any more, disk full, past the file size limit ...). `errors`: a print
// job's error output, emptied while the job is waited for.
WriteResult WriteWhole(int fd, const std::uint8_t* bytes, std::size_t length,
                       JobErrors* errors = nullptr);

// Takes the exclusive lock (flock) of an open file, waiting while another holds it; the wait
// acts on signals as WriteWhole's does. A lock held for the stall limit counts as a printer
// that takes nothing: false. A file that cannot be locked at all (a file system without locks)
// is written unlocked.
bool LockWhole(int fd);

// Waits while bytes written into a pipe or FIFO are still unread, as long as its reader keeps
// taking them; the wait may end or suspend the program, as WriteWhole's may, and empties
// `errors` as WriteWhole does.
enum class Unread {
  kNone,        // all read
  kReaderGone,  // nothing reads the pipe any more; the bytes left in it are lost
  kStalled,     // the reader took nothing for the stall limit
};
Unread WaitUntilRead(int fd, JobErrors* errors = nullptr);

}  // namespace platform
