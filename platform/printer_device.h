// SPDX-License-Identifier: MIT
// The printer behind PrinterOut, chosen at start from KALVIMORENA_PRINTER:
//   a path           a printer device or a file (a missing file is created, printouts appended);
//   "|program args"  a print command, run once for each printout (print_command.h);
//   not set          /dev/lp0 when it opens, else the spooler's `lp` when it is on the PATH,
//                    else /dev/lp0 all the same, which fails every printout while it is absent;
// each in the character set of its kind (printer_charset.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/host.h"
#include "platform/waits.h"

namespace console {

// Never blocks and never fails the start: a printer that cannot be reached makes printouts
// fail, as a disconnected one does.
PrinterDevice* OpenPrinterDevice();

// A printer that takes nothing for this long counts as failed, like one off line.
inline constexpr int kPrinterStallMs = 10'000;
// For tests only, so that a stalled printer fails quickly.
void SetPrinterStallMsForTesting(int milliseconds);

// The stall limit from now, in running time (RunningNow): time spent stopped does not count.
Deadline StallDeadline();
// The steady-clock time to look again at a printer that is being waited for: shortly, and never
// past `deadline` (running time).
Deadline NextLook(Deadline deadline);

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

// A printer device or a file, kept open for the whole run. One that could not be opened is
// tried again at the first line of each printout, so a printer switched on (or a reader
// started) later is found. A FIFO is opened for each printout and closed at its
// end, once its reader has taken every byte: bytes a reader left unread die with the printout
// instead of reaching the next reader, and a reader that quits early fails the printout.
class DevicePrinter final : public PrinterDevice {
 public:
  // `path` must stay valid as long as the printer. `create`: a missing file is made; that is
  // right for a path the user named, never for /dev/lp0.
  DevicePrinter(const char* path, bool create);
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  bool IsOpen() const { return fd_ >= 0; }

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  bool EndPrintout() override;

 private:
  void Open();

  const char* path_;
  int flags_;
  int fd_ = -1;
  bool pipeLike_ = false;
  bool inPrintout_ = false;
};

}  // namespace console
