// SPDX-License-Identifier: MIT
// The command line: without arguments the program runs; `--help` and `--version` answer on
// standard output and end, and anything else is refused. The answers are plain write(2)s made
// before the terminal is touched, so they work in a pipe, under a script, or with no terminal.
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "app/shell.h"

#ifndef KALVIMORENA_VERSION
#error "KALVIMORENA_VERSION must be defined by the build (the project's version)"
#endif

namespace {

constexpr std::string_view kUsage =
    "Usage: kalvimorena [--help | --version]\n"
    "\n"
    "A full-screen reading, in Czech, of a person's past life, worked out from the date\n"
    "of birth (1.1.1900 to 31.12.1989) and the name; it can also be printed.\n"
    "It is made for a terminal of 80x25 or larger.\n"
    "\n"
    "Menu keys: 1 enter the date of birth and the name, 2 show the reading again,\n"
    "3 show and print it, 0 quit; Ctrl-C quits at once. In the form Enter confirms a\n"
    "field, Backspace erases, Escape clears the line. Any key leaves the reading.\n"
    "\n"
    "Printouts go to KALVIMORENA_PRINTER: a device or file (appended to), or\n"
    "'|command args' to run a print command; when unset, /dev/lp0, else lp.\n"
    "They are in UTF-8, or in code page 437 on a device; KALVIMORENA_PRINTER_CHARSET\n"
    "names another character set (CP437, ISO-8859-2 ...).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "See kalvimorena(6).\n";

constexpr std::string_view kVersion = "kalvimorena " KALVIMORENA_VERSION "\n";

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written > 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

// An answer that could not be written (a closed pipe, a full disk) is a failure, not a help.
int Answer(std::string_view text) {
  return WriteAll(STDOUT_FILENO, text) ? 0 : 1;
}

// What was wrong, on one line, then the usage.
int Refuse(std::string_view problem, std::string_view argument = {}) {
  WriteAll(STDERR_FILENO, "kalvimorena: ");
  WriteAll(STDERR_FILENO, problem);
  WriteAll(STDERR_FILENO, argument);
  WriteAll(STDERR_FILENO, "\n");
  WriteAll(STDERR_FILENO, kUsage);
  return 2;
}

bool IsOption(std::string_view argument) {
  return argument == "--help" || argument == "--version";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc <= 1) app::MainMenu();
  const std::string_view first = argv[1];
  if (argc == 2 && first == "--help") return Answer(kUsage);
  if (argc == 2 && first == "--version") return Answer(kVersion);
  for (int i = 1; i < argc; ++i) {
    if (!IsOption(argv[i])) return Refuse("unrecognised argument: ", argv[i]);
  }
  return Refuse("one option at a time");
}
