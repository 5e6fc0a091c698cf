// SPDX-License-Identifier: MIT
// The core of every scripted stand-in for the terminal, for the unit tests and the fuzz
// targets alike (no test framework here): key bytes arrive in bursts with a pause after each,
// frames, bells and pauses are counted, and the program's end becomes a value to check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"

namespace testing_support {

// Thrown by the host where the program ends; carries the exit status and any report.
struct ProgramEnded {
  int status;
  std::string report;
};
// Thrown when the program waits for a key and the script has none left.
struct KeysRanOut {};

class ScriptedHost : public console::Host {
 public:
  // Bytes that arrive together, as one burst from the terminal, followed by a pause (no byte
  // for longer than the escape timeout), so a lone ESC in its own burst is Escape. An empty
  // burst adds nothing: two pauses in a row are one longer pause.
  void Type(std::string_view burst);
  // Each byte a burst of its own, as a person typing.
  void TypeSlowly(std::string_view bytes);
  // Bytes that arrive in reads of at most `readSize` bytes with no pause between them (as a
  // paste comes over a slow link), then a pause.
  void TypeInReads(std::string_view bytes, std::size_t readSize);
  // Bytes that arrive in these reads, one after the other with no pause between them, then a
  // pause.
  void TypeInReads(std::initializer_list<std::string_view> reads);
  bool ScriptUsedUp() const { return bursts_.empty(); }
  const std::deque<std::string>& Bursts() const { return bursts_; }

  void Present(const console::ScreenView& screen) override;
  std::size_t ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) override;
  void Sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }
  void Bell() override { ++bells; }
  [[noreturn]] void Exit(const console::ScreenView&, int status,
                         std::string_view report) override {
    throw ProgramEnded{status, std::string(report)};
  }

  // Called at every frame with the screen handed, before it counts.
  std::function<void(const console::ScreenView&)> onPresent;
  int presents = 0;
  int bells = 0;
  std::vector<unsigned> sleeps;
  std::size_t bytesRead = 0;

 private:
  std::deque<std::string> bursts_;
  // The sizes of each burst's reads, at most; the last one for the rest of the burst.
  std::deque<std::vector<std::size_t>> readSizes_;
  bool pausePending_ = false;  // the last burst is used up and its pause not yet seen
};

// How a run of the program from the main menu ended.
struct RunResult {
  bool ended = false;  // ExitProgram or a run-time error; otherwise the keys ran out
  int status = 0;
  std::string report;
};

// Installs the host and the printer and runs the program's main routine until it ends or the
// keys run out.
RunResult RunProgram(console::Host& host, console::PrinterDevice& printer);

// Installs the host and the printer and starts the console services alone, for runs of single
// routines.
void StartServicesOn(console::Host& host, console::PrinterDevice& printer);

}  // namespace testing_support
