// SPDX-License-Identifier: MIT
// The program's characters in the character sets of the world outside: UTF-8 by the program's
// own encoder, any other set through the C library's iconv, and typed bytes of such a set back
// into UTF-8.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <cstdint>

#include "text/utf8.h"

namespace console {

// The longest form of one character kept: four bytes (UTF-8, GB18030) and room for the shift
// sequence of a stateful set (ISO-2022-JP, say) before it.
inline constexpr std::size_t kMaxCharacterBytes = 8;

struct EncodedCharacter {
  std::uint8_t length = 0;  // 0: the set has no form for the character
  char bytes[kMaxCharacterBytes] = {};
};

constexpr EncodedCharacter EncodeUtf8(char32_t code) {
  const text::Utf8Bytes utf8 = text::EncodeUtf8(code);
  EncodedCharacter out;
  out.length = utf8.length;
  for (std::uint8_t i = 0; i < utf8.length; ++i) out.bytes[i] = utf8.bytes[i];
  return out;
}

// Unicode characters into a set named as iconv names it (ISO-8859-2, KOI8-R, CP437 ...).
class CharsetEncoder {
 public:
  CharsetEncoder() = default;
  ~CharsetEncoder() { Close(); }
  CharsetEncoder(const CharsetEncoder&) = delete;
  CharsetEncoder& operator=(const CharsetEncoder&) = delete;

  // False when iconv knows no conversion into the set.
  bool Open(const char* charset);
  void Close();
  bool IsOpen() const { return open_; }

  // The character's form in the set; length 0 where the set lacks it.
  EncodedCharacter Encode(char32_t code);
  // The character, else its letter without the diacritic, else "?", as the set writes them.
  EncodedCharacter EncodeOrSubstitute(char32_t code);
  // What takes a stateful set back to its initial state; nothing for the others.
  EncodedCharacter Finish();

 private:
  iconv_t converter_{};
  bool open_ = false;
};

// Bytes typed in a named set, as UTF-8.
class CharsetDecoder {
 public:
  // The most bytes of a character cut short that are held for the next call.
  static constexpr std::size_t kMaxHeld = 3;

  CharsetDecoder() = default;
  ~CharsetDecoder() { Close(); }
  CharsetDecoder(const CharsetDecoder&) = delete;
  CharsetDecoder& operator=(const CharsetDecoder&) = delete;

  bool Open(const char* charset);
  void Close();
  bool IsOpen() const { return open_; }

  // Writes the UTF-8 of the bytes to `out`, which must have room for three bytes for each of
  // them and of the bytes held; returns how many it wrote. A character cut short at the end is
  // held for the next call; a byte that begins no character of the set is dropped.
  std::size_t Decode(const std::uint8_t* bytes, std::size_t count, std::uint8_t* out,
                     std::size_t room);

 private:
  iconv_t converter_{};
  bool open_ = false;
  std::uint8_t held_[kMaxHeld] = {};
  std::size_t heldCount_ = 0;
};

}  // namespace console
