// SPDX-License-Identifier: MIT
// The real program printing, in a pseudo-terminal: through a print command (a fake spooler that
// records each job), into a file, onto a device that refuses everything, and ended by Ctrl-C or
// a signal while a job runs, never leaving a process behind.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "support/charset_text.h"
#include "support/code_page_mode.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "support/print_jobs.h"
#include "support/printout_forms.h"
#include "support/readable_bytes.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The bytes the program prints for kExampleEntry through a print command or into a file.
const std::string& Expected() {
  static const std::string paper = Utf8Printout(PrintedResults(kExampleEntry));
  return paper;
}

bool ComesToAnEnd(pid_t pid) {
  for (auto waited = 0ms; waited < kPatience; waited += 20ms) {
    if (!Running(pid)) return true;
    usleep(20'000);
  }
  return false;
}

// Descriptor number -> what it refers to, as "ls -l /proc/PID/fd" lists them.
std::map<int, std::string> ListedDescriptors(const std::string& listing) {
  std::map<int, std::string> fds;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t arrow = line.find(" -> ");
    if (arrow == std::string::npos) continue;
    const std::size_t number = line.rfind(' ', arrow - 1) + 1;
    fds[std::stoi(line.substr(number, arrow - number))] = line.substr(arrow + 4);
  }
  return fds;
}

// The descriptors this test process hands on to every program it starts: those without
// close-on-exec. The program under test gets them from us, not from itself.
std::map<int, std::string> InheritedDescriptors() {
  std::map<int, std::string> fds;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    const int flags = fcntl(fd, F_GETFD);
    if (flags < 0 || (flags & FD_CLOEXEC)) continue;
    std::error_code error;
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (!error) fds[fd] = target.string();
  }
  return fds;
}

class ProgramPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kalvimorena_pty_printing_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // A test that failed half-way leaves nothing running: jobs lead process groups of their own.
    for (const fs::path& file : {Job(1) / "pid", dir_ / "child.pid"}) {
      if (const pid_t pid = ReadPid(file); pid > 0 && Running(pid)) kill(-pid, SIGKILL);
    }
    fs::remove_all(dir_);
  }

  // A print command that records each job in job1, job2 ...: its pid, its arguments one a
  // line, its open descriptors and its standard input. `before` runs first.
  fs::path WriteFakeCommand(const std::string& name, const std::string& before = {}) {
    const fs::path script = dir_ / name;
    // From a subshell, which makes its redirection itself: one of the shell's own would show in
    // the shell's descriptors, and so would a pipeline's pipe, until the shell has started both
    // of its commands (under load, after ls has looked).
    WriteShellScript(script,
                     RecordingScript(dir_, "(ls -l /proc/$$/fd > \"$dir/job$i/fds\")\n" + before));
    return script;
  }

  fs::path Job(int n) const { return JobFolder(dir_, n); }
  int Jobs() const { return JobCount(dir_); }

  static PtyOptions Options(std::vector<std::string> environment) {
    PtyOptions options;
    options.program = KALVIMORENA_BINARY;
    options.environment = std::move(environment);
    options.limits = {{RLIMIT_CORE, 0}};  // no core files from the deaths by signal
    return options;
  }

  static void Quit(PtySession& session) {
    session.Send("0");
    EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
    EXPECT_FALSE(session.AlternateScreen());
    EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
  }

  fs::path dir_;
};

TEST_F(ProgramPrinting, ThroughAPrintCommandEachPrintoutIsOneJob) {
  const fs::path fake = WriteFakeCommand("fake-lp");
  PtySession session(Options({"KALVIMORENA_PRINTER=|" + fake.string() + " -d office -o raw"}));
  EnterAndPrint(session);
  PrintOnce(session);
  Quit(session);
  EXPECT_EQ(session.Bells(), 0);

  ASSERT_EQ(Jobs(), 2);
  const std::map<int, std::string> inherited = InheritedDescriptors();
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("job " + std::to_string(n));
    EXPECT_EQ(ReadFile(Job(n) / "input"), Expected());
    EXPECT_EQ(ReadFile(Job(n) / "args"), "-d\noffice\n-o\nraw\n");
    EXPECT_TRUE(JobEnded(Job(n) / "pid"));

    // Standard input from the program, output to /dev/null, errors to the program, and
    // nothing of the program's own: not the terminal, not its ends of the pipes, not its
    // signal pipe.
    std::map<int, std::string> fds = ListedDescriptors(ReadFile(Job(n) / "fds"));
    ASSERT_EQ(fds.count(0), 1u);
    EXPECT_EQ(fds[0].rfind("pipe:", 0), 0u) << fds[0];
    EXPECT_EQ(fds[1], "/dev/null");
    EXPECT_EQ(fds[2].rfind("pipe:", 0), 0u) << fds[2];
    EXPECT_NE(fds[2], fds[0]);
    for (const auto& [fd, target] : fds) {
      if (fd <= 2 || target == fake.string()) continue;  // the shell reading the script
      const auto passedOn = inherited.find(fd);
      EXPECT_TRUE(passedOn != inherited.end() && passedOn->second == target)
          << "descriptor " << fd << " -> " << target << " leaked from the program";
    }
  }
}

TEST_F(ProgramPrinting, WithoutASettingTheSpoolersLpOnThePathPrints) {
  if (access("/dev/lp0", W_OK) == 0) GTEST_SKIP() << "this machine has a parallel printer";
  WriteFakeCommand("lp");
  const char* path = std::getenv("PATH");
  PtySession session(Options(
      {"KALVIMORENA_PRINTER", "PATH=" + dir_.string() + ":" + (path ? path : "/usr/bin:/bin")}));
  EnterAndPrint(session);
  Quit(session);
  ASSERT_EQ(Jobs(), 1);
  EXPECT_EQ(ReadFile(Job(1) / "input"), Expected());
  EXPECT_EQ(ReadFile(Job(1) / "args"), "");
}

TEST_F(ProgramPrinting, AWholeRunIntoAFileGivesExactlyThePrintouts) {
  const fs::path file = dir_ / "paper.txt";
  PtySession session(Options({"KALVIMORENA_PRINTER=" + file.string()}));
  EnterAndPrint(session);
  PrintOnce(session);
  Quit(session);
  EXPECT_EQ(session.Bells(), 0);
  EXPECT_EQ(ReadFile(file), Expected() + Expected());
}

// A file is opened for each printout: a run that prints nothing leaves no file behind.
TEST_F(ProgramPrinting, ARunThatPrintsNothingMakesNoFile) {
  const fs::path file = dir_ / "paper.txt";
  PtySession session(Options({"KALVIMORENA_PRINTER=" + file.string()}));
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  EXPECT_FALSE(fs::exists(file)) << "made before anything was printed";
  Quit(session);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(ProgramPrinting, ADeviceThatRefusesEverythingRingsTheBellAndTheProgramCarriesOn) {
  PtySession session(Options({"KALVIMORENA_PRINTER=/dev/full"}));
  EnterAndPrint(session);
  EXPECT_EQ(session.Bells(), 1);
  // Still working: the results again on the screen, and another failed printout.
  session.Send("2");
  ASSERT_TRUE(session.WaitForText(kResultsCaption, kPatience));
  session.Send("x");
  ASSERT_TRUE(session.WaitForText(kItemThree, kPatience));
  PrintOnce(session);
  EXPECT_EQ(session.Bells(), 2);
  Quit(session);
}

// A job that never reads keeps the program waiting at the printout's end; the program's end
// takes the job with it, and whatever the job started too, however it ends: also by a signal
// whose default action ends it, where no destructor runs.
struct EndDuringJob {
  const char* name;
  enum { kCtrlC, kSignal, kTerminalGone } how;
  int signal;  // sent, for kSignal
  ExitStatus status;
};

void PrintTo(const EndDuringJob& end, std::ostream* out) {
  *out << end.name;
}

class ProgramEndedDuringAJob : public ProgramPrinting,
                               public ::testing::WithParamInterface<EndDuringJob> {};

TEST_P(ProgramEndedDuringAJob, LeavesNoProcessBehind) {
  const fs::path childPid = dir_ / "child.pid";
  const fs::path fake =
      WriteFakeCommand("stuck-lp", "sleep 60 &\necho $! > '" + childPid.string() + "'\nwait\n");
  PtySession session(Options({"KALVIMORENA_PRINTER=|" + fake.string()}));
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  session.Send("3");
  ASSERT_TRUE(session.WaitFor([&] { return ReadPid(childPid) > 0; }, kPatience));
  const pid_t job = ReadPid(Job(1) / "pid");
  const pid_t child = ReadPid(childPid);
  ASSERT_TRUE(Running(job));

  switch (GetParam().how) {
    case EndDuringJob::kCtrlC:
      session.Send("\x03");
      break;
    case EndDuringJob::kSignal:
      session.Signal(GetParam().signal);
      break;
    case EndDuringJob::kTerminalGone:
      session.CloseMaster();
      break;
  }
  EXPECT_EQ(session.WaitExit(kPatience), GetParam().status);
  EXPECT_EQ(session.Bells(), 0) << "ended while the job ran, not after it failed";
  EXPECT_TRUE(ComesToAnEnd(job)) << "the job was left running";
  EXPECT_TRUE(ComesToAnEnd(child)) << "what the job started was left running";
}

EndDuringJob KilledBy(const char* name, int signal) {
  return {name, EndDuringJob::kSignal, signal, ExitStatus::KilledBy(signal)};
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEndedDuringAJob,
    ::testing::Values(
        EndDuringJob{"CtrlC", EndDuringJob::kCtrlC, 0, ExitStatus::Exited(255)},
        EndDuringJob{"Sigint", EndDuringJob::kSignal, SIGINT, ExitStatus::Exited(255)},
        EndDuringJob{"TerminalGone", EndDuringJob::kTerminalGone, 0, ExitStatus::KilledBy(SIGHUP)},
        KilledBy("Sigterm", SIGTERM), KilledBy("Sighup", SIGHUP), KilledBy("Sigquit", SIGQUIT),
        KilledBy("Sigsegv", SIGSEGV), KilledBy("Sigabrt", SIGABRT), KilledBy("Sigusr1", SIGUSR1),
        KilledBy("Sigalrm", SIGALRM), KilledBy("Sigxcpu", SIGXCPU)),
    [](const auto& info) { return std::string(info.param.name); });

// Stopped (Ctrl-Z) while the job runs, then `kill %1` in the background: SIGTERM and SIGCONT.
// The program dies of the signal at once, and the job goes with it.
TEST_F(ProgramPrinting, EndedWhileStoppedDuringAJobLeavesNoProcessBehind) {
  const fs::path childPid = dir_ / "child.pid";
  const fs::path fake =
      WriteFakeCommand("stuck-lp", "sleep 60 &\necho $! > '" + childPid.string() + "'\nwait\n");
  PtyOptions options = Options({"KALVIMORENA_PRINTER=|" + fake.string()});
  options.jobControl = true;
  PtySession session(options);
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  session.Send("3");
  ASSERT_TRUE(session.WaitFor([&] { return ReadPid(childPid) > 0; }, kPatience));
  const pid_t job = ReadPid(Job(1) / "pid");
  const pid_t child = ReadPid(childPid);
  session.Send("\x1a");
  ASSERT_TRUE(session.WaitFor([&] { return session.ProcessState() == 'T'; }, kPatience));
  session.MoveJobToBackground();
  session.Signal(SIGTERM);
  session.Signal(SIGCONT);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::KilledBy(SIGTERM));
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
  EXPECT_EQ(session.Bells(), 0);
  EXPECT_TRUE(ComesToAnEnd(job)) << "the job was left running";
  EXPECT_TRUE(ComesToAnEnd(child)) << "what the job started was left running";
}

// ---- What the program inherits ----

// A parent that ignores SIGCHLD would have every job reaped unseen, and every printout failed
// although the job took it all and exited 0.
TEST_F(ProgramPrinting, WithSigchldIgnoredByTheParentAJobStillSucceeds) {
  const fs::path fake = WriteFakeCommand("fake-lp");
  PtyOptions options = Options({"KALVIMORENA_PRINTER=|" + fake.string()});
  options.ignoredSignals = {SIGCHLD};
  PtySession session(options);
  EnterAndPrint(session);
  Quit(session);
  EXPECT_EQ(session.Bells(), 0);
  ASSERT_EQ(Jobs(), 1);
  EXPECT_EQ(ReadFile(Job(1) / "input"), Expected());
}

// A file printer past the file size limit (`ulimit -f 0`): a failed printout, not a death.
TEST_F(ProgramPrinting, AFileSizeLimitFailsThePrintoutAndTheProgramCarriesOn) {
  const fs::path file = dir_ / "paper.txt";
  PtyOptions options = Options({"KALVIMORENA_PRINTER=" + file.string()});
  options.limits.push_back({RLIMIT_FSIZE, 0});
  PtySession session(options);
  EnterAndPrint(session);
  EXPECT_EQ(session.Bells(), 1);
  PrintOnce(session);
  EXPECT_EQ(session.Bells(), 2);
  Quit(session);
  EXPECT_EQ(ReadFile(file), "");
}

// ---- Print jobs that meddle with the terminal ----

// A job that writes on the terminal and sets its settings back to cooked ones: after the
// printout the program's settings are in force again and its screen is whole.
TEST_F(ProgramPrinting, AJobThatScribblesAndRunsSttyLeavesNoTrace) {
  const fs::path fake = WriteFakeCommand(
      "meddling-lp",
      "trap '' TTOU\nstty -F /dev/tty sane\nprintf '\\033[2J\\033[HJUNK JUNK' > /dev/tty\n");
  PtySession session(Options({"KALVIMORENA_PRINTER=|" + fake.string()}));
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  const std::string raw = session.SettingsNow();
  session.Send("3");
  ASSERT_TRUE(
      session.WaitFor([&] { return Jobs() == 1 && JobEnded(Job(1) / "pid"); }, kPatience));
  // The job has exited, but the program takes the terminal back only once it has seen that:
  // wait for its settings before the screen, which showed the same results before the job.
  EXPECT_TRUE(session.WaitFor([&] { return session.SettingsNow() == raw; }, kPatience))
      << "settings " << session.SettingsNow() << ", the program's " << raw;
  EXPECT_TRUE(WaitForScreen(session, ModelScreen({"1", kExampleEntry, " ", "3"})));
  EXPECT_EQ(session.Bells(), 0);
  EXPECT_EQ(ReadFile(Job(1) / "input"), Expected());
  session.Send("x");
  ASSERT_TRUE(session.WaitForText(kItemThree, kPatience));
  Quit(session);
}

// ---- The stall limit ----

// The printer's FIFO full to the last byte, its reader never reading: a busy printer.
int FillFifo(const fs::path& fifo) {
  const int filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (filler < 0) return -1;
  const std::string chunk(4096, 'f');
  while (write(filler, chunk.data(), chunk.size()) > 0) {
  }
  while (write(filler, "f", 1) > 0) {
  }
  close(filler);
  return 0;
}

// A printer that takes nothing however long the program waits: a FIFO whose reader never
// reads, full to its last byte, and a print command that takes the printout into its pipe and
// never exits. One printout gets one stall window: it fails one stall limit after the key and
// the menu comes back then; once it has failed nothing more is waited for, not the reader to
// drain the FIFO and not the job to end (it is ended).
enum class StalledKind { kFifoNeverRead, kCommandNeverEnds };

void PrintTo(StalledKind kind, std::ostream* out) {
  *out << (kind == StalledKind::kFifoNeverRead ? "a FIFO never read" : "a command never ending");
}

class StalledPrinter : public ProgramPrinting,
                       public ::testing::WithParamInterface<StalledKind> {};

TEST_P(StalledPrinter, FailsThePrintoutAfterOneStallLimit) {
  int reader = -1;
  std::string printer;
  if (GetParam() == StalledKind::kFifoNeverRead) {
    const fs::path fifo = dir_ / "lp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(FillFifo(fifo), 0);
    printer = fifo.string();
  } else {
    printer = "|" + WriteFakeCommand("stuck-lp", "exec sleep 60\n").string();
  }

  PtySession session(Options({"KALVIMORENA_PRINTER=" + printer}));
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  const auto pressed = std::chrono::steady_clock::now();
  session.Send("3");
  ASSERT_TRUE(session.WaitForText(kResultsCaption, kPatience));
  session.Send("x");  // read once the printout is over
  ASSERT_TRUE(session.WaitForText(kItemThree, 30s)) << "the menu never came back";
  const auto took = std::chrono::steady_clock::now() - pressed;
  EXPECT_GE(took, 9500ms);
  EXPECT_LE(took, 14s) << "took "
                       << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                       << " ms";
  EXPECT_EQ(session.Bells(), 1);
  if (reader >= 0) {
    EXPECT_EQ(ReadAvailable(reader).find_first_not_of('f'), std::string::npos)
        << "the stalled printout got in";
  } else {
    EXPECT_FALSE(Running(ReadPid(Job(1) / "pid"))) << "the stalled job was left running";
  }
  Quit(session);
  if (reader >= 0) close(reader);
}

INSTANTIATE_TEST_SUITE_P(Printers, StalledPrinter,
                         ::testing::Values(StalledKind::kFifoNeverRead,
                                           StalledKind::kCommandNeverEnds),
                         [](const auto& info) {
                           return std::string(info.param == StalledKind::kFifoNeverRead
                                                  ? "FifoNeverRead"
                                                  : "CommandNeverEnds");
                         });

// Stopped during a stalled printout, by Ctrl-Z or from outside, for longer than the limit: the
// time stopped does not count, and the continue gives the printer a whole window, so the
// printout fails one stall limit after the continue, not at it.
enum class StopKind { kCtrlZ, kSigstop };

class StoppedDuringAStall : public ProgramPrinting,
                            public ::testing::WithParamInterface<StopKind> {};

TEST_P(StoppedDuringAStall, FailsOneStallLimitAfterTheContinue) {
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(FillFifo(fifo), 0);  // the printer takes nothing

  PtyOptions options = Options({"KALVIMORENA_PRINTER=" + fifo.string()});
  options.jobControl = true;
  PtySession session(options);
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  session.Send("3");
  ASSERT_TRUE(session.WaitForText(kResultsCaption, kPatience));
  session.Settle(3s, 3s);  // part of the window used up
  if (GetParam() == StopKind::kCtrlZ) {
    session.Send("\x1a");
  } else {
    session.Signal(SIGSTOP);
  }
  ASSERT_TRUE(session.WaitFor([&] { return session.ProcessState() == 'T'; }, kPatience));
  session.Settle(11s, 11s);  // longer stopped than the 10 s limit
  EXPECT_EQ(session.Bells(), 0) << "failed while stopped";
  const auto continued = std::chrono::steady_clock::now();
  session.Signal(SIGCONT);
  ASSERT_TRUE(session.WaitFor([&] { return session.Bells() > 0; }, 30s)) << "never failed";
  const auto took = std::chrono::steady_clock::now() - continued;
  EXPECT_GE(took, 9500ms);
  EXPECT_LE(took, 14s) << "took "
                       << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                       << " ms from the continue";
  session.Send("x");
  ASSERT_TRUE(session.WaitForText(kItemThree, kPatience));
  EXPECT_EQ(session.Bells(), 1);
  Quit(session);
  close(reader);
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedDuringAStall,
                         ::testing::Values(StopKind::kCtrlZ, StopKind::kSigstop),
                         [](const auto& info) {
                           return std::string(info.param == StopKind::kCtrlZ ? "CtrlZ"
                                                                             : "Sigstop");
                         });

// Stopped from outside (SIGSTOP, a debugger) for longer than the stall limit while a print job
// is busy: how long the stop lasted is not known, but the continue is, and it gives the printer
// a fresh stall window. The job takes the printout after the continue, and it succeeds.
TEST_F(ProgramPrinting, AContinueAfterAStopFromOutsideGivesTheJobAFreshStallWindow) {
  const fs::path go = dir_ / "go";
  const fs::path fake =
      WriteFakeCommand("busy-lp", "while [ ! -e '" + go.string() + "' ]; do sleep 0.05; done\n");
  PtySession session(Options({"KALVIMORENA_PRINTER=|" + fake.string()}));
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  session.Send("3");
  ASSERT_TRUE(session.WaitForText(kResultsCaption, kPatience));
  ASSERT_TRUE(session.WaitFor([&] { return ReadPid(Job(1) / "pid") > 0; }, kPatience));
  session.Settle(200ms, 200ms);  // the printout handed over, its end waited for
  session.Signal(SIGSTOP);
  ASSERT_TRUE(session.WaitFor([&] { return session.ProcessState() == 'T'; }, kPatience));
  session.Settle(12s, 12s);  // longer than the program's 10 s limit
  session.Signal(SIGCONT);
  session.Settle(1s, 1s);
  EXPECT_EQ(session.Bells(), 0) << "the printout failed at the continue";
  std::ofstream(go.string()).put('\n');
  session.Send("x");
  ASSERT_TRUE(session.WaitForText(kItemThree, kPatience));
  EXPECT_EQ(session.Bells(), 0);
  EXPECT_EQ(ReadFile(Job(1) / "input"), Expected());
  Quit(session);
}

// ---- Time stopped ----

// Stopped (Ctrl-Z) while the printer is busy, for longer than the stall limit: only the time
// the program runs counts, so once continued it prints as soon as the printer takes bytes.
TEST_F(ProgramPrinting, TimeStoppedDoesNotCountAgainstTheStallLimit) {
  const fs::path fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(FillFifo(fifo), 0);  // the printer is busy

  PtyOptions options = Options({"KALVIMORENA_PRINTER=" + fifo.string()});
  options.jobControl = true;
  PtySession session(options);
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session));
  session.Send("3");
  ASSERT_TRUE(session.WaitForText(kResultsCaption, kPatience));
  session.Send("\x1a");
  ASSERT_TRUE(session.WaitFor([&] { return session.ProcessState() == 'T'; }, kPatience));
  // Longer stopped than the program's 10 s limit.
  session.Settle(11s, 11s);
  std::string taken = ReadAvailable(reader);
  EXPECT_EQ(taken.find_first_not_of('f'), std::string::npos) << "printed while stopped";
  session.Signal(SIGCONT);
  taken.clear();
  ASSERT_TRUE(session.WaitFor(
      [&] {
        taken += ReadAvailable(reader);
        return taken.size() >= Expected().size();
      },
      kPatience));
  EXPECT_EQ(taken, Expected());
  session.Send("x");
  ASSERT_TRUE(session.WaitForText(kItemThree, kPatience));
  EXPECT_EQ(session.Bells(), 0);
  Quit(session);
  close(reader);
}

// ---- Character sets ----

// The printout of an entry whose name has a letter Latin-2 lacks (ñ) and characters without a
// letter (α) or only in Latin-2 (ß), in code page 437 as the program holds it.
const std::string kWorldlyEntry = EntryKeys("Peña Dvořák αß");

const std::string& Cp437Printout() {
  static const std::string paper = PrintedResults(kWorldlyEntry);
  return paper;
}

struct CharsetCase {
  const char* name;
  enum Kind { kCommand, kDefaultLp, kFile, kFifo, kDevice } kind;
  const char* charset;  // KALVIMORENA_PRINTER_CHARSET; null: not set
  // kHeld: the bytes as the program holds them, code page 437, or 852 in full Czech.
  enum Form { kHeld, kUtf8, kLatin2, kFoldedTo437 } form;
  bool full = false;  // run in full Czech (KALVIMORENA_DIACRITICS=1)
};

void PrintTo(const CharsetCase& test, std::ostream* out) {
  *out << test.name;
}

class PrintoutCharset : public ProgramPrinting,
                        public ::testing::WithParamInterface<CharsetCase> {};

TEST_P(PrintoutCharset, FollowsThePrintersKindOrTheSetting) {
  const CharsetCase& test = GetParam();
  if (test.kind == CharsetCase::kDefaultLp && access("/dev/lp0", W_OK) == 0) {
    GTEST_SKIP() << "this machine has a parallel printer";
  }
  std::vector<std::string> environment;
  if (test.charset != nullptr) {
    environment.push_back(std::string("KALVIMORENA_PRINTER_CHARSET=") + test.charset);
  }
  environment.push_back(test.full ? "KALVIMORENA_DIACRITICS=1" : "KALVIMORENA_DIACRITICS");
  const fs::path file = dir_ / "paper";
  int reader = -1;
  int slave = -1;
  std::thread fifoReader;
  std::atomic<bool> readerDone = false;
  std::string fifoPrinted;
  struct Joined {
    std::thread& thread;
    std::atomic<bool>& done;
    ~Joined() {
      done = true;
      if (thread.joinable()) thread.join();
    }
  } joined{fifoReader, readerDone};
  switch (test.kind) {
    case CharsetCase::kCommand:
      environment.push_back("KALVIMORENA_PRINTER=|" + WriteFakeCommand("fake-lp").string());
      break;
    case CharsetCase::kDefaultLp: {
      WriteFakeCommand("lp");
      const char* path = std::getenv("PATH");
      environment.push_back("KALVIMORENA_PRINTER");
      environment.push_back("PATH=" + dir_.string() + ":" + (path ? path : "/usr/bin:/bin"));
      break;
    }
    case CharsetCase::kFile:
      environment.push_back("KALVIMORENA_PRINTER=" + file.string());
      break;
    case CharsetCase::kFifo:
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
      reader = open(file.c_str(), O_RDONLY | O_NONBLOCK);
      ASSERT_GE(reader, 0);
      // Read as the printout comes, as a printer's reader does: a FIFO's printout ends once its
      // reader has taken all of it.
      fifoReader = std::thread([&] {
        while (!readerDone) {
          fifoPrinted += ReadAvailable(reader);
          std::this_thread::sleep_for(2ms);
        }
        fifoPrinted += ReadAvailable(reader);
      });
      environment.push_back("KALVIMORENA_PRINTER=" + file.string());
      break;
    case CharsetCase::kDevice: {
      // A pseudo-terminal in raw mode passes the bytes on as a printer port does.
      reader = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
      ASSERT_GE(reader, 0);
      ASSERT_EQ(grantpt(reader), 0);
      ASSERT_EQ(unlockpt(reader), 0);
      const std::string name = ptsname(reader);
      slave = open(name.c_str(), O_RDWR | O_NOCTTY);
      ASSERT_GE(slave, 0);
      termios raw{};
      ASSERT_EQ(tcgetattr(slave, &raw), 0);
      cfmakeraw(&raw);
      ASSERT_EQ(tcsetattr(slave, TCSANOW, &raw), 0);
      environment.push_back("KALVIMORENA_PRINTER=" + name);
      break;
    }
  }

  PtySession session(Options(environment));
  EnterAndPrint(session, kWorldlyEntry);
  Quit(session);
  EXPECT_EQ(session.Bells(), 0);
  readerDone = true;
  if (fifoReader.joinable()) fifoReader.join();

  std::string printed;
  if (test.kind == CharsetCase::kCommand || test.kind == CharsetCase::kDefaultLp) {
    printed = ReadFile(Job(1) / "input");
  } else if (test.kind == CharsetCase::kFifo) {
    printed = fifoPrinted;
  } else if (reader >= 0) {
    printed = ReadAvailable(reader);
  } else {
    printed = ReadFile(file);
  }
  if (slave >= 0) close(slave);
  if (reader >= 0) close(reader);

  std::optional<FullDiacriticsMode> full;
  if (test.full) full.emplace();
  const std::string held = test.full ? PrintedResults(kWorldlyEntry) : Cp437Printout();
  const std::string expected = test.form == CharsetCase::kHeld     ? held
                               : test.form == CharsetCase::kUtf8   ? Utf8Printout(held)
                               : test.form == CharsetCase::kLatin2 ? Latin2Printout(held)
                                                                   : FoldedTo437Printout(held);
  EXPECT_EQ(ReadableBytes(printed), ReadableBytes(expected));
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndSettings, PrintoutCharset,
    ::testing::Values(
        CharsetCase{"Command", CharsetCase::kCommand, nullptr, CharsetCase::kUtf8},
        CharsetCase{"DefaultLp", CharsetCase::kDefaultLp, nullptr, CharsetCase::kUtf8},
        CharsetCase{"File", CharsetCase::kFile, nullptr, CharsetCase::kUtf8},
        CharsetCase{"Fifo", CharsetCase::kFifo, nullptr, CharsetCase::kUtf8},
        CharsetCase{"Device", CharsetCase::kDevice, nullptr, CharsetCase::kHeld},
        // A raw queue to a PC printer.
        CharsetCase{"CommandCp437", CharsetCase::kCommand, "CP437", CharsetCase::kHeld},
        CharsetCase{"DeviceUtf8", CharsetCase::kDevice, "UTF-8", CharsetCase::kUtf8},
        CharsetCase{"FileLatin2", CharsetCase::kFile, "ISO-8859-2", CharsetCase::kLatin2},
        CharsetCase{"DeviceLatin2", CharsetCase::kDevice, "iso88592", CharsetCase::kLatin2},
        // In full Czech: every letter in UTF-8 but on a device, which gets code page 437 with
        // the letters it lacks folded; a setting gives the full text in its set.
        CharsetCase{"FullCommand", CharsetCase::kCommand, nullptr, CharsetCase::kUtf8, true},
        CharsetCase{"FullFile", CharsetCase::kFile, nullptr, CharsetCase::kUtf8, true},
        CharsetCase{"FullFifo", CharsetCase::kFifo, nullptr, CharsetCase::kUtf8, true},
        CharsetCase{"FullDevice", CharsetCase::kDevice, nullptr, CharsetCase::kFoldedTo437, true},
        CharsetCase{"FullDeviceCp852", CharsetCase::kDevice, "CP852", CharsetCase::kHeld, true},
        CharsetCase{"FullCommandLatin2", CharsetCase::kCommand, "ISO-8859-2", CharsetCase::kLatin2,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// A printout in a named set is one text: a set with a byte-order mark begins each printout
// with one and no line with another, and a set that holds a letter back for a combining mark
// after it writes the letter once, as itself. Two printouts into one file.
struct NamedSetCase {
  const char* name;
  const char* charset;
  std::string entry;
};

void PrintTo(const NamedSetCase& test, std::ostream* out) {
  *out << test.name;
}

class PrintoutInNamedSet : public ProgramPrinting,
                           public ::testing::WithParamInterface<NamedSetCase> {};

TEST_P(PrintoutInNamedSet, EachPrintoutIsOneTextInTheSet) {
  const NamedSetCase& test = GetParam();
  const fs::path file = dir_ / "paper";
  PtySession session(Options({"KALVIMORENA_PRINTER=" + file.string(),
                              std::string("KALVIMORENA_PRINTER_CHARSET=") + test.charset}));
  EnterAndPrint(session, test.entry);
  PrintOnce(session);
  Quit(session);
  EXPECT_EQ(session.Bells(), 0);
  const std::string printout = InCharset(test.charset, Utf8Printout(PrintedResults(test.entry)));
  EXPECT_EQ(ReadableBytes(ReadFile(file)), ReadableBytes(printout + printout));
}

INSTANTIATE_TEST_SUITE_P(Sets, PrintoutInNamedSet,
                         ::testing::Values(NamedSetCase{"Utf16", "UTF-16", kExampleEntry},
                                           NamedSetCase{"Utf32", "UTF-32", kExampleEntry},
                                           NamedSetCase{"Big5Hkscs", "BIG5-HKSCS",
                                                        EntryKeys("Jan ê")}),
                         [](const auto& info) { return std::string(info.param.name); });

// A set iconv does not know is refused at start, before the terminal is touched.
TEST_F(ProgramPrinting, AnUnknownCharacterSetIsRefusedAtStart) {
  PtyOptions options = Options({"KALVIMORENA_PRINTER=" + (dir_ / "paper").string(),
                                "KALVIMORENA_PRINTER_CHARSET=NO-SUCH-SET-437"});
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(2));
  EXPECT_EQ(session.StderrPipeText(),
            "kalvimorena: KALVIMORENA_PRINTER_CHARSET: unknown character set 'NO-SUCH-SET-437'\n");
  EXPECT_EQ(ReadableBytes(session.Output()), "");
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

}  // namespace
}  // namespace testing_support
