// SPDX-License-Identifier: MIT
// Writes every English text on standard output, one text a line in UTF-8, for a spelling
// checker to read (check_spelling.sh). Empty texts are left out.
#include <cstdio>
#include <string>
#include <string_view>

#include "reckoning/english_result_texts.h"
#include "reckoning/english_task_lines.h"
#include "reckoning/english_trait_lines.h"
#include "support/utf8.h"
#include "text/cp437.h"

namespace {

// One text, given as code page 437 bytes.
void Write(std::string_view cp437) {
  if (cp437.empty()) return;
  std::string line;
  for (char byte : cp437) {
    testing_support::AppendUtf8(line, text::kCp437ToUnicode[static_cast<unsigned char>(byte)]);
  }
  line += '\n';
  std::fputs(line.c_str(), stdout);
}

// A table of texts, or a table of tables of them.
template <typename Table>
void Write(const Table& table) {
  for (const auto& entry : table) Write(entry);
}

}  // namespace

int main() {
  // Every table of English texts, one line each; a new table is one more line here.
  Write(reckoning::english::WeekdayNames);
  Write(reckoning::english::Places);
  Write(reckoning::english::Occupations);
  Write(reckoning::english::WomansOccupations);
  Write(reckoning::english::TraitLines);
  Write(reckoning::english::TaskLines);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
