// SPDX-License-Identifier: MIT
// What the terminal type can do, asked of the system's terminfo database.
#pragma once

#include <string>

namespace platform {

struct TerminalType {
  // The type can place the cursor (cup): without it no full screen can be drawn. An unknown
  // type is taken to be ANSI, which can.
  bool cursorAddressing = true;
  int colours = 8;  // terminfo "colors"; 0 where the type lists none
  bool bold = true;
  bool blink = true;
  bool reverse = true;
  // The type has xterm's meta mode switches (smm, rmm): it is xterm's or one close to it, and
  // takes xterm's mode that sends Alt as ESC.
  bool xtermMeta = false;
  // Control strings; empty where the type has none.
  std::string enterAlternateScreen;
  std::string leaveAlternateScreen;
  std::string autowrapOff;
  std::string autowrapOn;
  std::string cursorVisible;
  std::string cursorHidden;  // only where cursorVisible undoes it
};

// Reads the type of the terminal on `fd`. An unknown type gets plain ANSI sequences.
TerminalType LookUpTerminalType(int fd);

// The type's line-drawing set, for glyphs its character set lacks; all empty where the type
// lists none (or where LookUpTerminalType found no type).
struct LineDrawingStrings {
  std::string pairs;   // acsc: the set's letter, then the byte the terminal shows it for
  std::string enable;  // enacs, sent once before the set can be used
  std::string enter;   // smacs
  std::string leave;   // rmacs
};
LineDrawingStrings LookUpLineDrawing();

}  // namespace platform
