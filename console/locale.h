// SPDX-License-Identifier: MIT
// The character set of the locale, which the terminal, standard output, the messages and a name
// given on the command line are in.
#pragma once

#include <string_view>

namespace console {

// The character set of the locale (LC_ALL, else LC_CTYPE, else LANG) where it is not UTF-8;
// null where it is UTF-8, and in the C and POSIX locales, which keep UTF-8 since nearly every
// terminal is UTF-8. Where the locale's name already says UTF-8, C or POSIX, nothing but the
// variables is read, so such a start opens no locale file; otherwise the locale is set up
// (setlocale) and asked for its codeset.
const char* LocaleCharset();

// Whether the locale name is one of those that keep UTF-8 by their name alone.
bool NamesUtf8Locale(std::string_view name);

}  // namespace console
