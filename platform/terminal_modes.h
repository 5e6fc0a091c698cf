// SPDX-License-Identifier: MIT
// The modes the screen needs, as sequences of the terminal's type (terminfo, plain ANSI where
// the type is unknown), and what a frame may use there.
#pragma once

#include <string>

#include "platform/screen_writer.h"
#include "platform/terminfo.h"

namespace platform {

struct TerminalModes {
  // Alternate screen, no autowrap, Alt as ESC, visible cursor, and the line-drawing set
  // enabled where glyphs use it.
  std::string enter;
  std::string reassert;  // the same again over a terminal taken already: nothing saved anew
  // The same undone in reverse order, after the colours and the character set are reset and
  // the screen cleared (an alternate screen may be one the terminal ignores).
  std::string leave;
  // civis and cnorm, kept here for the writer's caps, which only point at them.
  std::string cursorHidden;
  std::string cursorShown;
};

// The modes of a terminal of `type`; `lineDrawing` holds the line-drawing set's switches where
// the glyphs use that set, and nothing otherwise.
TerminalModes ModesFor(const TerminalType& type, const LineDrawingStrings& lineDrawing);

// The colours and attributes a frame may use on a terminal of `type`; COLORTERM tells of
// 24-bit colour.
void TakeRenditionCaps(const TerminalType& type, TerminalCaps& caps);

}  // namespace platform
