// SPDX-License-Identifier: MIT
// Frame and shade glyphs on a terminal whose character set lacks them: the terminal's
// line-drawing set where terminfo lists the piece (acsc, entered with smacs and left with
// rmacs), otherwise a plain ASCII stand-in.
//
// The line-drawing set has single lines only, so a double-line piece is shown as the single
// piece of the same shape, and every shade as the one shade the set has.
#pragma once

#include <string_view>

namespace platform {

struct LineDrawingGlyph {
  char byte = 0;             // 0: the character is no frame or shade glyph
  bool lineDrawing = false;  // `byte` is sent in the line-drawing set, not as ASCII
};

// What shows `code` on a terminal with these acsc pairs (the line-drawing set's letter, then
// the byte that the terminal shows it for; empty where the type lists none).
LineDrawingGlyph LineDrawingFor(char32_t code, std::string_view acsc);

}  // namespace platform
