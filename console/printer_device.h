// SPDX-License-Identifier: MIT
// The printer behind PrinterOut, chosen at start from KALVIMORENA_PRINTER:
//   a path           a printer device, a file (printouts appended, made when missing) or a FIFO;
//   "|program args"  a print command, run once for each printout (print_command.h);
//   not set          /dev/lp0 when it opens, else the spooler's `lp` when it is on the PATH,
//                    else /dev/lp0 all the same, which fails every printout while it is absent;
// each in the character set of its kind (printer_charset.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/host.h"
#include "console/waits.h"

namespace console {

// Never blocks and never fails the start: a printer that cannot be reached makes printouts
// fail, as a disconnected one does.
PrinterDevice* OpenPrinterDevice();

// Kills a print job under way and waits for it to go. For the ends of the program that run no
// destructors (a signal's default action, see AtSignalEnd); std::exit ends the job through the
// destructor.
void AbandonPrintJob();

// A printer that takes nothing for this long counts as failed, like one off line.
inline constexpr int kPrinterStallMs = 10'000;
// For tests only, so that a stalled printer fails quickly.
void SetPrinterStallMsForTesting(int milliseconds);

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
  Deadline NextLook() const;
  // The steady-clock time the limit runs out, as far as known now (a stop or a continue moves
  // it on).
  Deadline End() const;

 private:
  Deadline progress_;  // running time
};

// Hands the bytes to a non-blocking descriptor, waiting while it takes them; the wait acts on
// signals (WaitReady) and so may end or suspend the program. False when it refuses them, or
// takes nothing for the stall limit.
bool WriteWhole(int fd, const std::uint8_t* bytes, std::size_t length);

// Waits while bytes written into a pipe or FIFO are still unread, as long as its reader keeps
// taking them; the wait may end or suspend the program, as WriteWhole's may.
enum class Unread {
  kNone,        // all read
  kReaderGone,  // nothing reads the pipe any more; the bytes left in it are lost
  kStalled,     // the reader took nothing for the stall limit
};
Unread WaitUntilRead(int fd);

// A printer device, a file or a FIFO at a path, opened at the first line of a printout; one
// that cannot be opened fails the printout and is tried again at the next, so a printer
// switched on (or a reader started) later is found.
//   A character device (a printer port) stays open from one printout to the next while it
//   works. Once a write to it failed (unplugged, off line) it is closed, and the next printout
//   opens it afresh: a printer plugged in again is found.
//   Anything else is closed at the end of each printout. A file is appended to, and made when
//   missing: one removed or renamed meanwhile is made again at its path, and a run that prints
//   nothing makes none. A FIFO is closed once its reader has taken every byte: bytes a reader
//   left unread die with the printout instead of reaching the next reader, and a reader that
//   quits early fails the printout.
// A printout that failed waits for nothing more: it is closed at once.
class DevicePrinter final : public PrinterDevice {
 public:
  // `path` must stay valid as long as the printer. `create`: a missing file is made; that is
  // right for a path the user named, never for /dev/lp0. Nothing is opened yet.
  DevicePrinter(const char* path, bool create);
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  // Whether the printer is there, looked at ahead of the first printout: a device found stays
  // open for it.
  bool TryOpen();
  bool IsOpen() const { return fd_ >= 0; }

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  bool EndPrintout() override;

 private:
  void Open();
  void Close();

  const char* path_;
  int flags_;
  int fd_ = -1;
  bool device_ = false;    // a character device, kept open while it works
  bool pipeLike_ = false;  // a FIFO
  bool inPrintout_ = false;
  bool failed_ = false;  // this printout failed; cleared when the next one begins
};

}  // namespace console
