#include "console/messages.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef KALVIMORENA_LOCALEDIR
#error "KALVIMORENA_LOCALEDIR must be defined by the build (where message catalogues are installed)"
#endif

namespace console {

namespace {

void StartMessages() {
  static bool started = false;
  if (started) return;
  started = true;
  setlocale(LC_MESSAGES, "");
  // The catalogue's text is converted to the character set of LC_CTYPE.
  setlocale(LC_CTYPE, "");
  // TEXTDOMAINDIR names another place for the catalogues, as for gettext(1): a build tree's.
  const char* folder = std::getenv("TEXTDOMAINDIR");
  bindtextdomain(kProgramName,
                 folder != nullptr && folder[0] != '\0' ? folder : KALVIMORENA_LOCALEDIR);
}

}  // namespace

const char* Translated(const char* english) {
  StartMessages();
  return dgettext(kProgramName, english);
}

void Complain(const char* englishFormat, ...) {
  char message[1024];
  int length = std::snprintf(message, sizeof message, "%s: ", kProgramName);
  va_list arguments;
  va_start(arguments, englishFormat);
  const int text = std::vsnprintf(message + length, sizeof message - length - 1,
                                  Translated(englishFormat), arguments);
  va_end(arguments);
  if (text > 0) length += text;
  // A message cut short still ends its line.
  if (length > static_cast<int>(sizeof message) - 2) length = sizeof message - 2;
  message[length++] = '\n';
  [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, message, length);
}

const char* ErrorText(int error) {
  StartMessages();
  return std::strerror(error);
}

}  // namespace console
