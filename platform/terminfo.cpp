// SPDX-License-Identifier: MIT
#include "platform/terminfo.h"

// Kept to this file: term.h defines macros named like everyday words (columns, lines, bell).
#include <term.h>

namespace platform {

namespace {

// Where tputs puts what it sends; its callback takes nothing else.
std::string* padded = nullptr;

int Collect(int byte) {
  padded->push_back(static_cast<char>(byte));
  return byte;
}

// A string capability as the database holds it; empty where the type has none.
const char* Listed(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? "" : value;
}

// A string capability as it goes to the terminal: its padding ($<5>, say) worked out by the
// library for the terminal's speed, as delay bytes or nothing, never sent literally.
std::string Capability(const char* name) {
  const char* value = Listed(name);
  if (*value == '\0') return {};
  std::string out;
  padded = &out;
  tputs(value, 1, Collect);
  padded = nullptr;
  return out;
}

bool Flag(const char* name) {
  return tigetflag(name) > 0;
}

}  // namespace

TerminalType LookUpTerminalType(int fd) {
  TerminalType type;
  int error = 0;
  if (setupterm(nullptr, fd, &error) != 0) {
    type.autowrapOff = "\x1b[?7l";
    type.autowrapOn = "\x1b[?7h";
    type.cursorVisible = "\x1b[?25h";
    type.cursorHidden = "\x1b[?25l";
    return type;
  }
  const int colours = tigetnum("colors");
  type.colours = colours < 0 ? 0 : colours;
  type.bold = !Capability("bold").empty();
  type.blink = !Capability("blink").empty();
  type.reverse = !Capability("rev").empty();
  type.xtermMeta = !Capability("smm").empty() && !Capability("rmm").empty();
  type.enterAlternateScreen = Capability("smcup");
  type.leaveAlternateScreen = Capability("rmcup");
  type.autowrapOff = Capability("rmam");
  type.autowrapOn = Capability("smam");
  // A mode is set only where it can be undone.
  if (type.leaveAlternateScreen.empty()) type.enterAlternateScreen.clear();
  if (type.autowrapOn.empty()) type.autowrapOff.clear();
  // Every run is placed absolutely, so wrapping only matters where writing the last column
  // moves the cursor on at once, and the bottom-right cell would scroll the screen. A type that
  // does so and lists no switch still gets the ANSI one, which is the better bet there.
  if (type.autowrapOff.empty() && Flag("am") && !Flag("xenl")) {
    type.autowrapOff = "\x1b[?7l";
    type.autowrapOn = "\x1b[?7h";
  }
  type.cursorAddressing = !Capability("cup").empty();
  type.cursorVisible = Capability("cnorm");
  if (!type.cursorVisible.empty()) type.cursorHidden = Capability("civis");
  return type;
}

LineDrawingStrings LookUpLineDrawing() {
  LineDrawingStrings strings;
  if (cur_term == nullptr) return strings;
  strings.enter = Capability("smacs");
  strings.leave = Capability("rmacs");
  // Usable only where both switches are listed.
  if (strings.enter.empty() || strings.leave.empty()) return {};
  strings.pairs = Listed("acsc");  // pairs of characters, never sent
  strings.enable = Capability("enacs");
  return strings;
}

}  // namespace platform
