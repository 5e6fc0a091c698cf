// SPDX-License-Identifier: MIT
// Too little memory: under an address-space limit from the smallest the program can be loaded in
// up to one that reaches the menu, every run either shows the menu or ends with status 1 and
// "out of memory" in the messages' language, never killed by a signal, the terminal's settings
// as they were.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"

namespace testing_support {
namespace {

struct Language {
  const char* name;
  std::vector<std::string> environment;
  const char* message;
};

void PrintTo(const Language& language, std::ostream* out) {
  *out << language.name;
}

class TooLittleMemory : public ::testing::TestWithParam<Language> {
 protected:
  PrinterFileCleanup cleanup_;
};

// Below this the system's loader cannot even map the C library and the program never runs: it
// says so itself and the run ends with status 127.
constexpr rlim_t kSmallest = 2'800'000;
constexpr rlim_t kStep = 100'000;
constexpr rlim_t kLargest = 8'000'000;

bool LoaderRefused(const std::string& errors) {
  return errors.find("error while loading shared libraries") != std::string::npos ||
         errors.find("cannot allocate TLS") != std::string::npos;
}

TEST_P(TooLittleMemory, EndsWithAMessageOrReachesTheMenu) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's runtime needs far more address space";
#endif
  int menus = 0;
  int messages = 0;
  for (rlim_t limit = kSmallest; limit <= kLargest && menus < 3; limit += kStep) {
    SCOPED_TRACE("RLIMIT_AS " + std::to_string(limit));
    PtyOptions options = ProgramOptions(GetParam().environment);
    options.limits = {{RLIMIT_AS, limit}};
    options.stderrTarget = StreamTarget::kPipe;
    PtySession session(options);
    const bool menu = session.WaitFor(
        [&] { return session.RowText(5).find("Hlavni nabidka") != std::string::npos; },
        kPatience);
    if (menu) {
      ++menus;
      EXPECT_TRUE(EndsOnCtrlC(session));
      continue;
    }
    const std::optional<ExitStatus> status = session.WaitExit(kPatience);
    ASSERT_TRUE(status.has_value()) << "neither the menu nor an end";
    EXPECT_FALSE(status->signalled) << "killed by signal " << status->code;
    EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
    const std::string& errors = session.StderrPipeText();
    if (status->code == 127 && LoaderRefused(errors)) continue;
    EXPECT_EQ(*status, ExitStatus::Exited(1));
    EXPECT_EQ(errors.find("kalvimorena: "), 0u) << errors;
    EXPECT_NE(errors.find("\n"), std::string::npos) << errors;
    if (errors.find(GetParam().message) != std::string::npos) ++messages;
    // Where not even the room for the message could be had, it may come in English.
    EXPECT_TRUE(errors.find(GetParam().message) != std::string::npos ||
                errors.find("out of memory") != std::string::npos)
        << errors;
    EXPECT_EQ(session.Output(), "") << "nothing reaches the terminal before it gives up";
  }
  EXPECT_EQ(menus, 3) << "the menu was never reached";
  EXPECT_GT(messages, 0) << "never the message in the messages' language";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TooLittleMemory,
    ::testing::Values(Language{"English", {"LANG=C.UTF-8"}, "kalvimorena: out of memory\n"},
                      Language{"Czech",
                               {"LANG=cs_CZ.UTF-8", "LOCPATH=" KALVIMORENA_TEST_LOCALES,
                                "TEXTDOMAINDIR=" KALVIMORENA_BUILD_LOCALEDIR},
                               "kalvimorena: nedostatek paměti\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
