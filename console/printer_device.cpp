// SPDX-License-Identifier: MIT
#include "console/printer_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/print_command.h"
#include "console/printer_charset.h"
#include "console/waits.h"

namespace console {

namespace {

int stallMs = kPrinterStallMs;

// How often a printer that is being waited for is looked at.
constexpr std::chrono::milliseconds kLookStep{10};

// Bytes written into a pipe and not yet read by the other side.
int UnreadBytes(int fd) {
  int count = 0;
  return ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

// The job printer of the run, when printing goes through a command.
PrintCommand* commandInUse = nullptr;

// Whether `name` is an executable in one of the PATH's folders, as posix_spawnp would find it.
bool OnPath(const char* name) {
  const char* folders = std::getenv("PATH");
  if (folders == nullptr) folders = "/bin:/usr/bin";
  for (;;) {
    const char* end = std::strchr(folders, ':');
    const int length = static_cast<int>(end != nullptr ? end - folders : std::strlen(folders));
    char candidate[4096];
    // An empty entry is the current folder.
    const int written = std::snprintf(candidate, sizeof candidate, "%.*s%s%s", length, folders,
                                      length > 0 ? "/" : "", name);
    if (written > 0 && static_cast<std::size_t>(written) < sizeof candidate &&
        access(candidate, X_OK) == 0) {
      return true;
    }
    if (end == nullptr) return false;
    folders = end + 1;
  }
}

}  // namespace

void SetPrinterStallMsForTesting(int milliseconds) {
  stallMs = milliseconds;
}

StallWatch::StallWatch() : progress_(RunningNow()) {}

void StallWatch::Progress() {
  progress_ = RunningNow();
}

Deadline StallWatch::End() const {
  const std::chrono::milliseconds limit(stallMs);
  return std::max(SteadyFrom(progress_ + limit), LatestContinue() + limit);
}

bool StallWatch::Stalled() const {
  return std::chrono::steady_clock::now() >= End();
}

Deadline StallWatch::NextLook() const {
  return std::min(End(), std::chrono::steady_clock::now() + kLookStep);
}

bool WriteWhole(int fd, const std::uint8_t* bytes, std::size_t length) {
  StallWatch stall;
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written > 0) {
      bytes += written;
      length -= static_cast<std::size_t>(written);
      stall.Progress();  // the printer is alive
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && errno == EAGAIN) {
      // A wait cut short by a stop or a continue goes on for the rest of the limit.
      const short ready = WaitReady(fd, POLLOUT, stall.End());
      if (ready & (POLLERR | POLLNVAL)) return false;
      if (ready == 0 && stall.Stalled()) return false;
    } else {
      // Off line, out of paper, no reader any more, disk full, past the file size limit ...
      return false;
    }
  }
  return true;
}

Unread WaitUntilRead(int fd) {
  StallWatch stall;
  for (int unread = UnreadBytes(fd); unread > 0;) {
    if (stall.Stalled()) return Unread::kStalled;
    if (WaitReady(fd, 0, stall.NextLook()) & (POLLERR | POLLHUP | POLLNVAL)) {
      return Unread::kReaderGone;
    }
    const int now = UnreadBytes(fd);
    if (now < unread) stall.Progress();
    unread = now;
  }
  return Unread::kNone;
}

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
  struct stat kind {};
  const bool known = fd_ >= 0 && fstat(fd_, &kind) == 0;
  device_ = known && S_ISCHR(kind.st_mode);
  pipeLike_ = known && S_ISFIFO(kind.st_mode);
}

void DevicePrinter::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool DevicePrinter::WriteLine(const std::uint8_t* bytes, std::size_t length) {
  if (!inPrintout_) {
    inPrintout_ = true;
    failed_ = false;
    if (fd_ < 0) Open();
  }
  if (failed_) return false;
  failed_ = fd_ < 0 || !WriteWhole(fd_, bytes, length);
  return !failed_;
}

bool DevicePrinter::EndPrintout() {
  inPrintout_ = false;
  bool whole = !failed_;
  failed_ = false;
  if (fd_ < 0 || (device_ && whole)) return whole;
  // Closed with its last reader gone, a pipe takes what is left in it along. A printout that
  // failed already waits for nothing more.
  if (whole && pipeLike_) whole = WaitUntilRead(fd_) == Unread::kNone;
  Close();
  return whole;
}

PrinterDevice* OpenPrinterDevice() {
  // Each kind of printer gets the printouts in its character set (printer_charset.h).
  const char* setting = std::getenv("KALVIMORENA_PRINTER");
  if (setting != nullptr && setting[0] == '|') {
    static PrintCommand command(setting + 1);
    commandInUse = &command;
    return InPrinterCharset(command, nullptr);
  }
  if (setting != nullptr && setting[0] != '\0') {
    static DevicePrinter named(setting, true);
    return InPrinterCharset(named, setting);
  }
  static DevicePrinter parallelPort("/dev/lp0", false);
  if (!parallelPort.TryOpen() && OnPath("lp")) {
    static PrintCommand spooler("lp");
    commandInUse = &spooler;
    return InPrinterCharset(spooler, nullptr);
  }
  return InPrinterCharset(parallelPort, "/dev/lp0");
}

void AbandonPrintJob() {
  if (commandInUse != nullptr) commandInUse->Abandon();
}

}  // namespace console
