// SPDX-License-Identifier: MIT
// Latin letters without their diacritics: what stands in for an accented letter that a
// character set lacks (ř typed for code page 437, é printed in KOI8-R).
#pragma once

#include <string_view>

namespace text {

namespace latin_fold_detail {

// The letter that each code point of Latin-1 Supplement from U+00C0 and of Latin Extended-A
// is without its diacritic; '-' where the character is none (×, ÷, ligatures, þ, ŋ, ĸ, ſ).
inline constexpr std::string_view kBaseLetters =
    // ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ
    "AAAAAA-CEEEEIIII"
    // ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
    "DNOOOOO-OUUUUY--"
    // àáâãäåæçèéêëìíîï
    "aaaaaa-ceeeeiiii"
    // ðñòóôõö÷øùúûüýþÿ
    "dnooooo-ouuuuy-y"
    // ĀāĂăĄąĆćĈĉĊċČčĎď
    "AaAaAaCcCcCcCcDd"
    // ĐđĒēĔĕĖėĘęĚěĜĝĞğ
    "DdEeEeEeEeEeGgGg"
    // ĠġĢģĤĥĦħĨĩĪīĬĭĮį
    "GgGgHhHhIiIiIiIi"
    // İıĲĳĴĵĶķĸĹĺĻļĽľĿ
    "Ii--JjKk-LlLlLlL"
    // ŀŁłŃńŅņŇňŉŊŋŌōŎŏ
    "lLlNnNnNnn--OoOo"
    // ŐőŒœŔŕŖŗŘřŚśŜŝŞş
    "Oo--RrRrRrSsSsSs"
    // ŠšŢţŤťŦŧŨũŪūŬŭŮů
    "SsTtTtTtUuUuUuUu"
    // ŰűŲųŴŵŶŷŸŹźŻżŽžſ
    "UuUuWwYyYZzZzZz-";
inline constexpr char32_t kFirstBaseLetter = 0xC0;
static_assert(kBaseLetters.size() == 0x180 - kFirstBaseLetter);

}  // namespace latin_fold_detail

// The ASCII letter `code` is without its diacritic; 0 where it is no such letter.
constexpr char BaseLetter(char32_t code) {
  using namespace latin_fold_detail;
  if (code < kFirstBaseLetter || code - kFirstBaseLetter >= kBaseLetters.size()) return 0;
  const char letter = kBaseLetters[code - kFirstBaseLetter];
  return letter == '-' ? 0 : letter;
}

}  // namespace text
