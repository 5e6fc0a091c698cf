// SPDX-License-Identifier: MIT
// Printouts of programs printing at once to one printer: four printers, each in a process of
// its own, all printing to one file, or to one FIFO, line by line with pauses between the lines
// so that their printouts overlap in time. Each printout must come out whole, one after another.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/printer_device.h"
#include "platform/printer_waits.h"
#include "support/print_jobs.h"

namespace {

using namespace std::chrono_literals;
using testing_support::ReadAvailable;
using testing_support::ReadFile;
namespace fs = std::filesystem;

constexpr int kPrinters = 4;

// Printer `who`'s printout of `lines` lines, each ended by CR LF as the program's are.
std::vector<std::string> PrintoutLines(int who, int lines) {
  std::vector<std::string> printout;
  for (int line = 1; line <= lines; ++line) {
    printout.push_back("Jméno osoby    : Osoba" + std::to_string(who) + "  řádek " +
                       std::to_string(line) + std::string(40, '.') + "\r\n");
  }
  return printout;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// Starts kPrinters processes, each printing its printout to `path` once the gate opens, with a
// pause after each line. Returns their pids; the gate is opened by closing `gate`.
std::vector<pid_t> StartPrinters(const fs::path& path, int lines, int& gate) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  std::vector<pid_t> printers;
  for (int who = 1; who <= kPrinters; ++who) {
    const pid_t pid = fork();
    if (pid == 0) {
      close(ends[1]);
      char byte;
      while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {
      }
      platform::DevicePrinter printer(path.c_str(), true);
      bool whole = true;
      for (const std::string& line : PrintoutLines(who, lines)) {
        whole =
            printer.WriteLine(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()) &&
            whole;
        usleep(2000);
      }
      whole = printer.EndPrintout() && whole;
      _exit(whole ? 0 : 1);
    }
    printers.push_back(pid);
  }
  close(ends[0]);
  gate = ends[1];
  return printers;
}

// Each printer ended, every printout whole by its own account.
::testing::AssertionResult AllEndedWhole(std::vector<pid_t>& printers) {
  for (pid_t& pid : printers) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return ::testing::AssertionFailure() << "lost " << pid;
    pid = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return ::testing::AssertionFailure() << "a printer failed its printout: " << status;
    }
  }
  return ::testing::AssertionSuccess();
}

// `paper` is the four printouts one after another, in any order.
::testing::AssertionResult FourWholePrintouts(const std::string& paper, int lines) {
  const std::size_t size = Joined(PrintoutLines(1, lines)).size();
  if (paper.size() != kPrinters * size) {
    return ::testing::AssertionFailure() << paper.size() << " bytes, not " << kPrinters * size;
  }
  std::set<int> found;
  for (int at = 0; at < kPrinters; ++at) {
    const std::string printout = paper.substr(at * size, size);
    int who = 1;
    while (who <= kPrinters && printout != Joined(PrintoutLines(who, lines))) ++who;
    if (who > kPrinters) {
      return ::testing::AssertionFailure() << "printout " << at + 1 << " is broken up:\n"
                                           << printout;
    }
    found.insert(who);
  }
  if (found.size() != kPrinters) return ::testing::AssertionFailure() << "one printed twice";
  return ::testing::AssertionSuccess();
}

class SideBySide : public ::testing::Test {
 protected:
  void SetUp() override {
    previousPipeAction_ = signal(SIGPIPE, SIG_IGN);
    char pattern[] = "/tmp/kalvimorena_side_by_side_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    for (pid_t pid : printers_) {
      if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
    if (gate_ >= 0) close(gate_);
    platform::SetPrinterStallMsForTesting(platform::kPrinterStallMs);
    signal(SIGPIPE, previousPipeAction_);
    fs::remove_all(dir_);
  }
  void Start(const fs::path& path, int lines) {
    printers_ = StartPrinters(path, lines, gate_);
    ASSERT_EQ(printers_.size(), static_cast<std::size_t>(kPrinters));
  }
  void OpenGate() {
    close(gate_);
    gate_ = -1;
  }
  // Reads the FIFO until every printer has ended and nothing is left in it.
  std::string ReadUntilAllEnded(int reader) {
    std::string taken;
    for (;;) {
      pollfd ready{reader, POLLIN, 0};
      poll(&ready, 1, 5);
      taken += ReadAvailable(reader);
      // Looked at, not reaped: AllEndedWhole takes their statuses.
      const bool running = std::any_of(printers_.begin(), printers_.end(), [](pid_t pid) {
        siginfo_t ended{};
        return waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               ended.si_pid == 0;
      });
      if (!running) break;
    }
    return taken + ReadAvailable(reader);
  }

  fs::path dir_;
  std::vector<pid_t> printers_;
  int gate_ = -1;

 private:
  sighandler_t previousPipeAction_ = SIG_DFL;
};

// Twenty lines: a printout as long as the program's, well within PIPE_BUF.
constexpr int kShortPrintout = 20;
static_assert(kShortPrintout * 80 < PIPE_BUF);

TEST_F(SideBySide, FourPrintoutsToOneFileFollowEachOtherWhole) {
  const fs::path file = dir_ / "paper.txt";
  Start(file, kShortPrintout);
  OpenGate();
  ASSERT_TRUE(AllEndedWhole(printers_));
  EXPECT_TRUE(FourWholePrintouts(ReadFile(file), kShortPrintout));
}

TEST_F(SideBySide, FourPrintoutsToOneFifoFollowEachOtherWhole) {
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Start(fifo, kShortPrintout);
  OpenGate();
  const std::string paper = ReadUntilAllEnded(reader);
  close(reader);
  ASSERT_TRUE(AllEndedWhole(printers_));
  EXPECT_TRUE(FourWholePrintouts(paper, kShortPrintout));
}

// Printouts longer than PIPE_BUF go in several writes, so they may interleave; but each write
// holds whole lines, so every line is whole, and each printer's come in their order.
TEST_F(SideBySide, LongPrintoutsToOneFifoKeepEveryLineWhole) {
  constexpr int kLines = 200;
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Start(fifo, kLines);
  OpenGate();
  const std::string paper = ReadUntilAllEnded(reader);
  close(reader);
  ASSERT_TRUE(AllEndedWhole(printers_));

  std::vector<std::vector<std::string>> expected;
  for (int who = 1; who <= kPrinters; ++who) expected.push_back(PrintoutLines(who, kLines));
  std::vector<std::size_t> next(kPrinters, 0);
  for (std::size_t at = 0; at < paper.size();) {
    const std::size_t end = paper.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a cut line at the end";
    const std::string line = paper.substr(at, end + 2 - at);
    int who = 0;
    while (who < kPrinters &&
           (next[who] == expected[who].size() || line != expected[who][next[who]])) {
      ++who;
    }
    ASSERT_LT(who, kPrinters) << "a line broken up or out of its order: " << line;
    ++next[who];
    at = end + 2;
  }
  for (int who = 0; who < kPrinters; ++who) EXPECT_EQ(next[who], expected[who].size());
}

// A lock held by another program counts as a printer that takes nothing: the printout waits
// for it, and fails once it has been held for the stall limit.
TEST_F(SideBySide, AFileLockedElsewhereIsWaitedForUpToTheStallLimit) {
  constexpr auto kStall = 1000ms;
  platform::SetPrinterStallMsForTesting(static_cast<int>(kStall.count()));
  const fs::path file = dir_ / "paper.txt";
  const int holder = open(file.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  const std::string line = "Jméno osoby    : Osoba1\r\n";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
  platform::DevicePrinter printer(file.c_str(), true);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(printer.WriteLine(bytes, line.size()));
  EXPECT_FALSE(printer.EndPrintout());
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, kStall);
  EXPECT_LT(waited, kStall + 2s);
  EXPECT_EQ(ReadFile(file), "") << "nothing written past the lock";

  // Let go of while the next printout waits for it: that printout is whole.
  std::thread letGo([holder] {
    std::this_thread::sleep_for(300ms);
    flock(holder, LOCK_UN);
  });
  EXPECT_TRUE(printer.WriteLine(bytes, line.size()));
  EXPECT_TRUE(printer.EndPrintout());
  letGo.join();
  close(holder);
  EXPECT_EQ(ReadFile(file), line);
}

}  // namespace
