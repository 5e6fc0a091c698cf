// SPDX-License-Identifier: MIT
// The code page the cells and the program's texts hold: the one of the text set in force
// (text/text_set.h), code page 852 for full Czech and code page 437 for the others.
//
// Whatever turns a cell's or a text's byte into a character asks here which table to take.
#pragma once

#include <cstddef>

#include "text/cp437.h"
#include "text/cp852.h"
#include "text/text_set.h"

namespace text {

enum class CodePage : unsigned char { k437, k852 };

// The code page each set's cells hold.
inline constexpr BySet<CodePage> kCellCodePages = {CodePage::k437, CodePage::k852, CodePage::k437};

inline CodePage CellCodePage() {
  return kCellCodePages.Current();
}

// The Unicode character of each byte, by code page.
inline constexpr const char32_t* kCharactersOf[] = {kCp437ToUnicode, kCp852ToUnicode.data()};

// The byte that shows a character, -1 when there is none, by code page.
inline constexpr int (*const kByteForOf[])(char32_t) = {Cp437FromUnicode, Cp852FromUnicode};

// The Unicode character of each byte of the code page in force.
inline const char32_t* CellCharacters() {
  return kCharactersOf[static_cast<std::size_t>(CellCodePage())];
}

// The byte of the code page in force that shows `code`; -1 when there is none.
inline int CellByteFor(char32_t code) {
  return kByteForOf[static_cast<std::size_t>(CellCodePage())](code);
}

}  // namespace text
