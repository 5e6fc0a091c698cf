// SPDX-License-Identifier: MIT
// Lines of a printout as the tests write out the bytes they expect: a table's texts under their
// heading, and the rule that ends the printout.
#pragma once

#include <string>

namespace testing_support {

// Lines `first`..`last` of a table of texts, in the code page it is held in, five blanks
// before each.
template <typename Table>
std::string IndentedLines(const Table& table, int first, int last) {
  std::string lines;
  for (int i = first; i <= last; ++i) lines += "     " + std::string(table[i]) + "\r\n";
  return lines;
}

// The last line: 71 hyphens.
inline const std::string kPrintoutRule = std::string(71, '-') + "\r\n";

}  // namespace testing_support
