// SPDX-License-Identifier: MIT
// The real program in English in a pseudo-terminal: chosen by the option or by the variable,
// every screen as its English golden shows it, and a printout to a file in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "support/code_page_mode.h"
#include "support/fake_host.h"
#include "support/printout_forms.h"

namespace testing_support {
namespace {

struct LanguageCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
};

void PrintTo(const LanguageCase& test, std::ostream* out) {
  *out << test.name;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

const std::string kEntry = "3\r2\r1989\rEva Novak\r";

// What the printer file must hold after one printout of kEntry: the English printout, in
// UTF-8 as a file takes it.
std::string EnglishPrintout() {
  TextSetInForce english(text::TextSet::kEnglish);
  return Utf8Printout(PrintedResults(kEntry));
}

// The English screen after these key bursts, worked out by the program's own model.
ScreenImage EnglishModelScreen(const std::vector<std::string>& bursts) {
  TextSetInForce english(text::TextSet::kEnglish);
  return ModelScreen(bursts);
}

class EnglishInTerminal : public ::testing::TestWithParam<LanguageCase> {
 protected:
  PrinterFileCleanup cleanup_;
};

TEST_P(EnglishInTerminal, ShowsEveryScreenAndPrintsInEnglish) {
  const LanguageCase& test = GetParam();
  PtyOptions options = ProgramOptions(test.environment);
  options.arguments = test.arguments;
  PtySession session(options);
  ASSERT_TRUE(WaitForGolden(session, "english_menu.screen"));
  session.Send("1");
  session.Send(kEntry);
  ASSERT_TRUE(WaitForGolden(session, "english_results_3_2_1989.screen"));
  session.Send(" ");
  ASSERT_TRUE(WaitForGolden(session, "english_menu_after_entry.screen"));

  session.Send("3");
  const std::string printout = EnglishPrintout();
  session.WaitFor([&] { return FileText(StepsPrinterPath()) == printout; }, kPatience);
  EXPECT_EQ(FileText(StepsPrinterPath()), printout);
  // Drawn over the menu this time, without the form's diagnostic line beside it.
  EXPECT_TRUE(WaitForScreen(session, EnglishModelScreen({"1", kEntry, " ", "3"})));
  session.Send(" ");
  ASSERT_TRUE(WaitForGolden(session, "english_menu_after_entry.screen"));

  session.Send("0");
  EXPECT_TRUE(WaitForGolden(session, "english_farewell.screen"));
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_TRUE(TerminalRestored(session));
  EXPECT_EQ(session.Bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, EnglishInTerminal,
    ::testing::Values(
        LanguageCase{"Option", {"--language=en"}, {"KALVIMORENA_LANGUAGE"}},
        LanguageCase{"Variable", {}, {"KALVIMORENA_LANGUAGE=en"}},
        // The option wins over the variable.
        LanguageCase{"OptionOverVariable", {"--language", "en"}, {"KALVIMORENA_LANGUAGE=cs"}},
        LanguageCase{"OptionOverUnknownVariable", {"--language=en"}, {"KALVIMORENA_LANGUAGE=de"}},
        // Full Czech belongs to the Czech sets: English has nothing of it.
        LanguageCase{"WithDiacritics", {"--diacritics", "--language=en"}, {}},
        LanguageCase{
            "WithDiacriticsVariable", {}, {"KALVIMORENA_LANGUAGE=en", "KALVIMORENA_DIACRITICS=1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Czech chosen by the option over English in the environment: the Czech menu.
TEST(CzechInTerminal, TheOptionWinsOverTheVariable) {
  PrinterFileCleanup cleanup;
  PtyOptions options = ProgramOptions({"KALVIMORENA_LANGUAGE=en"});
  options.arguments = {"--language=cs"};
  PtySession session(options);
  ASSERT_TRUE(WaitForGolden(session, "menu.screen"));
  EXPECT_TRUE(EndsOnCtrlC(session));
}

}  // namespace
}  // namespace testing_support
