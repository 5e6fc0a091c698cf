// SPDX-License-Identifier: MIT
// The set of texts the program words its screens, its printout and its reading in, chosen once
// at start: the default Czech, which keeps to code page 437 and so leaves off every Czech
// diacritic but é á í ó ú (and writes ň as ñ); full Czech, in code page 852, with all its
// letters; or English, in plain ASCII in code page 437.
//
// Whatever the sets word differently is held once for each set (`BySet`) and taken from there
// by the set in force: every text, every table of texts, and the code page the cells hold
// (text/code_page.h). The choice is made before the services start and never changes while
// they run.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

namespace text {

enum class TextSet : unsigned char { kCzech, kFullCzech, kEnglish };

// Every set, in the order of `TextSet`.
inline constexpr TextSet kTextSets[] = {TextSet::kCzech, TextSet::kFullCzech, TextSet::kEnglish};

// Set by the program's start (and by tests); the default Czech until then.
inline TextSet textSet = TextSet::kCzech;

// A thing as each text set has it: one entry a set, given in the order of `TextSet`, so that a
// set without its entry does not compile.
template <typename T>
class BySet {
 public:
  template <std::convertible_to<T>... Entries>
    requires(sizeof...(Entries) == std::size(kTextSets))
  constexpr BySet(const Entries&... entries) : entries_{T(entries)...} {}

  constexpr const T& In(TextSet set) const { return entries_[static_cast<std::size_t>(set)]; }

  // The entry of the set in force.
  const T& Current() const { return In(textSet); }

 private:
  std::array<T, std::size(kTextSets)> entries_;
};

// A text as each set words it, in the code page of that set's cells.
using Wording = BySet<std::string_view>;

}  // namespace text
