// SPDX-License-Identifier: MIT
#include "platform/printer_device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/printer_waits.h"

namespace platform {

DevicePrinter::DevicePrinter(const char* path, bool create)
    // Non-blocking, so that opening a FIFO with no reader (or a device that waits) never holds
    // up the program; the same flag lets a stalled write be timed. Close-on-exec, so that no
    // print command holds the printer.
    : path_(path), flags_(O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) {
  if (create) flags_ |= O_CREAT | O_APPEND;  // a file there takes printouts one after another
}

DevicePrinter::~DevicePrinter() {
  Close();
}

bool DevicePrinter::TryOpen() {
  if (fd_ < 0) Open();
  const bool there = fd_ >= 0;
  if (!device_) Close();  // opened for each printout
  return there;
}

void DevicePrinter::Open() {
  fd_ = open(path_, flags_, 0666);
  openError_ = fd_ < 0 ? errno : 0;
  struct stat kind {};
  const bool known = fd_ >= 0 && fstat(fd_, &kind) == 0;
  device_ = known && S_ISCHR(kind.st_mode);
  pipeLike_ = known && S_ISFIFO(kind.st_mode);
  file_ = known && S_ISREG(kind.st_mode);
  gathered_ = 0;
}

void DevicePrinter::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void DevicePrinter::Fail(PrintoutFault fault, int detail) {
  failed_ = true;
  NoteFailedPrintout(path_, false, fault, detail);
}

void DevicePrinter::Wrote(const WriteResult& written) {
  if (written.how == Written::kTimedOut) Fail(PrintoutFault::kStalled, 0);
  if (written.how != Written::kFailed) return;
  if (pipeLike_ && written.error == EPIPE) {
    Fail(PrintoutFault::kReaderGone, 0);
  } else {
    Fail(PrintoutFault::kRefused, written.error);
  }
}

bool DevicePrinter::WriteLine(const std::uint8_t* bytes, std::size_t length) {
  if (!inPrintout_) {
    inPrintout_ = true;
    failed_ = false;
    if (fd_ < 0) Open();
    struct stat kind {};
    if (fd_ < 0 && openError_ == ENXIO && stat(path_, &kind) == 0 && S_ISFIFO(kind.st_mode)) {
      Fail(PrintoutFault::kNoReader, 0);
    } else if (fd_ < 0) {
      Fail(PrintoutFault::kNotOpened, openError_);
    } else if (file_ && !LockWhole(fd_)) {
      // The lock, once taken, is held until the file is closed at the printout's end.
      Fail(PrintoutFault::kLocked, 0);
    }
  }
  if (failed_) return false;
  Wrote(pipeLike_ ? Gather(bytes, length) : WriteWhole(fd_, bytes, length));
  return !failed_;
}

WriteResult DevicePrinter::Gather(const std::uint8_t* bytes, std::size_t length) {
  if (gathered_ + length > sizeof gathering_) {
    const WriteResult flushed = Flush();
    if (flushed.how != Written::kWhole) return flushed;
  }
  // A line longer than one write can hold whole goes out on its own.
  if (length > sizeof gathering_) return WriteWhole(fd_, bytes, length);
  std::memcpy(gathering_ + gathered_, bytes, length);
  gathered_ += length;
  return {Written::kWhole, 0};
}

WriteResult DevicePrinter::Flush() {
  const std::size_t count = gathered_;
  gathered_ = 0;
  return WriteWhole(fd_, gathering_, count);
}

bool DevicePrinter::EndPrintout() {
  inPrintout_ = false;
  if (fd_ < 0 || (device_ && !failed_)) return !std::exchange(failed_, false);
  // Closed with its last reader gone, a pipe takes what is left in it along. A printout that
  // failed already waits for nothing more.
  if (!failed_ && pipeLike_) Wrote(Flush());
  if (!failed_ && pipeLike_) {
    switch (WaitUntilRead(fd_)) {
      case Unread::kNone:
        break;
      case Unread::kReaderGone:
        Fail(PrintoutFault::kReaderGone, 0);
        break;
      case Unread::kStalled:
        Fail(PrintoutFault::kStalled, 0);
        break;
    }
  }
  Close();
  return !std::exchange(failed_, false);
}

}  // namespace platform
