// SPDX-License-Identifier: MIT
// The program as it is installed, named by KALVIMORENA_BINARY: the build's own binary, or the
// one unpacked from the Debian package. It must draw the menu in a terminal and end with "0",
// and answer its command line without ever touching the terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "pty/pty_session.h"
#include "support/screen_grid.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

// Handed to each WaitFor and WaitExit here, so one figure sets how long a test puts up with a slow
// or hung program. The literal counts seconds and converts without loss to 10,000 milliseconds.
constexpr milliseconds kPatience = 10s;

// getenv gives null for a variable that is not set, and a std::string may not be built from null.
// An unset variable and an empty one both come out as an empty name, which SetUp refuses.
std::string Binary() {
  const char* binary = std::getenv("KALVIMORENA_BINARY");
  return binary != nullptr ? binary : "";
}

// Shared by the plain tests and, through CommandLine and CzechMessages, by the table-driven ones.
// SetUp refuses a run without a program to test, Options gives each test a launch it can then
// adjust, and TearDown removes the printer file. googletest builds a new object for each test, so
// nothing kept in a member passes from one to the next.
class InstalledProgram : public ::testing::Test {
 protected:
  // A fatal failure here keeps googletest from running the test's body, while TearDown still runs.
  // A missing program therefore fails each test instead of passing or skipping it unnoticed.
  void SetUp() override {
    // Asked before the file check, so that a forgotten variable is named in the message instead of
    // showing up as an empty path.
    if (Binary().empty()) GTEST_FAIL() << "KALVIMORENA_BINARY names no program";
    // False for a path that does not exist and for a directory alike.
    ASSERT_TRUE(std::filesystem::is_regular_file(Binary())) << Binary();
  }
  // remove only returns false where there is no file, so a test whose program never wrote to the
  // printer passes here too.
  void TearDown() override { std::filesystem::remove(printer_); }

  // The base of every launch in these tests: the program, its arguments and the printer setting.
  // Callers append further settings to the environment and redirect the streams they want to read
  // apart; they must append, since assigning a new environment would drop the printer file.
  PtyOptions Options(std::vector<std::string> arguments = {}) const {
    PtyOptions options;
    options.program = Binary();
    options.arguments = std::move(arguments);
    // The printer channel opens at start; it must never reach a real printer here.
    options.environment = {"KALVIMORENA_PRINTER=" + printer_};
    return options;
  }

  // The process id keeps test processes that run at the same time from sharing a file. Tests
  // within one process do share the name, which works because they run one after another and each
  // removes the file at its end.
  std::string printer_ =
      ::testing::TempDir() + "kalvimorena_installed_printer_" + std::to_string(getpid());
};

::testing::AssertionResult ShowsGolden(PtySession& session, const std::string& name) {
  // Loaded once, ahead of the wait, since the condition below may be tried many times as output
  // arrives.
  const ScreenImage golden = LoadScreenFile(GoldenScreenPath(name));
  // The wait's own result is not used: when the time runs out, the comparison after it still runs
  // and its failure tells how the screens differ.
  session.WaitFor([&] { return static_cast<bool>(ScreensMatch(golden, session.Screen())); },
                  kPatience);
  // Compares the screen afresh, so the result handed back describes the state after the wait.
  return MatchesGoldenScreen(session.Screen(), GoldenScreenPath(name));
}

// The order follows the program's life. The key goes out only once the menu stands on the screen,
// the farewell is looked for before the exit is awaited because the program clears it after a
// pause, and what the terminal was left with is checked only after the exit, when the program can
// change it no more.
TEST_F(InstalledProgram, DrawsTheMenuAndEndsWithZero) {
  PtySession session(Options());
  // Fatal, unlike the checks after it: without a menu there is nothing for the key to act on.
  ASSERT_TRUE(ShowsGolden(session, "menu.screen"));
  EXPECT_TRUE(session.AlternateScreen());
  session.Send("0");
  // Not fatal, so that the exit status and the state of the terminal are still checked when the
  // farewell does not match.
  EXPECT_TRUE(ShowsGolden(session, "farewell.screen"));
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_FALSE(session.AlternateScreen());
  EXPECT_TRUE(session.CursorVisible());
  // The terminal's settings must be the same as before the start, or the user's shell would
  // inherit the program's.
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

// ---- The command line ----

constexpr const char* kVersionText =
    "kalvimorena " KALVIMORENA_VERSION
    "\nCopyright (C) 2026 KALVIMORENA developers\n"
    "License MIT: <https://opensource.org/license/mit>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
// Ends the expected standard error of a usage error; a complaint with usageError false stops
// before it.
constexpr const char* kTry = "Try 'kalvimorena --help' for more information.\n";

// The parts of the help that tell how to call it, the keys and where printouts go.
constexpr const char* kHelpParts[] = {
    "Usage: kalvimorena [OPTION]\n  or:  kalvimorena --reading DD.MM.YYYY [NAME]\n",
    "Menu keys: 1 ",
    "0 quit",
    "Escape",
    "KALVIMORENA_PRINTER",
    "-h, --help",
    "-V, --version",
    "--reading DD.MM.YYYY [NAME]",
    "--diacritics, or KALVIMORENA_DIACRITICS=1",
    "--language=en, or KALVIMORENA_LANGUAGE=en",
    "--language=LANG",
    "kalvimorena(6)"};

// Decides what a call is held to: the exit status, which stream speaks, and whether its text is
// compared whole (version, complaint) or by parts (help).
enum class Answer { kHelp, kVersion, kComplaint };

// Rows are written by position, so the order of the members matters and a new one belongs at the
// end with a default. Those after the answer have defaults, which lets a row for help or version
// stop there.
struct Invocation {
  // Also becomes the test's name, so it must be unique in its table and made of ASCII letters and
  // digits.
  const char* name;
  std::vector<std::string> arguments;
  Answer answer;
  // kComplaint: the whole of standard error, after "kalvimorena: "; the usage errors (status 2
  // and a pointer to --help) apart from a refused date (status 2 alone).
  const char* complaint = "";
  // With true, the row "Word" expects "kalvimorena: extra operand 'help'", a line end and then the
  // pointer to --help; with false, as for "DayZero", nothing follows the first line end.
  bool usageError = true;
  // NAME=value settings, appended after those that Options gives.
  std::vector<std::string> environment = {};
};

// googletest finds this through the type's namespace and prints the row's name in its reports;
// without it a row would be shown as raw bytes.
void PrintTo(const Invocation& call, std::ostream* out) {
  *out << call.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base and make the class ambiguous.
class CommandLine : public InstalledProgram, public ::testing::WithParamInterface<Invocation> {};

// Standard input is the terminal, as in an interactive shell; what is written goes into pipes, so
// any byte that reaches the terminal was sent behind the streams' back.
TEST_P(CommandLine, AnswersOnItsStreamAndLeavesTheTerminalAlone) {
  // Runs one row: adds its settings to the common launch, waits for the exit, then checks the
  // terminal first and the two pipes after it.
  const Invocation& call = GetParam();
  PtyOptions options = Options(call.arguments);
  // Appended, so that the printer setting from Options stays in place.
  for (const std::string& setting : call.environment) options.environment.push_back(setting);
  options.stdoutTarget = StreamTarget::kPipe;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  // Every complaint ends with 2, whether or not it points to --help; only the text tells a usage
  // error from a refused date.
  const int status = call.answer == Answer::kComplaint ? 2 : 0;
  // Waited for before anything is read: until the program has ended, more bytes could still come
  // on the terminal or in the pipes.
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(status));
  // No byte at all may arrive, not even a sequence that leaves the screen looking the same; what
  // did arrive is printed on failure.
  EXPECT_EQ(session.BytesReceived(), 0u) << session.Output();
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());

  const std::string& out = session.StdoutPipeText();
  const std::string& err = session.StderrPipeText();
  switch (call.answer) {
    case Answer::kHelp:
      // Only parts are looked for, so the rest of the help may be reworded without touching this
      // test.
      for (const char* part : kHelpParts) {
        EXPECT_NE(out.find(part), std::string::npos) << "no \"" << part << "\" in:\n" << out;
      }
      EXPECT_EQ(err, "");
      break;
    case Answer::kVersion:
      EXPECT_EQ(out, kVersionText);
      EXPECT_EQ(err, "");
      break;
    case Answer::kComplaint:
      EXPECT_EQ(out, "");
      // Compared whole, so a second message or a stray warning fails the row as well.
      EXPECT_EQ(err, std::string("kalvimorena: ") + call.complaint + "\n" +
                         (call.usageError ? kTry : ""));
      break;
  }
}

// A row for "--reading DATE" that ends with 2 and without the pointer to --help. The name and the
// complaint are kept as pointers, so they must outlive the table, as string literals do.
Invocation Refused(const char* name, const char* date, const char* complaint) {
  return {name, {"--reading", date}, Answer::kComplaint, complaint, false};
}

// Control bytes are expected as C escapes: a letter where C has one, as \t, else three octal
// digits, so 0x1B becomes \033 and 0x9B becomes \233. Some literals are split after a hex escape
// because the escape takes in every hex digit that follows: "\x9B2J" in one piece would read as
// 0x9B2 and J. "--language=" gives an empty value and is refused as an unknown language, while
// "--language" alone lacks its argument. The year of twenty digits must be reported as out of
// range, not as no number.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        Invocation{"Help", {"--help"}, Answer::kHelp},
        Invocation{"HelpShort", {"-h"}, Answer::kHelp},
        Invocation{"HelpAbbreviated", {"--he"}, Answer::kHelp},
        Invocation{"Version", {"--version"}, Answer::kVersion},
        Invocation{"VersionShort", {"-V"}, Answer::kVersion},
        Invocation{"VersionAbbreviated", {"--vers"}, Answer::kVersion},
        // The first of the answers is given, as the options come.
        Invocation{"HelpThenVersion", {"--help", "--version"}, Answer::kHelp},
        Invocation{"VersionThenHelp", {"-Vh"}, Answer::kVersion},
        Invocation{
            "LongerOption", {"--versions"}, Answer::kComplaint, "unrecognised option '--versions'"},
        Invocation{"UnknownShort", {"-x"}, Answer::kComplaint, "invalid option -- 'x'"},
        Invocation{"Word", {"help"}, Answer::kComplaint, "extra operand 'help'"},
        Invocation{"Empty", {""}, Answer::kComplaint, "extra operand ''"},
        Invocation{"AfterTheEnd", {"--", "-h"}, Answer::kComplaint, "extra operand '-h'"},
        Invocation{"OptionThenOther",
                   {"--help=yes"},
                   Answer::kComplaint,
                   "option '--help' does not take an argument"},
        Invocation{"DiacriticsWithArgument",
                   {"--diacritics=yes"},
                   Answer::kComplaint,
                   "option '--diacritics' does not take an argument"},
        // A language other than cs and en, named quoted, whether the option or the variable
        // names it; the option wins over the variable.
        Invocation{"UnknownLanguage",
                   {"--language=xx"},
                   Answer::kComplaint,
                   "unknown language 'xx': the languages are cs and en"},
        Invocation{"LanguageControls",
                   {"--language", "\x1b[2J"},
                   Answer::kComplaint,
                   "unknown language '\\033[2J': the languages are cs and en"},
        Invocation{"EmptyLanguage",
                   {"--language="},
                   Answer::kComplaint,
                   "unknown language '': the languages are cs and en"},
        Invocation{"LanguageInCapitals",
                   {"--language=EN", "--reading", "1.1.1950"},
                   Answer::kComplaint,
                   "unknown language 'EN': the languages are cs and en"},
        Invocation{"UnknownLanguageVariable",
                   {},
                   Answer::kComplaint,
                   "KALVIMORENA_LANGUAGE: unknown language 'de': the languages are cs and en",
                   true,
                   {"KALVIMORENA_LANGUAGE=de"}},
        Invocation{"UnknownLanguageVariableWithReading",
                   {"--reading", "1.1.1950"},
                   Answer::kComplaint,
                   "KALVIMORENA_LANGUAGE: unknown language 'de': the languages are cs and en",
                   true,
                   {"KALVIMORENA_LANGUAGE=de"}},
        Invocation{"UnknownLanguageOverVariable",
                   {"--language=de"},
                   Answer::kComplaint,
                   "unknown language 'de': the languages are cs and en",
                   true,
                   {"KALVIMORENA_LANGUAGE=en"}},
        Invocation{"LanguageWithoutValue",
                   {"--language"},
                   Answer::kComplaint,
                   "option '--language' requires an argument"},
        Invocation{"ReadingWithoutDate",
                   {"--reading"},
                   Answer::kComplaint,
                   "option '--reading' requires an argument"},
        Invocation{"ReadingTwoNames",
                   {"--reading", "1.1.1900", "Jan", "Novák"},
                   Answer::kComplaint,
                   "extra operand 'Novák'"},
        Refused("DayZero", "0.1.1950", "invalid date '0.1.1950': the day must be from 1 to 31"),
        Refused("Day32", "32.1.1950", "invalid date '32.1.1950': the day must be from 1 to 31"),
        Refused("Month13", "1.13.1950", "invalid date '1.13.1950': the month must be from 1 to 12"),
        Refused("Year1899", "31.12.1899",
                "invalid date '31.12.1899': the year must be from 1900 to 1989"),
        Refused("Year1990", "1.1.1990",
                "invalid date '1.1.1990': the year must be from 1900 to 1989"),
        Refused("HugeYear", "1.1.99999999999999999999",
                "invalid date '1.1.99999999999999999999': the year must be from 1900 to 1989"),
        Refused("Letters", "1.x.1950", "invalid date '1.x.1950': the month is not a number"),
        Refused("EmptyDay", ".1.1950", "invalid date '.1.1950': the day is not a number"),
        Refused("Negative", "-1.1.1950", "invalid date '-1.1.1950': the day is not a number"),
        Refused("Blank", "1. 1.1950", "invalid date '1. 1.1950': the month is not a number"),
        Refused("TwoFields", "17.11",
                "invalid date '17.11': write it as DD.MM.YYYY, for example 17.11.1989"),
        Refused("FourFields", "17.11.1989.1",
                "invalid date '17.11.1989.1': write it as DD.MM.YYYY, for example 17.11.1989"),
        Refused("Dashes", "17-11-1989",
                "invalid date '17-11-1989': write it as DD.MM.YYYY, for example 17.11.1989"),
        // What a message repeats is quoted: no control character of it reaches the terminal,
        // each shown as its C escape; the letters of the locale's set stay as they are.
        Refused("DateRetitling", "\x1b]2;PWNED\a",
                "invalid date '\\033]2;PWNED\\a': write it as DD.MM.YYYY, for example 17.11.1989"),
        Refused("DayControls", "\x7f.1.1950",
                "invalid date '\\177.1.1950': the day is not a number"),
        Invocation{"OptionClearing",
                   {"--\x1b[2J"},
                   Answer::kComplaint,
                   "unrecognised option '--\\033[2J'"},
        Invocation{"ShortEscape", {"-\x1b"}, Answer::kComplaint, "invalid option -- '\\033'"},
        Invocation{"OperandControls",
                   {"--reading", "1.1.1950", "Jan", "\t\r\n\\\x01Ž"},
                   Answer::kComplaint,
                   "extra operand '\\t\\r\\n\\\\\\001Ž'"},
        // A C1 control (CSI) in UTF-8 and bytes that are no UTF-8.
        Invocation{"OperandNoText",
                   {"\xC2\x9B"
                    "2J\xFF\xC3"},
                   Answer::kComplaint,
                   "extra operand '\\302\\2332J\\377\\303'"},
        // In Latin-2 the bytes above 0x9F are letters, and 0x80..0x9F the C1 controls.
        Invocation{"OperandLatin2",
                   {"\xE8\x9B"
                    "2J\xBE"},
                   Answer::kComplaint,
                   "extra operand '\xE8\\233"
                   "2J\xBE'",
                   true,
                   {"LC_CTYPE=cs_CZ.ISO-8859-2", "LOCPATH=" KALVIMORENA_TEST_LOCALES}},
        Invocation{"PrinterCharsetControls",
                   {},
                   Answer::kComplaint,
                   "KALVIMORENA_PRINTER_CHARSET: unknown character set '\\033[2J\\033]2;x\\a'",
                   false,
                   {"KALVIMORENA_PRINTER_CHARSET=\x1b[2J\x1b]2;x\a"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The options the program takes, each a row of the help's table in either language: the
// option's names begin the row, its description follows them.
constexpr const char* kOptions[] = {"-h", "--help", "-V", "--version", "--diacritics", "--reading"};

// Gathers the option names from the rows of the help's table. A row "  -h, --help  text" is cut at
// the first two blanks after its names, which leaves "-h, --help", and that gives "-h" and
// "--help". Names mentioned in the running text or in a description are not gathered, so an option
// without a row of its own is noticed.
std::vector<std::string> OptionsInTable(const std::string& help) {
  std::vector<std::string> names;
  std::size_t line = 0;
  while (line < help.size()) {
    std::size_t end = help.find('\n', line);
    // The last line may come without a line end; it then reaches to the end of the text.
    if (end == std::string::npos) end = help.size();
    const std::string row = help.substr(line, end - line);
    // Moved on before the row is judged, so that the continue below cannot read the same line
    // again.
    line = end + 1;
    // rfind from position 0 can match only at the start of the row. Rows begin either with two
    // blanks and a dash or, where there is no short name, with six blanks and the long one.
    if (row.rfind("  -", 0) != 0 && row.rfind("      --", 0) != 0) continue;
    // The names, with their arguments, stand apart from the description by two blanks.
    std::size_t at = row.find_first_not_of(' ');
    // Searched from the first name on, since the blanks that indent the row would match at once
    // otherwise. A row without a description finds none; the length is then huge and substr cuts
    // it to the rest of the row.
    const std::size_t namesEnd = row.find("  ", at);
    const std::string namesPart = row.substr(at, namesEnd - at);
    // Takes the words between single blanks; the step past each blank also ends the loop after the
    // last word.
    for (std::size_t word = 0; word < namesPart.size();) {
      std::size_t wordEnd = namesPart.find(' ', word);
      if (wordEnd == std::string::npos) wordEnd = namesPart.size();
      std::string name = namesPart.substr(word, wordEnd - word);
      // The comma after a short name belongs to the list, not to the name: "-h," is kept as "-h".
      if (!name.empty() && name.back() == ',') name.pop_back();
      // Drops the arguments that stand as words of their own, such as DD.MM.YYYY and [NAME]. An
      // argument joined by "=" stays part of the name, so "--language=LANG" is kept as one word.
      if (name.rfind('-', 0) == 0) names.push_back(name);
      word = wordEnd + 1;
    }
  }
  return names;
}

// The table is translated with the rest of the help, so it is read once with no locale added and
// once in Czech. Option names are the same in both, which lets one list serve.
TEST_F(InstalledProgram, TheHelpTableListsEveryOption) {
  for (const std::vector<std::string>& locale :
       {std::vector<std::string>{}, std::vector<std::string>{"LC_ALL=cs_CZ.UTF-8",
                                                             "LOCPATH=" KALVIMORENA_TEST_LOCALES}}) {
    PtyOptions options = Options({"--help"});
    for (const std::string& setting : locale) options.environment.push_back(setting);
    options.stdoutTarget = StreamTarget::kPipe;
    PtySession session(options);
    EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
    const std::string& help = session.StdoutPipeText();
    const std::vector<std::string> names = OptionsInTable(help);
    // Whole names are compared, so a longer word that merely begins with an option does not stand
    // in for it.
    for (const char* option : kOptions) {
      EXPECT_NE(std::find(names.begin(), names.end(), option), names.end())
          << "no row for " << option << " in:\n"
          << help;
    }
  }
}

// An answer that cannot be written says why, and fails.
TEST_F(InstalledProgram, AnAnswerThatCannotBeWrittenSaysWhy) {
  // Both answers are tried because each must notice the failed write for itself and turn it into
  // status 1, apart from the 2 of a wrong call.
  for (const char* option : {"--help", "--version"}) {
    PtyOptions options = Options({option});
    // Opening /dev/full succeeds and each write to it fails for want of space. Text held in a
    // stream's buffer meets that error only when it is flushed, so a program that never looked at
    // the flush would end with 0 here.
    options.stdoutTarget = StreamTarget::kDevFull;
    options.stderrTarget = StreamTarget::kPipe;
    PtySession session(options);
    EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(1)) << option;
    EXPECT_EQ(session.StderrPipeText(), "kalvimorena: write error: No space left on device\n");
  }
}

// ---- In Czech for Czech users ----

// The locales compiled for the tests. The program finds its message catalogues itself: the
// installed tree's from where the installed program lies, the build tree's beside the build's.
std::vector<std::string> CzechEnvironment() {
  // LC_ALL outranks LANG and the single LC_ variables, so the tester's own locale cannot change
  // the language. LOCPATH sends the C library to the compiled test locales, so the system needs no
  // Czech one installed.
  return {"LC_ALL=cs_CZ.UTF-8", "LOCPATH=" KALVIMORENA_TEST_LOCALES};
}

// Filled by position like Invocation, but with the status spelled out in each row, since a start
// without a terminal ends with 1 and the reading with 0.
struct CzechCase {
  const char* name;
  std::vector<std::string> arguments;
  // Where standard input comes from. /dev/null makes the start without a terminal fail in one row,
  // and in another shows that a reading needs no terminal.
  StreamTarget input;
  int status;
  // Compared over its own length only, so a row may give the first lines of a long text and leave
  // the rest free.
  const char* output;  // the start of standard output
  const char* error;   // the whole of standard error
  // Comes after the Czech settings. Two rows name LC_ALL with no value and then set LANG, since
  // LC_ALL, while it is set, would hide what LANG says.
  std::vector<std::string> environment = {};
};

void PrintTo(const CzechCase& test, std::ostream* out) {
  *out << test.name;
}

// Built like CommandLine: the parameter interface beside the fixture, which is already a Test.
class CzechMessages : public InstalledProgram, public ::testing::WithParamInterface<CzechCase> {};

// The help, the usage errors and the complaint of a start without a terminal come in Czech, the
// system's error texts included where the C library has them.
TEST_P(CzechMessages, SpeakCzechWhereTheLocaleIsCzech) {
  // Lays three layers of environment on one another: the printer file, the Czech locale, and the
  // row's own settings.
  const CzechCase& test = GetParam();
  PtyOptions options = Options(test.arguments);
  for (std::string& setting : CzechEnvironment()) options.environment.push_back(setting);
  // Last on purpose: these may take back a setting of the Czech environment, which they could not
  // do if they came before it.
  for (const std::string& setting : test.environment) options.environment.push_back(setting);
  options.stdinTarget = test.input;
  options.stdoutTarget = StreamTarget::kPipe;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(test.status));
  // The length is counted in bytes, as substr counts it, so Czech letters of two bytes are not cut
  // apart. Output shorter than the expected start is taken whole and compares unequal.
  EXPECT_EQ(session.StdoutPipeText().substr(0, std::string_view(test.output).size()), test.output);
  EXPECT_EQ(session.StderrPipeText(), test.error);
  EXPECT_EQ(session.BytesReceived(), 0u) << session.Output();
}

// The Czech texts put what they repeat between Czech quotation marks, yet its control characters
// are written as the same escapes as in English. Only wrong calls are followed by the Czech
// pointer to --help; the refused date, the missing terminal and the unknown character set end
// after one line.
INSTANTIATE_TEST_SUITE_P(
    Messages, CzechMessages,
    ::testing::Values(
        CzechCase{"Help",
                  {"--help"},
                  StreamTarget::kTerminal,
                  0,
                  "Použití: kalvimorena [PŘEPÍNAČ]\n  nebo:  kalvimorena --reading DD.MM.RRRR "
                  "[JMÉNO]\n\nCeloobrazovkový výklad minulého života",
                  ""},
        CzechCase{"Version",
                  {"--version"},
                  StreamTarget::kTerminal,
                  0,
                  "kalvimorena " KALVIMORENA_VERSION "\nCopyright (C) 2026 KALVIMORENA "
                  "developers\nLicence MIT: <https://opensource.org/license/mit>\n",
                  ""},
        CzechCase{"UnknownOption",
                  {"--foo"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: nerozpoznaný přepínač „--foo“\n"
                  "Více informací získáte příkazem „kalvimorena --help“.\n"},
        CzechCase{"OptionWithArgument",
                  {"--help=yes"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: přepínač „--help“ nepřipouští argument\n"
                  "Více informací získáte příkazem „kalvimorena --help“.\n"},
        CzechCase{"OptionClearing",
                  {"--\x1b[2J"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: nerozpoznaný přepínač „--\\033[2J“\n"
                  "Více informací získáte příkazem „kalvimorena --help“.\n"},
        CzechCase{"ShortEscape",
                  {"-\a"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: neplatný přepínač -- „\\a“\n"
                  "Více informací získáte příkazem „kalvimorena --help“.\n"},
        // An argument to an option that takes none, in a locale that LANG alone makes Czech.
        CzechCase{"HelpWithArgument",
                  {"--help=3"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: přepínač „--help“ nepřipouští argument\n"
                  "Více informací získáte příkazem „kalvimorena --help“.\n",
                  {"LC_ALL", "LANG=cs_CZ.UTF-8"}},
        CzechCase{"DiacriticsWithArgument",
                  {"--diacritics=1"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: přepínač „--diacritics“ nepřipouští argument\n"
                  "Více informací získáte příkazem „kalvimorena --help“.\n",
                  {"LC_ALL", "LANG=cs_CZ.UTF-8"}},
        CzechCase{"DateRetitling",
                  {"--reading", "\x1b]2;PWNED\a"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: neplatné datum „\\033]2;PWNED\\a“: zapište je ve tvaru "
                  "DD.MM.RRRR, například 17.11.1989\n"},
        CzechCase{"UnknownLanguage",
                  {"--language=xx"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: neznámý jazyk „xx“: jazyky jsou cs a en\n"
                  "Více informací získáte příkazem „kalvimorena --help“.\n"},
        CzechCase{"UnknownLanguageVariable",
                  {},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: KALVIMORENA_LANGUAGE: neznámý jazyk „de“: jazyky jsou cs a en\n"
                  "Více informací získáte příkazem „kalvimorena --help“.\n",
                  {"KALVIMORENA_LANGUAGE=de"}},
        CzechCase{"RefusedDate",
                  {"--reading", "1.13.1950"},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: neplatné datum „1.13.1950“: měsíc musí být od 1 do 12\n"},
        CzechCase{"NoTerminal",
                  {},
                  StreamTarget::kDevNull,
                  1,
                  "",
                  "kalvimorena: potřebuje terminál na standardním vstupu i výstupu\n"},
        CzechCase{"UnknownPrinterCharset",
                  {},
                  StreamTarget::kTerminal,
                  2,
                  "",
                  "kalvimorena: KALVIMORENA_PRINTER_CHARSET: neznámá znaková sada „no-such-set“\n",
                  {"KALVIMORENA_PRINTER_CHARSET=no-such-set"}},
        // The reading itself is the printout's Czech whatever the locale.
        CzechCase{"Reading",
                  {"--reading", "17.11.1989"},
                  StreamTarget::kDevNull,
                  0,
                  "\n         Jméno osoby    : \n         Datum narození : Pátek,  17.11.1989\n",
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With everything on the terminal, the terminal receives the answer and nothing else: no mode,
// no colour, no cursor movement.
TEST_F(InstalledProgram, VersionOnTheTerminalIsOnlyItsLines) {
  // No stream is redirected here, unlike in the tests above, so the answer itself goes through the
  // terminal.
  PtySession session(Options({"--version"}));
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  std::string lines = kVersionText;
  // The terminal sends each line end on as "\r\n", so the expected text gets the same. After an
  // insertion the line end has moved one place on, and a step of 2 passes both: in "a\nb\n" the
  // first is found at 1 and the search goes on from 3. A step of 1 would find the same line end
  // for ever.
  for (std::size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 2) {
    lines.insert(at, "\r");
  }
  // Equality over all that was received is what rules out any sequence before, between or after
  // the lines.
  EXPECT_EQ(session.Output(), lines);
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

}  // namespace
}  // namespace testing_support
