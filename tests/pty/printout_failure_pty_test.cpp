// SPDX-License-Identifier: MIT
// A failed printout says why once the program has given the terminal back: the real program in
// a pseudo-terminal prints to a printer that fails in its own way, and after its end (key 0,
// Ctrl-C, a signal) the terminal shows, below the restored screen, one line for each failed
// printout, naming the printer and the reason. While it runs nothing but the bell tells of it:
// the results stay on the screen as they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "support/print_jobs.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// The main screen's rows one after another: a line longer than a row runs on into the next.
std::string AllRows(const PtySession& session) {
  std::string rows;
  for (int row = 1; row <= 25; ++row) rows += session.RowText(row);
  return rows;
}

// How often the terminal shows `text`.
int Shown(const PtySession& session, const std::string& text) {
  const std::string rows = AllRows(session);
  int count = 0;
  for (std::size_t at = rows.find(text); at != std::string::npos; at = rows.find(text, at + 1)) {
    ++count;
  }
  return count;
}

const std::string kFullDevice =
    "kalvimorena: printout to '/dev/full' failed: No space left on device";

class PrintoutFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kalvimorena_pty_failure_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A print command as the spooler's is without a default destination: it says so on its
  // error output, after a line of something else, and exits with status 1.
  std::string WithoutDestination() const {
    const fs::path script = dir_ / "lp";
    WriteShellScript(script,
                     "echo 'lp: looking for a destination' >&2\n"
                     "echo 'request' \n"
                     "echo 'lp: Error - no default destination available.' >&2\n"
                     "exit 1\n");
    return "|" + script.string();
  }

  static PtyOptions Options(const std::string& printer, std::vector<std::string> more = {}) {
    PtyOptions options = ProgramOptions({"KALVIMORENA_PRINTER=" + printer});
    options.environment.insert(options.environment.end(), more.begin(), more.end());
    options.limits = {{RLIMIT_CORE, 0}};  // no core files from the deaths by signal
    return options;
  }

  // The results of 17.11.1989 printed `times` times, each failing: the bell rings for each and
  // the results stay on the screen as they were; back at the menu after each.
  static void PrintFailing(PtySession& session, int times) {
    // The screen of a printout that went well, as the program's model shows it.
    std::vector<std::string> keys = KeysTo(Stage::kResults);
    keys.push_back(NextKeys(Stage::kResults));
    keys.push_back("3");
    const ScreenImage printing = ModelScreen(keys);
    ASSERT_TRUE(ReachStage(session, Stage::kResults));
    ASSERT_TRUE(TakesKeysAt(session, Stage::kResults));
    for (int printout = 1; printout <= times; ++printout) {
      session.Send("3");
      ASSERT_TRUE(session.WaitFor([&] { return session.Bells() == printout; }, kPatience));
      EXPECT_TRUE(WaitForScreen(session, printing))
          << "the results as they were, and nothing else on the screen";
      session.Send("x");
      ASSERT_TRUE(session.WaitForText("[ 3 ]", kPatience));
    }
  }

  fs::path dir_;
};

TEST_F(PrintoutFailure, APrintCommandsExitAndLastErrorLineAreToldAfterKeyZero) {
  const std::string printer = WithoutDestination();
  PtySession session(Options(printer));
  ASSERT_NO_FATAL_FAILURE(PrintFailing(session, 1));
  session.Send("0");
  ASSERT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_TRUE(TerminalRestored(session));
  EXPECT_EQ(session.Bells(), 1);
  EXPECT_EQ(Shown(session, "kalvimorena: printout to the print command '" + printer.substr(1) +
                               "' failed: exit status 1: lp: Error - no default destination "
                               "available."),
            1)
      << AllRows(session);
  EXPECT_EQ(Shown(session, "looking for a destination"), 0) << "only the last line";
  EXPECT_EQ(Shown(session, "request"), 0) << "the command's output is discarded";
}

TEST_F(PrintoutFailure, ADevicesErrorIsToldForEachFailedPrintout) {
  PtySession session(Options("/dev/full"));
  ASSERT_NO_FATAL_FAILURE(PrintFailing(session, 2));
  session.Send("0");
  ASSERT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_TRUE(TerminalRestored(session));
  EXPECT_EQ(Shown(session, kFullDevice), 2) << AllRows(session);
}

TEST_F(PrintoutFailure, AFifoWithoutAReaderIsToldSo) {
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  PtySession session(Options(fifo.string()));
  ASSERT_NO_FATAL_FAILURE(PrintFailing(session, 1));
  session.Send("0");
  ASSERT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_EQ(Shown(session, "kalvimorena: printout to '" + fifo.string() +
                               "' failed: nothing reads the FIFO"),
            1)
      << AllRows(session);
}

// However the program ends once the terminal is given back, the lines follow: by Ctrl-C, by a
// signal it acts on where it waits, by one whose handler ends it at once.
struct EndCase {
  const char* name;
  int signal;  // 0: Ctrl-C typed
  ExitStatus status;
};

void PrintTo(const EndCase& end, std::ostream* out) {
  *out << end.name;
}

class PrintoutFailureThenEnd : public PrintoutFailure,
                               public ::testing::WithParamInterface<EndCase> {};

TEST_P(PrintoutFailureThenEnd, TellsTheReasonBelowTheRestoredScreen) {
  PtySession session(Options("/dev/full"));
  ASSERT_NO_FATAL_FAILURE(PrintFailing(session, 1));
  if (GetParam().signal == 0) {
    session.Send("\x03");
  } else {
    session.Signal(GetParam().signal);
  }
  ASSERT_EQ(session.WaitExit(kPatience), GetParam().status);
  EXPECT_TRUE(TerminalRestored(session));
  EXPECT_EQ(Shown(session, kFullDevice), 1) << AllRows(session);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PrintoutFailureThenEnd,
    ::testing::Values(EndCase{"CtrlC", 0, ExitStatus::Exited(255)},
                      EndCase{"Sigterm", SIGTERM, ExitStatus::KilledBy(SIGTERM)},
                      EndCase{"Sighup", SIGHUP, ExitStatus::KilledBy(SIGHUP)},
                      EndCase{"Sigusr1", SIGUSR1, ExitStatus::KilledBy(SIGUSR1)},
                      EndCase{"Sigquit", SIGQUIT, ExitStatus::KilledBy(SIGQUIT)}),
    [](const auto& info) { return std::string(info.param.name); });

// In the messages' language: Czech where the locale asks for it.
TEST_F(PrintoutFailure, TheLineIsInTheMessagesLanguage) {
  const std::string printer = WithoutDestination();
  PtySession session(Options(printer, {"LC_ALL=cs_CZ.UTF-8", "LOCPATH=" KALVIMORENA_TEST_LOCALES}));
  ASSERT_NO_FATAL_FAILURE(PrintFailing(session, 1));
  session.Send("0");
  ASSERT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_EQ(Shown(session, "kalvimorena: tisk tiskovým příkazem „" + printer.substr(1) +
                               "“ se nezdařil: návratový kód 1: lp: Error - no default "
                               "destination available."),
            1)
      << AllRows(session);
}

}  // namespace
}  // namespace testing_support
