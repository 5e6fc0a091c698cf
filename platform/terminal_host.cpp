// SPDX-License-Identifier: MIT
#include "platform/terminal_host.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "console/locale.h"
#include "console/messages.h"
#include "platform/job_control.h"
#include "platform/printout_failures.h"
#include "platform/renditions.h"
#include "platform/signals.h"
#include "platform/terminal_charset.h"
#include "platform/terminal_restore.h"
#include "platform/waits.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

void TerminalHost::Open(const TerminalType& type) {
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
}

// Glyphs in the locale's character set, each one column wide by the locale's wcwidth; the
// line-drawing set, where the type lists one, for the frame and shade glyphs it lacks or
// counts two columns wide. A set iconv cannot convert leaves UTF-8 in use.
void TerminalHost::UseCharset(const char* charset) {
  CharsetEncoder encoder;
  if (!encoder.Open(charset) || !inputCharset_.Open(charset)) return;
  lineDrawing_ = LookUpLineDrawing();
  caps_.glyphs = TerminalGlyphs(encoder, lineDrawing_.pairs, &LocaleColumns);
  caps_.enterLineDrawing = lineDrawing_.enter;
  caps_.leaveLineDrawing = lineDrawing_.leave;
}

void TerminalHost::Take(bool again) {
  // Armed first: a crash at any moment from here on finds the restore ready. Nothing is undone
  // of the modes until they have gone out (Present).
  if (!active_) {
    ArmTerminalRestore(outputFd_, saved_, sharedInputFlags_, sharedOutputFlags_, sequences_.leave);
  }
  if (sharedInputFlags_ >= 0) fcntl(kInputFd, F_SETFL, sharedInputFlags_ | O_NONBLOCK);
  if (sharedOutputFlags_ >= 0) fcntl(kOutputFd, F_SETFL, sharedOutputFlags_ | O_NONBLOCK);
  SetSettings(raw_);
  active_ = true;
  pendingModes_ = again ? &sequences_.reassert : &sequences_.enter;
}

bool TerminalHost::ReadSettings() {
  if (tcgetattr(kInputFd, &saved_) != 0) return false;
  raw_ = RawFrom(saved_, controlling_);
  return true;
}

void TerminalHost::Restore() {
  if (!active_) return;
  active_ = false;
  // The terminal is given back even by a program in the background (ended or stopped there),
  // which would otherwise stop at the settings for want of the foreground.
  BackgroundOutputHeld held;
  RestoreTerminal();
}

void TerminalHost::TellFailures() {
  BackgroundOutputHeld held;
  LeavingWait wait;
  TellFailedPrintouts(gone_ ? -1 : outputFd_, wait);
}

void TerminalHost::Resized() {
  int columns = console::kColumns;
  int rows = console::kRows;
  TerminalSize(columns, rows);
  writer_.Configure(caps_, columns, rows);
}

void TerminalHost::NoteGone() {
  gone_ = true;
  UndoFrom(sequences_.leave.size());
}

void TerminalHost::Present(const console::ScreenView& screen) {
  std::memcpy(cells_, screen.cells, sizeof cells_);
  cursorColumn_ = screen.cursorColumn;
  cursorRow_ = screen.cursorRow;
  Redraw();
}

void TerminalHost::Redraw() {
  // An end that cuts into a frame draws again on its way out: that frame is abandoned.
  if (!active_ || gone_ || writing_) return;
  frame_.clear();
  const bool entering = pendingModes_ == &sequences_.enter;
  if (pendingModes_ != nullptr) {
    frame_ += *pendingModes_;
    writer_.CursorMadeVisible();
    pendingModes_ = nullptr;
  }
  writer_.Frame(cells_, cursorColumn_, cursorRow_, frame_);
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
  if (!sent) EndAsTerminalGone(*this);
}

std::size_t TerminalHost::SendEntering() {
  DeadlySignalsHeld held;
  const ssize_t written = write(outputFd_, frame_.data(), frame_.size());
  const std::size_t sent = written > 0 ? static_cast<std::size_t>(written) : 0;
  UndoFrom(UndoOffset(sequences_, sent));
  return sent;
}

bool TerminalHost::Send(const char* bytes, std::size_t count) {
  const Sent sent = WriteToTerminal(outputFd_, bytes, count, false);
  if (sent == Sent::kGone) NoteGone();
  return sent == Sent::kWhole;
}

std::size_t TerminalHost::ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  if (!inputCharset_.IsOpen()) return ReadBytes(buffer, capacity, timeoutMs);
  // Each byte gives at most three of UTF-8, and so do the bytes held from the last read; a
  // letter held back is one of the bytes read.
  std::uint8_t typed[256];
  const std::size_t taken = std::min(sizeof typed, CharsetDecoder::InputFor(capacity));
  for (;;) {
    const std::size_t count = ReadBytes(typed, taken, timeoutMs);
    if (count == 0) return 0;
    // What came is all that was typed for now: a letter the set holds back in case a combining
    // mark follows (CP1258) is handed on now; the key decoder alone waits for a mark, for the
    // escape timeout, and joins one that comes in the next read.
    std::size_t decoded = inputCharset_.Decode(typed, count, buffer, capacity);
    decoded += inputCharset_.Flush(buffer + decoded, capacity - decoded);
    // Nothing when all of it was the start of a character, or no character at all.
    if (decoded > 0) return decoded;
  }
}

std::size_t TerminalHost::ReadBytes(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  const SteadyTime deadline =
      timeoutMs < 0 ? SteadyTime::max() : Clock::now() + std::chrono::milliseconds(timeoutMs);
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
        WaitForForeground(*this);
        continue;
      }
      // End of input or a read error: the terminal is no longer there.
      EndAsTerminalGone(*this);
    }
    if (ready & (POLLHUP | POLLERR | POLLNVAL)) EndAsTerminalGone(*this);
  }
}

void TerminalHost::Sleep(unsigned milliseconds) {
  // Only time the program runs counts: a pause stopped in its middle has the rest of it after
  // the continue, with its screen drawn again.
  const RunningTime end = RunningNow() + std::chrono::milliseconds(milliseconds);
  while (!Passed(end)) {
    // No input is asked for, but a terminal that hangs up meanwhile still ends the program.
    if (WaitReady(inputFd_, 0, SteadyFrom(end)) & (POLLHUP | POLLERR | POLLNVAL)) {
      EndAsTerminalGone(*this);
    }
  }
}

void TerminalHost::Bell() {
  static const char bell = '\a';
  if (!active_ || gone_ || writing_) return;
  BackgroundOutputHeld held;
  Send(&bell, 1);
}

std::size_t TerminalHost::TakeInterrupt(std::uint8_t* bytes, std::size_t count) {
  if (controlling_) return count;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (bytes[i] == raw_.c_cc[VINTR]) Exit(255, {});
    if (bytes[i] != raw_.c_cc[VSUSP]) bytes[kept++] = bytes[i];
  }
  return kept;
}

void TerminalHost::Retake() {
  if (!active_ || gone_) return;
  // Whatever ran meanwhile may have changed the settings or drawn on the screen; the settings
  // to give back at the end are still the ones from before.
  Take(true);
  writer_.Invalidate();
  Redraw();
}

void TerminalHost::Exit(const console::ScreenView& screen, int status,
                        std::string_view report) {
  Present(screen);
  Exit(status, report);
}

void TerminalHost::Exit(int status, std::string_view report) {
  Redraw();
  Restore();
  TellFailures();
  if (!report.empty()) {
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, report.data(), report.size());
  }
  std::exit(status);
}

}  // namespace platform
