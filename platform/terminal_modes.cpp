// SPDX-License-Identifier: MIT
#include "platform/terminal_modes.h"

namespace platform {

TerminalModes ModesFor(const TerminalType& type, const LineDrawingStrings& lineDrawing) {
  TerminalModes modes;
  // xterm sends Alt as a set eighth bit unless asked for ESC; that mode is saved and restored.
  // The other types send ESC already.
  const std::string altAsEscape = type.xtermMeta ? "\x1b[?1036s\x1b[?1036h" : "";
  const std::string altAgain = type.xtermMeta ? "\x1b[?1036h" : "";
  const std::string altRestored = type.xtermMeta ? "\x1b[?1036r" : "";
  // Each mode entered and left, in the order of kScreenModes.
  const std::string entered[kScreenModes] = {type.enterAlternateScreen, type.cursorVisible,
                                             altAsEscape, type.autowrapOff, lineDrawing.enable};
  // A frame cut short by the end may have left the line-drawing set in use.
  const std::string left[kScreenModes] = {type.leaveAlternateScreen, type.cursorVisible,
                                          altRestored, type.autowrapOn, lineDrawing.leave};
  for (int mode = 0; mode < kScreenModes; ++mode) {
    modes.enter += entered[mode];
    modes.enteredBy[mode] = modes.enter.size();
  }
  // The way out resets the colours and clears the screen in the terminal's own colours, the
  // cursor at the top left (home and erase to the end, cup and ed, clear on every type).
  // Without an alternate screen the program's screen would otherwise stay behind, in its
  // colours, under whatever the shell writes next; and a type's alternate screen may be one
  // the terminal ignores (xterm with titeInhibit, serial and embedded terminals, GNU screen
  // unless altscreen is on), with nothing to tell. On an alternate screen the clear is unseen.
  modes.leave = "\x1b[0m\x1b[H\x1b[J";
  for (int mode = kScreenModes - 1; mode >= 0; --mode) {
    modes.undoneFrom[mode] = modes.leave.size();
    modes.leave += left[mode];
  }
  modes.reassert = type.enterAlternateScreen + altAgain + type.autowrapOff + type.cursorVisible +
                   lineDrawing.enable;
  modes.cursorHidden = type.cursorHidden;
  modes.cursorShown = type.cursorVisible;
  return modes;
}

std::size_t UndoOffset(const TerminalModes& modes, std::size_t sent) {
  if (sent > modes.enter.size()) return 0;
  std::size_t offset = modes.leave.size();
  for (int mode = 0; mode < kScreenModes && modes.enteredBy[mode] <= sent; ++mode) {
    offset = modes.undoneFrom[mode];
  }
  return offset;
}

}  // namespace platform
