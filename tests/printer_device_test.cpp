// SPDX-License-Identifier: MIT
// The real printers behind the printer channel: devices, files and FIFOs that fail in each way
// a printer can, and print commands run once for each printout. The program runs over the
// scripted terminal with the real printer installed; fake print commands are small shell
// scripts that record their arguments and their standard input.
#include "platform/printer_device.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/host.h"
#include "platform/print_command.h"
#include "platform/printer_waits.h"
#include "platform/printout_failures.h"
#include "platform/signals.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "support/print_jobs.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Shorter than the program's 10 seconds, so that stalled printers fail sooner; long enough for
// a fake print command (a shell script) to start and end on a loaded machine.
constexpr int kTestStallMs = 2000;

const std::string kEntry = EntryKeys("Jan Novák");

// A FIFO's reader that takes what comes as it comes, as a printer's would: all of it, or only
// its first `limit` bytes, after which it closes the FIFO.
class FifoReader {
 public:
  explicit FifoReader(int fd, std::size_t limit = std::string::npos)
      : thread_([this, fd, limit] {
          char buffer[4096];
          while (!stop_ && taken_.size() < limit) {
            pollfd ready{fd, POLLIN, 0};
            poll(&ready, 1, 5);
            const ssize_t count = read(fd, buffer, std::min(sizeof buffer, limit - taken_.size()));
            if (count > 0) {
              taken_.append(buffer, static_cast<std::size_t>(count));
            } else {
              std::this_thread::sleep_for(std::chrono::milliseconds(1));  // no writer for now
            }
          }
          close(fd);
        }) {}
  ~FifoReader() { Stop(); }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  // Everything taken; the FIFO is closed.
  const std::string& Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return taken_;
  }

 private:
  std::string taken_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// The lines the program would tell on standard error at its end about failed printouts.
std::string ToldFailures() {
  int ends[2];
  if (pipe2(ends, O_NONBLOCK) != 0) return "no pipe";
  const int saved = dup(STDERR_FILENO);
  dup2(ends[1], STDERR_FILENO);
  close(ends[1]);
  platform::NoWait wait;
  platform::TellFailedPrintouts(-1, wait);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string told = ReadAvailable(ends[0]);
  close(ends[0]);
  return told;
}

// Gone altogether: ended and reaped (a child the program did not wait for stays a zombie).
bool Gone(pid_t pid) {
  return kill(pid, 0) != 0 && errno == ESRCH;
}

// The bytes the program prints for kEntry, as the test printer takes them.
const std::string& Expected() {
  static const std::string paper = PrintedResults(kEntry);
  return paper;
}

// Hands every line on to the printer under test; lets a test act as a user who pulls the
// printer out, or mends it, while the program runs.
class Observed final : public console::PrinterDevice {
 public:
  explicit Observed(console::PrinterDevice& printer, FakeHost& host)
      : printer_(printer), host_(host) {}

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override {
    if (lineInPrintout++ == 0) resultsShown.push_back(host_.presented);
    if (onLine) onLine(lineInPrintout);
    const bool taken = printer_.WriteLine(bytes, length);
    lineRefused_ = lineRefused_ || !taken;
    return taken;
  }
  bool EndPrintout() override {
    lineInPrintout = 0;
    const bool ended = printer_.EndPrintout();
    printouts.push_back(ended && !lineRefused_);
    lineRefused_ = false;
    if (afterPrintout) afterPrintout(static_cast<int>(printouts.size()));
    return ended;
  }

  std::function<void(int line)> onLine;             // before the line is handed on
  std::function<void(int printout)> afterPrintout;  // once the printout has ended
  std::vector<bool> printouts;                      // whether each one was whole
  std::vector<ScreenImage> resultsShown;            // the screen as each printout began
  int lineInPrintout = 0;

 private:
  console::PrinterDevice& printer_;
  FakeHost& host_;
  bool lineRefused_ = false;
};

struct Outcome {
  RunResult result;
  std::vector<bool> printouts;
  int bells = 0;
};

// An entry, then `printouts` times "3" with a key to leave the results after each, then "0". Checks
// what must hold whatever the printer did: the results were on the screen at every bell, and the
// program came back to the menu and ended on "0".
Outcome PrintAndQuit(console::PrinterDevice& printer, int printouts,
                     std::function<void(int)> afterPrintout = {},
                     std::function<void(int)> onLine = {}) {
  FakeHost host;
  Observed observed(printer, host);
  observed.afterPrintout = std::move(afterPrintout);
  observed.onLine = std::move(onLine);
  TypeEntryThenPrint(host, kEntry, printouts);
  host.Type("x");
  host.Type("0");

  Outcome outcome;
  outcome.result = RunProgram(host, observed);
  outcome.printouts = observed.printouts;
  outcome.bells = host.bells;
  EXPECT_TRUE(outcome.result.ended) << "the menu came back after every printout";
  EXPECT_EQ(outcome.result.status, 0);
  EXPECT_TRUE(outcome.result.report.empty()) << outcome.result.report;
  if (host.bells > 0 && !observed.resultsShown.empty()) {
    EXPECT_TRUE(ScreensMatch(observed.resultsShown.front(), *host.screenAtBell))
        << "the results stay on the screen while the bell rings";
  }
  return outcome;
}

class RealPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    // The signal handling the program sets at start, whatever the test process had before: a
    // reader gone away fails the write instead of ending us (SIGPIPE ignored), and a print
    // job's status can be waited for (SIGCHLD at its default).
    platform::InstallSignalHandlers();
    platform::SetPrinterStallMsForTesting(kTestStallMs);
    platform::ForgetFailedPrintouts();
    char pattern[] = "/tmp/kalvimorena_printer_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    platform::SetPrinterStallMsForTesting(platform::kPrinterStallMs);
    for (int fd : openFds_) close(fd);
    fs::remove_all(dir_);
  }

  int Keep(int fd) {
    if (fd >= 0) openFds_.push_back(fd);
    return fd;
  }

  // A print command that records each job in job1, job2 ...: its pid, its arguments one a
  // line, the signals it started with ignored, and its standard input.
  std::string Recorder() const {
    return RecordingScript(dir_, "grep '^SigIgn' /proc/$$/status > \"$dir/job$i/ignored\"\n");
  }
  fs::path Job(int n) const { return JobFolder(dir_, n); }
  int Jobs() const { return JobCount(dir_); }

  fs::path dir_;

 private:
  std::vector<int> openFds_;
};

// ---- Print commands ----

TEST_F(RealPrinter, EachPrintoutIsOneJobThatGetsExactlyItsBytes) {
  const fs::path fake = dir_ / "fake-lp";
  WriteShellScript(fake, Recorder());
  platform::PrintCommand command(fake.string() + " -d office");
  const Outcome outcome = PrintAndQuit(command, 2);
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{true, true}));
  EXPECT_EQ(outcome.bells, 0);
  ASSERT_EQ(Jobs(), 2);
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("job " + std::to_string(n));
    EXPECT_EQ(ReadFile(Job(n) / "input"), Expected());
    EXPECT_EQ(ReadFile(Job(n) / "args"), "-d\noffice\n");
    EXPECT_TRUE(Gone(ReadPid(Job(n) / "pid"))) << "each job is waited for";
  }
}

TEST_F(RealPrinter, ACommandsWordsArePlainArgumentsAndNothingIsInterpreted) {
  const fs::path fake = dir_ / "fake-lp";
  WriteShellScript(fake, Recorder());
  const std::string pwned = (dir_ / "pwned").string();
  platform::PrintCommand command("  " + fake.string() + "  -o\traw a;b $(touch " + pwned +
                                ") \"two words\" 'q' `touch " + pwned + "` $HOME * > x | y  ");
  const std::string bytes = "one\r\n\x82\xA0\x1B[0m\r\n";
  ASSERT_TRUE(command.WriteLine(reinterpret_cast<const std::uint8_t*>(bytes.data()), 5));
  ASSERT_TRUE(
      command.WriteLine(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 5, bytes.size() - 5));
  EXPECT_GT(command.JobForTests(), 0);
  EXPECT_TRUE(command.EndPrintout());
  EXPECT_EQ(command.JobForTests(), -1);

  ASSERT_EQ(Jobs(), 1);
  EXPECT_EQ(ReadFile(Job(1) / "args"), "-o\nraw\na;b\n$(touch\n" + pwned +
                                           ")\n\"two\nwords\"\n'q'\n`touch\n" + pwned +
                                           "`\n$HOME\n*\n>\nx\n|\ny\n");
  EXPECT_FALSE(fs::exists(pwned));
  EXPECT_EQ(ReadFile(Job(1) / "input"), bytes);
  // The program ignores SIGPIPE; a job must not inherit that.
  const std::string ignored = ReadFile(Job(1) / "ignored");
  ASSERT_EQ(ignored.rfind("SigIgn:", 0), 0u) << ignored;
  const unsigned long mask = std::stoul(ignored.substr(7), nullptr, 16);
  EXPECT_EQ(mask & (1ul << (SIGPIPE - 1)), 0u) << ignored;
}

TEST_F(RealPrinter, NoProgramOrTooManyWordsFailsEveryPrintout) {
  const std::string tooLong(platform::PrintCommand::kMaxCharacters + 1, 'x');
  std::string tooMany = "true";
  for (std::size_t i = 0; i < platform::PrintCommand::kMaxWords; ++i) tooMany += " a";
  for (const std::string& words : {std::string(), std::string(" \t "), tooLong, tooMany}) {
    SCOPED_TRACE("\"" + words.substr(0, 20) + "\"");
    platform::PrintCommand command(words);
    for (int printout = 0; printout < 2; ++printout) {
      EXPECT_FALSE(command.WriteLine(reinterpret_cast<const std::uint8_t*>("a\r\n"), 3));
      EXPECT_FALSE(command.EndPrintout());
    }
  }
}

// The first job fails in its own way; the script is then replaced by a working one, and the
// next printout is a new, whole job.
struct FailingCommand {
  const char* name;
  // The first job's script after its pid is noted, CHILD standing for the file that takes the
  // pid of a process it starts; null: no such program.
  const char* body;
  // What the line told at the end says after "failed: ".
  const char* reason;
  bool executable = true;
};

void PrintTo(const FailingCommand& c, std::ostream* out) {
  *out << c.name;
}

class FailingPrintCommand : public RealPrinter,
                            public ::testing::WithParamInterface<FailingCommand> {};

TEST_P(FailingPrintCommand, FailsThePrintoutAndTheNextOneIsWhole) {
  const FailingCommand& c = GetParam();
  const fs::path fake = dir_ / "fake-lp";
  const fs::path failedPid = dir_ / "failed.pid";
  const fs::path childPid = dir_ / "child.pid";
  if (c.body != nullptr) {
    std::string body = c.body;
    if (const std::size_t at = body.find("CHILD"); at != std::string::npos) {
      body.replace(at, 5, "'" + childPid.string() + "'");
    }
    WriteShellScript(fake, "echo $$ > '" + failedPid.string() + "'\n" + body);
    if (!c.executable) fs::permissions(fake, fs::perms::owner_read | fs::perms::owner_write);
  }
  platform::PrintCommand command(fake.string());
  const Outcome outcome = PrintAndQuit(command, 2, [&](int printout) {
    if (printout == 1) WriteShellScript(fake, Recorder());
  });

  EXPECT_EQ(outcome.printouts, (std::vector<bool>{false, true}));
  EXPECT_EQ(outcome.bells, 1);
  EXPECT_EQ(ToldFailures(), "kalvimorena: printout to the print command '" + fake.string() +
                                "' failed: " + c.reason + "\n");
  ASSERT_EQ(Jobs(), 1);
  EXPECT_EQ(ReadFile(Job(1) / "input"), Expected());
  if (fs::exists(failedPid)) {
    EXPECT_TRUE(Gone(ReadPid(failedPid))) << "the failed job was reaped";
  }
  if (fs::exists(childPid)) {
    EXPECT_TRUE(JobEnded(childPid)) << "what the failed job started went with it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FailingPrintCommand,
    ::testing::Values(
        FailingCommand{"ExitsNonZeroAfterReadingAll", "cat > /dev/null\nexit 3\n", "exit status 3"},
        FailingCommand{"ExitsNonZeroWithoutReading", "exit 1\n", "exit status 1"},
        FailingCommand{
            "SaysWhyAndExits",
            "echo 'looking' >&2\necho 'out' \nprintf 'no default destination\\r\\n\\n' >&2\n"
            "exit 1\n",
            "exit status 1: no default destination"},
        FailingCommand{"DiesBySignal", "cat > /dev/null\nkill -KILL $$\n",
                       "ended by signal 9 (Killed)"},
        FailingCommand{"NeverReads", "sleep 30 &\necho $! > CHILD\nwait\n",
                       "nothing taken for 2 s"},
        FailingCommand{"ReadsAllButNeverEnds", "cat > /dev/null\nexec sleep 30\n",
                       "it had not ended 2 s after the printout"},
        FailingCommand{"IsMissing", nullptr, "it could not be started: No such file or directory"},
        FailingCommand{"IsNotExecutable", "cat > /dev/null\n",
                       "it could not be started: Permission denied", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Devices and files ----

TEST_F(RealPrinter, AFileNamedTakesThePrintoutsOneAfterAnother) {
  const fs::path file = dir_ / "paper.txt";
  platform::DevicePrinter printer(file.c_str(), true);
  const Outcome outcome = PrintAndQuit(printer, 2);
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{true, true}));
  EXPECT_EQ(outcome.bells, 0);
  EXPECT_EQ(ReadFile(file), Expected() + Expected());
}

// A file is opened at each printout, at its path: one removed or renamed between printouts is
// made again there, and nothing goes into the old one. Nothing is made before the first.
struct FileMovedAway {
  const char* name;
  bool renamed;  // else removed
};

void PrintTo(const FileMovedAway& c, std::ostream* out) {
  *out << c.name;
}

class FileBetweenPrintouts : public RealPrinter,
                             public ::testing::WithParamInterface<FileMovedAway> {};

TEST_P(FileBetweenPrintouts, IsMadeAgainAtItsPath) {
  const fs::path file = dir_ / "paper.txt";
  const fs::path moved = dir_ / "paper.old";
  platform::DevicePrinter printer(file.c_str(), true);
  EXPECT_FALSE(fs::exists(file)) << "made before anything was printed";
  const Outcome outcome = PrintAndQuit(printer, 2, [&](int printout) {
    if (printout != 1) return;
    if (GetParam().renamed) {
      fs::rename(file, moved);
    } else {
      fs::remove(file);
    }
  });
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{true, true}));
  EXPECT_EQ(outcome.bells, 0);
  EXPECT_EQ(ReadFile(file), Expected());
  if (GetParam().renamed) {
    EXPECT_EQ(ReadFile(moved), Expected()) << "the first printout stays where it went";
  }
}

INSTANTIATE_TEST_SUITE_P(MovedAway, FileBetweenPrintouts,
                         ::testing::Values(FileMovedAway{"Removed", false},
                                           FileMovedAway{"Renamed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealPrinter, AnAbsentPathFailsUntilItCanBeOpened) {
  const fs::path folder = dir_ / "not-yet";
  const std::string file = (folder / "paper.txt").string();
  platform::DevicePrinter printer(file.c_str(), true);
  EXPECT_FALSE(printer.IsOpen());
  const Outcome outcome = PrintAndQuit(printer, 2, [&](int printout) {
    if (printout == 1) fs::create_directory(folder);
  });
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{false, true}));
  EXPECT_EQ(outcome.bells, 1);
  EXPECT_EQ(ToldFailures(), "kalvimorena: printout to '" + file +
                                "' failed: it cannot be opened: No such file or directory\n");
  EXPECT_EQ(ReadFile(file), Expected());
}

TEST_F(RealPrinter, ADeviceThatIsFullFailsEveryPrintout) {
  platform::DevicePrinter printer("/dev/full", true);
  ASSERT_TRUE(printer.TryOpen());
  const Outcome outcome = PrintAndQuit(printer, 2);
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{false, false}));
  EXPECT_EQ(outcome.bells, 2);
  const std::string line = "kalvimorena: printout to '/dev/full' failed: No space left on device\n";
  EXPECT_EQ(ToldFailures(), line + line);
  EXPECT_EQ(ToldFailures(), "") << "each told once";
}

// A pseudo-terminal in raw mode stands for a printer port: a character device that passes the
// bytes on. Its master side is the printer; closing it pulls the printer out, and every write
// to the device fails from then on.
struct FakePort {
  int printer = -1;  // the master side: what the printer took
  int held = -1;     // the device, held open to keep it raw
  std::string device;
};

FakePort PlugInPort() {
  FakePort port;
  port.printer = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (port.printer < 0 || grantpt(port.printer) != 0 || unlockpt(port.printer) != 0) return port;
  port.device = ptsname(port.printer);
  port.held = open(port.device.c_str(), O_RDWR | O_NOCTTY);
  termios raw{};
  if (port.held >= 0 && tcgetattr(port.held, &raw) == 0) {
    cfmakeraw(&raw);
    tcsetattr(port.held, TCSANOW, &raw);
  }
  return port;
}

// What the printer took, once it has `size` bytes (a pseudo-terminal passes bytes on a moment
// after they were written) or a few seconds have passed.
std::string Taken(const FakePort& port, std::size_t size) {
  std::string taken;
  for (int waits = 0; taken.size() < size && waits < 300; ++waits) {
    taken += ReadAvailable(port.printer);
    if (taken.size() < size) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return taken;
}

void PullOut(FakePort& port) {
  close(port.held);
  close(port.printer);
  port = {};
}

// Pulled out, the device fails a printout; plugged in again (here: a new device at the same
// path), the next printout opens it afresh and prints.
TEST_F(RealPrinter, ADeviceThatFailedIsOpenedAgainAtTheNextPrintout) {
  const std::size_t size = Expected().size();  // worked out by a run of its own: not mid-run
  const fs::path path = dir_ / "lp";
  FakePort port = PlugInPort();
  ASSERT_GE(port.held, 0);
  fs::create_symlink(port.device, path);
  platform::DevicePrinter printer(path.c_str(), true);
  std::string first;
  const Outcome outcome = PrintAndQuit(printer, 3, [&](int printout) {
    if (printout == 1) {
      first = Taken(port, size);
      PullOut(port);
    } else if (printout == 2) {
      port = PlugInPort();
      fs::remove(path);
      fs::create_symlink(port.device, path);
    }
  });
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(outcome.bells, 1);
  EXPECT_EQ(first, Expected());
  ASSERT_GE(port.held, 0);
  EXPECT_EQ(Taken(port, size), Expected());
  PullOut(port);
}

TEST_F(RealPrinter, AFifoWithNoReaderAtStartIsFoundOnceAReaderComes) {
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  platform::DevicePrinter printer(fifo.c_str(), true);
  EXPECT_FALSE(printer.IsOpen());
  std::optional<FifoReader> reader;
  const Outcome outcome = PrintAndQuit(printer, 2, [&](int printout) {
    if (printout == 1) reader.emplace(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
  });
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{false, true}));
  EXPECT_EQ(outcome.bells, 1);
  EXPECT_EQ(ToldFailures(),
            "kalvimorena: printout to '" + fifo.string() + "' failed: nothing reads the FIFO\n");
  ASSERT_TRUE(reader.has_value());
  EXPECT_EQ(reader->Stop(), Expected());
}

// The reader goes away after the first lines were handed over: the printout, which a FIFO gets
// in one write at its end, fails, and the next reader gets the next printout whole.
TEST_F(RealPrinter, AReaderThatGoesAwayMidPrintoutFailsIt) {
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  platform::DevicePrinter printer(fifo.c_str(), true);
  std::string firstReader;
  bool secondPrintout = false;
  std::optional<FifoReader> secondReader;
  const Outcome outcome = PrintAndQuit(
      printer, 2,
      [&](int printout) {
        if (printout == 1) {
          secondReader.emplace(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
          secondPrintout = true;
        }
      },
      [&](int line) {
        if (line == 4 && !secondPrintout) {
          firstReader = ReadAvailable(reader);
          close(reader);
        }
      });
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{false, true}));
  EXPECT_EQ(outcome.bells, 1);
  EXPECT_EQ(firstReader, "") << "a printout within PIPE_BUF goes in one write, at its end";
  EXPECT_EQ(ToldFailures(), "kalvimorena: printout to '" + fifo.string() +
                                "' failed: the FIFO's reader went away before reading the whole "
                                "printout\n");
  ASSERT_TRUE(secondReader.has_value());
  EXPECT_EQ(secondReader->Stop(), Expected());
}

// The reader takes the start of a printout already in the FIFO and quits: that printout
// failed, and what it left unread dies with it rather than reaching the next reader.
TEST_F(RealPrinter, AReaderThatQuitsWithBytesUnreadFailsThePrintoutAndTheRestDies) {
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::optional<FifoReader> reader(std::in_place, open(fifo.c_str(), O_RDONLY | O_NONBLOCK), 100);
  platform::DevicePrinter printer(fifo.c_str(), true);
  std::string firstReader;
  const Outcome outcome = PrintAndQuit(printer, 2, [&](int printout) {
    if (printout != 1) return;
    firstReader = reader->Stop();
    reader.emplace(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
  });
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{false, true}));
  EXPECT_EQ(outcome.bells, 1);
  EXPECT_EQ(firstReader, Expected().substr(0, 100));
  EXPECT_EQ(ToldFailures(), "kalvimorena: printout to '" + fifo.string() +
                                "' failed: the FIFO's reader went away before reading the whole "
                                "printout\n");
  EXPECT_EQ(reader->Stop(), Expected()) << "nothing of the first printout came along";
}

TEST_F(RealPrinter, ADeviceThatTakesNothingFailsAfterTheStallLimit) {
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = Keep(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_GE(reader, 0);
  platform::DevicePrinter printer(fifo.c_str(), true);
  // Fill the FIFO up to the last byte: a reader that never reads.
  const int filler = Keep(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
  const std::string chunk(4096, 'f');
  while (write(filler, chunk.data(), chunk.size()) > 0) {
  }
  while (write(filler, "f", 1) > 0) {
  }
  ASSERT_EQ(errno, EAGAIN);

  std::optional<FifoReader> reading;
  const Outcome outcome = PrintAndQuit(printer, 2, [&](int printout) {
    if (printout == 1) {
      EXPECT_EQ(ReadAvailable(reader).find_first_not_of('f'), std::string::npos)
          << "nothing of the stalled printout got in";
      reading.emplace(dup(reader));
    }
  });
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{false, true}));
  EXPECT_EQ(outcome.bells, 1);
  EXPECT_EQ(ToldFailures(),
            "kalvimorena: printout to '" + fifo.string() + "' failed: nothing taken for 2 s\n");
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(reading->Stop(), Expected());
}

// The lines are kept in fixed storage: past its bound, one line counts the rest.
TEST_F(RealPrinter, FailuresPastTheBoundAreCountedInOneLine) {
  platform::DevicePrinter printer("/dev/full", true);
  const int printouts = platform::kToldFailures + 3;
  const Outcome outcome = PrintAndQuit(printer, printouts);
  EXPECT_EQ(outcome.bells, printouts);
  std::string expected;
  for (int n = 0; n < platform::kToldFailures; ++n) {
    expected += "kalvimorena: printout to '/dev/full' failed: No space left on device\n";
  }
  EXPECT_EQ(ToldFailures(), expected + "kalvimorena: failed printouts not listed: 3\n");
}

// A job that writes far more on its error output than a pipe holds before it reads its input
// is never held up by it: the program empties the pipe while it waits for the job.
TEST_F(RealPrinter, AJobThatFloodsItsErrorOutputIsNeverHeldUp) {
  const fs::path fake = dir_ / "fake-lp";
  WriteShellScript(fake, "head -c 1000000 /dev/zero | tr '\\0' e >&2\n" + Recorder());
  platform::PrintCommand command(fake.string());
  const Outcome outcome = PrintAndQuit(command, 1);
  EXPECT_EQ(outcome.printouts, (std::vector<bool>{true}));
  EXPECT_EQ(outcome.bells, 0);
  EXPECT_EQ(ToldFailures(), "");
  ASSERT_EQ(Jobs(), 1);
  EXPECT_EQ(ReadFile(Job(1) / "input"), Expected());
}

}  // namespace
