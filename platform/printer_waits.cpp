// SPDX-License-Identifier: MIT
#include "platform/printer_waits.h"

#include <poll.h>
#include <sys/file.h>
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

int PrinterStallMs() {
  return stallMs;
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

// A printer is waited for as long as it keeps taking something; a print job's error output is
// emptied meanwhile.
class StallWait final : public WaitPolicy {
 public:
  explicit StallWait(JobErrors* errors) : errors_(errors) {}
  void Took() override {
    stall_.Progress();  // the printer is alive
    errorSeen_ = false;
  }
  Waited Wait(int fd) override {
    // A wait cut short by a stop or a continue goes on for the rest of the limit.
    short errorOutput = 0;
    const short ready =
        WaitReady(fd, POLLOUT, stall_.End(), errors_ != nullptr ? errors_->Fd() : -1, errorOutput);
    if (errorOutput != 0) errors_->Drain();
    // The next write tells what the error is (no reader any more, the device gone); the
    // descriptor is given up when it refuses nothing and stays in error.
    if (ready & (POLLERR | POLLNVAL)) {
      if (errorSeen_) return Waited::kFailed;
      errorSeen_ = true;
      return Waited::kRoom;
    }
    if (ready == 0 && stall_.Stalled()) return Waited::kTimedOut;
    return Waited::kRoom;
  }

 private:
  StallWatch stall_;
  JobErrors* errors_;
  bool errorSeen_ = false;
};

}  // namespace

WriteResult WriteWhole(int fd, const std::uint8_t* bytes, std::size_t length, JobErrors* errors) {
  StallWait wait(errors);
  return WriteAll(fd, bytes, length, wait);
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

Unread WaitUntilRead(int fd, JobErrors* errors) {
  StallWatch stall;
  for (int unread = UnreadBytes(fd); unread > 0;) {
    if (stall.Stalled()) return Unread::kStalled;
    short errorOutput = 0;
    const short ready =
        WaitReady(fd, 0, stall.NextLook(), errors != nullptr ? errors->Fd() : -1, errorOutput);
    if (errorOutput != 0) errors->Drain();
    if (ready & (POLLERR | POLLHUP | POLLNVAL)) return Unread::kReaderGone;
    const int now = UnreadBytes(fd);
    if (now < unread) stall.Progress();
    unread = now;
  }
  return Unread::kNone;
}

}  // namespace platform
