// SPDX-License-Identifier: MIT
#include "platform/charset.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "keys/base_letters.h"

namespace console {

namespace {

// Characters go to iconv as wide characters, which the C library holds as code points (and
// converts without loading a module of its own for them).
constexpr const char* kCodePoints = "WCHAR_T";
static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide characters are 32-bit code points");

}  // namespace

// ---- Into a named set ----

bool CharsetEncoder::Open(const char* charset) {
  Close();
  converter_ = iconv_open(charset, kCodePoints);
  open_ = converter_ != reinterpret_cast<iconv_t>(-1);
  return open_;
}

void CharsetEncoder::Close() {
  if (open_) iconv_close(converter_);
  open_ = false;
}

EncodedCharacter CharsetEncoder::Encode(char32_t code) {
  EncodedCharacter out;
  if (!IsOpen()) return out;
  wchar_t wide = static_cast<wchar_t>(code);
  char* in = reinterpret_cast<char*>(&wide);
  std::size_t inLeft = sizeof wide;
  char* at = out.bytes;
  std::size_t room = sizeof out.bytes;
  // A character the set lacks, or one whose form does not fit, converts to nothing; iconv
  // leaves its shift state as it was before the character.
  if (iconv(converter_, &in, &inLeft, &at, &room) == static_cast<std::size_t>(-1)) return out;
  out.length = static_cast<std::uint8_t>(at - out.bytes);
  return out;
}

EncodedCharacter CharsetEncoder::EncodeOrSubstitute(char32_t code) {
  if (const EncodedCharacter exact = Encode(code); exact.length > 0) return exact;
  if (const char letter = BaseLetter(code); letter != 0) {
    if (const EncodedCharacter plain = Encode(static_cast<unsigned char>(letter));
        plain.length > 0) {
      return plain;
    }
  }
  return Encode(U'?');
}

EncodedCharacter CharsetEncoder::Finish() {
  EncodedCharacter out;
  if (!IsOpen()) return out;
  char* at = out.bytes;
  std::size_t room = sizeof out.bytes;
  if (iconv(converter_, nullptr, nullptr, &at, &room) != static_cast<std::size_t>(-1)) {
    out.length = static_cast<std::uint8_t>(at - out.bytes);
  }
  return out;
}

// ---- From a named set ----

bool CharsetDecoder::Open(const char* charset) {
  Close();
  converter_ = iconv_open("UTF-8", charset);
  open_ = converter_ != reinterpret_cast<iconv_t>(-1);
  return open_;
}

void CharsetDecoder::Close() {
  if (open_) iconv_close(converter_);
  open_ = false;
  heldCount_ = 0;
}

std::size_t CharsetDecoder::Decode(const std::uint8_t* bytes, std::size_t count, std::uint8_t* out,
                                   std::size_t room) {
  if (!IsOpen()) return 0;
  char* at = reinterpret_cast<char*>(out);
  std::size_t left = room;
  // The bytes held from the last call come first, so they are converted in pieces that begin
  // with them.
  constexpr std::size_t kPiece = 256;
  char joined[kMaxHeld + kPiece];
  for (;;) {
    const std::size_t taken = std::min(count, kPiece);
    std::memcpy(joined, held_, heldCount_);
    std::memcpy(joined + heldCount_, bytes, taken);
    char* in = joined;
    std::size_t inLeft = heldCount_ + taken;
    heldCount_ = 0;
    bytes += taken;
    count -= taken;
    while (inLeft > 0) {
      if (iconv(converter_, &in, &inLeft, &at, &left) != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) return room - left;  // the caller gave too little room
      if (errno == EINVAL && inLeft <= kMaxHeld) {
        // A character cut short by the end of what came: its start waits for the rest.
        std::memcpy(held_, in, inLeft);
        heldCount_ = inLeft;
        break;
      }
      // No character of the set starts here (or one too long to hold): the byte is dropped.
      ++in;
      --inLeft;
    }
    if (count == 0) break;
  }
  return room - left;
}

}  // namespace console
