// SPDX-License-Identifier: MIT
// A scripted stand-in for the terminal and the printer, so the program can be driven by key
// bytes and its screen cells and printed bytes read back, with no terminal at all.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "support/screen_grid.h"
#include "support/scripted_host.h"

namespace testing_support {

// The scripted terminal of the unit tests: it also keeps the screen of the last frame and of
// the last bell.
class FakeHost final : public ScriptedHost {
 public:
  void Present(const console::ScreenView& screen) override;
  void Bell() override;

  ScreenImage presented;  // the screen the last Present was handed
  std::optional<ScreenImage> screenAtBell;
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

// The keys of an entry at the main menu: "1", the entry form's lines `entry`, then a key that
// leaves the results it shows.
void TypeEntry(ScriptedHost& host, std::string_view entry);
// An entry followed by `printouts` times "3", a key leaving the results between two of them;
// the script ends at the results of the last printout.
void TypeEntryThenPrint(ScriptedHost& host, std::string_view entry, int printouts = 1);

// What the program prints for the results of `entry` (the keys typed into the entry form), as
// the printer takes them: a run from the menu through the entry to one printout.
std::string PrintedResults(std::string_view entry);

// The screen model and cursor as they stand now.
ScreenImage CurrentScreen();

// The screen model's character bytes of a row, columns from..to, as they stand now.
std::string CellText(int row, int from = 1, int to = kGridColumns);

}  // namespace testing_support
