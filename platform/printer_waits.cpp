// SPDX-License-Identifier: MIT
#include "platform/printer_waits.h"

#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/write_all.h"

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

SteadyTime StallWatch::End() const {
  const std::chrono::milliseconds limit(stallMs);
  return std::max(SteadyFrom(progress_ + limit), LatestContinue() + limit);
}

bool StallWatch::Stalled() const {
  return std::chrono::steady_clock::now() >= End();
}

SteadyTime StallWatch::NextLook() const {
  return std::min(End(), std::chrono::steady_clock::now() + kLookStep);
}

namespace {

// A printer is waited for as long as it keeps taking something.
class StallWait final : public WaitPolicy {
 public:
  void Took() override { stall_.Progress(); }  // the printer is alive
  Waited Wait(int fd) override {
    // A wait cut short by a stop or a continue goes on for the rest of the limit.
    const short ready = WaitReady(fd, POLLOUT, stall_.End());
    if (ready & (POLLERR | POLLNVAL)) return Waited::kFailed;
    if (ready == 0 && stall_.Stalled()) return Waited::kTimedOut;
    return Waited::kRoom;
  }

 private:
  StallWatch stall_;
};

}  // namespace

bool WriteWhole(int fd, const std::uint8_t* bytes, std::size_t length) {
  // Off line, out of paper, no reader any more, disk full, past the file size limit ... or
  // nothing taken for the stall limit.
  StallWait wait;
  return WriteAll(fd, bytes, length, wait).how == Written::kWhole;
}

bool LockWhole(int fd) {
  const StallWatch stall;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (stall.Stalled()) return false;
    WaitReady(-1, 0, stall.NextLook());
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
