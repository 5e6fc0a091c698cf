// The console on a Linux terminal: raw mode, the modes the screen needs, frames written from
// the screen model, key bytes read, and every way the program can end or pause.
#include "console/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/printer_device.h"
#include "console/screen_writer.h"
#include "console/services.h"
#include "console/signals.h"
#include "console/terminfo.h"

namespace console {

namespace {

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;

// Taken from terminfo at start; plain ANSI when the terminal type is unknown.
struct Sequences {
  std::string enter;  // alternate screen, no autowrap, Alt as ESC, visible cursor
  std::string leave;  // the same undone, in reverse order
};

class Terminal final : public Host {
 public:
  void Start();

  void Present() override;
  std::size_t ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) override;
  void Sleep(unsigned milliseconds) override;
  void Bell() override;
  [[noreturn]] void Exit(int status, std::string_view report) override;

  // Acts on every noted signal.
  void ServiceSignals();

 private:
  void EnterRawMode();
  void Restore();
  void Suspend();
  void Resume();
  void Resized();
  [[noreturn]] void Gone();
  [[noreturn]] void EndBySignal(int signal);
  bool WriteAll(const char* bytes, std::size_t count);

  termios saved_{};
  termios raw_{};
  Sequences sequences_;
  TerminalCaps caps_;
  ScreenWriter writer_;
  std::string frame_;
  bool active_ = false;   // raw mode and screen modes are in force
  bool pendingEnter_ = false;  // the next frame starts with the mode-setting sequence
  bool gone_ = false;     // the terminal is no longer there: write nothing more
};

Terminal terminal;

}  // namespace

void Terminal::Start() {
  if (!isatty(kInputFd) || !isatty(kOutputFd)) {
    static const char message[] = "kalvimorena: needs a terminal on standard input and output\n";
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
    std::exit(1);
  }
  InstallSignalHandlers();
  if (tcgetattr(kInputFd, &saved_) != 0) {
    static const char message[] = "kalvimorena: cannot read the terminal's settings\n";
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
    std::exit(1);
  }

  const TerminalType type = LookUpTerminalType(kOutputFd);
  caps_.colours = type.colours;
  caps_.blink = type.blink;
  if (const char* colourTerm = std::getenv("COLORTERM")) {
    caps_.trueColour = std::strcmp(colourTerm, "truecolor") == 0 ||
                       std::strcmp(colourTerm, "24bit") == 0;
  }
  // xterm sends Alt as a set eighth bit unless asked for ESC; that mode is saved and restored.
  sequences_.enter = type.enterAlternateScreen + "\x1b[?1036s\x1b[?1036h" + type.autowrapOff +
                     type.cursorVisible;
  sequences_.leave = "\x1b[0m" + type.autowrapOn + "\x1b[?1036r" + type.cursorVisible +
                     type.leaveAlternateScreen;

  raw_ = saved_;
  // Keys arrive one by one, unechoed and untranslated: no CR to NL, no flow control (^S/^Q are
  // keys), no stripping of the eighth bit, no literal-next (^V).
  raw_.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | INPCK | PARMRK);
  raw_.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);
  // The frames are exact bytes: no output processing.
  raw_.c_oflag &= ~OPOST;
  raw_.c_cflag |= CS8;
  // Ctrl-C and Ctrl-Z stay signals, so they act at any moment, whatever the program is doing;
  // Ctrl-\ is an ordinary key rather than a core dump.
  raw_.c_lflag |= ISIG;
  raw_.c_cc[VINTR] = 3;
  raw_.c_cc[VSUSP] = 26;
  raw_.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;

  frame_.reserve(96 * 1024);  // a truecolour frame with every cell changed
  EnterRawMode();
  Resized();
}

void Terminal::EnterRawMode() {
  tcsetattr(kInputFd, TCSADRAIN, &raw_);
  ArmCrashRestore(kOutputFd, &saved_, sequences_.leave.data(), sequences_.leave.size());
  active_ = true;
  pendingEnter_ = true;
}

void Terminal::Restore() {
  if (!active_) return;
  active_ = false;
  ArmCrashRestore(kOutputFd, nullptr, nullptr, 0);
  if (!gone_) WriteAll(sequences_.leave.data(), sequences_.leave.size());
  tcsetattr(kInputFd, TCSADRAIN, &saved_);
}

void Terminal::Resized() {
  winsize size{};
  int columns = kColumns;
  int rows = kRows;
  if (ioctl(kOutputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns = size.ws_col;
    rows = size.ws_row;
  }
  writer_.Configure(caps_, columns, rows);
}

void Terminal::Present() {
  if (!active_ || gone_) return;
  frame_.clear();
  if (pendingEnter_) {
    frame_ += sequences_.enter;
    pendingEnter_ = false;
  }
  writer_.Frame(ScreenCells, cursorColumn, cursorRow, frame_);
  if (!frame_.empty() && !WriteAll(frame_.data(), frame_.size())) Gone();
}

bool Terminal::WriteAll(const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = write(kOutputFd, bytes, count);
    if (written > 0) {
      bytes += written;
      count -= static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && errno == EAGAIN) {
      pollfd ready{kOutputFd, POLLOUT, 0};
      poll(&ready, 1, 100);
    } else {
      gone_ = true;
      return false;
    }
  }
  return true;
}

std::size_t Terminal::ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  const Deadline deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    const short ready = timeoutMs < 0 ? WaitReady(kInputFd, POLLIN)
                                      : WaitReady(kInputFd, POLLIN, deadline);
    if (ready == 0) return 0;
    if (ready & POLLIN) {
      const ssize_t count = read(kInputFd, buffer, capacity);
      if (count > 0) return static_cast<std::size_t>(count);
      if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      Gone();  // end of input or a read error: the terminal is no longer there
    }
    if (ready & (POLLHUP | POLLERR | POLLNVAL)) Gone();
  }
}

void Terminal::Sleep(unsigned milliseconds) {
  const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < deadline) WaitReady(-1, 0, deadline);
}

void Terminal::Bell() {
  static const char bell = '\a';
  if (active_ && !gone_) WriteAll(&bell, 1);
}

void Terminal::Exit(int status, std::string_view report) {
  Present();
  Restore();
  if (!report.empty()) {
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, report.data(), report.size());
  }
  std::exit(status);
}

void Terminal::Gone() {
  gone_ = true;
  EndBySignal(SIGHUP);
}

void Terminal::EndBySignal(int signal) {
  AbandonPrintJob();  // the default action below runs no destructors
  Restore();
  ::signal(signal, SIG_DFL);
  raise(signal);
  std::exit(128 + signal);  // not reached while the signal's default action ends the program
}

void Terminal::Suspend() {
  Restore();
  ::signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  // Running again.
  InstallSignalHandlers();
  DropPendingContinue();
  Resume();
}

void Terminal::Resume() {
  // The shell may have changed the settings and drawn on the screen while the program stood.
  if (tcgetattr(kInputFd, &saved_) != 0) Gone();
  EnterRawMode();
  Resized();
  Present();
}

void Terminal::ServiceSignals() {
  while (const int signal = TakePendingSignal()) {
    switch (signal) {
      case SIGINT:
        Exit(255, {});
      case SIGTERM:
      case SIGHUP:
        EndBySignal(signal);
      case SIGTSTP:
        Suspend();
        break;
      case SIGCONT:
        Resume();
        break;
      case SIGWINCH:
        Resized();
        Present();
        break;
    }
  }
}

Host* StartTerminal() {
  terminal.Start();
  return &terminal;
}

short WaitReady(int fd, short events, Deadline deadline) {
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    int timeout = -1;
    if (deadline != Deadline::max()) {
      if (now >= deadline) return 0;
      // Round up, so a wait never ends a moment early and spins.
      timeout = static_cast<int>(
          std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
    }
    pollfd waits[2] = {{SignalWakeFd(), POLLIN, 0}, {fd, events, 0}};
    const int count = poll(waits, fd >= 0 ? 2 : 1, timeout);
    if (count < 0 && errno != EINTR) return POLLERR;
    if (waits[0].revents & POLLIN) terminal.ServiceSignals();
    if (fd >= 0 && waits[1].revents != 0) return waits[1].revents;
  }
}

short WaitReady(int fd, short events) { return WaitReady(fd, events, Deadline::max()); }

}  // namespace console
