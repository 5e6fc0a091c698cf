// SPDX-License-Identifier: MIT
// UTF-8 both ways: the program's texts are written in it and converted to the program's code
// pages (437, 852) at compile time, the terminal and the printers are sent it, typed keys and
// the command line's name come in it, and the tests read terminal output with the same
// routines.
//
// The decoding is strict, as RFC 3629 has it: an overlong form, a surrogate and a code point
// past U+10FFFF are no character, however well formed their bytes. There is no lenient decoder:
// nothing the program reads is better taken in a form a terminal or a C library would refuse
// (an overlong "/" or NUL would pass checks made on the decoded text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/encoded_character.h"

namespace text {

// One character of UTF-8 put together byte by byte, as bytes come from a terminal (a
// character's bytes may come in separate reads) or from a text.
class Utf8Decoder {
 public:
  // Begins a character at `lead`; false for a byte that begins none (a stray continuation
  // byte, a lead of an overlong two-byte form, one of five bytes or more). An ASCII byte is a
  // whole character at once: Complete() is true.
  constexpr bool Start(std::uint8_t lead) {
    low_ = 0x80;
    high_ = 0xBF;
    if (lead < 0x80) {
      code_ = lead;
      left_ = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      code_ = lead & 0x1F;
      left_ = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      code_ = lead & 0x0F;
      left_ = 2;
      if (lead == 0xE0) low_ = 0xA0;   // below: overlong
      if (lead == 0xED) high_ = 0x9F;  // above: surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      code_ = lead & 0x07;
      left_ = 3;
      if (lead == 0xF0) low_ = 0x90;   // below: overlong
      if (lead == 0xF4) high_ = 0x8F;  // above: past U+10FFFF
    } else {
      left_ = 0;
      return false;
    }
    return true;
  }

  enum class Step { kMore, kComplete, kMalformed };
  // The next byte of the character begun. Malformed: the byte does not belong to it (what came
  // so far is lost, and the byte is to be read afresh).
  constexpr Step Next(std::uint8_t byte) {
    if (left_ == 0 || byte < low_ || byte > high_) return Step::kMalformed;
    code_ = (code_ << 6) | (byte & 0x3F);
    low_ = 0x80;
    high_ = 0xBF;
    return --left_ > 0 ? Step::kMore : Step::kComplete;
  }

  // The character is whole (after Start of an ASCII byte or the last Next).
  constexpr bool Complete() const { return left_ == 0; }
  // The character, once complete.
  constexpr char32_t CodePoint() const { return code_; }

 private:
  char32_t code_ = 0;
  int left_ = 0;  // continuation bytes still to come
  // The range the next byte must lie in: narrower after E0, ED, F0 and F4.
  std::uint8_t low_ = 0x80;
  std::uint8_t high_ = 0xBF;
};

struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;  // in bytes, 1..4; 0 when no whole character starts there
};

// The character whose sequence starts at text[at].
constexpr Utf8Character DecodeUtf8At(std::string_view text, std::size_t at) {
  if (at >= text.size()) return {};
  Utf8Decoder decoder;
  if (!decoder.Start(static_cast<unsigned char>(text[at]))) return {};
  std::size_t length = 1;
  for (; !decoder.Complete(); ++length) {
    if (at + length >= text.size()) return {};
    if (decoder.Next(static_cast<unsigned char>(text[at + length])) ==
        Utf8Decoder::Step::kMalformed) {
      return {};
    }
  }
  return {decoder.CodePoint(), length};
}

// The UTF-8 form of a character, 1..4 bytes.
constexpr EncodedCharacter EncodeUtf8(char32_t code) {
  EncodedCharacter out;
  if (code < 0x80) {
    out.length = 1;
    out.bytes[0] = static_cast<char>(code);
  } else if (code < 0x800) {
    out.length = 2;
    out.bytes[0] = static_cast<char>(0xC0 | (code >> 6));
    out.bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out.length = 3;
    out.bytes[0] = static_cast<char>(0xE0 | (code >> 12));
    out.bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out.bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out.length = 4;
    out.bytes[0] = static_cast<char>(0xF0 | (code >> 18));
    out.bytes[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out.bytes[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out.bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace text
