// SPDX-License-Identifier: MIT
// Writes every English text on standard output, one text a line in UTF-8, for a spelling
// checker to read (check_spelling.sh): the result tables and the labels of the screens and the
// printout. Empty texts are left out.
#include <cstdio>

#include "spelling/text_dump.h"
#include "text/text_set.h"

int main() {
  text_dump::WriteEveryText(text::TextSet::kEnglish);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
