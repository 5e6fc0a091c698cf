// SPDX-License-Identifier: MIT
// The program's characters in the character sets of the world outside: UTF-8 by the program's
// own encoder, any other set through the C library's iconv, and typed bytes of such a set back
// into UTF-8.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <cstdint>

#include "text/encoded_character.h"

namespace platform {

using text::EncodedCharacter;
using text::kMaxCharacterBytes;

// Unicode characters into a set named as iconv names it (ISO-8859-2, KOI8-R, CP437 ...).
//
// A text is its characters one by one, then Finish: a set may hold a character back until it
// knows the next one, and a stateful set (ISO-2022-JP) or one that begins with a byte-order
// mark (UTF-16) carries its state from one character to the next. Each call's bytes follow
// those of the call before.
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

  // The character's form in the set, after whatever was held back before it. `taken`, where
  // given, says whether the set has the character (else the bytes are those of the held
  // character alone). A set that joins a letter with a combining mark after it (BIG5-HKSCS: ê
  // and U+0304 are one character) holds the letter back and writes it with the next character
  // or at the finish: taken, and no bytes.
  EncodedCharacter Encode(char32_t code, bool* taken = nullptr);
  // The character, else its letter without the diacritic, else "?", as the set writes them.
  EncodedCharacter EncodeOrSubstitute(char32_t code, bool* taken = nullptr);
  // The end of a text: the character held back, and what takes a stateful set back to its
  // initial state; nothing for most sets. The next text begins afresh (a new byte-order mark).
  EncodedCharacter Finish();
  // The next text begins afresh; whatever was held back is dropped.
  void Reset();
  // A character as a text of its own, from the set's initial state back to it, as a glyph that
  // may be sent anywhere: Encode, then Finish. No bytes where the set lacks the character.
  EncodedCharacter EncodeAlone(char32_t code);

 private:
  // The end of a text appended to `out`; false where it could not be written or does not fit.
  bool FinishInto(EncodedCharacter& out);
  // The character with the text's end after it; nothing where it was not taken.
  EncodedCharacter Ended(EncodedCharacter character, bool taken);

  iconv_t converter_{};
  bool open_ = false;
};

// Bytes typed in a named set, as UTF-8.
class CharsetDecoder {
 public:
  // The most bytes of a character cut short that are held for the next call.
  static constexpr std::size_t kMaxHeld = 3;
  // How many bytes one call may decode into `room` bytes of UTF-8: three of it for each byte
  // and for each byte held (at least one, so that a call always makes progress).
  static constexpr std::size_t InputFor(std::size_t room) {
    return room / 3 > kMaxHeld ? room / 3 - kMaxHeld : 1;
  }

  CharsetDecoder() = default;
  ~CharsetDecoder() { Close(); }
  CharsetDecoder(const CharsetDecoder&) = delete;
  CharsetDecoder& operator=(const CharsetDecoder&) = delete;

  bool Open(const char* charset);
  void Close();
  bool IsOpen() const { return open_; }

  // Writes the UTF-8 of the bytes to `out`, which must have room for three bytes for each of
  // them and of the bytes held; returns how many it wrote. A character cut short at the end is
  // held for the next call; a byte that begins no character of the set is dropped. A set that
  // joins a letter with a combining mark typed after it (CP1258) holds the last letter back
  // until the next call or Flush.
  std::size_t Decode(const std::uint8_t* bytes, std::size_t count, std::uint8_t* out,
                     std::size_t room);
  // The end of what was typed for now: writes the letter held back, if any (at most four bytes
  // of UTF-8), and returns how many bytes it wrote. A character cut short stays held. A shift
  // state goes back to the initial one too, which no locale's set has (they are all stateless
  // but for such letters).
  std::size_t Flush(std::uint8_t* out, std::size_t room);

 private:
  iconv_t converter_{};
  bool open_ = false;
  std::uint8_t held_[kMaxHeld] = {};
  std::size_t heldCount_ = 0;
};

}  // namespace platform
