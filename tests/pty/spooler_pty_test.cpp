// SPDX-License-Identifier: MIT
// A printout through a real print spooler, as a user with an ordinary printer prints: the
// program's default `lp` hands the job to a CUPS scheduler that this test starts with a
// configuration folder of its own, listening on a socket in that folder alone. The queue is a
// text-only printer that writes into a file in Latin-2, so its text filter must have read the
// job's UTF-8 as the right letters. The scheduler runs under `timeout`, so it ends by itself
// should the test be killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "support/fake_host.h"
#include "support/print_jobs.h"
#include "support/printout_forms.h"
#include "support/readable_bytes.h"

extern char** environ;

namespace testing_support {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kScheduler = "/usr/sbin/cupsd";
constexpr const char* kTextFilter = "/usr/lib/cups/filter/texttotext";
constexpr const char* kTextOnlyModel = "drv:///cupsfilters.drv/textonly.ppd";

bool OnPath(const std::string& name) {
  return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

bool Poll(const std::function<bool()>& done) {
  for (auto waited = 0ms; waited < kPatience; waited += 50ms) {
    if (done()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return done();
}

// The text filter drops the blanks at a line's end (the place heading ends with one).
std::string WithoutTrailingBlanks(std::string text) {
  for (std::size_t end = text.find("\r\n"); end != std::string::npos;
       end = text.find("\r\n", end + 2)) {
    std::size_t start = end;
    while (start > 0 && text[start - 1] == ' ') --start;
    text.erase(start, end - start);
    end = start;
  }
  return text;
}

class Spooler : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kScheduler) || !fs::exists(kTextFilter) || !OnPath("lp") ||
        !OnPath("lpadmin") || !OnPath("lpstat")) {
      GTEST_SKIP() << "no print spooler here: this test needs CUPS (" << kScheduler
                   << ", lp, lpadmin, lpstat: cups-daemon and cups-client) and cups-filters ("
                   << kTextFilter << ")";
    }
    if (access("/dev/lp0", W_OK) == 0) GTEST_SKIP() << "this machine has a parallel printer";
    char pattern[] = "/tmp/kalvimorena_spooler_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // The scheduler's filters run as its own user, who must reach the folder.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    for (const char* folder : {"etc", "spool", "tmp", "cache", "state", "log", "paper"}) {
      fs::create_directory(dir_ / folder);
    }
    for (const char* open : {"tmp", "paper"}) {
      fs::permissions(dir_ / open, fs::perms::all | fs::perms::sticky_bit);
    }
    socket_ = (dir_ / "cups.sock").string();
    std::ofstream(dir_ / "etc/cupsd.conf") << "Listen " << socket_
                                           << "\n"
                                              "LogLevel info\n"
                                              "Browsing No\n"
                                              "WebInterface No\n"
                                              "DefaultAuthType None\n"
                                              "PreserveJobFiles Yes\n"
                                              "<Location />\n  Order allow,deny\n  Allow all\n"
                                              "</Location>\n"
                                              "<Policy default>\n  <Limit All>\n"
                                              "    Order deny,allow\n  </Limit>\n</Policy>\n";
    std::ofstream(dir_ / "etc/cups-files.conf")
        << "ServerRoot " << (dir_ / "etc").string() << "\nRequestRoot " << (dir_ / "spool").string()
        << "\nTempDir " << (dir_ / "tmp").string() << "\nCacheDir " << (dir_ / "cache").string()
        << "\nStateDir " << (dir_ / "state").string() << "\nErrorLog "
        << (dir_ / "log/error_log").string() << "\nAccessLog " << (dir_ / "log/access_log").string()
        << "\nPageLog " << (dir_ / "log/page_log").string() << "\nFileDevice Yes\n";

    const std::string conf = (dir_ / "etc/cupsd.conf").string();
    const std::string files = (dir_ / "etc/cups-files.conf").string();
    std::vector<std::string> words = {"timeout", "120", kScheduler, "-f", "-c", conf, "-s", files};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (dir_ / "log/stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&scheduler_, "timeout", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(error, 0) << "cannot start the scheduler";
    // lpstat -r exits with 0 whether or not the scheduler answers; only its words tell.
    ASSERT_TRUE(Poll([&] { return Run("lpstat -r | grep -qx 'scheduler is running'") == 0; }))
        << "the scheduler did not come up:\n"
        << Log();
    ASSERT_EQ(Run("lpadmin -p text -E -v file://" + (dir_ / "paper/out").string() + " -m " +
                  kTextOnlyModel +
                  " -o PrinterEncoding=ISO-8859-2 -o Pagination=False -o page-left=0"
                  " -o page-right=0 -o page-top=0 -o page-bottom=0"),
              0)
        << Log();
    ASSERT_EQ(Run("lpadmin -d text"), 0) << Log();
  }

  void TearDown() override {
    if (scheduler_ > 0) {
      kill(scheduler_, SIGTERM);  // timeout passes it on to the scheduler
      int status = 0;
      waitpid(scheduler_, &status, 0);
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // A CUPS command against this test's scheduler; its exit status.
  int Run(const std::string& command) const {
    const std::string line = "CUPS_SERVER=" + socket_ + " " + command + " > /dev/null 2>&1";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Log() const {
    return ReadFile(dir_ / "log/stdout") + ReadFile(dir_ / "log/error_log");
  }

  fs::path dir_;
  std::string socket_;
  pid_t scheduler_ = -1;
};

TEST_F(Spooler, TheDefaultLpPrintsTheCzechLettersRight) {
  PtyOptions options;
  options.program = KALVIMORENA_BINARY;
  options.environment = {"KALVIMORENA_PRINTER", "KALVIMORENA_PRINTER_CHARSET",
                         "CUPS_SERVER=" + socket_, "HOME=" + dir_.string()};
  PtySession session(options);
  ASSERT_NO_FATAL_FAILURE(EnterAndPrint(session));
  session.Send("0");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_EQ(session.Bells(), 0) << "the job was taken";

  ASSERT_TRUE(Poll([&] { return Run("lpstat -W completed -o text | grep -q text-1") == 0; }))
      << "the job did not complete:\n"
      << Log();
  const std::string printout = PrintedResults(kExampleEntry);
  // The document as the spooler keeps it, and the page its text filter made of it.
  EXPECT_EQ(ReadableBytes(ReadFile(dir_ / "spool/d00001-001")),
            ReadableBytes(Utf8Printout(printout)));
  EXPECT_EQ(ReadableBytes(ReadFile(dir_ / "paper/out")),
            ReadableBytes(WithoutTrailingBlanks(Latin2Printout(printout))));
}

}  // namespace
}  // namespace testing_support
