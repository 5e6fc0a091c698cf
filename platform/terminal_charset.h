// SPDX-License-Identifier: MIT
// The glyph each character of the cells' code page is sent as on a terminal whose character set
// is not UTF-8 (the locale's, console/locale.h).
#pragma once

#include <string_view>

#include "platform/charset.h"
#include "platform/screen_writer.h"

namespace platform {

// The glyphs of a terminal whose character set `encoder` writes, for the bytes of the code page
// the cells hold (text/code_page.h), which must be chosen first: each character in that set
// where the set has it; frame and shade glyphs it lacks in the line-drawing set that `acsc`
// lists, else as ASCII stand-ins; other characters as their letters without the diacritic, or
// "?". The table is the program's one, filled again by each call.
const Glyph* TerminalGlyphs(CharsetEncoder& encoder, std::string_view acsc);

}  // namespace platform
