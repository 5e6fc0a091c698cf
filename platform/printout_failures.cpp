// SPDX-License-Identifier: MIT
#include "platform/printout_failures.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/messages.h"
#include "console/quoted_text.h"
#include "platform/printer_waits.h"

namespace platform {

namespace {

// A line holds the printer's name and the command's last error line, each cut where long.
constexpr std::size_t kLineRoom = 640;

struct Line {
  char text[kLineRoom];
  std::size_t length;
};

// Written only outside any handler; a handler reads what the counts below say is whole.
Line noted[kToldFailures];
volatile sig_atomic_t notedCount = 0;  // lines of `noted` complete
volatile sig_atomic_t toldCount = 0;   // lines of `noted` told
int further = 0;                       // failures past kToldFailures
// The line that counts the further failures, made again at each: the one shown is whole.
Line furtherLines[2];
volatile sig_atomic_t furtherShown = -1;
volatile sig_atomic_t furtherTold = 0;

int StallSeconds() {
  return (PrinterStallMs() + 999) / 1000;
}

// The reason in the user's language.
void Reason(PrintoutFault fault, int detail, char* reason, std::size_t room) {
  using console::Translated;
  switch (fault) {
    case PrintoutFault::kUnusable:
      std::snprintf(reason, room, "%s",
                    Translated("the print command names no program, or is too long"));
      return;
    case PrintoutFault::kNotStarted:
      std::snprintf(reason, room, Translated("it could not be started: %s"),
                    console::ErrorText(detail));
      return;
    case PrintoutFault::kExitStatus:
      std::snprintf(reason, room, Translated("exit status %d"), detail);
      return;
    case PrintoutFault::kKilled:
      std::snprintf(reason, room, Translated("ended by signal %d (%s)"), detail, strsignal(detail));
      return;
    case PrintoutFault::kStatusLost:
      std::snprintf(reason, room, "%s", Translated("its end could not be waited for"));
      return;
    case PrintoutFault::kNotEnded:
      std::snprintf(reason, room, Translated("it had not ended %d s after the printout"),
                    StallSeconds());
      return;
    case PrintoutFault::kStoppedReading:
      std::snprintf(reason, room, "%s", Translated("it stopped reading the printout"));
      return;
    case PrintoutFault::kNotOpened:
      std::snprintf(reason, room, Translated("it cannot be opened: %s"),
                    console::ErrorText(detail));
      return;
    case PrintoutFault::kNoReader:
      std::snprintf(reason, room, "%s", Translated("nothing reads the FIFO"));
      return;
    case PrintoutFault::kLocked:
      std::snprintf(reason, room, Translated("another program held it locked for %d s"),
                    StallSeconds());
      return;
    case PrintoutFault::kRefused:
      std::snprintf(reason, room, "%s", console::ErrorText(detail));
      return;
    case PrintoutFault::kReaderGone:
      std::snprintf(reason, room, "%s",
                    Translated("the FIFO's reader went away before reading the whole printout"));
      return;
    case PrintoutFault::kStalled:
      std::snprintf(reason, room, Translated("nothing taken for %d s"), StallSeconds());
      return;
  }
  reason[0] = '\0';
}

// "kalvimorena: ", the format's text with the values, a line feed; cut where too long, the line
// feed kept.
[[gnu::format(printf, 2, 3)]] void MakeLine(Line& line, const char* format, ...) {
  int length = std::snprintf(line.text, sizeof line.text, "%s: ", console::kProgramName);
  va_list values;
  va_start(values, format);
  const int text =
      std::vsnprintf(line.text + length, sizeof line.text - length - 1, format, values);
  va_end(values);
  if (text > 0) length += text;
  if (length > static_cast<int>(sizeof line.text) - 2) length = sizeof line.text - 2;
  line.text[length++] = '\n';
  line.length = static_cast<std::size_t>(length);
}

// Standard error is the terminal itself.
bool SameTerminal(int terminal) {
  struct stat error {
  }, own{};
  return terminal >= 0 && fstat(STDERR_FILENO, &error) == 0 && fstat(terminal, &own) == 0 &&
         S_ISCHR(error.st_mode) && S_ISCHR(own.st_mode) && error.st_rdev == own.st_rdev;
}

}  // namespace

void NoteFailedPrintout(std::string_view printer, bool command, PrintoutFault fault, int detail,
                        std::string_view said) {
  char reason[512];
  Reason(fault, detail, reason, sizeof reason);
  const console::QuotedText name = console::Quoted(printer);
  const console::QuotedText saidQuoted = console::Quoted(said);
  const char* const saidSeparator = said.empty() ? "" : ": ";
  if (notedCount < kToldFailures) {
    Line& line = noted[notedCount];
    if (command) {
      MakeLine(line, console::Translated("printout to the print command '%s' failed: %s%s%s"),
               name.text, reason, saidSeparator, saidQuoted.text);
    } else {
      MakeLine(line, console::Translated("printout to '%s' failed: %s%s%s"), name.text, reason,
               saidSeparator, saidQuoted.text);
    }
    // Whole before it is counted: a handler may tell it at any moment.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    notedCount = notedCount + 1;
    return;
  }
  ++further;
  Line& line = furtherLines[furtherShown == 0 ? 1 : 0];
  MakeLine(line, console::Translated("failed printouts not listed: %d"), further);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  furtherShown = &line == &furtherLines[0] ? 0 : 1;
}

void TellFailedPrintouts(int terminal, WaitPolicy& policy) {
  const int fd = SameTerminal(terminal) ? terminal : STDERR_FILENO;
  // Each line is counted as told before it is written: a signal's end that cuts into the
  // telling goes on from the next line, so none is written twice (the one cut into may be lost).
  while (toldCount < notedCount) {
    const int at = toldCount;
    toldCount = at + 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (WriteAll(fd, noted[at].text, noted[at].length, policy).how != Written::kWhole) return;
  }
  const int shown = furtherShown;
  if (shown >= 0 && !furtherTold) {
    furtherTold = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    WriteAll(fd, furtherLines[shown].text, furtherLines[shown].length, policy);
  }
}

void ForgetFailedPrintouts() {
  notedCount = 0;
  toldCount = 0;
  further = 0;
  furtherShown = -1;
  furtherTold = 0;
}

}  // namespace platform
