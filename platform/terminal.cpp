// SPDX-License-Identifier: MIT
// The console's host on a Linux terminal: taking the terminal and giving it back, frames written
// from the screen model, key bytes read, and what each signal means to the program (its signal
// policy): every way the program can end or pause. The device itself is tty.h's, the modes'
// sequences terminal_modes.h's.
#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/locale.h"
#include "console/messages.h"
#include "console/quoted_text.h"
#include "console/screen_model.h"
#include "platform/screen_writer.h"
#include "platform/signals.h"
#include "platform/terminal_charset.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_restore.h"
#include "platform/terminfo.h"
#include "platform/tty.h"
#include "platform/waits.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

class Terminal final : public console::Host {
 public:
  void Start();

  void Present() override;
  std::size_t ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) override;
  void Sleep(unsigned milliseconds) override;
  void Bell() override;
  void Retake() override;
  [[noreturn]] void Exit(int status, std::string_view report) override;

  // Acts on every noted signal: what each means to the program is decided here. May end or
  // suspend the program.
  void ServiceSignals();

 private:
  void UseCharset(const char* charset);
  // `modes`: sequences_.enter, or sequences_.reassert over a terminal the program holds.
  void TakeTerminal(const std::string& modes);
  // An end asked for (SIGINT, SIGTERM, SIGHUP) is acted on before anything waits for the
  // foreground: a stopped job that the shell ends (`kill %1` sends SIGTERM, then SIGCONT) ends
  // where it was continued, in the background, as it would in the foreground.
  void TakeEnds();
  void WaitForForeground();
  // Where the terminal is not the controlling one, Ctrl-C among the bytes read ends the program
  // as its signal would, and Ctrl-Z, which can stop nothing, is dropped. The bytes left.
  std::size_t TakeInterrupt(std::uint8_t* bytes, std::size_t count);
  // Keys typed ahead were meant for the program, not for the shell: they are dropped.
  void Restore();
  void Suspend();
  void Resume();
  void Resized();
  [[noreturn]] void Gone();
  [[noreturn]] void EndBySignal(int signal);
  // What SIGINT, SIGTERM and SIGHUP do: the end each asks for.
  [[noreturn]] void EndAsked(int signal);
  // The raw bytes of the terminal.
  std::size_t ReadBytes(std::uint8_t* buffer, std::size_t capacity, int timeoutMs);
  // WriteToTerminal, noting a terminal that is gone. False when not all of it went out.
  bool Send(const char* bytes, std::size_t count);
  // The frame that enters the modes, as much of it as the terminal takes at once; what went out
  // is noted for the restore in the same moment, which no deadly signal's handler cuts into. The
  // bytes it took.
  std::size_t SendEntering();
  // The terminal is no longer there: nothing more is written on it, not even on the way out.
  void NoteGone();

  termios saved_{};
  termios raw_{};
  TerminalModes sequences_;
  TerminalCaps caps_;
  // Where the locale's character set is not UTF-8: the switches of the line-drawing set, and
  // typed bytes in that set turned into UTF-8 for the key decoder.
  LineDrawingStrings lineDrawing_;
  CharsetDecoder inputCharset_;
  ScreenWriter writer_;
  std::string frame_;
  int inputFd_ = kInputFd;
  int outputFd_ = kOutputFd;
  // The standard streams' file status flags when the program reads and writes through them
  // (made non-blocking while it holds the terminal, given back with it); -1 when it has a
  // descriptor of its own.
  int sharedInputFlags_ = -1;
  int sharedOutputFlags_ = -1;
  // The terminal is the program's controlling terminal: Ctrl-C, Ctrl-Z and resizes come as
  // signals. Otherwise no signal can come from it, and Ctrl-C comes as its byte.
  bool controlling_ = true;
  bool active_ = false;                        // raw mode and screen modes are in force
  const std::string* pendingModes_ = nullptr;  // the next frame starts with these
  bool gone_ = false;       // the terminal is no longer there: write nothing more
  bool writing_ = false;    // a frame is going out: only an end may cut in
  bool suspended_ = false;  // a stop is under way, until the program has taken the terminal again
};

Terminal terminal;

}  // namespace

void Terminal::Start() {
  if (!isatty(kInputFd) || !isatty(kOutputFd)) {
    console::Complain("needs a terminal on standard input and output");
    std::exit(1);
  }
  // Before anything reaches the terminal: a type that cannot place the cursor (an editor's
  // shell buffer, a printing terminal, a serial line set to dumb) would show the frames as a
  // heap of escape sequences.
  const TerminalType type = LookUpTerminalType(kOutputFd);
  const char* term = std::getenv("TERM");
  if (term != nullptr && (!type.cursorAddressing || std::strcmp(term, "dumb") == 0)) {
    console::Complain(
        "TERM is '%s', a terminal that cannot place the cursor; a full-screen terminal is "
        "needed",
        console::Quoted(term).text);
    std::exit(1);
  }
  SetSignalPolicy([] { terminal.ServiceSignals(); });
  InstallSignalHandlers();
  if (tcgetattr(kInputFd, &saved_) != 0) {
    console::Complain("cannot read the terminal's settings");
    std::exit(1);
  }
  if (const int own = OpenOwnTerminal(); own >= 0) {
    inputFd_ = own;
    outputFd_ = own;
  } else {
    sharedInputFlags_ = fcntl(kInputFd, F_GETFL);
    sharedOutputFlags_ = fcntl(kOutputFd, F_GETFL);
  }
  controlling_ = tcgetpgrp(kInputFd) >= 0;

  TakeRenditionCaps(type, caps_);
  if (const char* charset = console::LocaleCharset()) UseCharset(charset);
  sequences_ = ModesFor(type, lineDrawing_);
  caps_.cursorHidden = sequences_.cursorHidden;
  caps_.cursorShown = sequences_.cursorShown;

  raw_ = RawFrom(saved_, controlling_);
  frame_.reserve(96 * 1024);  // a truecolour frame with every cell changed
  WaitForForeground();
  if (!active_) TakeTerminal(sequences_.enter);  // a stop during the wait took it already
  DropPendingContinue();
  Resized();
}

// Glyphs in the locale's character set; the line-drawing set, where the type lists one, for
// the frame and shade glyphs it lacks. A set iconv cannot convert leaves UTF-8 in use.
void Terminal::UseCharset(const char* charset) {
  CharsetEncoder encoder;
  if (!encoder.Open(charset) || !inputCharset_.Open(charset)) return;
  lineDrawing_ = LookUpLineDrawing();
  caps_.glyphs = TerminalGlyphs(encoder, lineDrawing_.pairs);
  caps_.enterLineDrawing = lineDrawing_.enter;
  caps_.leaveLineDrawing = lineDrawing_.leave;
}

void Terminal::TakeTerminal(const std::string& modes) {
  // Armed first: a crash at any moment from here on finds the restore ready. Over a terminal
  // the program holds already the settings to give back stay those from before.
  // Nothing is undone of the modes until they have gone out (Present).
  if (!active_) {
    ArmTerminalRestore(outputFd_, saved_, sharedInputFlags_, sharedOutputFlags_, sequences_.leave);
  }
  if (sharedInputFlags_ >= 0) fcntl(kInputFd, F_SETFL, sharedInputFlags_ | O_NONBLOCK);
  if (sharedOutputFlags_ >= 0) fcntl(kOutputFd, F_SETFL, sharedOutputFlags_ | O_NONBLOCK);
  SetSettings(raw_);
  active_ = true;
  pendingModes_ = &modes;
}

// As a background job that reads the terminal is stopped, until the shell brings it to the
// foreground.
void Terminal::WaitForForeground() {
  for (TakeEnds(); !InForeground(); TakeEnds()) {
    // Stopped as the shell expects of a background job that wants its terminal; a group that
    // no shell could continue (an orphaned one) is not stopped, and looks again now and then.
    ::signal(SIGTTIN, SIG_DFL);
    kill(0, SIGTTIN);
    InstallSignalHandlers();
    if (!InForeground()) WaitReady(-1, 0, Clock::now() + std::chrono::milliseconds(100));
  }
}

void Terminal::TakeEnds() {
  while (const int signal = TakePendingSignal(SignalsToTake::kEndsOnly)) EndAsked(signal);
}

void Terminal::Restore() {
  if (!active_) return;
  active_ = false;
  // The terminal is given back even by a program in the background (ended or stopped there),
  // which would otherwise stop at the settings for want of the foreground.
  BackgroundOutputHeld held;
  RestoreTerminal();
}

void Terminal::Resized() {
  int columns = console::kColumns;
  int rows = console::kRows;
  TerminalSize(columns, rows);
  writer_.Configure(caps_, columns, rows);
}

void Terminal::Present() {
  // An end that cuts into a frame calls this again on its way out: that frame is abandoned.
  if (!active_ || gone_ || writing_) return;
  frame_.clear();
  const bool entering = pendingModes_ == &sequences_.enter;
  if (pendingModes_ != nullptr) {
    frame_ += *pendingModes_;
    writer_.CursorMadeVisible();
    pendingModes_ = nullptr;
  }
  writer_.Frame(console::ScreenCells, console::cursorColumn, console::cursorRow, frame_);
  if (frame_.empty()) return;
  writing_ = true;
  bool sent = false;
  {
    BackgroundOutputHeld held;
    const std::size_t first = entering ? SendEntering() : 0;
    sent = Send(frame_.data() + first, frame_.size() - first);
    if (entering && sent) UndoFrom(0);
  }
  writing_ = false;
  if (!sent) Gone();
}

std::size_t Terminal::SendEntering() {
  DeadlySignalsHeld held;
  const ssize_t written = write(outputFd_, frame_.data(), frame_.size());
  const std::size_t sent = written > 0 ? static_cast<std::size_t>(written) : 0;
  UndoFrom(UndoOffset(sequences_, sent));
  return sent;
}

bool Terminal::Send(const char* bytes, std::size_t count) {
  const Sent sent = WriteToTerminal(outputFd_, bytes, count, false);
  if (sent == Sent::kGone) NoteGone();
  return sent == Sent::kWhole;
}

std::size_t Terminal::ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  if (!inputCharset_.IsOpen()) return ReadBytes(buffer, capacity, timeoutMs);
  // Each byte gives at most three of UTF-8, and so do the bytes held from the last read; a
  // letter held back is one of the bytes read.
  std::uint8_t typed[256];
  const std::size_t taken = std::min(sizeof typed, CharsetDecoder::InputFor(capacity));
  for (;;) {
    const std::size_t count = ReadBytes(typed, taken, timeoutMs);
    if (count == 0) return 0;
    // What came is all that was typed for now: a letter the set holds back in case a combining
    // mark follows (CP1258) is a key already, echoed now rather than with the next key.
    std::size_t decoded = inputCharset_.Decode(typed, count, buffer, capacity);
    decoded += inputCharset_.Flush(buffer + decoded, capacity - decoded);
    // Nothing when all of it was the start of a character, or no character at all.
    if (decoded > 0) return decoded;
  }
}

std::size_t Terminal::ReadBytes(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  const Deadline deadline =
      timeoutMs < 0 ? Deadline::max() : Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const short ready = WaitReady(inputFd_, POLLIN, deadline);
    if (ready == 0) return 0;
    if (ready & POLLIN) {
      const ssize_t count = read(inputFd_, buffer, capacity);
      if (count > 0) {
        const std::size_t kept = TakeInterrupt(buffer, static_cast<std::size_t>(count));
        if (kept > 0) return kept;
        continue;
      }
      // A stop noted meanwhile (a read refused in the background) is acted upon at the wait.
      if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      // Refused for want of the foreground where no stop could be sent (SIGTTIN ignored by the
      // group, or no shell to continue it): not a hang-up.
      if (count < 0 && errno == EIO && !InForeground()) {
        WaitForForeground();
        continue;
      }
      Gone();  // end of input or a read error: the terminal is no longer there
    }
    if (ready & (POLLHUP | POLLERR | POLLNVAL)) Gone();
  }
}

void Terminal::Sleep(unsigned milliseconds) {
  // Only time the program runs counts: a pause stopped in its middle has the rest of it after
  // the continue, with its screen drawn again.
  const Deadline end = RunningNow() + std::chrono::milliseconds(milliseconds);
  while (!Passed(end)) {
    // No input is asked for, but a terminal that hangs up meanwhile still ends the program.
    if (WaitReady(inputFd_, 0, SteadyFrom(end)) & (POLLHUP | POLLERR | POLLNVAL)) Gone();
  }
}

void Terminal::Bell() {
  static const char bell = '\a';
  if (!active_ || gone_ || writing_) return;
  BackgroundOutputHeld held;
  Send(&bell, 1);
}

std::size_t Terminal::TakeInterrupt(std::uint8_t* bytes, std::size_t count) {
  if (controlling_) return count;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (bytes[i] == raw_.c_cc[VINTR]) Exit(255, {});
    if (bytes[i] != raw_.c_cc[VSUSP]) bytes[kept++] = bytes[i];
  }
  return kept;
}

void Terminal::Retake() {
  if (!active_ || gone_) return;
  // Whatever ran meanwhile may have changed the settings or drawn on the screen; the settings
  // to give back at the end are still the ones from before.
  TakeTerminal(sequences_.reassert);
  writer_.Invalidate();
  Present();
}

void Terminal::Exit(int status, std::string_view report) {
  Present();
  Restore();
  if (!report.empty()) {
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, report.data(), report.size());
  }
  std::exit(status);
}

void Terminal::NoteGone() {
  gone_ = true;
  UndoFrom(sequences_.leave.size());
}

void Terminal::Gone() {
  NoteGone();
  EndBySignal(SIGHUP);
}

void Terminal::EndBySignal(int signal) {
  UndoForSignalEnd();  // the default action below runs no destructors (signals.h)
  Restore();
  ::signal(signal, SIG_DFL);
  raise(signal);
  std::exit(128 + signal);  // not reached while the signal's default action ends the program
}

void Terminal::EndAsked(int signal) {
  if (signal == SIGINT) Exit(255, {});
  EndBySignal(signal);
}

void Terminal::Suspend() {
  Restore();
  // A stop taken while an earlier one is still under way (one noted in the wait for the
  // foreground, say) lies within the earlier one's time, which is counted whole where it ends:
  // only the outermost stop counts.
  const bool outermost = !suspended_;
  suspended_ = true;
  const Deadline stoppedAt = Clock::now();
  ::signal(SIGTSTP, SIG_DFL);
  // Stops here until continued. Without job control (an orphaned process group) the kernel
  // drops the stop, since nobody could continue the program, and it carries on at once.
  raise(SIGTSTP);
  InstallSignalHandlers();
  Resume();
  if (outermost) {
    CountTimeStopped(Clock::now() - stoppedAt);
    suspended_ = false;
  }
  // The continue that ended this stop has been acted upon.
  DropPendingContinue();
}

void Terminal::Resume() {
  TakeEnds();
  if (active_ && !InForeground()) {
    // Continued in the background after a stop that was not the program's own: the terminal
    // is given back until the program has the foreground again.
    Suspend();
    return;
  }
  if (active_) {
    // A continue after a stop that was not the program's own (SIGSTOP, or no stop at all):
    // whatever ran meanwhile may have changed the settings and drawn on the screen, but the
    // settings to give back at the end are still the ones from before.
    TakeTerminal(sequences_.reassert);
  } else {
    // After the program's own stop the user may have changed the settings in the shell; those
    // are the ones to give back. They are read once the program has the foreground again.
    WaitForForeground();
    if (active_) return;  // a stop and continue during the wait took the terminal already
    if (tcgetattr(kInputFd, &saved_) != 0) Gone();
    raw_ = RawFrom(saved_, controlling_);
    TakeTerminal(sequences_.enter);
  }
  Resized();
  // Waits that time a device start afresh from here (before the frame, which may itself wait).
  CountContinue();
  Present();
}

void Terminal::ServiceSignals() {
  // In the middle of a frame only an end acts; the rest waits for the frame to be complete.
  const SignalsToTake which = writing_ ? SignalsToTake::kEndsOnly : SignalsToTake::kAll;
  while (const int signal = TakePendingSignal(which)) {
    switch (signal) {
      case SIGINT:
      case SIGTERM:
      case SIGHUP:
        EndAsked(signal);
      case SIGTSTP:
        Suspend();
        break;
      case SIGCONT:
        Resume();
        break;
      case SIGWINCH:
        // However many came, one redraw for the size the terminal has now.
        Resized();
        Present();
        break;
    }
  }
}

console::Host* StartTerminal() {
  terminal.Start();
  return &terminal;
}

}  // namespace platform
