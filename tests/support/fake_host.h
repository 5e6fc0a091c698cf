// A scripted stand-in for the terminal and the printer, so the program can be driven by key
// bytes and its screen cells and printed bytes read back, with no terminal at all.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "support/screen_grid.h"

namespace testing_support {

// Thrown by the fake host where the program ends; carries the exit status and any report.
struct ProgramEnded {
  int status;
  std::string report;
};
// Thrown when the program waits for a key and the script has none left.
struct KeysRanOut {};

class FakeHost final : public console::Host {
 public:
  // Bytes that arrive together, as one burst from the terminal. A burst that ends in the middle
  // of an escape sequence is followed by a pause, so a lone ESC in its own burst is Escape.
  void Type(std::string_view bytes) { bursts_.emplace_back(bytes); }
  // Each byte a burst of its own, as a person typing.
  void TypeSlowly(std::string_view bytes);
  bool ScriptUsedUp() const {
    for (const std::string& burst : bursts_) {
      if (!burst.empty()) return false;
    }
    return true;
  }

  void Present() override;
  std::size_t ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) override;
  void Sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }
  void Bell() override;
  [[noreturn]] void Exit(int status, std::string_view report) override {
    throw ProgramEnded{status, std::string(report)};
  }

  int presents = 0;
  ScreenImage presented;  // the screen as the last Present showed it
  int bells = 0;
  std::optional<ScreenImage> screenAtBell;
  std::vector<unsigned> sleeps;

 private:
  std::deque<std::string> bursts_;
};

class FakePrinter final : public console::PrinterDevice {
 public:
  // This line (counted from 1 over the whole run) fails, as from a printer gone off line for
  // it; `partial` bytes of it still reach the paper. Lines after it are taken again.
  void FailAtLine(int line, std::size_t partial = 0) {
    failAt_ = line;
    partial_ = partial;
  }

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  // Called as each line is offered, before it is taken or refused.
  std::function<void()> onLine;

  bool EndPrintout() override {
    ++printouts;
    return true;
  }

  std::string paper;  // every byte the printer took
  int linesOffered = 0;
  int printouts = 0;

 private:
  int failAt_ = 0;
  std::size_t partial_ = 0;
};

// How a run of the program from the main menu ended.
struct RunResult {
  bool ended = false;  // ExitProgram or a run-time error; otherwise the keys ran out
  int status = 0;
  std::string report;
};

// Installs the fakes and runs the program's main routine until it ends or the keys run out.
RunResult RunProgram(FakeHost& host, FakePrinter& printer);

// What the program prints for the results of `entry` (the keys typed into the entry form), as
// the printer takes them: a run from the menu through the entry to one printout.
std::string PrintedResults(std::string_view entry);

// The screen model and cursor as they stand now.
ScreenImage CurrentScreen();

// The screen model's character bytes of a row, columns from..to, as they stand now.
std::string CellText(int row, int from = 1, int to = kGridColumns);

// Installs the fakes and starts the console services alone, for tests of single routines.
void StartFakeServices(FakeHost& host, FakePrinter& printer);

}  // namespace testing_support
