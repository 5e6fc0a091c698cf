// SPDX-License-Identifier: MIT
#include "support/utf8.h"

namespace testing_support {

void AppendUtf8(std::string& out, char32_t code) {
  const text::EncodedCharacter utf8 = text::EncodeUtf8(code);
  // The explicit length keeps U+0000 as one NUL byte instead of ending the text there.
  out.append(utf8.bytes, utf8.length);
}

std::string Utf8(char32_t code) {
  std::string out;
  AppendUtf8(out, code);
  return out;
}

std::optional<Utf8Character> DecodeUtf8At(std::string_view text, std::size_t at) {
  const Utf8Character character = text::DecodeUtf8At(text, at);
  // Length 0 is the program decoder's sign for no character; as nullopt it can't become a step of
  // 0 that would stall the loops below.
  if (character.length == 0) return std::nullopt;
  return character;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Utf8Character> character = DecodeUtf8At(text, i);
    if (!character) return std::nullopt;
    out += character->code;
    i += character->length;
  }
  return out;
}

std::u32string DecodeUtf8Replacing(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Utf8Character> character = DecodeUtf8At(text, i);
    out += character ? character->code : U'\uFFFD';
    // A failed byte advances by one, so decoding resumes at the very next byte: a cut-short E2 96
    // gives two U+FFFD.
    i += character ? character->length : 1;
  }
  return out;
}

std::string Utf8FromCodePage(std::string_view bytes, text::CodePage codePage) {
  const char32_t* characters = text::kCharactersOf[static_cast<std::size_t>(codePage)];
  std::string out;
  // Where char is signed, byte 0x82 would be a negative index without the cast; with it, code page
  // 437 gives U+00E9.
  for (char byte : bytes) AppendUtf8(out, characters[static_cast<unsigned char>(byte)]);
  return out;
}

}  // namespace testing_support
