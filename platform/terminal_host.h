// SPDX-License-Identifier: MIT
// The console's host on a Linux terminal, its input and output: taking the terminal and giving
// it back, frames written from the screens it is handed, key bytes read. What a signal means to
// the program, and every way it ends or pauses, is job_control.h's; the device itself is
// tty.h's, the modes' sequences terminal_modes.h's.
#pragma once

#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/host.h"
#include "console/screen_model.h"
#include "platform/charset.h"
#include "platform/screen_writer.h"
#include "platform/terminal_modes.h"
#include "platform/terminfo.h"
#include "platform/tty.h"

namespace platform {

class TerminalHost final : public console::Host {
 public:
  // Everything the program needs before it takes the terminal of `type`: its settings, a
  // descriptor of its own, the renditions, glyphs and modes, the frame's buffer. Where the
  // settings cannot be read, writes one line on standard error and exits with status 1.
  void Open(const TerminalType& type);
  // Raw settings, and the modes sent with the next frame: entered afresh, or `again` over a
  // terminal the program holds already (the settings to give back stay those from before).
  void Take(bool again);
  // The settings the user has now, to give back at the end (after a stop, in which the user
  // may have changed them in the shell). False when they cannot be read.
  bool ReadSettings();
  // Gives the terminal back: the modes that went out undone, the settings of before. Keys typed
  // ahead were meant for the program, not for the shell: they are dropped.
  void Restore();
  // Once the terminal is given back for good: why printouts failed, below the restored screen.
  void TellFailures();
  // The terminal's size read again; the next frame redraws whole.
  void Resized();
  // Draws the screen last presented, where anything differs from what the terminal shows.
  void Redraw();
  // The terminal is no longer there: nothing more is written on it, not even on the way out.
  void NoteGone();
  // Raw mode and the screen modes are in force.
  bool Held() const { return active_; }
  // A frame is going out: only an end may cut in.
  bool Writing() const { return writing_; }

  void Present(const console::ScreenView& screen) override;
  std::size_t ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) override;
  void Sleep(unsigned milliseconds) override;
  void Bell() override;
  void Retake() override;
  [[noreturn]] void Exit(const console::ScreenView& screen, int status,
                         std::string_view report) override;
  // The same over the screen last presented.
  [[noreturn]] void Exit(int status, std::string_view report);

 private:
  void UseCharset(const char* charset);
  // Where the terminal is not the controlling one, Ctrl-C among the bytes read ends the program
  // as its signal would, and Ctrl-Z, which can stop nothing, is dropped. The bytes left.
  std::size_t TakeInterrupt(std::uint8_t* bytes, std::size_t count);
  // The raw bytes of the terminal.
  std::size_t ReadBytes(std::uint8_t* buffer, std::size_t capacity, int timeoutMs);
  // WriteToTerminal, noting a terminal that is gone. False when not all of it went out.
  bool Send(const char* bytes, std::size_t count);
  // The frame that enters the modes, as much of it as the terminal takes at once; what went out
  // is noted for the restore in the same moment, which no deadly signal's handler cuts into. The
  // bytes it took.
  std::size_t SendEntering();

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
  // The screen last presented, for the frames the terminal draws again by itself.
  std::uint8_t cells_[console::kRows * console::kColumns * 2] = {};
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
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
  bool gone_ = false;     // the terminal is no longer there: write nothing more
  bool writing_ = false;  // a frame is going out: only an end may cut in
};

}  // namespace platform
