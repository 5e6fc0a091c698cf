// SPDX-License-Identifier: MIT
// A printer at a path: a printer device, a file or a FIFO (printer_choice.h says which is used).
#pragma once

#include <limits.h>

#include <cstddef>
#include <cstdint>

#include "console/host.h"
#include "platform/printout_failures.h"
#include "platform/write_all.h"

namespace platform {

// A printer device, a file or a FIFO at a path, opened at the first line of a printout; one
// that cannot be opened fails the printout and is tried again at the next, so a printer
// switched on (or a reader started) later is found.
//   A character device (a printer port) stays open from one printout to the next while it
//   works. Once a write to it failed (unplugged, off line) it is closed, and the next printout
//   opens it afresh: a printer plugged in again is found.
//   Anything else is closed at the end of each printout. A file is appended to, and made when
//   missing: one removed or renamed meanwhile is made again at its path, and a run that prints
//   nothing makes none. A file's printout is written under an exclusive lock (flock) held from
//   its first line to its end, so that printouts of programs printing at once follow each
//   other whole; a lock that stays held for the stall limit fails the printout, as a printer
//   that takes nothing does.
//   A FIFO's lines are gathered into writes of at most PIPE_BUF bytes, each of whole lines
//   (one for a printout within PIPE_BUF), which the pipe never mixes with another writer's. It
//   is closed once its reader has taken every byte: bytes a reader left unread die with the
//   printout instead of reaching the next reader, and a reader that quits early fails the
//   printout.
// A printout that failed waits for nothing more: it is closed at once. Why it failed is noted
// for the report told at the program's end (printout_failures.h).
class DevicePrinter final : public console::PrinterDevice {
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
  // This printout failed; the reason is noted for the report (printout_failures.h).
  void Fail(PrintoutFault fault, int detail);
  // Fails the printout where the write did not go out whole.
  void Wrote(const WriteResult& written);
  // A FIFO's line added to the write being gathered; the gathered lines go out first where it
  // does not fit.
  WriteResult Gather(const std::uint8_t* bytes, std::size_t length);
  WriteResult Flush();

  const char* path_;
  int flags_;
  int fd_ = -1;
  int openError_ = 0;      // why the last open failed
  bool device_ = false;    // a character device, kept open while it works
  bool pipeLike_ = false;  // a FIFO
  bool file_ = false;      // a regular file, locked for each printout
  bool inPrintout_ = false;
  bool failed_ = false;               // this printout failed; cleared when the next one begins
  std::uint8_t gathering_[PIPE_BUF];  // a FIFO's next write
  std::size_t gathered_ = 0;
};

}  // namespace platform
