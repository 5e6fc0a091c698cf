// SPDX-License-Identifier: MIT
// The glyph each character of the cells' code page is sent as on a terminal whose character set
// is not UTF-8 (the locale's, console/locale.h), each one column wide.
//
// In UTF-8 (and in the C and POSIX locales, which keep it) the glyphs are the characters' UTF-8
// (platform/screen_writer.cpp) with no check: the C library's UTF-8 width table, the same in
// every UTF-8 locale, counts every character of code pages 437 and 852 one column wide (a test
// checks it). The sets of East Asian locales count many of them two (the frame, the shade, á in
// GBK), and a cell must take one column.
#pragma once

#include <string_view>

#include "platform/charset.h"
#include "platform/screen_writer.h"

namespace platform {

// How many columns a terminal gives the character whose bytes these are; anything but 1 is no
// glyph for a cell.
using GlyphColumns = int (*)(std::string_view bytes);

// The columns the locale's wcwidth gives the one character these bytes are in the locale's
// set (LC_CTYPE as set up by console/locale.h); -1 where they are not one whole character.
int LocaleColumns(std::string_view bytes);

// The glyphs of a terminal whose character set `encoder` writes, for the bytes of the code page
// the cells hold (text/code_page.h), which must be chosen first. Each is the first of these
// that `columns` counts one column wide: the character in that set; for a frame or shade
// glyph, the piece of the line-drawing set that `acsc` lists (one cell, whatever the locale
// says), else its ASCII stand-in; the letter without its diacritic; "?". The table is the
// program's one, filled again by each call.
const Glyph* TerminalGlyphs(CharsetEncoder& encoder, std::string_view acsc, GlyphColumns columns);

}  // namespace platform
