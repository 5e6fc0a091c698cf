// SPDX-License-Identifier: MIT
#include "platform/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/printout_failures.h"
#include "platform/terminal_restore.h"
#include "platform/write_all.h"

namespace platform {

namespace {

int wakePipe[2] = {-1, -1};

volatile sig_atomic_t pendingInterrupt = 0;
volatile sig_atomic_t pendingTerminate = 0;
volatile sig_atomic_t pendingHangUp = 0;
volatile sig_atomic_t pendingStop = 0;
volatile sig_atomic_t pendingContinue = 0;
volatile sig_atomic_t pendingResize = 0;

volatile sig_atomic_t crashJobGroup = 0;

// The signals the program acts on where it waits. A background read or write of the terminal
// (SIGTTIN, SIGTTOU) stops the program as Ctrl-Z does.
constexpr int kNotedSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGTSTP,
                                 SIGTTIN, SIGTTOU, SIGCONT, SIGWINCH};

// Every other signal whose default action ends the process (the real-time ones besides, see
// InstallSignalHandlers). SIGKILL cannot be caught, and SIGXFSZ is ignored instead.
constexpr int kDeadlySignals[] = {SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                                  SIGUSR1,   SIGSEGV, SIGUSR2, SIGALRM, SIGSTKFLT, SIGXCPU,
                                  SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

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
    case SIGTTIN:
    case SIGTTOU:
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
// a program dying in the background still restores the settings instead of stopping.
void Die(int signal) {
  // No print job outlives the program; its group is reaped by init once the program is gone.
  if (const pid_t job = crashJobGroup; job > 0) kill(-job, SIGKILL);
  RestoreTerminal();
  // Why printouts failed: lines made when each failed, written without a wait.
  NoWait noWait;
  TellFailedPrintouts(RestoredTerminal(), noWait);
  // The handler was installed to reset itself, so this raise takes the default action.
  raise(signal);
}

bool Take(volatile sig_atomic_t& flag) {
  if (!flag) return false;
  flag = 0;
  return true;
}

void Handle(int signal, void (*handler)(int), int flags, const sigset_t& mask) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = mask;
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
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
  sigset_t none;
  sigemptyset(&none);
  for (int signal : kNotedSignals) {
    // A read or write refused to a background program must come back to the program's own
    // wait, which then stops it; restarted, it would only be refused again.
    const bool background = signal == SIGTTIN || signal == SIGTTOU;
    Handle(signal, Note, background ? 0 : SA_RESTART, none);
  }
  Handle(SIGPIPE, SIG_IGN, 0, none);
  Handle(SIGXFSZ, SIG_IGN, 0, none);
  Handle(SIGCHLD, SIG_DFL, 0, none);

  sigset_t backgroundOutput;
  sigemptyset(&backgroundOutput);
  sigaddset(&backgroundOutput, SIGTTOU);
  for (int signal : kDeadlySignals)
    Handle(signal, Die, SA_RESETHAND | SA_NODEFER, backgroundOutput);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    Handle(signal, Die, SA_RESETHAND | SA_NODEFER, backgroundOutput);
  }
  // A parent that blocked signals (one forking from a thread with a full mask, say) must not
  // keep Ctrl-C, a resize or a stop from the program. Only at the start: later calls may come
  // while the program holds a signal back for a moment of its own.
  static bool maskCleared = false;
  if (!maskCleared) sigprocmask(SIG_SETMASK, &none, nullptr);
  maskCleared = true;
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

DeadlySignalsHeld::DeadlySignalsHeld() {
  sigset_t deadly;
  sigemptyset(&deadly);
  for (int signal : kDeadlySignals) sigaddset(&deadly, signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&deadly, signal);
  sigprocmask(SIG_BLOCK, &deadly, &previous_);
}

DeadlySignalsHeld::~DeadlySignalsHeld() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

void SetCrashJobGroup(pid_t group) {
  crashJobGroup = group;
}

void UndoForSignalEnd() {
  const pid_t job = crashJobGroup;
  if (job <= 0) return;
  crashJobGroup = 0;
  EndJobGroup(job);
}

void EndJobGroup(pid_t group) {
  // Until it is reaped the job's process group exists, even when its leader has ended.
  kill(-group, SIGKILL);
  int status = 0;
  while (waitpid(group, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace platform
