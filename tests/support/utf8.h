// SPDX-License-Identifier: MIT
// UTF-8 both ways for the tests' own texts: golden screen files, rows read back from the
// terminal emulator, expectations written as they read, the bytes a program sends, and the
// program's texts, which it holds in a code page. The encoding and decoding themselves are the
// program's own (text/utf8.h), whose strict decoder utf8_test.cpp holds to the C library's
// iconv.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"
#include "text/utf8.h"

namespace testing_support {

void AppendUtf8(std::string& out, char32_t code);
std::string Utf8(char32_t code);

using text::Utf8Character;

// The character whose sequence starts at text[at]; none when no whole sequence starts there.
std::optional<Utf8Character> DecodeUtf8At(std::string_view text, std::size_t at);

// The whole text; none when any of it is malformed.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// The whole text, each byte that starts no whole sequence read as U+FFFD.
std::u32string DecodeUtf8Replacing(std::string_view text);

// Bytes of a code page, each as its character in UTF-8: how the program's texts read.
std::string Utf8FromCodePage(std::string_view bytes, text::CodePage codePage);

}  // namespace testing_support
