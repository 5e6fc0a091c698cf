// SPDX-License-Identifier: MIT
#include "platform/printer_waits.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

int stallMs = kPrinterStallMs;

// How often a printer that is being waited for is looked at.
constexpr std::chrono::milliseconds kLookStep{10};

// Bytes written into a pipe and not yet read by the other side.
int UnreadBytes(int fd) {
  int count = 0;
  return ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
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

}  // namespace platform
