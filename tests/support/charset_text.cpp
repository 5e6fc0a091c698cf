// SPDX-License-Identifier: MIT
#include "support/charset_text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "support/utf8.h"

namespace testing_support {

namespace {

// The pieces converted in turn, as one text; `failed` is called with the piece that has no form
// in the set.
template <typename Failed>
std::string Convert(const char* to, const char* from, std::string_view text, std::size_t piece,
                    Failed failed) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "iconv has no conversion from " << from << " to " << to;
    return std::string(text);
  }
  std::string converted;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = piece;
    if (piece == 0) {
      const auto character = DecodeUtf8At(text, at);
      length = character ? character->length : 1;
    }
    std::string in(text.substr(at, length));
    char* inAt = in.data();
    std::size_t inLeft = in.size();
    char out[16];
    char* outAt = out;
    std::size_t outLeft = sizeof out;
    if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
      converted += failed(in);
    } else {
      converted.append(out, outAt);
    }
    at += length;
  }
  // A character the set held back for what might follow it (a combining mark).
  char out[16];
  char* outAt = out;
  std::size_t outLeft = sizeof out;
  if (iconv(converter, nullptr, nullptr, &outAt, &outLeft) != static_cast<std::size_t>(-1)) {
    converted.append(out, outAt);
  }
  iconv_close(converter);
  return converted;
}

}  // namespace

std::string InCharset(const std::string& charset, std::string_view utf8) {
  return Convert(charset.c_str(), "UTF-8", utf8, 0, [&](const std::string& character) {
    ADD_FAILURE() << charset << " has no \"" << character << "\"";
    return std::string();
  });
}

std::string FromCharset(const std::string& charset, std::string_view bytes) {
  return Convert("UTF-8", charset.c_str(), bytes, 1,
                 [](const std::string&) { return Utf8(U'\uFFFD'); });
}

}  // namespace testing_support
