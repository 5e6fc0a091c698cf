#include "support/fake_host.h"

#include <cstring>

#include "app/shell.h"
#include "console/services.h"

namespace testing_support {

void FakeHost::TypeSlowly(std::string_view bytes) {
  for (char byte : bytes) Type(std::string_view(&byte, 1));
}

std::size_t FakeHost::ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  if (bursts_.empty() || bursts_.front().empty()) {
    if (!bursts_.empty()) bursts_.pop_front();
    if (timeoutMs >= 0) return 0;  // the pause after a burst
    if (bursts_.empty()) throw KeysRanOut{};
  }
  std::string& burst = bursts_.front();
  const std::size_t count = burst.size() < capacity ? burst.size() : capacity;
  std::memcpy(buffer, burst.data(), count);
  burst.erase(0, count);
  return count;
}

void FakeHost::Present() {
  ++presents;
  presented = CurrentScreen();
}

void FakeHost::Bell() {
  ++bells;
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

RunResult RunProgram(FakeHost& host, FakePrinter& printer) {
  console::InstallHost(&host);
  console::InstallPrinter(&printer);
  RunResult result;
  try {
    app::MainMenu();
  } catch (const ProgramEnded& end) {
    result.ended = true;
    result.status = end.status;
    result.report = end.report;
  } catch (const KeysRanOut&) {
  }
  return result;
}

std::string PrintedResults(std::string_view entry) {
  FakeHost host;
  FakePrinter printer;
  host.Type("1");
  host.Type(entry);
  host.Type(" ");
  host.Type("3");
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

void StartFakeServices(FakeHost& host, FakePrinter& printer) {
  console::InstallHost(&host);
  console::InstallPrinter(&printer);
  console::StartServices();
}

}  // namespace testing_support
