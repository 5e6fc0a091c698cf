// SPDX-License-Identifier: MIT
#include "platform/plain_output.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/locale.h"
#include "platform/charset.h"
#include "platform/output_text.h"
#include "platform/write_all.h"

namespace platform {

int WriteToStandardOutput(const char* bytes, std::size_t count) {
  // Standard output is the user's, blocking as a rule: one that takes nothing for now is not
  // waited for.
  NoWait wait;
  return WriteAll(STDOUT_FILENO, bytes, count, wait).error;
}

StandardOutputPrinter::StandardOutputPrinter() {
  if (const char* charset = console::LocaleCharset()) encoder_.Open(charset);
}

bool StandardOutputPrinter::WriteLine(const std::uint8_t* bytes, std::size_t length) {
  // The printer's carriage return and line feed become the line feed of a text file.
  const bool ended = length >= 2 && bytes[length - 2] == '\r' && bytes[length - 1] == '\n';
  if (ended) length -= 2;
  // Room for the line's end, and for the way back to the set's initial state at each piece's end.
  char encoded[1024 + kMaxCharacterBytes + 1];
  CharsetEncoder* encoder = encoder_.IsOpen() ? &encoder_ : nullptr;
  do {
    std::size_t count = 0;
    const std::size_t taken = EncodeOutputText(bytes, length, encoder, encoded,
                                               sizeof encoded - kMaxCharacterBytes - 1, count);
    bytes += taken;
    length -= taken;
    if (encoder != nullptr) {
      const EncodedCharacter end = encoder->Finish();
      std::memcpy(encoded + count, end.bytes, end.length);
      count += end.length;
    }
    if (length == 0 && ended) encoded[count++] = '\n';
    failure_ = WriteToStandardOutput(encoded, count);
    if (failure_ != 0) return false;
  } while (length > 0);
  return true;
}

}  // namespace platform
