// SPDX-License-Identifier: MIT
#include "support/fake_host.h"

#include "console/services.h"

namespace testing_support {

// Keeps what a scripted run showed and printed. Present and Bell let ScriptedHost do its part
// first, then store a ScreenImage: Present from the view it is handed, Bell from the global screen
// model. The Type functions only queue keys, so they come before RunProgram, as in PrintedResults.
void FakeHost::Present(const console::ScreenView& screen) {
  ScriptedHost::Present(screen);
  presented = {GridFromScreenCells(screen.cells),
               CursorPosition{screen.cursorColumn, screen.cursorRow}};
}

void FakeHost::Bell() {
  ScriptedHost::Bell();
  screenAtBell = CurrentScreen();
}

bool FakePrinter::WriteLine(const std::uint8_t* bytes, std::size_t length) {
  ++linesOffered;
  if (onLine) onLine();
  if (linesOffered == failAt_) {
    paper.append(reinterpret_cast<const char*>(bytes), partial_ < length ? partial_ : length);
    return false;
  }
  paper.append(reinterpret_cast<const char*>(bytes), length);
  return true;
}

void TypeEntry(ScriptedHost& host, std::string_view entry) {
  host.Type("1");
  host.Type(entry);
  host.Type(" ");
}

void TypeEntryThenPrint(ScriptedHost& host, std::string_view entry, int printouts) {
  TypeEntry(host, entry);
  for (int i = 0; i < printouts; ++i) {
    // For two printouts the keys are "3", " ", "3".
    if (i > 0) host.Type(" ");
    host.Type("3");
  }
}

std::string PrintedResults(std::string_view entry) {
  FakeHost host;
  FakePrinter printer;
  TypeEntryThenPrint(host, entry);
  RunProgram(host, printer);
  return printer.paper;
}

ScreenImage CurrentScreen() {
  return {GridFromScreenCells(console::ScreenCells),
          CursorPosition{console::cursorColumn, console::cursorRow}};
}

std::string CellText(int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column) {
    text += static_cast<char>(console::CellChar(column, row));
  }
  return text;
}

}  // namespace testing_support
