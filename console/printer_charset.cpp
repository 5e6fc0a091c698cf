// SPDX-License-Identifier: MIT
#include "console/printer_charset.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "console/charset.h"
#include "console/messages.h"
#include "console/quoted_text.h"
#include "text/cp437.h"

namespace console {

namespace {

constexpr const char* kVariable = "KALVIMORENA_PRINTER_CHARSET";

// The set KALVIMORENA_PRINTER_CHARSET names; closed while it is not set.
CharsetEncoder named;

enum class Form { kUnchanged, kUtf8, kNamed };

// A printed byte is text, except for the line ends, which stay controls in every set.
char32_t PrintedCharacter(std::uint8_t byte) {
  return byte < 0x20 || byte == 0x7F ? byte : text::kCp437ToUnicode[byte];
}

class RecodingPrinter final : public PrinterDevice {
 public:
  void SetUp(PrinterDevice& printer, const char* path) {
    printer_ = &printer;
    path_ = path;
    inPrintout_ = false;
  }

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  bool EndPrintout() override;

 private:
  Form FormNow() const;
  bool Hand(const std::uint8_t* bytes, std::size_t length);

  PrinterDevice* printer_ = nullptr;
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
  if (path_ != nullptr && stat(path_, &kind) == 0 && S_ISCHR(kind.st_mode)) return Form::kUnchanged;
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
  std::size_t size = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const char32_t code = PrintedCharacter(bytes[i]);
    const EncodedCharacter character =
        form_ == Form::kUtf8 ? EncodeUtf8(code) : named.EncodeOrSubstitute(code);
    std::memcpy(recoded + size, character.bytes, character.length);
    size += character.length;
    // Room for one more character.
    if (sizeof recoded - size < kMaxCharacterBytes && i + 1 < length) {
      if (!Hand(recoded, size)) return false;
      size = 0;
    }
  }
  return Hand(recoded, size);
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
  Complain("%s: unknown character set '%s'", kVariable, Quoted(charset).text);
  std::exit(2);
}

PrinterDevice* InPrinterCharset(PrinterDevice& printer, const char* path) {
  recoding.SetUp(printer, path);
  return &recoding;
}

}  // namespace console
