// SPDX-License-Identifier: MIT
// Code page 437: the character set of every cell and every text by default (text/code_page.h
// tells when the cells hold code page 852 instead), and of what a printer on a port is sent.
//
// The program holds its texts as single bytes of this code page. The table below gives the
// Unicode character of each byte, which is what a modern terminal is sent; the literal
// operator `_cp437` turns a UTF-8 string literal into code page 437 bytes at compile time,
// so the Czech texts can be written in the source as they read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/utf8.h"

namespace text {

// Unicode code point shown for each byte. Byte 0 is shown as a blank; bytes 1..31 and 127 are
// the glyphs a PC screen shows for them, never control characters.
// clang-format off
inline constexpr char32_t kCp437ToUnicode[256] = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',  // 00
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',  // 10
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',  U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0',  U'1', U'2', U'3', U'4', U'5', U'6', U'7',  U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@',  U'A', U'B', U'C', U'D', U'E', U'F', U'G',  U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P',  U'Q', U'R', U'S', U'T', U'U', U'V', U'W',  U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`',  U'a', U'b', U'c', U'd', U'e', U'f', U'g',  U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p',  U'q', U'r', U's', U't', U'u', U'v', U'w',  U'x', U'y', U'z', U'{', U'|', U'}', U'~',
    U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',  // 80
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',  // 90
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',  // A0
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',  // B0
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',  // C0
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',  // D0
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',  // E0
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',  // F0
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

namespace code_page_detail {

// The byte of a PC code page (`characters`, by byte) that shows `code`, searching the upper
// half (the lower half is ASCII or glyphs of control codes, which typed input never means).
// -1 when there is none.
constexpr int ByteFor(const char32_t* characters, char32_t code) {
  if (code >= 0x20 && code < 0x7F) return static_cast<int>(code);
  for (int byte = 0x80; byte < 0x100; ++byte) {
    if (characters[byte] == code) return byte;
  }
  return -1;
}

}  // namespace code_page_detail

// The byte of code page 437 that shows `code`; -1 when there is none.
constexpr int Cp437FromUnicode(char32_t code) {
  return code_page_detail::ByteFor(kCp437ToUnicode, code);
}

// ---- Compile-time conversion of the program's texts ----

namespace code_page_detail {

// The characters the program's own texts may hold: printable ASCII, the six accented letters
// of its Czech orthography, the double-line frame pieces and the backdrop shade.
constexpr bool AllowedInTexts(char32_t code) {
  if (code >= 0x20 && code < 0x7F) return true;
  switch (code) {
    case U'é':
    case U'á':
    case U'í':
    case U'ó':
    case U'ú':
    case U'ñ':
    case U'╔':
    case U'═':
    case U'╗':
    case U'║':
    case U'╚':
    case U'╝':
    case U'▒':
      return true;
    default:
      return false;
  }
}

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <std::size_t N>
struct StoredBytes {
  char bytes[N]{};
  std::size_t length = 0;
};

// Not constexpr on purpose: reaching it during constant evaluation is a compile error that
// names the fault.
void CharacterOutsideTheProgramsSet();
void MalformedUtf8();

// The literal in the code page whose byte for a character `FromUnicode` gives, admitting only
// the characters `Allowed` lets through.
template <auto FromUnicode, auto Allowed, std::size_t N>
consteval StoredBytes<N> Convert(const Utf8Literal<N>& literal) {
  StoredBytes<N> out;
  const std::string_view utf8(literal.bytes, N - 1);  // without the terminating NUL
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character character = DecodeUtf8At(utf8, i);
    if (character.length == 0) MalformedUtf8();
    if (!Allowed(character.code) || FromUnicode(character.code) < 0) {
      CharacterOutsideTheProgramsSet();
    }
    out.bytes[out.length++] = static_cast<char>(FromUnicode(character.code));
    i += character.length;
  }
  return out;
}

template <Utf8Literal Literal>
inline constexpr StoredBytes kStored437 =
    Convert<Cp437FromUnicode, AllowedInTexts>(Literal);

}  // namespace code_page_detail

// "Pondelí"_cp437 is the code page 437 text of "Pondelí", as a view of static bytes.
template <code_page_detail::Utf8Literal Literal>
consteval std::string_view operator""_cp437() {
  return {code_page_detail::kStored437<Literal>.bytes, code_page_detail::kStored437<Literal>.length};
}

}  // namespace text
