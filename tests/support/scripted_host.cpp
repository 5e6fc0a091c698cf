// SPDX-License-Identifier: MIT
#include "support/scripted_host.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "app/main_menu.h"
#include "console/host_registry.h"
#include "console/services.h"

namespace testing_support {

// Plays queued key bytes to the program and reports how its run ended. The Type functions add
// bursts, keeping one entry in readSizes_ for each in bursts_, and ReadInput takes from both
// fronts. RunProgram installs the devices before the main menu starts and turns the exceptions
// thrown by the host into a RunResult.
void ScriptedHost::Type(std::string_view burst) {
  TypeInReads(burst, SIZE_MAX);
}

void ScriptedHost::TypeInReads(std::string_view bytes, std::size_t readSize) {
  if (bytes.empty()) return;
  bursts_.emplace_back(bytes);
  readSizes_.push_back({readSize});
}

void ScriptedHost::TypeInReads(std::initializer_list<std::string_view> reads) {
  std::string bytes;
  std::vector<std::size_t> sizes;
  for (const std::string_view read : reads) {
    // A read size of 0 would make ReadInput return 0, the same as a time-out.
    if (read.empty()) continue;
    bytes += read;
    sizes.push_back(read.size());
  }
  if (bytes.empty()) return;
  bursts_.push_back(std::move(bytes));
  readSizes_.push_back(std::move(sizes));
}

void ScriptedHost::TypeSlowly(std::string_view bytes) {
  for (char byte : bytes) Type(std::string_view(&byte, 1));
}

void ScriptedHost::Present(const console::ScreenView& screen) {
  if (onPresent) onPresent(screen);
  ++presents;
}

std::size_t ScriptedHost::ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  if (pausePending_) {
    pausePending_ = false;
    // A wait without limit (negative timeout) cannot run out, so it goes straight on to the next
    // burst.
    if (timeoutMs >= 0) return 0;  // the pause after the burst: the time runs out
  }
  if (bursts_.empty()) {
    if (timeoutMs >= 0) return 0;
    throw KeysRanOut{};
  }
  std::string& burst = bursts_.front();
  std::vector<std::size_t>& sizes = readSizes_.front();
  const std::size_t count = std::min({burst.size(), capacity, sizes.front()});
  // The last size is never reduced and serves the rest of the burst. With sizes 2 and 3 and a
  // capacity of 1, the first read leaves 1 and 3, the second only 3.
  if (sizes.size() > 1 && (sizes.front() -= count) == 0) sizes.erase(sizes.begin());
  std::memcpy(buffer, burst.data(), count);
  burst.erase(0, count);
  bytesRead += count;
  if (burst.empty()) {
    bursts_.pop_front();
    readSizes_.pop_front();
    // Set only once the whole burst is taken, so reads within a burst see no pause.
    pausePending_ = true;
  }
  return count;
}

RunResult RunProgram(console::Host& host, console::PrinterDevice& printer) {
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

void StartServicesOn(console::Host& host, console::PrinterDevice& printer) {
  console::InstallHost(&host);
  console::InstallPrinter(&printer);
  console::StartServices();
}

}  // namespace testing_support
