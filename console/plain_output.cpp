// SPDX-License-Identifier: MIT
#include "console/plain_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/charset.h"
#include "console/terminal_charset.h"
#include "text/code_page.h"

namespace console {

// Turns code page bytes into the output's character set and writes them to standard output. The
// printer cuts a line into pieces and passes each through EncodeForOutput, then
// WriteToStandardOutput, whose error number decides whether the line goes on. One encoder, set up
// at construction, serves every line, and each piece finishes it.
std::size_t EncodeForOutput(const std::uint8_t* text, std::size_t length, CharsetEncoder& encoder,
                            char* out) {
  std::size_t stored = 0;
  auto put = [&](const EncodedCharacter& character) {
    std::memcpy(out + stored, character.bytes, character.length);
    stored += character.length;
  };
  const char32_t* characters = text::CellCharacters();
  for (std::size_t i = 0; i < length; ++i) {
    const char32_t code = characters[text[i]];
    put(encoder.IsOpen() ? encoder.EncodeOrSubstitute(code) : EncodeUtf8(code));
  }
  put(encoder.Finish());
  return stored;
}

int WriteToStandardOutput(const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, count);
    if (written > 0) {
      bytes += written;
      count -= static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      // A write that returns 0 sets no errno, so EIO is reported; 0 would mean success with bytes
      // still left.
      return written < 0 ? errno : EIO;
    }
  }
  return 0;
}

StandardOutputPrinter::StandardOutputPrinter() {
  // With no charset the encoder stays closed, which EncodeForOutput takes as UTF-8.
  if (const char* charset = LocaleCharset()) encoder_.Open(charset);
}

bool StandardOutputPrinter::WriteLine(const std::uint8_t* bytes, std::size_t length) {
  // The printer's carriage return and line feed become the line feed of a text file.
  const bool ended = length >= 2 && bytes[length - 2] == '\r' && bytes[length - 1] == '\n';
  if (ended) length -= 2;
  constexpr std::size_t kPiece = 128;  // the longest printed line is 106 bytes
  // Room for a full piece, the encoder's closing bytes and the line feed.
  char encoded[(kPiece + 1) * kMaxCharacterBytes + 1];
  // Runs once even at length 0, so a bare line end still gives an empty line. A 130-byte text goes
  // out as 128, then 2 with the line feed.
  do {
    const std::size_t piece = length < kPiece ? length : kPiece;
    std::size_t count = EncodeForOutput(bytes, piece, encoder_, encoded);
    bytes += piece;
    length -= piece;
    if (length == 0 && ended) encoded[count++] = '\n';
    failure_ = WriteToStandardOutput(encoded, count);
    if (failure_ != 0) return false;
  } while (length > 0);
  return true;
}

void NoScreenHost::Exit(int status, std::string_view report) {
  if (!report.empty()) {
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, report.data(), report.size());
  }
  std::exit(status);
}

}  // namespace console
