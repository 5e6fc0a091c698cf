// SPDX-License-Identifier: MIT
// Taking the terminal at the start: the checks that refuse it, then its host (terminal_host.h)
// under the signal policy of job_control.h.
#include "platform/terminal.h"

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "console/messages.h"
#include "console/quoted_text.h"
#include "platform/job_control.h"
#include "platform/memory_headroom.h"
#include "platform/signals.h"
#include "platform/terminal_host.h"
#include "platform/terminfo.h"
#include "platform/tty.h"

namespace platform {

namespace {

TerminalHost terminal;

// The address space the start takes, from here to the first menu, with a margin: the terminal
// type's entry, the frame's buffer, the glyphs and converters of the locale's character set, the
// printer's settings. Measured on the start in UTF-8 and single-byte locales.
constexpr std::size_t kStartRoom = 1024 * 1024;
// What the out-of-memory message takes to be written in the user's language: the locale and the
// message catalogue.
constexpr std::size_t kMessageRoom = 512 * 1024;

[[noreturn]] void OutOfMemory() {
  terminal.Restore();
  if (ReleaseMessageRoom()) {
    console::Complain("out of memory");
  } else {
    // Without the room the locale could be read in part, the message catalogue's text without
    // its character set: the message stays as it is written here.
    static constexpr char kMessage[] = "kalvimorena: out of memory\n";
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  }
  std::exit(1);
}

console::Host* Start() {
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
        "needed (--reading works without one)",
        console::Quoted(term).text);
    std::exit(1);
  }
  StartJobControl(terminal);
  terminal.Open(type);
  WaitForForeground(terminal);
  if (!terminal.Held()) terminal.Take(false);  // a stop during the wait took it already
  DropPendingContinue();
  terminal.Resized();
  return &terminal;
}

}  // namespace

console::Host* StartTerminal() {
  if (!HoldMessageRoom(kMessageRoom) || !RoomFor(kStartRoom)) OutOfMemory();
  console::Host* host = nullptr;
  try {
    host = Start();
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  ReleaseMessageRoom();
  return host;
}

}  // namespace platform
