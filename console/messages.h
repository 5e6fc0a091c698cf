// SPDX-License-Identifier: MIT
// What the program tells its user outside the screen (the command line's answers and
// complaints, the reasons it cannot start, the run-time error report), in the user's language.
//
// The screens and the printout are in the text set chosen at start (text/text_set.h) whatever
// the locale; these messages are English, or the language LC_MESSAGES names where a message
// catalogue has it. The locale and the catalogue are read only when a message is asked for, so
// a run that writes none never pays for them.
#pragma once

namespace console {

// The program's name in every message and in the catalogue's file name.
inline constexpr char kProgramName[] = "kalvimorena";

// Marks a text for the catalogue that is translated later, where it is used, by Translated.
constexpr const char* ForTranslation(const char* english) {
  return english;
}

// `english` in the user's language; `english` itself where the catalogue has no translation.
const char* Translated(const char* english);

// Writes "kalvimorena: ", the message and a line feed on standard error in one write. The
// format is English and printf's; its translation is used where there is one.
[[gnu::format(printf, 1, 2)]] void Complain(const char* englishFormat, ...);

// The text for an error number (strerror), in the user's language.
const char* ErrorText(int error);

}  // namespace console
