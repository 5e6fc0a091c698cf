// SPDX-License-Identifier: MIT
// The modes the screen needs, as sequences of the terminal's type (terminfo, plain ANSI where
// the type is unknown), and what of them the way out undoes.
#pragma once

#include <cstddef>
#include <string>

#include "platform/terminfo.h"

namespace platform {

// The modes the program enters, in this order: the alternate screen, a visible cursor, Alt as
// ESC, no autowrap, and the line-drawing set enabled where glyphs use it. A type without one of
// them has it empty, both ways.
inline constexpr int kScreenModes = 5;

struct TerminalModes {
  std::string enter;     // every mode in its order
  std::string reassert;  // the same again over a terminal taken already: nothing saved anew
  // The same undone in reverse order, after the colours and the character set are reset and
  // the screen cleared (an alternate screen may be one the terminal ignores).
  std::string leave;
  // For each mode, where its part of `enter` ends, and where the part of `leave` begins that
  // undoes it and every mode entered before it (and no frame).
  std::size_t enteredBy[kScreenModes] = {};
  std::size_t undoneFrom[kScreenModes] = {};
  // civis and cnorm, kept here for the writer's caps, which only point at them.
  std::string cursorHidden;
  std::string cursorShown;
};

// The modes of a terminal of `type`; `lineDrawing` holds the line-drawing set's switches where
// the glyphs use that set, and nothing otherwise.
TerminalModes ModesFor(const TerminalType& type, const LineDrawingStrings& lineDrawing);

// Where in modes.leave the part begins that undoes what has gone out when `sent` bytes have of
// modes.enter and the frame that follows it: only the modes whose whole part went out, and the
// frame's colours and cells (all of `leave`) once a byte of the frame did. leave's size where
// nothing has gone out.
std::size_t UndoOffset(const TerminalModes& modes, std::size_t sent);

}  // namespace platform
