// SPDX-License-Identifier: MIT
// Taking the terminal at the start: the checks that refuse it, then its host (terminal_host.h)
// under the signal policy of job_control.h.
#include "platform/terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/messages.h"
#include "console/quoted_text.h"
#include "platform/job_control.h"
#include "platform/signals.h"
#include "platform/terminal_host.h"
#include "platform/terminfo.h"
#include "platform/tty.h"

namespace platform {

namespace {

TerminalHost terminal;

}  // namespace

console::Host* StartTerminal() {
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
  StartJobControl(terminal);
  terminal.Open(type);
  WaitForForeground(terminal);
  if (!terminal.Held()) terminal.Take(false);  // a stop during the wait took it already
  DropPendingContinue();
  terminal.Resized();
  return &terminal;
}

}  // namespace platform
