// SPDX-License-Identifier: MIT
#include "platform/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/waits.h"

namespace platform {

namespace {

// The terminal opened again as `name`, non-blocking, when that is the terminal on standard
// input and output; -1 otherwise.
int OpenSameTerminal(const char* name) {
  if (name == nullptr) return -1;
  const int fd = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat own {
  }, input{}, output{};
  if (fstat(fd, &own) != 0 || fstat(kInputFd, &input) != 0 || fstat(kOutputFd, &output) != 0 ||
      own.st_rdev != input.st_rdev || own.st_rdev != output.st_rdev) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

termios RawFrom(const termios& saved, bool controlling) {
  termios raw = saved;
  // No CR to NL, no flow control (^S/^Q are keys), no stripping of the eighth bit, no
  // literal-next (^V).
  raw.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | INPCK | PARMRK);
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);
  // The frames are exact bytes: no output processing.
  raw.c_oflag &= ~OPOST;
  raw.c_cflag |= CS8;
  // Ctrl-C and Ctrl-Z stay signals, so they act at any moment, whatever the program is doing;
  // Ctrl-\ is an ordinary key rather than a core dump.
  // Where no signal can reach the program the terminal would swallow Ctrl-C for nobody: it
  // comes as its byte then (see TakeInterrupt).
  // NOFLSH: the terminal empties no queue at the signal; the program drops the keys typed ahead
  // itself when it gives the terminal back (Restore). Flushing, the line discipline lets go of
  // the settings between the signal and its echo of the key, and a program quick to put the
  // user's settings back (echo on) found "^C" echoed onto the screen it had just cleared.
  raw.c_lflag |= ISIG | NOFLSH;
  if (!controlling) raw.c_lflag &= ~ISIG;
  raw.c_cc[VINTR] = 3;
  raw.c_cc[VSUSP] = 26;
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

bool SetSettings(const termios& settings) {
  BackgroundOutputHeld held;
  while (tcsetattr(kInputFd, TCSANOW, &settings) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

int OpenOwnTerminal() {
  const int byName = OpenSameTerminal(ttyname(kInputFd));
  if (byName >= 0) return byName;
  return OpenSameTerminal("/proc/self/fd/0");
}

bool InForeground() {
  const pid_t foreground = tcgetpgrp(kInputFd);
  return foreground < 0 || foreground == getpgrp();
}

namespace {

// While the program runs: as long as it takes, acting on signals meanwhile.
class RunningWait final : public WaitPolicy {
 public:
  Waited Wait(int fd) override {
    // A hang-up shows in the next write.
    return WaitReady(fd, POLLOUT) & (POLLERR | POLLNVAL) ? Waited::kFailed : Waited::kRoom;
  }
};

}  // namespace

Waited LeavingWait::Wait(int fd) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(leaveBy_ - std::chrono::steady_clock::now());
  if (left.count() <= 0) return Waited::kTimedOut;
  pollfd room{fd, POLLOUT, 0};
  const short ready = poll(&room, 1, static_cast<int>(left.count())) > 0 ? room.revents : 0;
  return ready & (POLLERR | POLLNVAL) ? Waited::kFailed : Waited::kRoom;
}

Sent WriteToTerminal(int fd, const char* bytes, std::size_t count, bool leaving) {
  RunningWait running;
  LeavingWait onTheWayOut;
  WaitPolicy& policy = leaving ? static_cast<WaitPolicy&>(onTheWayOut) : running;
  switch (WriteAll(fd, bytes, count, policy).how) {
    case Written::kWhole:
      return Sent::kWhole;
    case Written::kTimedOut:
      return Sent::kTimedOut;
    case Written::kFailed:
      break;
  }
  return Sent::kGone;
}

void TerminalSize(int& columns, int& rows) {
  winsize size{};
  if (ioctl(kOutputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns = size.ws_col;
    rows = size.ws_row;
  }
}

}  // namespace platform
