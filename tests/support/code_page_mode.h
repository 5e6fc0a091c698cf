// SPDX-License-Identifier: MIT
// A test in another text set than the default Czech: the set in force from the guard's making
// to its end, the default again after it, so no other test meets it.
#pragma once

#include "text/text_set.h"

namespace testing_support {

class TextSetInForce {
 public:
  explicit TextSetInForce(text::TextSet set) { text::textSet = set; }
  ~TextSetInForce() { text::textSet = text::TextSet::kCzech; }
  TextSetInForce(const TextSetInForce&) = delete;
  TextSetInForce& operator=(const TextSetInForce&) = delete;
};

// Full Czech: the cells and texts in code page 852.
class FullDiacriticsMode : public TextSetInForce {
 public:
  FullDiacriticsMode() : TextSetInForce(text::TextSet::kFullCzech) {}
};

}  // namespace testing_support
