// SPDX-License-Identifier: MIT
// How much the program sends to a terminal and how fast, beside `dialog --menu` for scale, and
// how long the reckoning takes; see `bash bench/run.sh`.
//
//   kalvimorena_bench [--runs N] [--program PATH] [--dialog PATH] [--golden PATH]
//
// Each run starts the real binary in a fresh 80x25 pseudo-terminal (TERM=xterm-256color,
// LANG=C.UTF-8, printouts to /dev/null) and reads everything it writes. A burst of output ends
// when nothing more has come for a while; its time is that of its last byte. Runs of ours and
// of dialog alternate, so that both meet the same state of the machine.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "bench/pty_child.h"
#include "bench/reckoning_timing.h"
#include "bench/smallest_frame.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

// Measures the program against dialog by playing a fixed script of keys to each in its own
// pseudo-terminal. RunOurs and RunDialog send a key, collect the burst that answers it and check
// for an expected text before going on, so every figure belongs to a known screen. Run gathers the
// figures over alternating pairs, adds the smallest possible frame and the reckoning's own time,
// and prints tables and targets. A step that goes wrong throws, which ends the whole benchmark in
// main with status 1.
constexpr milliseconds kQuiet = 150ms;        // no output for this long: the burst is over
constexpr milliseconds kPatience = 5s;        // for output that must come
// Given to Collect as both quiet and limit, so a silent program costs one wait of 400 ms and
// yields an empty burst.
constexpr milliseconds kIgnoredWait = 400ms;  // for output that must not come

// Converts to floating point, so fractions survive: 1,234,567 ns becomes 1.234567 ms.
double Ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Searches the raw bytes, escape sequences included, so a text is found only if it was sent in one
// unbroken run.
bool Contains(const Burst& burst, std::string_view text) {
  return burst.data.find(text) != std::string::npos;
}

// Not derived from std::exception, so main needs a handler of its own for it.
struct Failure {
  std::string what;
};

void Expect(bool holds, const std::string& what) {
  if (!holds) throw Failure{what};
}

// The child gets this list and nothing else. A KALVIMORENA_LANGUAGE or KALVIMORENA_DIACRITICS set
// in the caller's shell therefore cannot reach it and change the default Czech texts that RunOurs
// looks for.
std::vector<std::string> Environment() {
  const char* path = std::getenv("PATH");
  const char* home = std::getenv("HOME");
  return {std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"),
          std::string("HOME=") + (home != nullptr ? home : "/tmp"), "TERM=xterm-256color",
          "LANG=C.UTF-8", "KALVIMORENA_PRINTER=/dev/null"};
}

// ---- One run of each program ----

struct OursRun {
  double firstFrameMs = 0;
  double firstFrameBytes = 0;
  double ignoredKeyBytes = 0;
  double echoMs = 0;
  double echoBytes = 0;
  double letterEchoMs = 0;
  double repaintBytes = 0;
  double peakKiB = 0;
};

struct Echo {
  double ms = 0;
  std::size_t bytes = 0;
};

// One key typed, and the time until its echo has come whole.
Echo TypeAndTime(PtyChild& child, const char* key) {
  const Clock::time_point pressed = child.Send(key);
  const Burst echo = child.Collect(kQuiet, kPatience);
  // This also rules out an empty burst, whose arrival times are unset, before the subtraction
  // below uses them.
  Expect(Contains(echo, key), "the key was not echoed");
  return {Ms(echo.last - pressed), echo.bytes};
}

// Plays one whole session: menu, ignored key, entry form, results, menu again, farewell. Each
// Collect must drain the answer to one step before the next key is sent, or late bytes would be
// counted in the following figure.
OursRun RunOurs(const std::string& program) {
  OursRun run;
  PtyChild child({program}, Environment());
  const Burst first = child.Collect(kQuiet, kPatience);
  // The two escaped bytes are the UTF-8 form of the accented i; the c stays plain because the
  // default text set is in force.
  Expect(Contains(first, "Ukoncen\xc3\xad programu"), "our first menu frame never came");
  // Timed to the last byte, so the 150 ms of silence that closes the burst is not part of the
  // figure.
  run.firstFrameMs = Ms(first.last - child.Started());
  run.firstFrameBytes = static_cast<double>(first.bytes);

  // Not a menu key: MainMenu's inner loop reads on without painting, so no bytes are expected. Any
  // that come are recorded rather than treated as a failure.
  child.Send("x");
  run.ignoredKeyBytes = static_cast<double>(child.Collect(kIgnoredWait, kIgnoredWait).bytes);

  child.Send("1");
  Expect(Contains(child.Collect(kQuiet, kPatience), "DEN :"), "the entry form never opened");
  // This is the first digit of the day. The "7" sent afterwards completes it, making the date
  // 17.11.1989.
  const Echo digit = TypeAndTime(child, "1");
  run.echoMs = digit.ms;
  run.echoBytes = static_cast<double>(digit.bytes);

  // A letter, which a combining mark could follow: typed as a key of its own, it is not held.
  child.Send("7\r11\r1989\r");
  Expect(Contains(child.Collect(kQuiet, kPatience), "JMENO :"), "the name was not asked for");
  run.letterEchoMs = TypeAndTime(child, "J").ms;
  child.Send("an Novak\r");
  Expect(Contains(child.Collect(kQuiet, kPatience), "Vysledky pro zadanou osobu"),
         "the results never came");
  child.Send(" ");
  const Burst repaint = child.Collect(kQuiet, kPatience);
  // This item is painted only once data has been entered, and its wording differs from the
  // results' heading, so a match shows that the menu is back.
  Expect(Contains(repaint, "Vysledky na obrazovku"), "the menu was not repainted");
  run.repaintBytes = static_cast<double>(repaint.bytes);

  child.Send("0");
  // Collect returns about 150 ms after the farewell is drawn, well inside its 700 ms pause, so the
  // program is still alive when its memory is read below.
  Expect(Contains(child.Collect(kQuiet, kPatience), "Nashledanou"), "no farewell");
  // Everything has been done once; the farewell's pause is the last moment it runs.
  run.peakKiB = static_cast<double>(child.PeakResidentKiB());
  const int status = child.WaitExit(kPatience);
  // The sign is tested first because -1 means the wait ran out and is no wait status to decode.
  Expect(status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0, "did not end with 0");
  return run;
}

struct DialogRun {
  double firstFrameMs = 0;
  double firstFrameBytes = 0;
  double ignoredKeyBytes = 0;
  double peakKiB = 0;
};

// Shows the same four items in dialog, with the default Czech wording, and takes only the figures
// that have a counterpart in OursRun.
DialogRun RunDialog(const std::string& dialog) {
  DialogRun run;
  PtyChild child({dialog, "--title", " Hlavni nabidka ", "--menu",
                  "Program pro vypocet minulych zivotu a ukolu tohoto zivota", "25", "80", "4", "1",
                  "Zad\xc3\xa1n\xc3\xad data narozen\xc3\xad...", "2", "Vysledky na obrazovku...",
                  "3", "Vysledky na tisk\xc3\xa1rnu...", "0", "Ukoncen\xc3\xad programu"},
                 Environment());
  const Burst first = child.Collect(kQuiet, kPatience);
  Expect(Contains(first, "Ukoncen"), "dialog's menu never came");
  run.firstFrameMs = Ms(first.last - child.Started());
  run.firstFrameBytes = static_cast<double>(first.bytes);

  child.Send("x");  // no item starts with it
  run.ignoredKeyBytes = static_cast<double>(child.Collect(kIgnoredWait, kIgnoredWait).bytes);

  // Read before Enter is sent, since the peak is reported as 0 once the program has ended.
  run.peakKiB = static_cast<double>(child.PeakResidentKiB());
  child.Send("\r");
  const int status = child.WaitExit(kPatience);
  // Any exit status will do here, as long as dialog ended by itself and not by a signal.
  Expect(status >= 0 && WIFEXITED(status), "dialog did not end");
  return run;
}

// ---- Figures ----

struct Figures {
  std::vector<double> values;

  void Add(double value) { values.push_back(value); }
  // Sorts a copy, leaving the values in run order. With 15 values it takes sorted[7]; with 1, 2, 3
  // and 10 it averages the middle two to 2.5. Like Min and Max, it needs at least one value.
  double Median() const {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
  double Min() const { return *std::min_element(values.begin(), values.end()); }
  double Max() const { return *std::max_element(values.begin(), values.end()); }
};

// The format must hold exactly one conversion for a double, as it is applied to the median, the
// minimum and the maximum in turn. The column widths match those in PrintHeader.
void PrintRow(const char* label, const Figures& figures, const char* format) {
  char cells[3][32];
  std::snprintf(cells[0], sizeof cells[0], format, figures.Median());
  std::snprintf(cells[1], sizeof cells[1], format, figures.Min());
  std::snprintf(cells[2], sizeof cells[2], format, figures.Max());
  std::printf("  %-44s %10s %10s %10s\n", label, cells[0], cells[1], cells[2]);
}

void PrintHeader(const char* title) {
  std::printf("\n%s\n  %-44s %10s %10s %10s\n", title, "", "median", "min", "max");
}

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

struct Options {
  int runs = 15;
  std::string program = KALVIMORENA_BINARY;
  std::string dialog = "/usr/bin/dialog";
  std::string golden = KALVIMORENA_MENU_GOLDEN;
};

// Returns 0 whenever the measuring itself succeeded; a missed target shows only in the printed
// verdict.
int Run(const Options& options) {
  std::printf(
      "KALVIMORENA terminal benchmark: %d runs of %s and of %s, alternating,\n"
      "in an 80x25 pseudo-terminal (TERM=xterm-256color, LANG=C.UTF-8)\n",
      options.runs, options.program.c_str(), options.dialog.c_str());

  // One unmeasured run of each, so that neither pays alone for a cold cache.
  RunOurs(options.program);
  RunDialog(options.dialog);

  Figures firstMs, firstBytes, ignoredBytes, echoMs, echoBytes, letterEchoMs, repaintBytes,
      peakKiB;
  Figures dFirstMs, dFirstBytes, dIgnoredBytes, dPeakKiB;
  Figures ratioMs, ratioBytes, ratioPeak;
  for (int i = 0; i < options.runs; ++i) {
    OursRun ours;
    DialogRun theirs;
    // The order within a pair swaps each time, so neither program always follows the other. With
    // 15 runs ours goes first 8 times.
    if (i % 2 == 0) {
      ours = RunOurs(options.program);
      theirs = RunDialog(options.dialog);
    } else {
      theirs = RunDialog(options.dialog);
      ours = RunOurs(options.program);
    }
    firstMs.Add(ours.firstFrameMs);
    firstBytes.Add(ours.firstFrameBytes);
    ignoredBytes.Add(ours.ignoredKeyBytes);
    echoMs.Add(ours.echoMs);
    echoBytes.Add(ours.echoBytes);
    letterEchoMs.Add(ours.letterEchoMs);
    repaintBytes.Add(ours.repaintBytes);
    peakKiB.Add(ours.peakKiB);
    dFirstMs.Add(theirs.firstFrameMs);
    dFirstBytes.Add(theirs.firstFrameBytes);
    dIgnoredBytes.Add(theirs.ignoredKeyBytes);
    dPeakKiB.Add(theirs.peakKiB);
    // Ratios are taken within each pair, and PrintRow then gives their median, which may differ
    // from the ratio of the medians. Ours 2, 4, 9 against 4, 4, 10 gives 0.5, 1 and 0.9, so 0.9,
    // while both medians are 4.
    ratioMs.Add(ours.firstFrameMs / theirs.firstFrameMs);
    ratioBytes.Add(ours.firstFrameBytes / theirs.firstFrameBytes);
    ratioPeak.Add(ours.peakKiB / theirs.peakKiB);
  }

  PrintHeader("kalvimorena");
  PrintRow("start to first complete menu frame (ms)", firstMs, "%.2f");
  PrintRow("first menu frame, mode setting included (B)", firstBytes, "%.0f");
  PrintRow("menu repainted over the results (B)", repaintBytes, "%.0f");
  PrintRow("ignored key in the menu (B)", ignoredBytes, "%.0f");
  PrintRow("key press to its echo in the entry form (ms)", echoMs, "%.3f");
  PrintRow("that echo (B)", echoBytes, "%.0f");
  PrintRow("letter key to its echo in the name field (ms)", letterEchoMs, "%.3f");
  PrintRow("peak resident memory, VmHWM (KiB)", peakKiB, "%.0f");

  PrintHeader("dialog --menu, 80x25, four items");
  PrintRow("start to first complete menu frame (ms)", dFirstMs, "%.2f");
  PrintRow("first menu frame (B)", dFirstBytes, "%.0f");
  PrintRow("ignored key in the menu (B)", dIgnoredBytes, "%.0f");
  PrintRow("peak resident memory, VmHWM (KiB)", dPeakKiB, "%.0f");

  PrintHeader("ours / dialog, per pair of runs");
  PrintRow("time to first frame", ratioMs, "%.3f");
  PrintRow("first frame bytes", ratioBytes, "%.3f");
  PrintRow("peak memory", ratioPeak, "%.3f");

  // An unreadable golden file throws only at this point, after the runs have been measured and
  // their tables printed.
  const long smallest = SmallestFrameBytes(options.golden);
  // 1.0 would mean no byte beyond the smallest frame; 2200 bytes against 2000 gives 1.1.
  const double frameRatio = firstBytes.Median() / static_cast<double>(smallest);
  std::printf(
      "\nsmallest byte count for the first menu frame with its final cursor: %ld\n"
      "  (from %s)\n  ours: %.0f B = %.3f x that\n",
      smallest, options.golden.c_str(), firstBytes.Median(), frameRatio);

  // One pass covers 31 * 12 * 90 = 33,480 inputs, so 30 passes reckon 1,004,400. Each pass yields
  // one figure, and the median averages the middle two of the 30.
  const int passes = 30;
  Figures reckoning;
  for (const double ns : TimeReckoning(passes)) reckoning.Add(ns);
  PrintHeader("reckoning alone");
  std::printf(
      "  (ComputePastLife, SelectTraitLines and SelectTaskLines; %d passes over all %d "
      "admitted inputs)\n",
      passes, kAdmittedInputs);
  PrintRow("time per input (ns)", reckoning, "%.1f");

  std::printf("\ntargets\n");
  char line[128];
  std::snprintf(line, sizeof line, "first frame within 1.10 x the smallest count: %.3f x",
                frameRatio);
  std::printf("  %-66s %s\n", line, Verdict(frameRatio <= 1.10));
  // Judged by the maximum, not the median: a single run that sends one byte misses the target.
  std::snprintf(line, sizeof line, "an ignored key sends 0 bytes: at most %.0f B",
                ignoredBytes.Max());
  std::printf("  %-66s %s\n", line, Verdict(ignoredBytes.Max() == 0));
  std::snprintf(line, sizeof line, "time to first frame below dialog's: %.2f ms vs %.2f ms",
                firstMs.Median(), dFirstMs.Median());
  std::printf("  %-66s %s\n", line, Verdict(firstMs.Median() < dFirstMs.Median()));
  std::snprintf(line, sizeof line, "peak memory below dialog's: %.0f KiB vs %.0f KiB",
                peakKiB.Median(), dPeakKiB.Median());
  std::printf("  %-66s %s\n", line, Verdict(peakKiB.Median() < dPeakKiB.Median()));
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  bench::Options options;
  // Options come in pairs of name and value. The bound keeps argv[i + 1] a real argument and
  // leaves an unpaired last name to the check after the loop.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--runs") {
      // atoi gives 0 for text that is no number, and the floor of 1 turns that or a negative count
      // into one run, so each Figures has a value to take a median of.
      options.runs = std::max(1, std::atoi(argv[i + 1]));
    } else if (name == "--program") {
      options.program = argv[i + 1];
    } else if (name == "--dialog") {
      options.dialog = argv[i + 1];
    } else if (name == "--golden") {
      options.golden = argv[i + 1];
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return 2;
    }
  }
  // The program's name plus whole pairs makes argc odd. An even count means a name without its
  // value, as with "--runs" alone, where argc is 2.
  if (argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s [--runs N] [--program PATH] [--dialog PATH] [--golden PATH]\n",
                 argv[0]);
    return 2;
  }
  try {
    return bench::Run(options);
  } catch (const bench::Failure& failure) {
    std::fprintf(stderr, "benchmark failed: %s\n", failure.what.c_str());
  } catch (const std::exception& error) {
    // Reached, for example, when the pseudo-terminal cannot be had or the golden file cannot be
    // read.
    std::fprintf(stderr, "benchmark failed: %s\n", error.what());
  }
  return 1;
}
