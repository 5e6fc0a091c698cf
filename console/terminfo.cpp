#include "console/terminfo.h"

// Kept to this file: term.h defines macros named like everyday words (columns, lines, bell).
#include <term.h>

namespace console {

namespace {
std::string Capability(const char* name, const char* fallback) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return fallback;
  return value;
}
}  // namespace

TerminalType LookUpTerminalType(int fd) {
  TerminalType type;
  int error = 0;
  type.known = setupterm(nullptr, fd, &error) == 0;
  if (!type.known) {
    type.autowrapOff = "\x1b[?7l";
    type.autowrapOn = "\x1b[?7h";
    type.cursorVisible = "\x1b[?25h";
    return type;
  }
  const int colours = tigetnum("colors");
  type.colours = colours < 8 ? 8 : colours;
  type.blink = !Capability("blink", "").empty();
  type.enterAlternateScreen = Capability("smcup", "");
  type.leaveAlternateScreen = Capability("rmcup", "");
  // Types that do not list the autowrap switches still take the ANSI ones.
  type.autowrapOff = Capability("rmam", "\x1b[?7l");
  type.autowrapOn = Capability("smam", "\x1b[?7h");
  type.cursorVisible = Capability("cnorm", "\x1b[?25h");
  return type;
}

}  // namespace console
