// SPDX-License-Identifier: MIT
#include "console/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <initializer_list>

namespace console {

namespace {

int wakePipe[2] = {-1, -1};

volatile sig_atomic_t pendingInterrupt = 0;
volatile sig_atomic_t pendingTerminate = 0;
volatile sig_atomic_t pendingHangUp = 0;
volatile sig_atomic_t pendingStop = 0;
volatile sig_atomic_t pendingContinue = 0;
volatile sig_atomic_t pendingResize = 0;

// Read by the crash handler; set before it can run.
int crashFd = -1;
termios crashSettings;
volatile sig_atomic_t crashArmed = 0;
const char* crashBytes = nullptr;
std::size_t crashCount = 0;

void Note(int signal) {
  const int savedErrno = errno;
  switch (signal) {
    case SIGINT:
      pendingInterrupt = 1;
      break;
    case SIGTERM:
      pendingTerminate = 1;
      break;
    case SIGHUP:
      pendingHangUp = 1;
      break;
    case SIGTSTP:
      pendingStop = 1;
      break;
    case SIGCONT:
      pendingContinue = 1;
      break;
    case SIGWINCH:
      pendingResize = 1;
      break;
  }
  const char byte = 0;
  [[maybe_unused]] ssize_t ignored = write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

// Only async-signal-safe calls. SIGTTOU is blocked while it runs (see InstallSignalHandlers), so
// a program crashing in the background still restores the settings instead of stopping; the
// descriptor is the terminal's non-blocking one, so a terminal that takes no output cannot hold
// the crash up either.
void Crash(int signal) {
  if (crashArmed) {
    crashArmed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    [[maybe_unused]] ssize_t ignored = write(crashFd, crashBytes, crashCount);
    tcsetattr(crashFd, TCSANOW, &crashSettings);
  }
  // The handler was installed to reset itself, so this raise takes the default action.
  raise(signal);
}

bool Take(volatile sig_atomic_t& flag) {
  if (!flag) return false;
  flag = 0;
  return true;
}

}  // namespace

void InstallSignalHandlers() {
  if (wakePipe[0] < 0) {
    if (pipe(wakePipe) == 0) {
      for (int fd : wakePipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
      }
    }
  }
  struct sigaction noted {};
  noted.sa_handler = Note;
  sigemptyset(&noted.sa_mask);
  noted.sa_flags = SA_RESTART;
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH}) {
    sigaction(signal, &noted, nullptr);
  }
  // A printer whose reader went away must fail the write, not end the program.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);

  struct sigaction crash {};
  crash.sa_handler = Crash;
  sigemptyset(&crash.sa_mask);
  sigaddset(&crash.sa_mask, SIGTTOU);
  crash.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT}) {
    sigaction(signal, &crash, nullptr);
  }
}

int SignalWakeFd() {
  return wakePipe[0];
}

bool SignalPending() {
  return pendingInterrupt || pendingTerminate || pendingHangUp || pendingStop || pendingContinue ||
         pendingResize;
}

int TakePendingSignal(SignalsToTake which) {
  // Emptied before the flags are read: a signal noted after this wakes the next wait.
  char drain[64];
  while (read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  if (Take(pendingInterrupt)) return SIGINT;
  if (Take(pendingTerminate)) return SIGTERM;
  if (Take(pendingHangUp)) return SIGHUP;
  if (which == SignalsToTake::kEndsOnly) return 0;
  if (Take(pendingStop)) return SIGTSTP;
  if (Take(pendingContinue)) return SIGCONT;
  if (Take(pendingResize)) return SIGWINCH;
  return 0;
}

void DropPendingContinue() {
  pendingContinue = 0;
}

void ArmCrashRestore(int fd, const termios* saved, const char* bytes, std::size_t count) {
  crashArmed = 0;
  if (saved == nullptr) return;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  crashFd = fd;
  crashSettings = *saved;
  crashBytes = bytes;
  crashCount = count;
  // The handler may run between any two of these stores: it must see them all before the flag.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  crashArmed = 1;
}

}  // namespace console
