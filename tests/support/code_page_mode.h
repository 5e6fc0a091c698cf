// SPDX-License-Identifier: MIT
// A test in the full-diacritics mode: the cells and texts in code page 852 from the guard's
// making to its end, code page 437 again after it, so no other test meets the mode.
#pragma once

#include "text/code_page.h"

namespace testing_support {

class FullDiacriticsMode {
 public:
  FullDiacriticsMode() { text::cellCodePage = text::CodePage::k852; }
  ~FullDiacriticsMode() { text::cellCodePage = text::CodePage::k437; }
  FullDiacriticsMode(const FullDiacriticsMode&) = delete;
  FullDiacriticsMode& operator=(const FullDiacriticsMode&) = delete;
};

}  // namespace testing_support
