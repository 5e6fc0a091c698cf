// SPDX-License-Identifier: MIT
#include "support/printout_forms.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <utility>

#include "support/charset_text.h"
#include "support/cp437_text.h"
#include "support/utf8.h"
#include "text/code_page.h"

namespace testing_support {

namespace {

// The printout's bytes as the characters of a code page, in UTF-8, its line ends kept.
std::string Utf8Of(const std::string& paper, const char32_t* characters) {
  std::string utf8;
  for (const char byte : paper) {
    if (byte == '\r' || byte == '\n') {
      utf8 += byte;
    } else {
      // Without the cast, a byte from 0x80 up could be negative where char is signed and index
      // before the table.
      AppendUtf8(utf8, characters[static_cast<unsigned char>(byte)]);
    }
  }
  return utf8;
}

}  // namespace

std::string Utf8Printout(const std::string& paper) {
  // The table is looked up at the call, so the text set the printout was made in must still be in
  // force.
  return Utf8Of(paper, text::CellCharacters());
}

std::string Latin2Printout(const std::string& cp437) {
  // Every letter of the full texts is in Latin-2.
  if (text::CellCodePage() == text::CodePage::k852) return InCharset("ISO-8859-2", Utf8Printout(cp437));
  // ñ and α are not in Latin-2: the letter without its diacritic, and "?".
  static const std::map<std::string, std::string> kLatin2 = {
      {Cp437("é"), "\xE9"}, {Cp437("á"), "\xE1"}, {Cp437("í"), "\xED"}, {Cp437("ó"), "\xF3"},
      {Cp437("ú"), "\xFA"}, {Cp437("ß"), "\xDF"}, {Cp437("ñ"), "n"},    {Cp437("α"), "?"},
  };
  std::string text;
  for (const char byte : cp437) {
    if (static_cast<unsigned char>(byte) < 0x80) {
      // ASCII, line ends included, is the same in both sets. Only higher bytes need the map, whose
      // keys are single code page 437 bytes.
      text += byte;
    } else if (const auto found = kLatin2.find(std::string(1, byte)); found != kLatin2.end()) {
      text += found->second;
    } else {
      // The failure is not fatal: the byte is left out and the loop goes on, so one run reports
      // each such byte.
      ADD_FAILURE() << "no Latin-2 form for byte " << static_cast<int>(byte & 0xFF);
    }
  }
  return text;
}

std::string FoldedTo437Printout(const std::string& cp852) {
  static const std::pair<std::string_view, std::string_view> kFolds[] = {
      {"č", "c"}, {"ď", "d"}, {"ě", "e"}, {"ň", "ñ"}, {"ř", "r"}, {"š", "s"},
      {"ť", "t"}, {"ů", "u"}, {"ý", "y"}, {"ž", "z"}, {"Á", "A"}, {"Č", "C"},
      {"Ď", "D"}, {"Ě", "E"}, {"Í", "I"}, {"Ň", "Ñ"}, {"Ó", "O"}, {"Ř", "R"},
      {"Š", "S"}, {"Ť", "T"}, {"Ú", "U"}, {"Ů", "U"}, {"Ý", "Y"}, {"Ž", "Z"},
  };
  // Uses the 852 table directly, so the result does not depend on the text set in force.
  std::string text = Utf8Of(cp852, text::kCp852ToUnicode.data());
  for (const auto& [letter, folded] : kFolds) {
    // Searching from the start again ends because no replacement contains the letter it replaces.
    // The folding must come before Cp437, which would turn these letters into '?'. For example
    // "řá" becomes "rá", as á exists in 437 and has no fold.
    for (std::size_t at; (at = text.find(letter)) != std::string::npos;) {
      text.replace(at, letter.size(), folded);
    }
  }
  return Cp437(text);
}

}  // namespace testing_support
