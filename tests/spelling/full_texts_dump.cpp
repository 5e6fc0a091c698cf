// SPDX-License-Identifier: MIT
// Writes every text the program shows or prints in full Czech on standard output, one text a
// line in UTF-8, for a spelling checker to read (check_spelling.sh): each table whole, and every
// line of the printout of every date the form takes, as the reading of that date puts its texts
// and labels together. Empty texts are left out, and a line is written once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "console/host.h"
#include "console/host_registry.h"
#include "console/lifecycle.h"
#include "reckoning/compute_past_life.h"
#include "report/results.h"
#include "spelling/text_dump.h"
#include "support/admitted_dates.h"
#include "text/text_set.h"

namespace {

// The printouts' lines, each once, in code page 852.
std::set<std::string> printedLines;

class LineSet final : public console::PrinterDevice {
 public:
  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override {
    std::string_view line(reinterpret_cast<const char*>(bytes), length);
    if (line.ends_with("\r\n")) line.remove_suffix(2);
    printedLines.emplace(line);
    return true;
  }
};

// No screen: the printout alone is asked for.
class NoScreen final : public console::Host {
 public:
  void Present(const console::ScreenView&) override {}
  std::size_t ReadInput(std::uint8_t*, std::size_t, int) override { return 0; }
  void Sleep(unsigned) override {}
  void Bell() override {}
  [[noreturn]] void Exit(const console::ScreenView&, int status, std::string_view) override {
    std::exit(status);
  }
};

// Every date the form takes.
void PrintEveryReading() {
  static NoScreen host;
  static LineSet printer;
  console::InstallHost(&host);
  console::InstallPrinter(&printer);
  console::StartServices();
  for (const testing_support::AdmittedDate& date : testing_support::AdmittedDates()) {
    testing_support::SetRecordDate(date);
    reckoning::ComputePastLife();
    report::PrintResults();
  }
}

}  // namespace

int main() {
  text::textSet = text::TextSet::kFullCzech;
  PrintEveryReading();
  for (const std::string& line : printedLines)
    text_dump::Write(text::TextSet::kFullCzech, std::string_view(line));
  text_dump::WriteEveryText(text::TextSet::kFullCzech);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
