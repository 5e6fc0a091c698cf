// SPDX-License-Identifier: MIT
#include "platform/no_screen.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/locale.h"
#include "platform/charset.h"
#include "platform/plain_output.h"

namespace platform {

namespace {

// The screen model is kept but never sent; a reading without a screen waits for no key, so the
// only input is the name.
class NoScreenHost final : public console::Host {
 public:
  void SetInput(const char* name) {
    rest_ = reinterpret_cast<const std::uint8_t*>(name);
    left_ = std::strlen(name);
    // Typed in the locale's character set, as the terminal's keys are.
    if (const char* charset = console::LocaleCharset()) locale_.Open(charset);
  }
  void Present(const console::ScreenView&) override {}
  // The name's next piece in UTF-8; 0 once it is all read.
  std::size_t ReadInput(std::uint8_t* buffer, std::size_t capacity, int) override;
  void Sleep(unsigned) override {}
  void Bell() override {}
  [[noreturn]] void Exit(const console::ScreenView&, int status,
                         std::string_view report) override;

 private:
  const std::uint8_t* rest_ = nullptr;
  std::size_t left_ = 0;
  bool flushed_ = false;
  CharsetDecoder locale_;  // open for a locale that is not UTF-8
};

std::size_t NoScreenHost::ReadInput(std::uint8_t* buffer, std::size_t capacity, int) {
  while (left_ > 0) {
    // Each byte gives at most three of UTF-8, and so do the bytes held from the piece before.
    std::size_t piece = locale_.IsOpen() ? CharsetDecoder::InputFor(capacity) : capacity;
    if (piece > left_) piece = left_;
    const std::uint8_t* bytes = rest_;
    rest_ += piece;
    left_ -= piece;
    if (!locale_.IsOpen()) {
      std::memcpy(buffer, bytes, piece);
      return piece;
    }
    // Nothing when all of it was the start of a character, or no character at all.
    if (const std::size_t decoded = locale_.Decode(bytes, piece, buffer, capacity)) return decoded;
  }
  if (locale_.IsOpen() && !flushed_) {
    // The name's last letter, which a set that joins letters with combining marks (CP1258)
    // holds back for a mark that does not come.
    flushed_ = true;
    return locale_.Flush(buffer, capacity);
  }
  return 0;
}

void NoScreenHost::Exit(const console::ScreenView&, int status, std::string_view report) {
  if (!report.empty()) {
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, report.data(), report.size());
  }
  std::exit(status);
}

NoScreenHost host;
const char* input = "";

console::Host* StartHost() {
  host.SetInput(input);
  return &host;
}

console::PrinterDevice* OpenPrinter() {
  static StandardOutputPrinter printer;
  return &printer;
}

}  // namespace

console::HostChoice WithoutScreen(const char* name) {
  input = name;
  console::HostChoice choice;
  choice.startHost = &StartHost;
  choice.openPrinter = &OpenPrinter;
  return choice;
}

}  // namespace platform
