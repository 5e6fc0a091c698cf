// SPDX-License-Identifier: MIT
// The title bar with its patterned backdrop and the framed, shadowed windows every screen is
// built from, and the two text helpers they use.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/text.h"

namespace screen {

// The text with blank pads on both sides, to the 80-column width.
text::Text CenterLine(std::string_view text);
// `count` copies of `ch`.
text::Text RepeatChar(char ch, std::uint8_t count);

// Title on row 1 in fg on bg, backdrop of fillChar over rows 2..25 in the same colours.
void DrawTitleBar(std::string_view text, std::uint8_t fg, std::uint8_t bg, std::uint8_t fillChar);
// Double-line frame over columns x..x+width-1 and rows y..y+height, filled inside, shadowed to
// the lower right, caption centred in the top border. Leaves fg on bg as the current colours.
void DrawWindow(std::string_view caption, std::uint8_t x, std::uint8_t y, std::uint8_t width,
                std::uint8_t height, std::uint8_t fg, std::uint8_t bg, std::uint8_t fillChar);

}  // namespace screen
