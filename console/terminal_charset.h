// SPDX-License-Identifier: MIT
// The terminal's character set, as the locale names it, and the glyph each character of the
// cells' code page is sent as there.
#pragma once

#include <string_view>

#include "console/charset.h"
#include "console/screen_writer.h"

namespace console {

// The character set of the locale (LC_ALL, else LC_CTYPE, else LANG) where it is not UTF-8;
// null where it is UTF-8, and in the C and POSIX locales, which keep UTF-8 since nearly every
// terminal is UTF-8. Where the locale's name already says UTF-8, C or POSIX, nothing but the
// variables is read, so such a start opens no locale file; otherwise the locale is set up
// (setlocale) and asked for its codeset.
const char* LocaleCharset();

// Whether the locale name is one of those that keep UTF-8 by their name alone.
bool NamesUtf8Locale(std::string_view name);

// The glyphs of a terminal whose character set `encoder` writes, for the bytes of the code page
// the cells hold (text/code_page.h), which must be chosen first: each character in that set
// where the set has it; frame and shade glyphs it lacks in the line-drawing set that `acsc`
// lists, else as ASCII stand-ins; other characters as their letters without the diacritic, or
// "?". The table is the program's one, filled again by each call.
const Glyph* TerminalGlyphs(CharsetEncoder& encoder, std::string_view acsc);

}  // namespace console
