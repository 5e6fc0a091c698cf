// UTF-8 both ways for the tests' own texts: golden screen files, rows read back from the
// terminal emulator, expectations written as they read, and the bytes a program sends.
//
// Only the form of a sequence is checked, a lead byte and its continuation bytes: overlong
// forms and surrogates decode like any other character.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

void AppendUtf8(std::string& out, char32_t code);
std::string Utf8(char32_t code);

struct Utf8Character {
  char32_t code;
  std::size_t length;  // in bytes, 1..4
};

// The character whose sequence starts at text[at]; none when no whole sequence starts there.
std::optional<Utf8Character> DecodeUtf8At(std::string_view text, std::size_t at);

// The whole text; none when any of it is malformed.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// The whole text, each byte that starts no whole sequence read as U+FFFD.
std::u32string DecodeUtf8Replacing(std::string_view text);

}  // namespace testing_support
