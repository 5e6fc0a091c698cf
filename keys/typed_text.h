// SPDX-License-Identifier: MIT
// Typed text: UTF-8 characters put together byte by byte as the terminal sends them, and the
// code each stands for in the code page the cells hold (437, or 852 with every diacritic).
#pragma once

#include <cstdint>

namespace keys {

// One character of UTF-8 at a time; its bytes may come in separate reads. Overlong forms would
// pass for ASCII and are refused; surrogates and code points past U+10FFFF decode to no
// character of either code page, so TypedCharacter drops them with no check of their own.
class Utf8Assembler {
 public:
  // Begins a character at `lead`; false for a byte that begins none (a stray continuation
  // byte, or one that never leads).
  bool Start(std::uint8_t lead);

  enum class Step { kMore, kComplete, kMalformed };
  // The next byte of the character begun. Malformed: the byte does not belong to it (what came
  // so far is lost, and the byte is to be read afresh).
  Step Next(std::uint8_t byte);
  // The character, once complete.
  char32_t CodePoint() const { return codePoint_; }

 private:
  char32_t codePoint_ = 0;
  int continuationsLeft_ = 0;
  // The least the next byte may be: above 0x80 after E0 and F0, which rules out overlong forms.
  std::uint8_t nextLow_ = 0x80;
};

// The code a typed character stands for in the cells' code page: its own, or for a Latin
// letter that the code page lacks, its letter without the diacritic (ř as r in code page 437,
// ñ as n in code page 852). -1 when it has neither.
int TypedCharacter(char32_t code);

}  // namespace keys
