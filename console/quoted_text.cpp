// SPDX-License-Identifier: MIT
#include "console/quoted_text.h"

#include <cwchar>
#include <cwctype>

#include "console/locale.h"
#include "text/utf8.h"

namespace console {

namespace {

// How many bytes of the text at `at` are one printable character of UTF-8; 0 where none is
// (the decoder takes no overlong form, surrogate or code point past U+10FFFF, which a terminal
// shows as it likes).
std::size_t PrintableUtf8(std::string_view text, std::size_t at) {
  const text::Utf8Character character = text::DecodeUtf8At(text, at);
  const char32_t code = character.code;
  if (character.length == 0) return 0;
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return 0;  // C0, DEL, C1
  return character.length;
}

// The same in the locale's multibyte set, as the C library reads it.
std::size_t PrintableInLocale(std::string_view text, std::size_t at) {
  std::mbstate_t state{};
  wchar_t wide = 0;
  const std::size_t length = std::mbrtowc(&wide, text.data() + at, text.size() - at, &state);
  if (length == 0 || length > text.size() - at) return 0;  // NUL, cut short or no character
  return std::iswprint(static_cast<wint_t>(wide)) ? length : 0;
}

// The escape of a byte that is no printable character.
std::size_t Escape(unsigned char byte, char* out) {
  static constexpr char kLetters[] = "abtnvfr";  // 7 to 13
  out[0] = '\\';
  if (byte >= 7 && byte <= 13) {
    out[1] = kLetters[byte - 7];
    return 2;
  }
  out[1] = static_cast<char>('0' + (byte >> 6));
  out[2] = static_cast<char>('0' + ((byte >> 3) & 7));
  out[3] = static_cast<char>('0' + (byte & 7));
  return 4;
}

}  // namespace

QuotedText Quoted(std::string_view text) {
  QuotedText quoted;
  constexpr std::size_t kEnd = sizeof quoted.text - 4;  // room for the mark and the NUL
  const bool utf8 = LocaleCharset() == nullptr;
  const std::string_view cut = utf8 ? "\u2026" : "...";
  std::size_t used = 0;
  for (std::size_t at = 0; at < text.size();) {
    char piece[8];
    std::size_t length = 0;
    std::size_t taken = 1;
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte == '\\') {
      piece[0] = piece[1] = '\\';
      length = 2;
    } else if (byte >= 0x20 && byte < 0x7F) {
      piece[0] = static_cast<char>(byte);
      length = 1;
    } else if (const std::size_t printable =
                   byte < 0x80 ? 0 : (utf8 ? PrintableUtf8(text, at) : PrintableInLocale(text, at));
               printable > 0 && printable <= sizeof piece) {
      for (std::size_t k = 0; k < printable; ++k) piece[k] = text[at + k];
      length = printable;
      taken = printable;
    } else {
      length = Escape(byte, piece);
    }
    if (used + length > kEnd) {
      for (const char mark : cut) quoted.text[used++] = mark;
      break;
    }
    for (std::size_t k = 0; k < length; ++k) quoted.text[used++] = piece[k];
    at += taken;
  }
  quoted.text[used] = '\0';
  return quoted;
}

}  // namespace console
