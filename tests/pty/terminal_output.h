// SPDX-License-Identifier: MIT
// What a terminal type lists, asked of terminfo apart from the program, and a check of a
// program's output against it: every byte on its way to the terminal is either a glyph of the
// cells' code page (437, or 852 in full Czech) in UTF-8 or a control sequence the type lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct TypeFacts {
  bool known = false;
  int colours = 0;
  bool bold = false;
  bool blink = false;
  bool alternateScreen = false;  // smcup and rmcup
  // setaf and setab in ANSI form: colours 0..7 as 30..37 and 40..47; and 8..15 as 90..97.
  bool ansiColours = false;
  bool brightColours = false;
  bool ansiCursor = false;  // cup is CSI row ; column H
  bool ansiErase = false;   // ed is CSI J
  // Strings that may be sent only whole, as listed: smcup, rmcup, cnorm, civis, smam, rmam, the
  // line-drawing set's smacs, rmacs and enacs, and for
  // the types with xterm's meta mode (smm, rmm) xterm's mode that sends Alt as ESC, saved, set
  // and restored.
  std::vector<std::string> strings;
};

TypeFacts FactsOf(const std::string& term);

// What in `output` the type does not list: control sequences (24-bit colour allowed when
// `trueColour`), raw control bytes, malformed UTF-8, characters that are no glyph of the
// cells' code page. Each item names the thing and its byte offset; empty when all is well.
std::vector<std::string> UnlistedOutput(std::string_view output, const TypeFacts& facts,
                                        bool trueColour);
// For a failure message: how many items UnlistedOutput found, and the first few.
std::string DescribeUnlisted(const std::vector<std::string>& unlisted);

}  // namespace testing_support
