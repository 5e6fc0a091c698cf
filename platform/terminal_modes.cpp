// SPDX-License-Identifier: MIT
#include "platform/terminal_modes.h"

#include <cstdlib>
#include <cstring>

namespace platform {

TerminalModes ModesFor(const TerminalType& type, const LineDrawingStrings& lineDrawing) {
  TerminalModes modes;
  // xterm sends Alt as a set eighth bit unless asked for ESC; that mode is saved and restored.
  // The other types send ESC already.
  const std::string altAsEscape = type.xtermMeta ? "\x1b[?1036s\x1b[?1036h" : "";
  const std::string altAgain = type.xtermMeta ? "\x1b[?1036h" : "";
  const std::string altRestored = type.xtermMeta ? "\x1b[?1036r" : "";
  modes.enter = type.enterAlternateScreen + altAsEscape + type.autowrapOff + type.cursorVisible +
                lineDrawing.enable;
  // The way out resets the colours and clears the screen in the terminal's own colours, the
  // cursor at the top left (home and erase to the end, cup and ed, clear on every type).
  // Without an alternate screen the program's screen would otherwise stay behind, in its
  // colours, under whatever the shell writes next; and a type's alternate screen may be one
  // the terminal ignores (xterm with titeInhibit, serial and embedded terminals, GNU screen
  // unless altscreen is on), with nothing to tell. On an alternate screen the clear is unseen.
  // A frame cut short by the end may have left the line-drawing set in use.
  modes.leave = "\x1b[0m\x1b[H\x1b[J" + lineDrawing.leave + type.autowrapOn + altRestored +
                type.cursorVisible + type.leaveAlternateScreen;
  modes.reassert = type.enterAlternateScreen + altAgain + type.autowrapOff + type.cursorVisible +
                   lineDrawing.enable;
  modes.cursorHidden = type.cursorHidden;
  modes.cursorShown = type.cursorVisible;
  return modes;
}

void TakeRenditionCaps(const TerminalType& type, TerminalCaps& caps) {
  caps.colours = type.colours;
  caps.bold = type.bold;
  caps.blink = type.blink;
  if (const char* colourTerm = std::getenv("COLORTERM")) {
    caps.trueColour =
        std::strcmp(colourTerm, "truecolor") == 0 || std::strcmp(colourTerm, "24bit") == 0;
  }
}

}  // namespace platform
