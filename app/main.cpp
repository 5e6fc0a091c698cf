// SPDX-License-Identifier: MIT
// The command line, in the manner of a GNU tool: without arguments the program runs; `--help`
// and `--version` answer on standard output and end; `--reading` writes a reading without a
// screen; `--diacritics` (or KALVIMORENA_DIACRITICS=1) has the screens, the printout and the
// reading write Czech with every diacritic, and `--language=en` (or KALVIMORENA_LANGUAGE=en)
// has them in English. The answers are plain write(2)s made before the terminal is touched, so
// they work in a pipe, under a script, or with no terminal.
#include <getopt.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "app/reading.h"
#include "app/main_menu.h"
#include "console/host_registry.h"
#include "console/messages.h"
#include "console/quoted_text.h"
#include "platform/no_screen.h"
#include "platform/plain_output.h"
#include "platform/printer_charset.h"
#include "platform/printer_choice.h"
#include "platform/terminal.h"
#include "text/text_set.h"

#ifndef KALVIMORENA_VERSION
#error "KALVIMORENA_VERSION must be defined by the build (the project's version)"
#endif

namespace {

using console::ForTranslation;
using console::Quoted;
using console::Translated;

// The help, in parts so that a translator meets them one at a time.
constexpr const char* kHelp[] = {
    ForTranslation("Usage: kalvimorena [OPTION]\n"
                   "  or:  kalvimorena --reading DD.MM.YYYY [NAME]\n"
                   "\n"
                   "A full-screen reading, in Czech or English, of a person's past life, worked\n"
                   "out from the date of birth (1.1.1900 to 31.12.1989) and the name; it can also\n"
                   "be printed. It is made for a terminal of 80x25 or larger.\n"),
    ForTranslation(
        "\n"
        "Menu keys: 1 enter the date of birth and the name, 2 show the reading again,\n"
        "3 show and print it, 0 quit; Ctrl-C quits at once. In the form Enter confirms\n"
        "a field, Backspace erases, Escape clears the line. Any key leaves the reading.\n"),
    ForTranslation(
        "\n"
        "Printouts go to KALVIMORENA_PRINTER: a device or file (appended to), or\n"
        "'|command args' to run a print command; when unset, /dev/lp0, else lp.\n"
        "They are in UTF-8, or in code page 437 on a device; KALVIMORENA_PRINTER_CHARSET\n"
        "names another character set (CP437, ISO-8859-2 ...).\n"),
    ForTranslation(
        "\n"
        "With --diacritics, or KALVIMORENA_DIACRITICS=1 in the environment, the screens,\n"
        "the printout and --reading write Czech with all its diacritics; without it the\n"
        "texts keep to the letters of code page 437.\n"),
    ForTranslation(
        "\n"
        "With --language=en, or KALVIMORENA_LANGUAGE=en in the environment, the screens,\n"
        "the printout and --reading are in English, in plain ASCII, and --diacritics\n"
        "changes nothing; cs, the default, keeps them in Czech. The option wins over\n"
        "the variable.\n"),
    ForTranslation("\n"
                   "  -h, --help        show this help and exit\n"
                   "  -V, --version     show the version and exit\n"
                   "      --diacritics  write Czech with all its diacritics\n"
                   "      --language=LANG\n"
                   "                    the language of the screens and the printout: cs\n"
                   "                    (Czech, the default) or en (English)\n"
                   "      --reading DD.MM.YYYY [NAME]\n"
                   "                    write the printout's lines of that reading on standard\n"
                   "                    output, with no terminal, and exit\n"
                   "\n"
                   "See kalvimorena(6).\n"),
};

constexpr const char* kVersion[] = {
    "kalvimorena " KALVIMORENA_VERSION "\n",
    ForTranslation("Copyright (C) 2026 KALVIMORENA developers\n"
                   "License MIT: <https://opensource.org/license/mit>\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.\n"),
};

// An answer that could not be written (a closed pipe, a full disk) is a failure, not a help.
template <std::size_t N>
int Answer(const char* const (&parts)[N], bool translated) {
  for (const char* part : parts) {
    const char* text = translated ? Translated(part) : part;
    if (const int error = platform::WriteToStandardOutput(text, std::strlen(text))) {
      console::Complain("write error: %s", console::ErrorText(error));
      return 1;
    }
  }
  return 0;
}

int Help() {
  return Answer(kHelp, true);
}

int Version() {
  // The first line is the program's name and version, whatever the language.
  const char* const parts[] = {kVersion[0], Translated(kVersion[1])};
  return Answer(parts, false);
}

// A usage error: what was wrong on one line, then where to learn more.
int UsageError() {
  const char* text = Translated("Try 'kalvimorena --help' for more information.\n");
  [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
  return 2;
}

enum LongOnly { kReading = 256, kDiacritics, kLanguage };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"reading", required_argument, nullptr, kReading},
    {"diacritics", no_argument, nullptr, kDiacritics},
    {"language", required_argument, nullptr, kLanguage},
    {nullptr, 0, nullptr, 0},
};

// The program on its terminal: the printer's character set is read before the terminal is taken,
// as a wrong one refuses the start.
constexpr console::HostChoice kTerminal = {&platform::TakePrinterCharset, &platform::StartTerminal,
                                           &platform::OpenPrinterDevice};

// Czech with every diacritic, from the environment: "1" turns it on; "0", empty or unset
// leave the default.
bool DiacriticsFromEnvironment() {
  const char* setting = std::getenv("KALVIMORENA_DIACRITICS");
  return setting != nullptr && std::strcmp(setting, "1") == 0;
}

// The languages by their codes: the text set each takes, and the one it takes with
// --diacritics.
struct Language {
  const char* code;
  text::TextSet set;
  text::TextSet withDiacritics;
};
constexpr Language kLanguages[] = {
    {"cs", text::TextSet::kCzech, text::TextSet::kFullCzech},
    {"en", text::TextSet::kEnglish, text::TextSet::kEnglish},
};

// The language the environment names; the default (Czech) where it is unset or empty.
const char* LanguageFromEnvironment() {
  const char* setting = std::getenv("KALVIMORENA_LANGUAGE");
  return setting != nullptr && setting[0] != '\0' ? setting : kLanguages[0].code;
}

// Puts the text set of `code` in force, once, before anything is shown; false, with the fault
// reported, when no language has that code. `fromEnvironment`: the code is the variable's.
bool ChooseTextSet(const char* code, bool fromEnvironment, bool diacritics) {
  for (const Language& language : kLanguages) {
    if (std::strcmp(code, language.code) == 0) {
      text::textSet = diacritics ? language.withDiacritics : language.set;
      return true;
    }
  }
  if (fromEnvironment) {
    console::Complain("%s: unknown language '%s': the languages are cs and en",
                      "KALVIMORENA_LANGUAGE", Quoted(code).text);
  } else {
    console::Complain("unknown language '%s': the languages are cs and en", Quoted(code).text);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  console::ChooseHost(kTerminal);
  bool diacritics = DiacriticsFromEnvironment();
  const char* language = LanguageFromEnvironment();
  bool languageFromEnvironment = true;
  if (argc <= 1) {
    if (!ChooseTextSet(language, languageFromEnvironment, diacritics)) return UsageError();
    app::MainMenu();
  }

  // getopt reports nothing itself (opterr): its messages would come in the C locale's English
  // and under whatever name the program was started by.
  opterr = 0;
  const char* date = nullptr;
  for (;;) {
    const int option = getopt_long(argc, argv, ":hV", kOptions, nullptr);
    if (option == -1) break;
    switch (option) {
      case 'h':
        return Help();
      case 'V':
        return Version();
      case kReading:
        date = optarg;
        break;
      case kDiacritics:
        diacritics = true;
        break;
      case kLanguage:
        language = optarg;
        languageFromEnvironment = false;
        break;
      // What the user gave is echoed quoted: a control character in it never reaches the
      // terminal as one.
      case ':':
        console::Complain("option '%s' requires an argument", Quoted(argv[optind - 1]).text);
        return UsageError();
      default:
        if (optopt == 0) {
          console::Complain("unrecognised option '%s'", Quoted(argv[optind - 1]).text);
        } else if (optopt == 'h' || optopt == 'V' || optopt == kDiacritics) {
          // Only the long forms can be given an argument: --help=x, --diacritics=x.
          const char* given = argv[optind - 1];
          console::Complain("option '%s' does not take an argument",
                            Quoted({given, std::strcspn(given, "=")}).text);
        } else {
          const char letter = static_cast<char>(optopt);
          console::Complain("invalid option -- '%s'", Quoted({&letter, 1}).text);
        }
        return UsageError();
    }
  }

  if (!ChooseTextSet(language, languageFromEnvironment, diacritics)) return UsageError();

  // Operands: only a reading's name.
  const int operands = argc - optind;
  if (date != nullptr && operands <= 1) {
    console::ChooseHost(platform::WithoutScreen(operands == 1 ? argv[optind] : ""));
    return app::WriteReading(date);
  }
  if (operands > 0) {
    console::Complain("extra operand '%s'",
                      Quoted(argv[date != nullptr ? optind + 1 : optind]).text);
    return UsageError();
  }
  app::MainMenu();
}
