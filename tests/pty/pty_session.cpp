// SPDX-License-Identifier: MIT
#include "pty/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "support/charset_text.h"
#include "support/utf8.h"

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

// Runs a program on a pseudo-terminal and keeps an emulated screen of what it writes. The
// constructor opens the terminal, sets up libvterm and forks the child, directly or under a small
// job-control shell. Output moves only when a caller pumps: the waiting methods call PumpOnce,
// which reads the master and passes the bytes through Feed to the emulator, whose cells ScreenAt
// turns into PC characters and attributes. Reap collects the exit status once and stores it, and
// later calls rely on the stored value.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Writes all of it, waiting at most a second for room each time.
bool WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written > 0) {
      bytes += written;
      length -= static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    // The master is non-blocking, so a full terminal buffer shows up as EAGAIN. The second starts
    // anew at each wait; it does not limit the whole write.
    if (written < 0 && errno == EAGAIN) {
      pollfd ready{fd, POLLOUT, 0};
      if (poll(&ready, 1, 1000) <= 0) return false;
      continue;
    }
    return false;
  }
  return true;
}

void SetNonBlocking(int fd) {
  // The present flags are read first so that they stay set. O_NONBLOCK belongs to the open file
  // description, so setting it on the master leaves the program's own end of the terminal
  // blocking.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> environment;
  // Applies one entry: an older one of the same name goes first, so the last setting wins. An
  // entry without '=' only removes, so "TERM" leaves the program with no TERM at all.
  auto set = [&environment](const std::string& entry) {
    const std::string name = entry.substr(0, entry.find('='));
    std::erase_if(environment, [&name](const std::string& existing) {
      // The '=' is part of the comparison, so that setting "HOME" does not remove "HOMEPAGE=x".
      return existing.compare(0, name.size() + 1, name + "=") == 0;
    });
    if (entry.find('=') != std::string::npos) environment.push_back(entry);
  };
  const char* path = std::getenv("PATH");
  const char* home = std::getenv("HOME");
  set(std::string("PATH=") + (path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin"));
  set(std::string("HOME=") + (home != nullptr ? home : "/tmp"));
  set("LANG=C.UTF-8");
  set("TERM=xterm-256color");
  // A sanitized test run starts a sanitized program; it must report the same way.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) set(std::string(name) + "=" + value);
  }
  for (const std::string& change : changes) set(change);
  return environment;
}

// The pointers lead into `strings`, which must outlive them unchanged. The constructor calls this
// before the fork because the child may not allocate.
std::vector<char*> PointerArray(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// ---- Colours back to PC colour numbers ----

// ANSI colour order (black, red, green, yellow, blue, magenta, cyan, white) to PC order.
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
  std::uint8_t red, green, blue;
};
// The index is the PC colour number. Number 6 is brown, AA5500, so a dark yellow of AAAA00 has no
// entry here.
constexpr Rgb kVgaPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};

// Only an exact match counts; a colour one step off gives -1, which ScreenAt reports as a problem.
int VgaColourOf(const VTermColor& colour) {
  for (int pc = 0; pc < 16; ++pc) {
    const Rgb& entry = kVgaPalette[pc];
    if (colour.rgb.red == entry.red && colour.rgb.green == entry.green &&
        colour.rgb.blue == entry.blue) {
      return pc;
    }
  }
  return -1;
}

// The PC colour number of a cell colour, or -1 when none gives it.
int PcColour(const VTermScreen* screen, VTermColor colour, bool foreground, bool bold) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    // A terminal's own colours stand for the PC's light grey on black.
    return foreground ? (bold ? 15 : 7) : 0;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    // ANSI red is index 1 and gives PC 4, or 12 as a bold foreground. Index 9, bright red, gives
    // 12 whether bold or not. Bold never brightens a background.
    const int index = colour.indexed.idx;
    // Eight-colour terminals show a bright foreground as bold.
    if (index < 8) return kAnsiToPc[index] + (foreground && bold ? 8 : 0);
    if (index < 16) return kAnsiToPc[index - 8] + 8;
    // Indices from 16 up have no fixed PC number, so they are compared by their RGB value: 231 is
    // FFFFFF and gives 15. `colour` is a copy, so the cell keeps its index for DescribeColour.
    vterm_screen_convert_color_to_rgb(screen, &colour);
  }
  return VgaColourOf(colour);
}

std::string DescribeColour(const VTermColor& colour) {
  char text[40];
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    std::snprintf(text, sizeof text, "index %d", colour.indexed.idx);
  } else {
    std::snprintf(text, sizeof text, "RGB %02X%02X%02X", colour.rgb.red, colour.rgb.green,
                  colour.rgb.blue);
  }
  return text;
}

char32_t CellCharacter(const VTermScreenCell& cell) {
  // Only the first code point counts; combining marks that follow it in the cell are left out. A
  // cell that was never written holds 0 and reads as a blank.
  const std::uint32_t code = cell.chars[0];
  if (code == 0) return U' ';
  if (code > 0x10FFFF) return U'\uFFFD';  // the right half of a wide character
  return static_cast<char32_t>(code);
}

// Reads exactly `length` bytes, waiting at most `timeout` in all; false when they did not come.
bool ReadWhole(int fd, void* into, std::size_t length, milliseconds timeout) {
  auto* bytes = static_cast<char*>(into);
  // One deadline covers all the reads, so bytes that trickle in cannot stretch the wait.
  const auto deadline = Clock::now() + timeout;
  while (length > 0) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{fd, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the deadline decides.
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = read(fd, bytes, length);
    // A read of 0 means that the writer has closed its end. Part of `into` may already be filled
    // when this returns false.
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return false;
    if (got > 0) {
      bytes += got;
      length -= static_cast<std::size_t>(got);
    }
  }
  return true;
}

// Where the bytes end less a UTF-8 character cut short at their end.
std::size_t WholeCharactersEnd(std::string_view bytes) {
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its start is further back
    // The first byte tells the length of the character. With E2 82 at the end, 82 is a
    // continuation, then E2 is found at back = 2 and asks for 3 bytes, so the end moves back by 2.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? bytes.size() - back : bytes.size();
  }
  // Reached when the last three bytes are all continuations, as in the complete F0 9F 98 80, or
  // when there are no bytes.
  return bytes.size();
}

// What PtyOptions says the program inherits, set in the child just before the exec. Only
// async-signal-safe calls.
void InheritState(const PtyOptions& options) {
  using Hidden = PtyOptions::HiddenTerminalNames;
  if (options.hiddenNames != Hidden::kNone) {
    // The order matters: first a mount namespace of the child's own, then private propagation so
    // that the later mounts do not spread to the rest of the system, and only then the new
    // /dev/pts, in which the terminal's name is absent. The program keeps its open descriptors all
    // the same.
    const bool mounted =
        unshare(CLONE_NEWNS) == 0 &&
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("devpts", "/dev/pts", "devpts", 0, "newinstance,ptmxmode=0666") == 0 &&
        (options.hiddenNames != Hidden::kDevPtsAndProc ||
         mount("tmpfs", "/proc", "tmpfs", 0, "size=16k") == 0);
    // A status of its own lets a test tell a system that forbids these mounts from a program that
    // failed.
    if (!mounted) _exit(PtyOptions::kNoPrivateMounts);
  }
  for (const auto& [resource, value] : options.limits) {
    // The hard limit is lowered with the soft one, so an unprivileged program cannot raise it
    // again.
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
  }
  // An ignored signal stays ignored across the exec, and so does the mask set below. Both callers
  // reset the dispositions before they come here; a reset afterwards would undo this.
  for (int sig : options.ignoredSignals) signal(sig, SIG_IGN);
  sigset_t mask;
  if (options.everySignalBlocked) {
    sigfillset(&mask);
  } else {
    sigemptyset(&mask);
  }
  sigprocmask(SIG_SETMASK, &mask, nullptr);
}

// The job-control shell of PtyOptions::jobControl, run in the forked child that leads the
// session: it starts the program as a job in its own foreground process group, moves the job
// between foreground and background on command ('b', 'f', each acknowledged with the same
// byte), and when the job ends reports its wait status and ends. Only async-signal-safe calls.
[[noreturn]] void RunJobShell(int terminal, int commands, int reports, const PtyOptions& options,
                              char* const* argv, char* const* envp) {
  // The shell ignores what the terminal sends it; SIGTTOU so that it may hand the terminal
  // over while in the background.
  constexpr int kIgnored[] = {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGHUP, SIGTERM};
  for (int sig : kIgnored) signal(sig, SIG_IGN);
  // It never reaches an exec, so close-on-exec closes nothing here: a master end kept open
  // would keep the terminal from ever hanging up.
  for (int fd = 3; fd < 1024; ++fd) {
    if (fd != terminal && fd != commands && fd != reports) close(fd);
  }
  const pid_t job = fork();
  if (job < 0) _exit(127);
  if (job == 0) {
    // A process group of its own lets the terminal's foreground be moved between the job and the
    // shell.
    setpgid(0, 0);
    // This must come before the signals go back to their defaults: the job is still in a
    // background group here, and tcsetpgrp would stop it with SIGTTOU if that were not ignored.
    if (!options.startInBackground) tcsetpgrp(terminal, getpid());
    for (int sig : kIgnored) signal(sig, SIG_DFL);
    InheritState(options);
    execve(argv[0], argv, envp);
    _exit(127);
  }
  // Also here, so the group is there and in the foreground whichever of the two runs first.
  setpgid(job, job);
  if (!options.startInBackground) tcsetpgrp(terminal, job);
  // The first message on the report pipe is the job's pid, which the constructor reads. After it
  // come one byte for each command and at the end the wait status, so readers must keep to this
  // order.
  if (write(reports, &job, sizeof job) != sizeof job) _exit(127);
  for (;;) {
    pollfd ready{commands, POLLIN, 0};
    // The wait of 10 ms also sets how often the job's end is looked for below.
    if (poll(&ready, 1, 10) > 0) {
      char command = 0;
      if (read(commands, &command, 1) != 1) {
        // The test has gone: so does the job.
        kill(-job, SIGKILL);
        _exit(127);
      }
      // 'b' puts the shell's own group in the foreground, which leaves the job in the background.
      // Any other byte gives the terminal to the job.
      tcsetpgrp(terminal, command == 'b' ? getpgrp() : job);
      if (write(reports, &command, 1) != 1) _exit(127);
    }
    int status = 0;
    // Without WUNTRACED a job that is merely stopped is not reported, so the loop goes on serving
    // commands and can bring it back.
    if (waitpid(job, &status, WNOHANG) == job) {
      const bool reported = write(reports, &status, sizeof status) == sizeof status;
      // Reap looks for the status in the pipe only when the shell ends with 0.
      _exit(reported ? 0 : 127);
    }
  }
}

}  // namespace

// ---- libvterm callbacks ----

struct EmulatorCallbacks {
  // The emulator's answers to queries go to the master, where the program reads them like typed
  // keys. They are recorded even when answering is turned off, so a test can still see what was
  // asked for.
  static void Output(const char* bytes, std::size_t length, void* user) {
    auto* session = static_cast<PtySession*>(user);
    session->replies_.append(bytes, length);
    if (session->answerQueries_ && session->master_ >= 0) {
      WriteAll(session->master_, bytes, length);
    }
  }
  // Keeps the two properties that libvterm reports only as they change. Feed reads
  // alternateScreen_ to decide whether there is a picture to save. Returning 1 tells libvterm that
  // the property was accepted.
  static int TermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* session = static_cast<PtySession*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) session->cursorVisible_ = value->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) session->alternateScreen_ = value->boolean != 0;
    return 1;
  }
  static int Bell(void* user) {
    ++static_cast<PtySession*>(user)->bells_;
    return 1;
  }
};

namespace {
// libvterm keeps the pointer to this table, so it has to outlive every session. Null entries are
// skipped.
const VTermScreenCallbacks kScreenCallbacks = {
    .damage = nullptr,
    .moverect = nullptr,
    .movecursor = nullptr,
    .settermprop = &EmulatorCallbacks::TermProp,
    .bell = &EmulatorCallbacks::Bell,
    .resize = nullptr,
    .sb_pushline = nullptr,
    .sb_popline = nullptr,
};
}  // namespace

// ---- Free helpers ----

std::ostream& operator<<(std::ostream& out, const ExitStatus& status) {
  if (status.signalled)
    return out << "killed by signal " << status.code << " (" << strsignal(status.code) << ")";
  return out << "exit status " << status.code;
}

// Builds the form that `stty -g` prints: the four flag words, then each control character, all in
// hexadecimal with colons between them. A Ctrl-C interrupt character appears as "3". Two such
// strings are equal exactly when these settings are.
std::string TermiosSettings(const termios& settings) {
  char field[16];
  std::string out;
  for (tcflag_t flags : {settings.c_iflag, settings.c_oflag, settings.c_cflag, settings.c_lflag}) {
    std::snprintf(field, sizeof field, "%x:", static_cast<unsigned>(flags));
    out += field;
  }
  for (std::size_t i = 0; i < NCCS; ++i) {
    std::snprintf(field, sizeof field, i + 1 < NCCS ? "%x:" : "%x",
                  static_cast<unsigned>(settings.c_cc[i]));
    out += field;
  }
  return out;
}

// ---- Session ----

PtySession::PtySession(PtyOptions options)
    : answerQueries_(options.answerQueries), terminalCharset_(options.terminalCharset) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) Fail("pseudo-terminal");
  const char* slaveName = ptsname(master_);
  if (slaveName == nullptr) Fail("ptsname");
  // The parent keeps this end open for the whole session. Settings and pending input are read
  // through it, and it stops the terminal from hanging up on the master's side when the program
  // ends.
  slave_ = open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) Fail("open terminal");
  const winsize size{static_cast<unsigned short>(options.rows),
                     static_cast<unsigned short>(options.columns), 0, 0};
  ioctl(master_, TIOCSWINSZ, &size);
  // Taken before the fork, so the program cannot have changed anything yet.
  settingsBefore_ = SettingsNow();

  vterm_ = vterm_new(options.rows, options.columns);
  vterm_set_utf8(vterm_, 1);
  // libvterm is given `this`, so the session must stay at the same address while the emulator
  // lives.
  vterm_output_set_callback(vterm_, &EmulatorCallbacks::Output, this);
  // Bold must not change a colour's index in the emulator: PcColour adds the brightness itself,
  // and ColoursAt shows the index that the program sent.
  vterm_state_set_bold_highbright(vterm_obtain_state(vterm_), 0);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  vterm_screen_enable_altscreen(screen_, options.alternateScreen ? 1 : 0);
  vterm_screen_reset(screen_, 1);

  // Child ends of the pipes, and what the child's standard streams become.
  int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
  // Commands go to the job-control shell and reports come back. Every pipe end is close-on-exec,
  // so the program holds none beyond those copied onto its standard streams.
  int commandPipe[2] = {-1, -1}, reportPipe[2] = {-1, -1};
  if (options.jobControl &&
      (pipe2(commandPipe, O_CLOEXEC) != 0 || pipe2(reportPipe, O_CLOEXEC) != 0)) {
    Fail("pipe");
  }
  if (options.stdinTarget == StreamTarget::kPipe && pipe2(inPipe, O_CLOEXEC) != 0) Fail("pipe");
  if (options.stdoutTarget == StreamTarget::kPipe && pipe2(outPipe, O_CLOEXEC) != 0) Fail("pipe");
  if (options.stderrTarget == StreamTarget::kPipe && pipe2(errPipe, O_CLOEXEC) != 0) Fail("pipe");
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  const int devFull = open("/dev/full", O_RDWR | O_CLOEXEC);
  auto source = [&](StreamTarget target, int pipeEnd) {
    return target == StreamTarget::kTerminal  ? slave_
           : target == StreamTarget::kDevNull ? devNull
           : target == StreamTarget::kDevFull ? devFull
                                              : pipeEnd;
  };
  const int streams[3] = {source(options.stdinTarget, inPipe[0]),
                          source(options.stdoutTarget, outPipe[1]),
                          source(options.stderrTarget, errPipe[1])};

  std::vector<std::string> argumentStrings{options.program};
  argumentStrings.insert(argumentStrings.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environmentStrings = ChildEnvironment(options.environment);
  std::vector<char*> argv = PointerArray(argumentStrings);
  std::vector<char*> envp = PointerArray(environmentStrings);

  pid_ = fork();
  if (pid_ < 0) Fail("fork");
  if (pid_ == 0) {
    // Only async-signal-safe calls from here to exec.
    setsid();
    if (options.controllingTerminal) ioctl(slave_, TIOCSCTTY, 0);
    // slave_, the pipes and the devices are all close-on-exec, but the copies on 0, 1 and 2 are
    // not, so these three stay open in the program.
    for (int fd = 0; fd < 3; ++fd) dup2(streams[fd], fd);
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // RunJobShell does not return, so the direct start below belongs to sessions without job
    // control.
    if (options.jobControl) {
      RunJobShell(slave_, commandPipe[0], reportPipe[1], options, argv.data(), envp.data());
    }
    InheritState(options);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Equal pids mean that there is no job-control shell between the test and the program; Reap and
  // the destructor test for this.
  programPid_ = pid_;

  close(devNull);
  close(devFull);
  // The parent must give up the child's ends. While it held a write end itself, the read end would
  // never report the end of the output.
  for (int fd : {inPipe[0], outPipe[1], errPipe[1], commandPipe[0], reportPipe[1]}) {
    if (fd >= 0) close(fd);
  }
  jobCommands_ = commandPipe[1];
  jobReports_ = reportPipe[0];
  if (options.jobControl) {
    pid_t job = -1;
    if (!ReadWhole(jobReports_, &job, sizeof job, milliseconds(10000))) {
      throw std::runtime_error("the job-control shell did not start the program");
    }
    programPid_ = job;
  }
  stdinPipe_ = inPipe[1];
  stdoutPipe_ = outPipe[0];
  stderrPipe_ = errPipe[0];
  // PumpOnce must not hang in a read. The report pipe stays blocking, since ReadWhole polls before
  // it reads.
  for (int fd : {master_, stdoutPipe_, stderrPipe_}) {
    if (fd >= 0) SetNonBlocking(fd);
  }
}

PtySession::~PtySession() {
  if (pid_ > 0 && !exit_) {
    // The job has a process group of its own, which killing the shell's group would not reach.
    if (programPid_ != pid_) {
      kill(-programPid_, SIGKILL);
      kill(programPid_, SIGKILL);
    }
    // Both the group and the single process are killed, because the group does not exist until the
    // child has called setsid.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    int status = 0;
    // Waiting here leaves no zombie behind; only an interrupted wait is repeated.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  for (int fd :
       {master_, slave_, stdinPipe_, stdoutPipe_, stderrPipe_, jobCommands_, jobReports_}) {
    if (fd >= 0) close(fd);
  }
  if (vterm_ != nullptr) vterm_free(vterm_);
}

void PtySession::Send(std::string_view bytes) {
  if (master_ < 0) throw std::logic_error("Send after CloseMaster");
  if (!WriteAll(master_, bytes.data(), bytes.size())) Fail("write to terminal");
}

void PtySession::Signal(int signal) {
  // Once the child has been reaped its pid may belong to another process. With job control the
  // signal goes to the program and not to the shell.
  if (!exit_) kill(programPid_, signal);
}

void PtySession::Resize(int columns, int rows) {
  // The emulator changes first: TIOCSWINSZ makes the kernel send SIGWINCH, and what the program
  // then draws must meet the new size.
  vterm_set_size(vterm_, rows, columns);
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  if (master_ >= 0) ioctl(master_, TIOCSWINSZ, &size);
}

// Closing the master hangs the terminal up. The -1 takes it out of PumpOnce and keeps the
// emulator's answers from being written to it.
void PtySession::CloseMaster() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

void PtySession::JobCommand(char command) {
  if (jobCommands_ < 0) throw std::logic_error("no job control in this session");
  char acknowledged = 0;
  // Waiting for the same byte to come back means that the foreground group has already been
  // switched when this returns.
  if (!WriteAll(jobCommands_, &command, 1) ||
      !ReadWhole(jobReports_, &acknowledged, 1, milliseconds(5000)) || acknowledged != command) {
    throw std::runtime_error("the job-control shell did not answer");
  }
}

void PtySession::MoveJobToBackground() {
  JobCommand('b');
}
void PtySession::MoveJobToForeground() {
  JobCommand('f');
}

// Writes to the emulator alone: the program learns nothing of it and output_ does not record it,
// so the screen differs from what the program believes until it draws there again.
void PtySession::Scribble(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
}

// ---- Reading ----

void PtySession::Feed(const char* bytes, std::size_t length) {
  output_.append(bytes, length);
  // The emulator is fed up to each sequence that leaves the alternate screen, which is taken
  // as it stands then; a read that ends inside such a sequence keeps its start for the next.
  static constexpr std::string_view kLeaveAlternate[] = {"\x1b[?1049l", "\x1b[?1047l", "\x1b[?47l"};
  // heldBack_ is put in front after the conversion because it was cut from text that was already
  // converted. output_, by contrast, keeps the bytes as they were read.
  std::string text =
      heldBack_ + (terminalCharset_.empty()
                       ? std::string(bytes, length)
                       : FromCharset(terminalCharset_, std::string_view(bytes, length)));
  heldBack_.clear();
  std::size_t fed = 0;
  for (std::size_t escape = text.find('\x1b'); escape != std::string::npos;
       escape = text.find('\x1b', escape + 1)) {
    const std::string_view rest = std::string_view(text).substr(escape);
    for (std::string_view leave : kLeaveAlternate) {
      // A read that ends in "\x1b[?10" could still become a leaving sequence. Everything before
      // the escape is fed and the rest is held; as `rest` runs to the end of the text, nothing is
      // lost by returning.
      if (rest.size() < leave.size() && leave.starts_with(rest)) {
        vterm_input_write(vterm_, text.data() + fed, escape - fed);
        heldBack_ = rest;
        return;
      }
      if (rest.starts_with(leave)) {
        vterm_input_write(vterm_, text.data() + fed, escape - fed);
        // The sequence itself is not fed yet; it goes in with the next piece, after the picture
        // has been taken.
        fed = escape;
        // A second leaving sequence finds the flag already off and does not overwrite the saved
        // picture.
        if (alternateScreen_) lastAlternate_ = Screen();
        break;
      }
    }
  }
  // libvterm 0.1.4 shows a character whose UTF-8 bytes come in two writes as U+FFFD, so
  // a read that ends inside one keeps its start for the next.
  const std::size_t whole = WholeCharactersEnd(text);
  heldBack_ = text.substr(whole);
  vterm_input_write(vterm_, text.data() + fed, whole - fed);
}

bool PtySession::PumpOnce(milliseconds timeout) {
  pollfd fds[3];
  int count = 0;
  for (int fd : {master_, stdoutPipe_, stderrPipe_}) {
    if (fd >= 0) fds[count++] = {fd, POLLIN, 0};
  }
  if (count == 0) {
    // With nothing left to poll, the sleep keeps the waiting loops from spinning.
    std::this_thread::sleep_for(timeout);
    return false;
  }
  if (poll(fds, static_cast<nfds_t>(count), static_cast<int>(timeout.count())) <= 0) return false;

  bool received = false;
  char buffer[65536];
  for (int i = 0; i < count; ++i) {
    // A pipe whose writer has gone can report POLLHUP without POLLIN, and the read is still needed
    // to find its end.
    if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    const int fd = fds[i].fd;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      received = true;
      if (fd == master_) {
        Feed(buffer, static_cast<std::size_t>(got));
      } else {
        (fd == stdoutPipe_ ? stdoutText_ : stderrText_)
            .append(buffer, static_cast<std::size_t>(got));
      }
    } else if (fd != master_ && (got == 0 || (errno != EAGAIN && errno != EINTR))) {
      // The child closed its end of the pipe: nothing more will come from it.
      (fd == stdoutPipe_ ? stdoutPipe_ : stderrPipe_) = -1;
      close(fd);
    }
  }
  return received;
}

bool PtySession::Reap(bool block) {
  // The child can be waited for only once, so the stored status answers every later call.
  if (exit_) return true;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, block ? 0 : WNOHANG);
  if (done != pid_) return false;
  // The job-control shell ends once it has reported the program's own status.
  int jobStatus = 0;
  // The shell's status 0 only means that it delivered its report; the program's own wait status
  // replaces it. If none can be read, the shell's status stands.
  if (programPid_ != pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
      ReadWhole(jobReports_, &jobStatus, sizeof jobStatus, milliseconds(1000))) {
    status = jobStatus;
  }
  exit_ = WIFSIGNALED(status) ? ExitStatus::KilledBy(WTERMSIG(status))
                              : ExitStatus::Exited(WEXITSTATUS(status));
  return true;
}

bool PtySession::Running() {
  return !Reap(false);
}

bool PtySession::WaitFor(const std::function<bool()>& done, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  if (done()) return true;
  while (Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    // Short steps of at most 20 ms let the end of the child be noticed even while no output comes.
    const bool received = PumpOnce(std::min(left, milliseconds(20)));
    if (done()) return true;
    // A child that has ended and left nothing unread cannot make it hold any more.
    if (!received && Reap(false) && !PumpOnce(milliseconds(50))) return done();
  }
  return done();
}

bool PtySession::WaitForText(std::string_view utf8, milliseconds timeout) {
  return WaitFor(
      [this, utf8] {
        int rows = 0, columns = 0;
        vterm_get_size(vterm_, &rows, &columns);
        for (int row = 1; row <= rows; ++row) {
          // The text must lie within one row; a phrase that wraps onto the next is not found.
          if (RowText(row).find(utf8) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
}

// Returns once no output has come for `quiet`, or at `timeout` if the program keeps writing. Each
// piece received starts the quiet time again.
void PtySession::Settle(milliseconds quiet, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  auto lastData = Clock::now();
  while (Clock::now() < deadline && Clock::now() - lastData < quiet) {
    if (PumpOnce(milliseconds(10))) lastData = Clock::now();
  }
}

std::optional<ExitStatus> PtySession::WaitExit(milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!Reap(false)) {
    if (Clock::now() >= deadline) return std::nullopt;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    // Reading goes on during the wait, since a program blocked on a full terminal buffer could not
    // end.
    PumpOnce(std::min(left, milliseconds(20)));
  }
  // What the child wrote last may still be on its way through the terminal.
  Settle(milliseconds(50), milliseconds(2000));
  return exit_;
}

// Leaves the output in the terminal, so a program that writes more than the buffer holds stays
// blocked and this runs into its timeout.
std::optional<ExitStatus> PtySession::WaitExitWithoutReading(milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!Reap(false)) {
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(5));
  }
  return exit_;
}

namespace {
// The fields of /proc/<pid>/stat after the command name, which may hold blanks: state first.
std::vector<std::string> ProcessFields(pid_t pid) {
  std::vector<std::string> fields;
  FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (file == nullptr) return fields;
  char text[1024];
  const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  const std::string stat(text, length);
  // The search is for the last bracket because the name may contain brackets too: in "12 (a) b) S
  // 1" the state is S.
  std::size_t at = stat.rfind(')');
  if (at == std::string::npos) return fields;
  for (at = stat.find_first_not_of(" \n", at + 1); at != std::string::npos;
       at = stat.find_first_not_of(" \n", at)) {
    // At the last field `end` may be npos; substr then takes the rest, and the next search ends
    // the loop.
    const std::size_t end = stat.find_first_of(" \n", at);
    fields.push_back(stat.substr(at, end - at));
    at = end;
  }
  return fields;
}
}  // namespace

char PtySession::ProcessState() const {
  const std::vector<std::string> fields = ProcessFields(programPid_);
  return fields.empty() || fields[0].empty() ? '?' : fields[0][0];
}

long PtySession::CpuTicks() const {
  // utime and stime are the 14th and 15th fields, the state the 3rd.
  const std::vector<std::string> fields = ProcessFields(programPid_);
  // The state is at index 0, so field 14 is at index 11 and field 15 at 12, which takes 13
  // entries. A process that is gone gives -1.
  if (fields.size() < 13) return -1;
  return std::stol(fields[11]) + std::stol(fields[12]);
}

// ---- Screen ----

Grid PtySession::ScreenGrid(std::vector<std::string>* colourProblems) const {
  return ScreenAt(1, 1, colourProblems).grid;
}

ScreenImage PtySession::ScreenAt(int firstColumn, int firstRow,
                                 std::vector<std::string>* colourProblems) const {
  Grid grid;
  int rows = 0, columns = 0;
  vterm_get_size(vterm_, &rows, &columns);
  auto problem = [colourProblems](int column, int row, const std::string& what) {
    if (colourProblems != nullptr) {
      colourProblems->push_back("(" + std::to_string(column) + "," + std::to_string(row) + ") " +
                                what);
    }
  };
  // The window is cut to what the emulator has: with 100 columns and firstColumn 31, only 70
  // columns are read and the others keep the grid's initial cells.
  for (int row = 1; row <= std::min(rows - firstRow + 1, kGridRows); ++row) {
    for (int column = 1; column <= std::min(columns - firstColumn + 1, kGridColumns); ++column) {
      VTermScreenCell cell;
      // Both positions count from 1 and libvterm counts from 0, hence the 2: window row 1 at
      // firstRow 1 is emulator row 0.
      vterm_screen_get_cell(screen_, VTermPos{firstRow + row - 2, firstColumn + column - 2}, &cell);
      int foreground = PcColour(screen_, cell.fg, true, cell.attrs.bold != 0);
      int background = PcColour(screen_, cell.bg, false, false);
      // Reverse video swaps the finished PC numbers, after bold has acted on the foreground.
      // Default colours, 7 on 0, become 0 on 7, attribute 0x70.
      if (cell.attrs.reverse) std::swap(foreground, background);
      if (foreground < 0) {
        problem(column, row, "foreground " + DescribeColour(cell.fg) + " is no PC colour");
        foreground = 7;
      }
      // The attribute has three bits for the background because the top bit means blinking. A
      // bright one is reported and reduced to its dark partner, so 12 becomes 4.
      if (background < 0 || background > 7) {
        problem(column, row, "background " + DescribeColour(cell.bg) + " is no PC background");
        background = background < 0 ? 0 : background & 7;
      }
      grid.At(column, row) = {
          CellCharacter(cell),
          static_cast<std::uint8_t>((cell.attrs.blink ? 0x80 : 0) | background << 4 | foreground)};
    }
  }
  const CursorPosition cursor = Cursor();
  // The cursor is moved into the window's coordinates and not clipped: with firstColumn 11,
  // emulator column 15 becomes 5 and column 3 becomes -7.
  return {grid, CursorPosition{cursor.column - firstColumn + 1, cursor.row - firstRow + 1}};
}

ScreenImage PtySession::Screen(std::vector<std::string>* colourProblems) const {
  return ScreenAt(1, 1, colourProblems);
}

// Gives the colours as the emulator holds them, before any mapping to PC numbers, so a default
// colour can be told from an explicit one that looks the same.
PtySession::CellColours PtySession::ColoursAt(int column, int row) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return {VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) ? "default" : DescribeColour(cell.fg),
          VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) ? "default" : DescribeColour(cell.bg)};
}

std::string PtySession::RowText(int row) const {
  int rows = 0, columns = 0;
  vterm_get_size(vterm_, &rows, &columns);
  std::string text;
  for (int column = 0; column < columns; ++column) {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column}, &cell);
    // Each cell adds one character, so blanks are kept up to the row's end, and the right half of
    // a wide character adds a U+FFFD.
    AppendUtf8(text, CellCharacter(cell));
  }
  return text;
}

CursorPosition PtySession::Cursor() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return {position.col + 1, position.row + 1};
}

// Standard streams placed on the terminal are copies of slave_ and share its open file
// description, so an O_NONBLOCK that the program sets on them is visible here.
int PtySession::SharedStatusFlags() const {
  return fcntl(slave_, F_GETFL);
}

// Counts the input that the program has not read yet, or gives -1 when the terminal cannot be
// asked.
int PtySession::PendingInput() const {
  int count = 0;
  return ioctl(slave_, FIONREAD, &count) == 0 ? count : -1;
}

std::string PtySession::SettingsNow() const {
  termios settings{};
  if (slave_ < 0 || tcgetattr(slave_, &settings) != 0) {
    // The message takes the place of the settings, so a comparison with readable ones fails and
    // shows the reason.
    return std::string("unreadable: ") + std::strerror(errno);
  }
  return TermiosSettings(settings);
}

}  // namespace testing_support
