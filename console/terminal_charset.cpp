// SPDX-License-Identifier: MIT
#include "console/terminal_charset.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "console/line_drawing.h"
#include "text/cp437.h"

namespace console {

namespace {

Glyph glyphs[256];

// The locale that LC_CTYPE takes from the environment, as the C library chooses it.
const char* LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}

bool SameLetters(char a, char b) {
  const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; };
  return lower(a) == lower(b);
}

Glyph GlyphFrom(const EncodedCharacter& encoded) {
  Glyph glyph;
  if (encoded.length == 0 || encoded.length > sizeof glyph.bytes) return glyph;
  glyph.length = encoded.length;
  std::memcpy(glyph.bytes, encoded.bytes, encoded.length);
  return glyph;
}

}  // namespace

bool NamesUtf8Locale(std::string_view name) {
  if (name == "C" || name == "POSIX") return true;
  // language_territory.codeset@modifier; the codeset is spelt in many ways (UTF-8, utf8).
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view codeset = name.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  constexpr std::string_view kUtf8 = "utf8";
  std::size_t matched = 0;
  for (const char ch : codeset) {
    if (ch == '-' || ch == '_') continue;
    if (matched == kUtf8.size() || !SameLetters(ch, kUtf8[matched])) return false;
    ++matched;
  }
  return matched == kUtf8.size();
}

const char* LocaleCharset() {
  if (NamesUtf8Locale(LocaleName())) return nullptr;
  // A locale that is not installed leaves the C locale in force, which keeps UTF-8.
  if (std::setlocale(LC_CTYPE, "") == nullptr) return nullptr;
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") == 0 ||
      std::strcmp(codeset, "ANSI_X3.4-1968") == 0) {
    return nullptr;
  }
  return codeset;
}

const Glyph* TerminalGlyphs(CharsetEncoder& encoder, std::string_view acsc) {
  // Each glyph is sent wherever a frame puts it, so each is a text of its own: nothing held
  // back for the next, nothing of a state left for it.
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t code = text::kCp437ToUnicode[byte];
    Glyph glyph = GlyphFrom(encoder.EncodeAlone(code));
    if (glyph.length == 0) {
      if (const LineDrawingGlyph piece = LineDrawingFor(code, acsc); piece.byte != 0) {
        glyph.length = 1;
        glyph.lineDrawing = piece.lineDrawing;
        glyph.bytes[0] = piece.byte;
      }
    }
    if (glyph.length == 0) glyph = GlyphFrom(encoder.EncodeOrSubstituteAlone(code));
    if (glyph.length == 0) glyph = {1, false, {'?'}};
    glyphs[byte] = glyph;
  }
  return glyphs;
}

}  // namespace console
