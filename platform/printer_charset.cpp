// SPDX-License-Identifier: MIT
#include "platform/printer_charset.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "console/messages.h"
#include "console/quoted_text.h"
#include "text/latin_fold.h"
#include "platform/charset.h"
#include "platform/output_text.h"
#include "text/code_page.h"

namespace platform {

namespace {

constexpr const char* kVariable = "KALVIMORENA_PRINTER_CHARSET";

// The set KALVIMORENA_PRINTER_CHARSET names; closed while it is not set.
CharsetEncoder named;

// kFolded: code page 852 lines to a printer of code page 437.
enum class Form { kUnchanged, kFolded, kUtf8, kNamed };

// Each byte of code page 852 as code page 437 prints it, as the default texts write Czech: the
// same character where code page 437 has it (é á í ó ú, the frames), ň as ñ, any other letter
// without its diacritic (ě as e, ř as r), the rest as "?".
constexpr std::array<std::uint8_t, 256> kFoldedTo437 = [] {
  std::array<std::uint8_t, 256> folded{};
  for (int byte = 0; byte < 0x80; ++byte) folded[byte] = static_cast<std::uint8_t>(byte);
  for (int byte = 0x80; byte < 0x100; ++byte) {
    const char32_t code = text::kCp852ToUnicode[byte];
    int to = text::Cp437FromUnicode(code);
    if (code == U'ň') to = text::Cp437FromUnicode(U'ñ');
    if (code == U'Ň') to = text::Cp437FromUnicode(U'Ñ');
    if (to < 0) to = text::BaseLetter(code);
    folded[byte] = static_cast<std::uint8_t>(to > 0 ? to : '?');
  }
  return folded;
}();

class RecodingPrinter final : public console::PrinterDevice {
 public:
  void SetUp(console::PrinterDevice& printer, const char* path) {
    printer_ = &printer;
    path_ = path;
    inPrintout_ = false;
  }

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  bool EndPrintout() override;

 private:
  Form FormNow() const;
  bool Hand(const std::uint8_t* bytes, std::size_t length);

  console::PrinterDevice* printer_ = nullptr;
  const char* path_ = nullptr;
  bool inPrintout_ = false;
  bool failed_ = false;  // the printer refused a line of this printout
  Form form_ = Form::kUnchanged;
};

RecodingPrinter recoding;

// A line in its new form is collected here; a longer one is handed over in pieces. Left
// uninitialised on purpose: the pages are touched only by a printout that needs them.
std::uint8_t recoded[4096];

Form RecodingPrinter::FormNow() const {
  if (named.IsOpen()) return Form::kNamed;
  struct stat kind {};
  if (path_ != nullptr && stat(path_, &kind) == 0 && S_ISCHR(kind.st_mode)) {
    return text::CellCodePage() == text::CodePage::k852 ? Form::kFolded : Form::kUnchanged;
  }
  return Form::kUtf8;
}

bool RecodingPrinter::Hand(const std::uint8_t* bytes, std::size_t length) {
  if (!printer_->WriteLine(bytes, length)) failed_ = true;
  return !failed_;
}

// A printout in a named set is one text: it begins in the set's initial state (with the mark of
// its byte order, for UTF-16 and UTF-32) and ends there, and its lines run on from each other.
// Its line ends are controls of the set, so a stateful one is back in its first state at each.
bool RecodingPrinter::WriteLine(const std::uint8_t* bytes, std::size_t length) {
  if (!inPrintout_) {
    form_ = FormNow();
    inPrintout_ = true;
    failed_ = false;
    if (form_ == Form::kNamed) named.Reset();
  }
  if (form_ == Form::kUnchanged) return Hand(bytes, length);
  if (form_ == Form::kFolded) {
    for (std::size_t done = 0; done < length;) {
      const std::size_t piece = std::min(length - done, sizeof recoded);
      for (std::size_t i = 0; i < piece; ++i) recoded[i] = kFoldedTo437[bytes[done + i]];
      if (!Hand(recoded, piece)) return false;
      done += piece;
    }
    return true;
  }
  CharsetEncoder* encoder = form_ == Form::kNamed ? &named : nullptr;
  // A line longer than the buffer is handed over in pieces.
  do {
    std::size_t size = 0;
    const std::size_t taken = EncodeOutputText(
        bytes, length, encoder, reinterpret_cast<char*>(recoded), sizeof recoded, size);
    bytes += taken;
    length -= taken;
    if (!Hand(recoded, size)) return false;
  } while (length > 0);
  return true;
}

bool RecodingPrinter::EndPrintout() {
  inPrintout_ = false;
  bool finished = true;
  if (form_ == Form::kNamed) {
    // What the set still holds: a letter held back, the way back to its initial state.
    const EncodedCharacter end = named.Finish();
    if (end.length > 0 && !failed_) {
      std::memcpy(recoded, end.bytes, end.length);
      finished = Hand(recoded, end.length);
    }
  }
  return printer_->EndPrintout() && finished;
}

}  // namespace

void TakePrinterCharset() {
  named.Close();
  const char* charset = std::getenv(kVariable);
  if (charset == nullptr || charset[0] == '\0') return;
  if (named.Open(charset)) return;
  console::Complain("%s: unknown character set '%s'", kVariable, console::Quoted(charset).text);
  std::exit(2);
}

console::PrinterDevice* InPrinterCharset(console::PrinterDevice& printer, const char* path) {
  recoding.SetUp(printer, path);
  return &recoding;
}

}  // namespace platform
