// What the terminal type can do, asked of the system's terminfo database.
#pragma once

#include <string>

namespace console {

struct TerminalType {
  bool known = false;   // the database has the type named by TERM
  int colours = 8;
  bool blink = true;
  // Control strings; empty where the type has none.
  std::string enterAlternateScreen;
  std::string leaveAlternateScreen;
  std::string autowrapOff;
  std::string autowrapOn;
  std::string cursorVisible;
};

// Reads the type of the terminal on `fd`. An unknown type gets plain ANSI sequences.
TerminalType LookUpTerminalType(int fd);

}  // namespace console
