// SPDX-License-Identifier: MIT
// The code page the cells and the program's texts hold, chosen once at start: code page 437,
// the default, whose texts leave off every Czech diacritic but é á í ó ú (and write ň as ñ);
// or code page 852, in which the program writes Czech with all its letters.
//
// Whatever turns a cell's or a text's byte into a character asks here which table to take, and
// every text that the two modes word differently is held in both (`Wording`). The choice is
// made before the services start and never changes while they run.
#pragma once

#include <string_view>

#include "text/cp437.h"
#include "text/cp852.h"

namespace text {

enum class CodePage : unsigned char { k437, k852 };

// Set by the program's start (and by tests); code page 437 until then.
inline CodePage cellCodePage = CodePage::k437;

// Czech with every diacritic: the cells hold code page 852.
inline bool FullDiacritics() {
  return cellCodePage == CodePage::k852;
}

// The Unicode character of each byte of the code page in force.
inline const char32_t* CellCharacters() {
  return FullDiacritics() ? kCp852ToUnicode.data() : kCp437ToUnicode;
}

// The byte of the code page in force that shows `code`; -1 when there is none.
inline int CellByteFor(char32_t code) {
  return FullDiacritics() ? Cp852FromUnicode(code) : Cp437FromUnicode(code);
}

// A text as each mode words it: `plain` in code page 437, `full` in code page 852.
struct Wording {
  std::string_view plain;
  std::string_view full;

  std::string_view Current() const { return FullDiacritics() ? full : plain; }
};

}  // namespace text
