// SPDX-License-Identifier: MIT
// Padding and repetition of texts.
#include "screen/toolkit.h"
#include "text/cp437.h"

namespace screen {

using text::operator""_cp437;

namespace {
// Every pad is cut from the start of this text, so none is longer than 39.
constexpr std::string_view kPadSource = "                                       "_cp437;
static_assert(kPadSource.size() == 39);

std::string_view Pad(int length) {
  if (length < 0) length = 0;
  return kPadSource.substr(0, static_cast<std::size_t>(length));
}
}  // namespace

text::Text CenterLine(std::string_view text) {
  const int n = static_cast<int>(text.size());
  const int m = n % 2 == 0 ? n : n - 2;
  text::Text result;
  result.Append(Pad((80 - n) / 2));
  result.Append(text);
  result.Append(Pad((80 - m) / 2));
  return result;
}

text::Text RepeatChar(char ch, std::uint8_t count) {
  text::Text result;
  for (int i = 0; i < count; ++i) result.Append(ch);
  return result;
}

}  // namespace screen
