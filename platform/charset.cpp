// SPDX-License-Identifier: MIT
#include "platform/charset.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/latin_fold.h"

namespace platform {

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

EncodedCharacter CharsetEncoder::Encode(char32_t code, bool* taken) {
  EncodedCharacter out;
  bool converted = false;
  if (IsOpen()) {
    wchar_t wide = static_cast<wchar_t>(code);
    char* in = reinterpret_cast<char*>(&wide);
    std::size_t inLeft = sizeof wide;
    char* at = out.bytes;
    std::size_t room = sizeof out.bytes;
    // A character the set lacks, or one whose form does not fit, is not taken; iconv leaves its
    // shift state as it was before the character, but has written a character held back before.
    converted = iconv(converter_, &in, &inLeft, &at, &room) != static_cast<std::size_t>(-1);
    out.length = static_cast<std::uint8_t>(at - out.bytes);
  }
  if (taken != nullptr) *taken = converted;
  return out;
}

EncodedCharacter CharsetEncoder::EncodeOrSubstitute(char32_t code, bool* taken) {
  // What comes out of a character the set lacks is a character held back before it, which
  // the stand-in follows.
  bool converted = false;
  EncodedCharacter out = Encode(code, &converted);
  const auto standIn = [&](char32_t substitute) {
    bool substituteTaken = false;
    const EncodedCharacter form = Encode(substitute, &substituteTaken);
    converted = out.Append(form) && substituteTaken;
  };
  if (!converted) {
    if (const char letter = text::BaseLetter(code); letter != 0) {
      standIn(static_cast<unsigned char>(letter));
    }
  }
  if (!converted) standIn(U'?');
  if (taken != nullptr) *taken = converted;
  return out;
}

EncodedCharacter CharsetEncoder::Finish() {
  EncodedCharacter out;
  FinishInto(out);
  return out;
}

bool CharsetEncoder::FinishInto(EncodedCharacter& out) {
  if (!IsOpen()) return false;
  EncodedCharacter end;
  char* at = end.bytes;
  std::size_t room = sizeof end.bytes;
  const bool finished =
      iconv(converter_, nullptr, nullptr, &at, &room) != static_cast<std::size_t>(-1);
  end.length = static_cast<std::uint8_t>(at - end.bytes);
  if (!finished) Reset();
  return out.Append(end) && finished;
}

void CharsetEncoder::Reset() {
  if (IsOpen()) iconv(converter_, nullptr, nullptr, nullptr, nullptr);
}

EncodedCharacter CharsetEncoder::EncodeAlone(char32_t code) {
  bool taken = false;
  EncodedCharacter character = Encode(code, &taken);
  return Ended(character, taken);
}

EncodedCharacter CharsetEncoder::Ended(EncodedCharacter character, bool taken) {
  if (taken) {
    FinishInto(character);
  } else {
    Reset();
    character.length = 0;
  }
  return character;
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

std::size_t CharsetDecoder::Flush(std::uint8_t* out, std::size_t room) {
  if (!IsOpen()) return 0;
  char* at = reinterpret_cast<char*>(out);
  std::size_t left = room;
  // Where the letter does not fit it is dropped rather than kept for ever.
  if (iconv(converter_, nullptr, nullptr, &at, &left) == static_cast<std::size_t>(-1)) {
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
  }
  return room - left;
}

}  // namespace platform
