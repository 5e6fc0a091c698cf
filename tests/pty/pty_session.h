// SPDX-License-Identifier: MIT
// A program run in a pseudo-terminal whose output is read back by a terminal emulator.
//
// The child becomes a session leader with the pseudo-terminal as its controlling terminal, so
// it meets what a user's terminal gives it: a tty on its standard streams, SIGINT from the
// line discipline while ISIG is set, SIGWINCH on a size change, SIGHUP when the terminal goes
// away. Everything it writes goes through libvterm; the emulator's replies to queries (cursor
// position reports, device attributes) go back to the child as a real terminal's would, and
// nothing else is ever typed but what the test sends.
//
// Nothing here waits without a deadline. The destructor kills the child's process group when
// it still runs, so a failed test never leaves a process behind.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/screen_grid.h"

struct VTerm;
struct VTermScreen;

namespace testing_support {

using std::chrono::milliseconds;

// Where a standard stream of the child goes.
enum class StreamTarget {
  kTerminal,  // the pseudo-terminal
  kDevNull,   // /dev/null
  kDevFull,   // /dev/full: every write fails for want of space
  kPipe,      // a pipe: the test reads what was written (stdout, stderr), or nothing is ever
              // written into it (stdin)
};

struct PtyOptions {
  std::string program;
  std::vector<std::string> arguments;  // argv[1..]
  // Over the base environment (PATH, HOME, LANG=C.UTF-8, TERM=xterm-256color and any
  // sanitizer options of the test process): "NAME=value" sets, a bare "NAME" removes.
  std::vector<std::string> environment;
  int columns = 80;
  int rows = 25;
  bool answerQueries = true;
  StreamTarget stdinTarget = StreamTarget::kTerminal;
  StreamTarget stdoutTarget = StreamTarget::kTerminal;
  StreamTarget stderrTarget = StreamTarget::kTerminal;
  // Run the program as a job of a small job-control shell: the shell leads the session and the
  // program has its own process group in the terminal's foreground, as under an interactive
  // shell. A stop then really stops it (a session leader's own group is orphaned, and the
  // kernel discards stops sent to it), and the job can be moved to the background.
  bool jobControl = false;
  // The character set the emulated terminal reads, as iconv names it; empty for UTF-8. Only
  // single-byte sets: the program's bytes are converted read by read before the emulator
  // takes them (libvterm reads UTF-8 alone). What is sent to the program is not converted.
  std::string terminalCharset;
  // The emulated terminal has an alternate screen; without, it ignores the switches to and from
  // it and draws everything on its one screen, as xterm with titeInhibit does.
  bool alternateScreen = true;
  // With jobControl: the job starts in the background, as `program &` starts it.
  bool startInBackground = false;
  // Without, the child leads a session with no controlling terminal at all: the pseudo-terminal
  // is only on its standard streams, so no signal can come from it.
  bool controllingTerminal = true;

  // What a parent may leave to the program: every signal blocked, these ignored, these
  // resource limits (RLIMIT_..., the soft and hard value).
  bool everySignalBlocked = false;
  std::vector<int> ignoredSignals;
  std::vector<std::pair<int, rlim_t>> limits;
  // Names that do not lead to the terminal: a mount namespace of the child's own gets a
  // private /dev/pts (so ttyname fails), and with kDevPtsAndProc an empty /proc as well. A
  // child that cannot have them (no privilege for it) exits with kNoPrivateMounts at once.
  enum class HiddenTerminalNames { kNone, kDevPts, kDevPtsAndProc };
  HiddenTerminalNames hiddenNames = HiddenTerminalNames::kNone;
  static constexpr int kNoPrivateMounts = 125;
};

struct ExitStatus {
  bool signalled = false;
  int code = 0;  // exit status, or the signal number when signalled

  static ExitStatus Exited(int code) { return {false, code}; }
  static ExitStatus KilledBy(int signal) { return {true, signal}; }
  friend bool operator==(const ExitStatus&, const ExitStatus&) = default;
};
std::ostream& operator<<(std::ostream& out, const ExitStatus& status);

// The settings of a terminal in the manner of `stty -g`: flags and control characters in hex.
std::string TermiosSettings(const termios& settings);

class PtySession {
 public:
  // Starts the program at once. A program that cannot be started exits with status 127.
  explicit PtySession(PtyOptions options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  pid_t Pid() const { return programPid_; }

  // ---- Talking to the child ----

  void Send(std::string_view bytes);
  // Sends the signal to the child's process.
  void Signal(int signal);
  // New terminal size for the emulator and the kernel; the child's foreground process group
  // receives SIGWINCH.
  void Resize(int columns, int rows);
  // The terminal goes away: the child's side is hung up.
  void CloseMaster();
  // With jobControl: the shell makes its own group, or the program's, the terminal's
  // foreground group (as `bg` and `fg` do, but without sending SIGCONT).
  void MoveJobToBackground();
  void MoveJobToForeground();
  // Feeds bytes to the emulator as if another program had written them on the terminal (a
  // shell drawing while the program was stopped, say).
  void Scribble(std::string_view bytes);

  // ---- Waiting ----

  // Reads the child's output into the emulator for at most `timeout`, returning early when
  // `done` holds (checked after every read). True when it held.
  bool WaitFor(const std::function<bool()>& done, milliseconds timeout);
  // True once `utf8` stands somewhere on one row of the emulator screen.
  bool WaitForText(std::string_view utf8, milliseconds timeout);
  // Reads output until none has come for `quiet` (or `timeout` passed); for checking that
  // nothing more arrives.
  void Settle(milliseconds quiet = milliseconds(150), milliseconds timeout = milliseconds(3000));
  // Waits for the child to end, reading its output meanwhile and all that is left after.
  // Empty when it still runs after `timeout`.
  std::optional<ExitStatus> WaitExit(milliseconds timeout);
  // The same, reading nothing meanwhile, so that the child's output stays stuck in the
  // terminal as with a terminal that has stopped taking it.
  std::optional<ExitStatus> WaitExitWithoutReading(milliseconds timeout);
  bool Running();
  // The program's state letter in /proc (R running, S sleeping, T stopped ...), '?' when it
  // has gone; and the processor time it has used, user and system, in clock ticks.
  char ProcessState() const;
  long CpuTicks() const;

  // ---- What the terminal shows ----

  // Each cell's character and colours turned back into a PC attribute. Colours that no PC
  // colour gives (a 256-colour index outside the 16, an RGB value off the VGA palette, a bright
  // background) are listed in `colourProblems` when given and kept as their nearest bits.
  Grid ScreenGrid(std::vector<std::string>* colourProblems = nullptr) const;
  // The grid with the cursor position.
  ScreenImage Screen(std::vector<std::string>* colourProblems = nullptr) const;
  // The 80x25 cells whose top-left one is the emulator's (column, row), with the cursor
  // relative to it; cells beyond the emulator's edge are left as blanks in light grey on black.
  ScreenImage ScreenAt(int column, int row,
                       std::vector<std::string>* colourProblems = nullptr) const;
  // A cell's colours exactly as the emulator holds them: "default", "index N" or "RGB RRGGBB".
  struct CellColours {
    std::string foreground;
    std::string background;
  };
  CellColours ColoursAt(int column, int row) const;  // 1-based
  std::string RowText(int row) const;                // 1-based, UTF-8, trailing blanks kept
  CursorPosition Cursor() const;                     // 1-based
  bool CursorVisible() const { return cursorVisible_; }
  bool AlternateScreen() const { return alternateScreen_; }
  // The alternate screen as it stood just before the child last left it, so that what a
  // program draws on its way out can be checked; empty while it never left.
  const std::optional<ScreenImage>& ScreenBeforeLeavingAlternate() const { return lastAlternate_; }
  int Bells() const { return bells_; }

  // ---- What passed ----

  std::size_t BytesReceived() const { return output_.size(); }
  const std::string& Output() const { return output_; }
  // Bytes the emulator answered to queries (sent to the child only with answerQueries).
  const std::string& Replies() const { return replies_; }
  // What the child wrote into a stdout or stderr pipe.
  const std::string& StdoutPipeText() const { return stdoutText_; }
  const std::string& StderrPipeText() const { return stderrText_; }

  // The terminal settings at start, and now (the child's terminal stays readable after its
  // exit until CloseMaster).
  const std::string& SettingsBefore() const { return settingsBefore_; }
  std::string SettingsNow() const;
  // The file status flags (O_NONBLOCK ...) of the open terminal that the child's standard
  // streams share with this process, as a shell shares them with the programs it starts.
  int SharedStatusFlags() const;
  // Bytes typed on the terminal and not yet read by anyone.
  int PendingInput() const;

 private:
  // One poll over the terminal and the pipes; false when nothing came within `timeout`.
  bool PumpOnce(milliseconds timeout);
  void Feed(const char* bytes, std::size_t length);
  bool Reap(bool block);
  void JobCommand(char command);
  friend struct EmulatorCallbacks;

  int master_ = -1;
  int slave_ = -1;
  int stdoutPipe_ = -1;
  int stderrPipe_ = -1;
  int stdinPipe_ = -1;
  pid_t pid_ = -1;  // the child: the program, or with jobControl the job-control shell
  pid_t programPid_ = -1;
  int jobCommands_ = -1;  // to the job-control shell
  int jobReports_ = -1;   // from it: the program's pid, acknowledgements, the wait status
  std::optional<ExitStatus> exit_;
  bool answerQueries_ = true;
  std::string terminalCharset_;

  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  int bells_ = 0;

  std::string output_;
  std::string heldBack_;  // the start of a leave-alternate-screen sequence or of a character
  std::optional<ScreenImage> lastAlternate_;
  std::string replies_;
  std::string stdoutText_;
  std::string stderrText_;
  std::string settingsBefore_;
};

}  // namespace testing_support
