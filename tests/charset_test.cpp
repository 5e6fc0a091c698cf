// SPDX-License-Identifier: MIT
// Character sets at the program's edges: code page 437 characters written in other sets through
// iconv, with their stand-ins where a set lacks them; typed bytes of such a set read back as
// UTF-8; frame and shade glyphs in a terminal's line-drawing set; the locales that keep UTF-8.
#include "platform/charset.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "console/locale.h"
#include "platform/line_drawing.h"
#include "platform/terminal_charset.h"
#include "support/readable_bytes.h"
#include "text/cp437.h"

namespace platform {
namespace {

using testing_support::ReadableBytes;
using text::operator""_cp437;
using namespace std::string_view_literals;

std::string BytesOf(const EncodedCharacter& character) {
  return {character.bytes, character.length};
}

// ---- Into a named set ----

struct EncodeCase {
  const char* charset;
  char32_t code;
  std::string_view exact;       // empty where the set lacks the character
  std::string_view substitute;  // what EncodeOrSubstitute gives
};

void PrintTo(const EncodeCase& test, std::ostream* out) {
  *out << test.charset << " U+" << std::hex << static_cast<unsigned>(test.code);
}

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, TheCharacterElseItsLetterElseAQuestionMark) {
  const EncodeCase& test = GetParam();
  CharsetEncoder encoder;
  ASSERT_TRUE(encoder.Open(test.charset));
  EXPECT_EQ(ReadableBytes(BytesOf(encoder.Encode(test.code))), ReadableBytes(test.exact));
  EXPECT_EQ(ReadableBytes(BytesOf(encoder.EncodeOrSubstitute(test.code))),
            ReadableBytes(test.substitute));
}

INSTANTIATE_TEST_SUITE_P(
    Sets, EncodeTest,
    ::testing::Values(
        EncodeCase{"ISO-8859-2", U'é', "\xE9", "\xE9"}, EncodeCase{"ISO-8859-2", U'ñ', "", "n"},
        EncodeCase{"ISO-8859-2", U'ß', "\xDF", "\xDF"}, EncodeCase{"ISO-8859-2", U'α', "", "?"},
        EncodeCase{"ISO-8859-2", U'═', "", "?"}, EncodeCase{"ISO-8859-2", U'\r', "\r", "\r"},
        EncodeCase{"KOI8-R", U'á', "", "a"}, EncodeCase{"KOI8-R", U'═', "\xA0", "\xA0"},
        EncodeCase{"CP437", U'ñ', "\xA4", "\xA4"},
        // A set that is no extension of ASCII has line ends of its own.
        EncodeCase{"UTF-16LE", U'\r', "\r\0"sv, "\r\0"sv},
        EncodeCase{"UTF-16LE", U'α', "\xB1\x03"sv, "\xB1\x03"sv}),
    [](const auto& info) {
      std::string name = info.param.charset + std::string("_U") + std::to_string(info.param.code);
      std::erase(name, '-');
      return name;
    });

TEST(CharsetEncoder, AnUnknownSetDoesNotOpen) {
  CharsetEncoder encoder;
  EXPECT_FALSE(encoder.Open("NO-SUCH-SET-437"));
  EXPECT_FALSE(encoder.IsOpen());
  EXPECT_EQ(encoder.EncodeOrSubstitute(U'a').length, 0);
}

// A raw queue named CP437 gets today's bytes: every printable byte and the line ends come back
// as themselves through iconv.
TEST(CharsetEncoder, CodePage437ThroughIconvIsTheProgramsOwnBytes) {
  CharsetEncoder encoder;
  ASSERT_TRUE(encoder.Open("CP437"));
  for (int byte = 0x20; byte < 0x100; ++byte) {
    if (byte == 0x7F) continue;
    EXPECT_EQ(ReadableBytes(BytesOf(encoder.Encode(text::kCp437ToUnicode[byte]))),
              ReadableBytes(std::string(1, static_cast<char>(byte))))
        << "byte " << byte;
  }
}

// A stateful set ends each piece in its initial state, so that the piece reads alone.
TEST(CharsetEncoder, AStatefulSetIsBroughtBackToItsInitialState) {
  CharsetEncoder encoder;
  ASSERT_TRUE(encoder.Open("ISO-2022-JP"));
  const std::string kana = BytesOf(encoder.Encode(U'\u3042'));
  EXPECT_EQ(kana.rfind("\x1b$B", 0), 0u) << ReadableBytes(kana);
  EXPECT_EQ(ReadableBytes(BytesOf(encoder.Finish())), ReadableBytes("\x1b(B"));
  EXPECT_EQ(encoder.Finish().length, 0);
}

// BIG5-HKSCS has ê and ê with a macron as two characters: it holds ê back until it knows the
// next character. A letter held back is no missing one; it comes with what follows, also when
// that is a character the set lacks, or at the text's end.
TEST(CharsetEncoder, ALetterHeldBackComesWithTheNextCharacterOrAtTheEnd) {
  CharsetEncoder encoder;
  ASSERT_TRUE(encoder.Open("BIG5-HKSCS"));
  bool taken = false;
  const EncodedCharacter held = encoder.EncodeOrSubstitute(U'ê', &taken);
  EXPECT_TRUE(taken);
  EXPECT_EQ(held.length, 0);
  std::string text = BytesOf(held);
  text += BytesOf(encoder.EncodeOrSubstitute(U'x'));
  text += BytesOf(encoder.EncodeOrSubstitute(U'ê'));
  text += BytesOf(encoder.EncodeOrSubstitute(U'ő'));  // not in the set: its letter
  text += BytesOf(encoder.EncodeOrSubstitute(U'ê'));
  text += BytesOf(encoder.Finish());
  EXPECT_EQ(ReadableBytes(text), ReadableBytes("\x88\xA7x\x88\xA7o\x88\xA7"));
  EXPECT_EQ(ReadableBytes(BytesOf(encoder.EncodeAlone(U'ê'))), ReadableBytes("\x88\xA7"));
  EXPECT_EQ(encoder.Finish().length, 0);
}

// UTF-16 begins a text with its byte-order mark, and only a text.
TEST(CharsetEncoder, ATextInUtf16BeginsWithOneByteOrderMark) {
  CharsetEncoder encoder;
  ASSERT_TRUE(encoder.Open("UTF-16"));
  std::string text;
  for (const char32_t code : U"ab\r\nc") {
    if (code != 0) text += BytesOf(encoder.EncodeOrSubstitute(code));
  }
  text += BytesOf(encoder.Finish());
  EXPECT_EQ(ReadableBytes(text), ReadableBytes("\xFF\xFE"
                                               "a\0b\0\r\0\n\0c\0"sv));
  encoder.Reset();
  EXPECT_EQ(ReadableBytes(BytesOf(encoder.Encode(U'd'))), ReadableBytes("\xFF\xFE"
                                                                        "d\0"sv));
}

// ---- From a named set ----

std::string Decode(CharsetDecoder& decoder, std::string_view bytes) {
  std::uint8_t out[64];
  const std::size_t length = decoder.Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                            bytes.size(), out, sizeof out);
  return {reinterpret_cast<const char*>(out), length};
}

TEST(CharsetDecoder, TypedLatin2IsUtf8) {
  CharsetDecoder decoder;
  ASSERT_TRUE(decoder.Open("ISO-8859-2"));
  EXPECT_EQ(Decode(decoder,
                   "\xE8"
                   "a\xF8"
                   "b\xBE"
                   "c\xE1"
                   "d\x1b[A"),
            "čařbžcád\x1b[A");
}

TEST(CharsetDecoder, ACharacterCutShortWaitsForItsRestAndABadByteIsDropped) {
  CharsetDecoder decoder;
  ASSERT_TRUE(decoder.Open("EUC-JP"));
  // あ is A4 A2 in EUC-JP; A4 alone waits.
  EXPECT_EQ(Decode(decoder, "x\xA4"), "x");
  EXPECT_EQ(Decode(decoder, "\xA2y"), "\u3042y");
  // FF begins no character of EUC-JP.
  EXPECT_EQ(Decode(decoder, "\xFFz"), "z");
}

// The terminal hands typed bytes over as they come, a character's bytes over several reads:
// cut after any byte, or a byte at a time, the text comes whole. The sets' longest forms: four
// bytes of GB18030, three of EUC-JP, and in a stateful set the shift sequences (four bytes in
// ISO-2022-JP-2) and the two-byte characters they shift to.
struct CutCase {
  const char* charset;
  std::string_view bytes;
  std::string_view utf8;
};

void PrintTo(const CutCase& test, std::ostream* out) {
  *out << test.charset;
}

class CharacterCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(CharacterCut, ComesWholeWhereverTheReadsCutIt) {
  const CutCase& test = GetParam();
  for (std::size_t cut = 0; cut <= test.bytes.size(); ++cut) {
    CharsetDecoder decoder;
    ASSERT_TRUE(decoder.Open(test.charset));
    std::string text = Decode(decoder, test.bytes.substr(0, cut));
    text += Decode(decoder, test.bytes.substr(cut));
    EXPECT_EQ(text, test.utf8) << "cut after byte " << cut;
  }
  CharsetDecoder decoder;
  ASSERT_TRUE(decoder.Open(test.charset));
  std::string text;
  for (const char byte : test.bytes) text += Decode(decoder, std::string_view(&byte, 1));
  EXPECT_EQ(text, test.utf8) << "a byte at a time";
}

INSTANTIATE_TEST_SUITE_P(
    Sets, CharacterCut,
    ::testing::Values(CutCase{"GB18030",
                              "a\xA2\xE3"
                              "b\x94\x39\xFC\x36"
                              "c",
                              "a€b😀c"},
                      CutCase{"EUC-JP",
                              "a\x8F\xB0\xA1"
                              "b",
                              "a丂b"},
                      CutCase{"ISO-2022-JP", "a\x1B$B$\"$$\x1B(Bb", "aあいb"},
                      CutCase{"ISO-2022-JP-2", "a\x1B$(D0!\x1B(Bb", "a丂b"}),
    [](const auto& info) {
      std::string name = info.param.charset;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// CP1258 joins a letter with the combining mark typed after it, so it holds each letter back
// until the next byte: the end of what was typed lets it go.
TEST(CharsetDecoder, ALetterHeldForACombiningMarkComesAtTheFlush) {
  CharsetDecoder decoder;
  ASSERT_TRUE(decoder.Open("CP1258"));
  std::uint8_t out[16];
  std::string typed = Decode(decoder, "Nam");
  typed.append(reinterpret_cast<const char*>(out), decoder.Flush(out, sizeof out));
  EXPECT_EQ(typed, "Nam");
  // a and a combining acute (EC) typed together are one letter.
  typed = Decode(decoder, "a\xEC");
  typed.append(reinterpret_cast<const char*>(out), decoder.Flush(out, sizeof out));
  EXPECT_EQ(typed, "á");
  EXPECT_EQ(decoder.Flush(out, sizeof out), 0u);
}

// ---- The terminal's line-drawing set ----

constexpr std::string_view kXtermPairs = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
// The Linux console's: the set's letters shown by the PC bytes of the console's font.
constexpr std::string_view kPcFontPairs =
    "+\x10,\x11-\x18.\x19"
    "0\xDB`\x04"
    "a\xB1l\xDAq\xC4x\xB3";

struct LineCase {
  char32_t code;
  std::string_view acsc;
  LineDrawingGlyph glyph;
};

void PrintTo(const LineCase& test, std::ostream* out) {
  *out << "U+" << std::hex << static_cast<unsigned>(test.code);
}

class LineDrawingTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineDrawingTest, ThePieceOfTheSameShapeOrAnAsciiStandIn) {
  const LineCase& test = GetParam();
  const LineDrawingGlyph glyph = LineDrawingFor(test.code, test.acsc);
  EXPECT_EQ(glyph.byte, test.glyph.byte);
  EXPECT_EQ(glyph.lineDrawing, test.glyph.lineDrawing);
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, LineDrawingTest,
    ::testing::Values(
        LineCase{U'╔', kXtermPairs, {'l', true}}, LineCase{U'╗', kXtermPairs, {'k', true}},
        LineCase{U'╚', kXtermPairs, {'m', true}}, LineCase{U'╝', kXtermPairs, {'j', true}},
        LineCase{U'═', kXtermPairs, {'q', true}}, LineCase{U'║', kXtermPairs, {'x', true}},
        LineCase{U'╬', kXtermPairs, {'n', true}}, LineCase{U'╟', kXtermPairs, {'t', true}},
        LineCase{U'┴', kXtermPairs, {'v', true}}, LineCase{U'▒', kXtermPairs, {'a', true}},
        LineCase{U'░', kXtermPairs, {'a', true}},
        LineCase{U'█', kXtermPairs, {'#', false}},  // xterm lists no block
        LineCase{U'╔', kPcFontPairs, {'\xDA', true}}, LineCase{U'▒', kPcFontPairs, {'\xB1', true}},
        LineCase{U'█', kPcFontPairs, {'\xDB', true}}, LineCase{U'╔', "", {'+', false}},
        LineCase{U'═', "", {'=', false}}, LineCase{U'─', "", {'-', false}},
        LineCase{U'║', "", {'|', false}}, LineCase{U'▒', "", {':', false}},
        LineCase{U'▀', kXtermPairs, {'#', false}}, LineCase{U'é', kXtermPairs, {0, false}},
        LineCase{U'A', kXtermPairs, {0, false}}),
    [](const auto& info) {
      return "U" + std::to_string(info.param.code) +
             (info.param.acsc.empty()     ? "_NoSet"
              : info.param.acsc[0] == '+' ? "_PcFont"
                                          : "_Xterm");
    });

// ---- The terminal's glyphs ----

std::uint8_t Byte(std::string_view cp437) {
  return static_cast<std::uint8_t>(cp437[0]);
}

// A terminal that counts every glyph one column wide, as every set in the C locale's tests has.
int EveryGlyphOneColumn(std::string_view) {
  return 1;
}

std::string GlyphBytes(const Glyph& glyph) {
  return (glyph.lineDrawing ? "acs " : "") + std::string(glyph.bytes, glyph.length);
}

TEST(TerminalGlyphs, EachInTheSetThenLineDrawingThenItsLetterOrAQuestionMark) {
  CharsetEncoder latin2;
  ASSERT_TRUE(latin2.Open("ISO-8859-2"));
  const Glyph* glyphs = TerminalGlyphs(latin2, kXtermPairs, EveryGlyphOneColumn);
  EXPECT_EQ(GlyphBytes(glyphs['A']), "A");
  EXPECT_EQ(GlyphBytes(glyphs[0x00]), " ");
  EXPECT_EQ(GlyphBytes(glyphs[Byte("é"_cp437)]), "\xE9");
  EXPECT_EQ(GlyphBytes(glyphs[Byte("ñ"_cp437)]), "n");
  EXPECT_EQ(GlyphBytes(glyphs[Byte("╔"_cp437)]), "acs l");
  EXPECT_EQ(GlyphBytes(glyphs[Byte("▒"_cp437)]), "acs a");
  EXPECT_EQ(GlyphBytes(glyphs[0xE0]), "?");  // α
  EXPECT_EQ(GlyphBytes(glyphs[0x01]), "?");  // ☺

  // No line-drawing set: ASCII stand-ins.
  glyphs = TerminalGlyphs(latin2, "", EveryGlyphOneColumn);
  EXPECT_EQ(GlyphBytes(glyphs[Byte("╔"_cp437)]), "+");
  EXPECT_EQ(GlyphBytes(glyphs[Byte("═"_cp437)]), "=");

  // A set with the frame pieces of its own sends them, not the line-drawing set.
  CharsetEncoder koi8;
  ASSERT_TRUE(koi8.Open("KOI8-R"));
  glyphs = TerminalGlyphs(koi8, kXtermPairs, EveryGlyphOneColumn);
  EXPECT_EQ(GlyphBytes(glyphs[Byte("═"_cp437)]), "\xA0");
  EXPECT_EQ(GlyphBytes(glyphs[Byte("é"_cp437)]), "e");
}

// Each glyph is whole on its own: a letter the set holds back is its glyph, not the next one's.
TEST(TerminalGlyphs, ALetterTheSetHoldsBackIsItsOwnGlyph) {
  CharsetEncoder big5;
  ASSERT_TRUE(big5.Open("BIG5-HKSCS"));
  const Glyph* glyphs = TerminalGlyphs(big5, kXtermPairs, EveryGlyphOneColumn);
  EXPECT_EQ(ReadableBytes(GlyphBytes(glyphs[0x88])), ReadableBytes("\x88\xA7"));  // ê
  EXPECT_EQ(GlyphBytes(glyphs[0x89]), "e");                                       // ë
  EXPECT_EQ(GlyphBytes(glyphs['A']), "A");
}

// ---- Locales ----

struct LocaleNameCase {
  const char* name;
  bool utf8;
};

void PrintTo(const LocaleNameCase& test, std::ostream* out) {
  *out << test.name;
}

class LocaleNameTest : public ::testing::TestWithParam<LocaleNameCase> {};

TEST_P(LocaleNameTest, UnicodeAndTheCLocaleAreToldByTheirNames) {
  EXPECT_EQ(console::NamesUtf8Locale(GetParam().name), GetParam().utf8) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, LocaleNameTest,
    ::testing::Values(LocaleNameCase{"C", true}, LocaleNameCase{"POSIX", true},
                      LocaleNameCase{"C.UTF-8", true}, LocaleNameCase{"cs_CZ.UTF-8", true},
                      LocaleNameCase{"cs_CZ.utf8", true}, LocaleNameCase{"de_DE.UTF-8@euro", true},
                      LocaleNameCase{"en_GB.Utf_8", true}, LocaleNameCase{"cs_CZ", false},
                      LocaleNameCase{"cs_CZ.ISO-8859-2", false},
                      LocaleNameCase{"ru_RU.KOI8-R", false}, LocaleNameCase{"cs_CZ.utf88", false},
                      LocaleNameCase{"cs_CZ.utf", false}, LocaleNameCase{"C.ISO-8859-1", false},
                      LocaleNameCase{"en_US@utf8", false}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace platform
