// SPDX-License-Identifier: MIT
// The line editor and the reads from its lines, ReadNumber, ReadText and SkipLine, on
// arbitrary key streams.
//
// Input: up to the first kPause byte, the calls, one byte each, repeated in turn until the keys
// run out:
//   'N'      ReadNumber(ConsoleIn)
//   'S'      SkipLine(ConsoleIn)
//   'I'      TakeIoStatus()
//   '@' c r  MoveCursor(c % 80 + 1, r % 25 + 1): typing goes on from there
//   other    ReadText(ConsoleIn, that byte's value)
// After it, the terminal's bytes, a pause at each further kPause. An input with no kPause is
// all terminal bytes, read by the entry form's calls.
//
// Checked against the rules of typed lines, applied to the key codes the decoder gives for the
// same bytes: every value, text and status, and the end of the keys at the same call. Between
// the calls the screen holds only its backdrop and echoed characters, at every frame the
// cursor stays on it, and a text is never longer than asked.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/services.h"
#include "fuzz_check.h"
#include "fuzz_host.h"
#include "support/scripted_host.h"

namespace {

using fuzzing::Require;

constexpr std::string_view kEntryFormCalls = "NSINSINSIPSI";

// What the screen shows before the first key: a shade in its own colours; typing is black on
// light grey.
constexpr std::uint8_t kBackdropChar = 0xB1;
constexpr std::uint8_t kBackdropAttr = 0x1E;
constexpr std::uint8_t kTypingAttr = 0x70;

class NoPrinter final : public console::PrinterDevice {
 public:
  bool WriteLine(const std::uint8_t*, std::size_t) override {
    Require(false, "typed lines never print");
    return false;
  }
};

struct OutOfKeys {};

// Typed lines as a user sees them, from the key codes alone.
class TypedLines {
 public:
  explicit TypedLines(std::vector<std::uint8_t> keys) : keys_(std::move(keys)) {}

  std::int32_t ReadNumber() {
    if (status != 0) return 0;
    for (;;) {
      if (needLine_) EditLine();
      if (position_ == line_.size()) {
        needLine_ = true;
      } else if (line_[position_] == ' ') {
        ++position_;
      } else {
        break;
      }
    }
    const std::size_t end = line_.find(' ', position_);
    const std::string word = line_.substr(position_, end - position_);
    position_ = end == std::string::npos ? line_.size() : end;
    std::int32_t value = 0;
    if (!ParseNumber(word, value)) status = console::kInvalidNumericFormat;
    return value;
  }

  std::string ReadText(int maxLength) {
    if (status != 0) return {};
    if (needLine_) EditLine();
    const std::string text = line_.substr(position_, static_cast<std::size_t>(maxLength));
    position_ += text.size();
    return text;
  }

  void SkipLine() {
    if (status != 0) return;
    if (needLine_) EditLine();
    needLine_ = true;
  }

  int TakeStatus() {
    const int taken = status;
    status = 0;
    return taken;
  }

  // Everything a further call depends on.
  std::string State() const {
    return std::to_string(next_) + ' ' + std::to_string(position_) + ' ' +
           std::to_string(needLine_) + ' ' + std::to_string(status) + ' ' + line_;
  }

  int status = 0;

 private:
  std::uint8_t NextKey() {
    if (next_ == keys_.size()) throw OutOfKeys{};
    return keys_[next_++];
  }

  // Enter ends the line, Backspace takes back a character, Escape the whole line; a key
  // without a character does nothing; at most 126 characters are kept.
  void EditLine() {
    line_.clear();
    for (;;) {
      const std::uint8_t key = NextKey();
      if (key == 0) {
        NextKey();
      } else if (key == 13) {
        break;
      } else if (key == 8) {
        if (!line_.empty()) line_.pop_back();
      } else if (key == 27) {
        line_.clear();
      } else if (key >= 32 && key != 127 && line_.size() < 126) {
        line_ += static_cast<char>(key);
      }
    }
    position_ = 0;
    needLine_ = false;
  }

  // An optional sign, then decimal digits or "$" and hex digits, within 32 signed bits.
  static bool ParseNumber(std::string_view word, std::int32_t& value) {
    bool negative = false;
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
      negative = word.front() == '-';
      word.remove_prefix(1);
    }
    int base = 10;
    if (!word.empty() && word.front() == '$') {
      base = 16;
      word.remove_prefix(1);
    }
    if (word.empty()) return false;
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(word.data(), word.data() + word.size(), magnitude, base);
    if (error != std::errc() || end != word.data() + word.size()) return false;
    if (magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu)) return false;
    value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                               : static_cast<std::int64_t>(magnitude));
    return true;
  }

  std::vector<std::uint8_t> keys_;
  std::size_t next_ = 0;
  std::string line_;
  std::size_t position_ = 0;
  bool needLine_ = true;
};

void CheckCursor(const console::ScreenView& screen) {
  using namespace console;
  Require(screen.cursorColumn >= 1 && screen.cursorColumn <= kColumns && screen.cursorRow >= 1 &&
              screen.cursorRow <= kRows,
          "the cursor stays on the screen");
}

FUZZ_NOT_TRACED void CheckScreen() {
  using namespace console;
  CheckCursor(CurrentView());
  bool valid = true;
  for (int i = 0; i < kRows * kColumns; ++i) {
    const std::uint8_t ch = ScreenCells[2 * i];
    const std::uint8_t attr = ScreenCells[2 * i + 1];
    const bool backdrop = ch == kBackdropChar && attr == kBackdropAttr;
    const bool typed = attr == kTypingAttr && ch >= 32 && ch != 127;
    valid &= backdrop | typed;
  }
  Require(valid, "the screen holds only its backdrop and echoed characters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> pieces = fuzzing::SplitAtPauses(input);
  std::string_view calls = kEntryFormCalls;
  if (pieces.size() > 1) {
    calls = pieces.front();
    pieces.erase(pieces.begin());
  }
  if (calls.empty()) calls = kEntryFormCalls;

  testing_support::ScriptedHost host;
  for (std::string_view burst : pieces) host.Type(burst);
  NoPrinter printer;
  TypedLines expected(fuzzing::KeysOf(host.Bursts()));

  testing_support::StartServicesOn(host, printer);
  for (int i = 0; i < console::kRows * console::kColumns; ++i) {
    console::ScreenCells[2 * i] = kBackdropChar;
    console::ScreenCells[2 * i + 1] = kBackdropAttr;
  }
  console::SetBackground(7);
  console::SetForeground(0);
  console::MoveCursor(33, 8);
  host.onPresent = CheckCursor;

  using console::ConsoleIn;
  for (;;) {
    const std::string before = expected.State();
    for (std::size_t at = 0; at < calls.size(); ++at) {
      const auto call = static_cast<std::uint8_t>(calls[at]);
      if (call == '@') {
        if (at + 2 >= calls.size()) break;
        const auto column = static_cast<std::uint8_t>(calls[++at]);
        const auto row = static_cast<std::uint8_t>(calls[++at]);
        console::MoveCursor(column % console::kColumns + 1, row % console::kRows + 1);
        continue;
      }
      if (call == 'I') {
        Require(console::TakeIoStatus() == expected.TakeStatus(), "TakeIoStatus");
        continue;
      }
      // The calls that may wait for keys: the rules say whether the keys run out first.
      bool outOfKeys = false;
      std::int32_t number = 0;
      std::string text;
      try {
        if (call == 'N') {
          number = expected.ReadNumber();
        } else if (call == 'S') {
          expected.SkipLine();
        } else {
          text = expected.ReadText(call);
        }
      } catch (const OutOfKeys&) {
        outOfKeys = true;
      }
      try {
        if (call == 'N') {
          const std::int32_t value = console::ReadNumber(ConsoleIn);
          Require(value == number, "ReadNumber's value");
          Require((console::ioStatus == 0) == (expected.status == 0), "ReadNumber's status");
          Require(console::ioStatus == 0 || value == 0, "a number that does not parse reads 0");
        } else if (call == 'S') {
          console::SkipLine(ConsoleIn);
        } else {
          const text::Text read = console::ReadText(ConsoleIn, call);
          Require(read.length <= call, "ReadText is never longer than asked");
          Require(read.View() == text, "ReadText's text");
        }
        Require(console::ioStatus == expected.status, "the status after a call");
        Require(!outOfKeys, "a call returned when the keys had run out");
      } catch (const testing_support::KeysRanOut&) {
        Require(outOfKeys, "the keys ran out early");
        return 0;
      }
      CheckScreen();
    }
    // A whole round that took no key and changed nothing would repeat for ever.
    if (expected.State() == before) return 0;
  }
}
