// SPDX-License-Identifier: MIT
#include "platform/terminal_charset.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/line_drawing.h"
#include "text/code_page.h"
#include "text/latin_fold.h"
#include "text/utf8.h"

namespace platform {

namespace {

Glyph glyphs[256];

}  // namespace

int LocaleColumns(std::string_view bytes) {
  // As a whole string: a set that holds a letter back for a combining mark after it (CP1258)
  // gives the letter at the string's end.
  char text[kMaxCharacterBytes + 1] = {};
  if (bytes.empty() || bytes.size() > kMaxCharacterBytes) return -1;
  std::memcpy(text, bytes.data(), bytes.size());
  wchar_t wide[2] = {};
  if (std::mbstowcs(wide, text, 2) != 1) return -1;  // none, or several
  return wcwidth(wide[0]);
}

const Glyph* TerminalGlyphs(CharsetEncoder& encoder, std::string_view acsc, GlyphColumns columns) {
  // Each glyph is sent wherever a frame puts it, so each is a text of its own: nothing held
  // back for the next, nothing of a state left for it.
  const auto oneColumn = [&](const Glyph& glyph) {
    return glyph.length > 0 && (glyph.lineDrawing || columns(glyph.View()) == 1);
  };
  const char32_t* characters = text::CellCharacters();
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t code = characters[byte];
    Glyph glyph = {encoder.EncodeAlone(code)};
    if (!oneColumn(glyph)) {
      if (const LineDrawingGlyph piece = LineDrawingFor(code, acsc); piece.byte != 0) {
        glyph = {text::EncodeUtf8(static_cast<unsigned char>(piece.byte)), piece.lineDrawing};
      }
    }
    if (!oneColumn(glyph)) {
      if (const char letter = text::BaseLetter(code); letter != 0) {
        glyph = {encoder.EncodeAlone(static_cast<unsigned char>(letter))};
      }
    }
    if (!oneColumn(glyph)) glyph = {encoder.EncodeAlone(U'?')};
    if (!oneColumn(glyph)) glyph = {text::EncodeUtf8(U'?')};
    glyphs[byte] = glyph;
  }
  return glyphs;
}

}  // namespace platform
