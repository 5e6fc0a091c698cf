// SPDX-License-Identifier: MIT
#include "platform/terminal_charset.h"

#include "platform/line_drawing.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace platform {

namespace {

Glyph glyphs[256];

}  // namespace

const Glyph* TerminalGlyphs(CharsetEncoder& encoder, std::string_view acsc) {
  // Each glyph is sent wherever a frame puts it, so each is a text of its own: nothing held
  // back for the next, nothing of a state left for it.
  const char32_t* characters = text::CellCharacters();
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t code = characters[byte];
    Glyph glyph = {encoder.EncodeAlone(code)};
    if (glyph.length == 0) {
      if (const LineDrawingGlyph piece = LineDrawingFor(code, acsc); piece.byte != 0) {
        glyph.length = 1;
        glyph.lineDrawing = piece.lineDrawing;
        glyph.bytes[0] = piece.byte;
      }
    }
    if (glyph.length == 0) glyph = {encoder.EncodeOrSubstituteAlone(code)};
    if (glyph.length == 0) glyph = {text::EncodeUtf8(U'?')};
    glyphs[byte] = glyph;
  }
  return glyphs;
}

}  // namespace platform
