// SPDX-License-Identifier: MIT
// A letter and the combining marks after it as one character (a name typed, pasted or given in
// decomposed form, as some file names and pastes have it): composed as Unicode's canonical
// composition has it, for the letters the program can show or fold, those of Latin-1
// Supplement and Latin Extended-A (U+00C0..U+017F), which hold every letter with a diacritic
// of code pages 437 and 852. Each of them is one ASCII letter and one mark.
#pragma once

#include <array>
#include <string_view>

#include "text/latin_fold.h"

namespace text {

// The combining diacritical marks (U+0300..U+036F); none of them stands alone in a name.
constexpr bool IsCombiningMark(char32_t code) {
  return code >= 0x300 && code <= 0x36F;
}

namespace composition_detail {

// A combining mark and the letters it composes into, in the order of their code points; each
// one's base letter is its letter without the diacritic (text/latin_fold.h).
struct MarkRow {
  char32_t mark;
  std::u32string_view composed;
};

inline constexpr MarkRow kComposedLetters[] = {
    {U'\u0300', U"ÀÈÌÒÙàèìòù"},                  // grave
    {U'\u0301', U"ÁÉÍÓÚÝáéíóúýĆćĹĺŃńŔŕŚśŹź"},    // acute
    {U'\u0302', U"ÂÊÎÔÛâêîôûĈĉĜĝĤĥĴĵŜŝŴŵŶŷ"},    // circumflex
    {U'\u0303', U"ÃÑÕãñõĨĩŨũ"},                  // tilde
    {U'\u0304', U"ĀāĒēĪīŌōŪū"},                  // macron
    {U'\u0306', U"ĂăĔĕĞğĬĭŎŏŬŭ"},                // breve
    {U'\u0307', U"ĊċĖėĠġİŻż"},                   // dot above
    {U'\u0308', U"ÄËÏÖÜäëïöüÿŸ"},                // diaeresis
    {U'\u030A', U"ÅåŮů"},                        // ring above
    {U'\u030B', U"ŐőŰű"},                        // double acute
    {U'\u030C', U"ČčĎďĚěĽľŇňŘřŠšŤťŽž"},          // caron
    {U'\u0327', U"ÇçĢģĶķĻļŅņŖŗŞşŢţ"},            // cedilla
    {U'\u0328', U"ĄąĘęĮįŲų"},                    // ogonek
};

}  // namespace composition_detail

// The character `letter` followed by `mark` composes into; 0 where the table has none.
constexpr char32_t Composed(char32_t letter, char32_t mark) {
  if (letter >= 0x80) return 0;
  for (const composition_detail::MarkRow& row : composition_detail::kComposedLetters) {
    if (row.mark != mark) continue;
    for (const char32_t composed : row.composed) {
      if (static_cast<char32_t>(BaseLetter(composed)) == letter) return composed;
    }
  }
  return 0;
}

namespace composition_detail {

// Which ASCII letters some mark composes with, worked out from the table once.
constexpr std::array<bool, 128> LettersTakingMarks() {
  std::array<bool, 128> takes{};
  for (const MarkRow& row : kComposedLetters) {
    for (const char32_t composed : row.composed) {
      takes[static_cast<unsigned char>(BaseLetter(composed))] = true;
    }
  }
  takes[0] = false;
  return takes;
}
inline constexpr std::array<bool, 128> kLettersTakingMarks = LettersTakingMarks();

}  // namespace composition_detail

// Whether some mark composes with `letter`: a letter that may have to wait for its marks.
constexpr bool TakesMarks(char32_t letter) {
  return letter < 0x80 && composition_detail::kLettersTakingMarks[letter];
}

}  // namespace text
