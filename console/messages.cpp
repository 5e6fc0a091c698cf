// SPDX-License-Identifier: MIT
#include "console/messages.h"

#include <libintl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "console/quoted_text.h"

#if !defined(KALVIMORENA_LOCALEDIR) || !defined(KALVIMORENA_LOCALEDIR_FROM_PROGRAM)
#error "KALVIMORENA_LOCALEDIR and KALVIMORENA_LOCALEDIR_FROM_PROGRAM must be defined by the build"
#endif

namespace console {

namespace {

// The catalogues' folder: the installed one as seen from the program's own folder, so that a
// tree installed under any prefix (or staged under DESTDIR) and a package under /usr each find
// their own; else the build tree's, which lies beside the program there; else the one the
// build was configured for.
const char* CatalogueFolder() {
  static char folder[PATH_MAX];
  char program[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length > 0) {
    program[length] = '\0';
    if (char* slash = std::strrchr(program, '/')) *slash = '\0';
    for (const char* relative : {KALVIMORENA_LOCALEDIR_FROM_PROGRAM, "locale"}) {
      struct stat status;
      const int written = std::snprintf(folder, sizeof folder, "%s/%s", program, relative);
      if (written > 0 && written < static_cast<int>(sizeof folder) && stat(folder, &status) == 0 &&
          S_ISDIR(status.st_mode)) {
        return folder;
      }
    }
  }
  return KALVIMORENA_LOCALEDIR;
}

void StartMessages() {
  static bool started = false;
  if (started) return;
  started = true;
  setlocale(LC_MESSAGES, "");
  // The catalogue's text is converted to the character set of LC_CTYPE.
  setlocale(LC_CTYPE, "");
  // TEXTDOMAINDIR names another place for the catalogues, as for gettext(1).
  const char* folder = std::getenv("TEXTDOMAINDIR");
  bindtextdomain(kProgramName, folder != nullptr && folder[0] != '\0' ? folder : CatalogueFolder());
}

}  // namespace

const char* Translated(const char* english) {
  StartMessages();
  return dgettext(kProgramName, english);
}

void Complain(const char* englishFormat, ...) {
  char message[1024];
  static_assert(sizeof message >= 3 * kQuotedRoom, "a quoted text and the longest wording fit");
  int length = std::snprintf(message, sizeof message, "%s: ", kProgramName);
  va_list arguments;
  va_start(arguments, englishFormat);
  const int text = std::vsnprintf(message + length, sizeof message - length - 1,
                                  Translated(englishFormat), arguments);
  va_end(arguments);
  if (text > 0) length += text;
  // A message cut short still ends its line. None is: what they repeat from outside is quoted,
  // and a quoted text is bounded (kQuotedRoom) far below the room.
  if (length > static_cast<int>(sizeof message) - 2) length = sizeof message - 2;
  message[length++] = '\n';
  [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, message, length);
}

const char* ErrorText(int error) {
  StartMessages();
  return std::strerror(error);
}

}  // namespace console
