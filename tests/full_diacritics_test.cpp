// SPDX-License-Identifier: MIT
// The program in full Czech: its screens whole, its printout byte for byte in each printer's
// character set, the typed name's letters, and the glyphs a terminal is sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/services.h"
#include "keys/typed_text.h"
#include "platform/charset.h"
#include "platform/printer_charset.h"
#include "platform/screen_writer.h"
#include "platform/terminal_charset.h"
#include "reckoning/birth_record.h"
#include "reckoning/full_task_lines.h"
#include "reckoning/full_trait_lines.h"
#include "support/ansi_replayer.h"
#include "support/charset_text.h"
#include "support/code_page_mode.h"
#include "support/cp437_text.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "support/printout_forms.h"
#include "support/printout_lines.h"
#include "support/readable_bytes.h"
#include "support/screen_cases.h"

namespace {

using namespace testing_support;

// ---- Whole screens ----

class FullScreens : public ::testing::TestWithParam<ScreenCase> {};

// Every text in full Czech at the default's place and in its colours: the goldens differ from
// the default ones only in the letters, and where the words differ, in the cells they take.
TEST_P(FullScreens, ShowEveryTextWithItsDiacritics) {
  FullDiacriticsMode full;
  const ScreenCase& test = GetParam();
  EXPECT_TRUE(MatchesGoldenScreen(ScreenAfter(test), GoldenScreenPath(test.golden)));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, FullScreens,
    ::testing::Values(
        // Back at the menu after an entry: every item offered.
        ScreenCase{"full_menu_after_entry.screen", {"1", EntryKeys("Jiří Čermák"), " "}, false},
        // The form with its diagnostic line; ñ, which code page 852 lacks, is typed as n.
        ScreenCase{"full_entry_complete.screen", {"17\r", "11\r", "1989\r", "Řehoř Peña\r"}, true},
        ScreenCase{"full_farewell.screen", {"0"}, false},
        // A man's past life: three trait lines.
        ScreenCase{"full_results_17_11_1989.screen", {"1", EntryKeys("Jiří Čermák")}, false},
        // A woman's: four trait lines, which speak of her.
        ScreenCase{"full_results_31_12_1989.screen", {"1", "31\r12\r1989\rEva Žďárská\r"}, false}),
    [](const auto& info) {
      const std::string name = info.param.golden;
      return name.substr(5, name.size() - 5 - 7);
    });

// ---- The printout ----

std::string Line(std::string_view utf8) {
  return Cp852(utf8) + "\r\n";
}

// 17.11.1989: a man's past life, place 44, occupation (2, 5), trait lines 45..47 (48 is empty),
// task lines 37..39.
std::string ManOn17November1989() {
  return "\r\n" + Line("         Jméno osoby:     Jiří Čermák") +
         Line("         Datum narození:  Pátek,  17.11.1989") + "\r\n" +
         Line("   V minulém životě jste byl MUŽ!") +
         Line("   Narodil jste se v období kolem roku 1525") +
         Line("   Pobýval jste v místech: ") + Line("     Thajsko, Barma, Bangladéš") +
         Line("   Vaše povolání v minulém životě:") +
         Line("     Námořník, stavitel lodí, rybář, pirát") +
         Line("   Vaše povaha v minulém životě:") + IndentedLines(reckoning::full::TraitLines, 45, 47) +
         Line("   Váš úkol v tomto životě:") +
         IndentedLines(reckoning::full::TaskLines, 37, 39) + "\r\n" + kPrintoutRule;
}

// 31.12.1989: a woman's, place 9, occupation (0, 1), her trait lines 1..4, task lines 43..45.
std::string WomanOn31December1989() {
  return "\r\n" + Line("         Jméno osoby:     Eva Žďárská") +
         Line("         Datum narození:  Neděle,  31.12.1989") + "\r\n" +
         Line("   V minulém životě jste byla ŽENA!") +
         Line("   Narodila jste se v období kolem roku 1850") +
         Line("   Pobývala jste v místech: ") + Line("     Západní státy USA") +
         Line("   Vaše povolání v minulém životě:") +
         Line("     Kopáčka, třídička rudy, hledačka drahých kamenů a zlata") +
         Line("   Vaše povaha v minulém životě:") +
         IndentedLines(reckoning::full::WomansTraitLines, 1, 4) +
         Line("   Váš úkol v tomto životě:") +
         IndentedLines(reckoning::full::TaskLines, 43, 45) + "\r\n" + kPrintoutRule;
}

TEST(FullPrintout, AMansAndAWomansReadingInCodePage852) {
  FullDiacriticsMode full;
  EXPECT_EQ(PrintedResults(EntryKeys("Jiří Čermák")), ManOn17November1989());
  EXPECT_EQ(PrintedResults("31\r12\r1989\rEva Žďárská\r"), WomanOn31December1989());
}

struct PrinterKindCase {
  const char* name;
  const char* path;     // what the printer prints on: a character device, or null (a command)
  const char* charset;  // KALVIMORENA_PRINTER_CHARSET; null: not set
  enum Form { kFoldedTo437, kUtf8, kCp852, kLatin2 } form;
};

void PrintTo(const PrinterKindCase& test, std::ostream* out) {
  *out << test.name;
}

class FullPrinterKinds : public ::testing::TestWithParam<PrinterKindCase> {
 protected:
  void TearDown() override {
    unsetenv("KALVIMORENA_PRINTER_CHARSET");
    platform::TakePrinterCharset();
  }
};

// /dev/null stands for a printer port: it is a character device that takes every byte.
TEST_P(FullPrinterKinds, TakeTheFullTextInTheirSet) {
  const PrinterKindCase& test = GetParam();
  FullDiacriticsMode full;
  if (test.charset != nullptr) setenv("KALVIMORENA_PRINTER_CHARSET", test.charset, 1);
  platform::TakePrinterCharset();
  const std::string held = ManOn17November1989();

  FakeHost host;
  FakePrinter paper;
  TypeEntryThenPrint(host, EntryKeys("Jiří Čermák"));
  RunProgram(host, *platform::InPrinterCharset(paper, test.path));

  const std::string utf8 = Utf8Printout(held);
  const std::string expected = test.form == PrinterKindCase::kFoldedTo437
                                   ? FoldedTo437Printout(held)
                               : test.form == PrinterKindCase::kUtf8  ? utf8
                               : test.form == PrinterKindCase::kCp852 ? held
                                                                      : Latin2Printout(held);
  EXPECT_EQ(ReadableBytes(paper.paper), ReadableBytes(expected));
  if (test.form == PrinterKindCase::kFoldedTo437) {
    EXPECT_NE(paper.paper.find(Cp437("   V minulém zivote jste byl MUZ!\r\n")), std::string::npos);
    EXPECT_NE(paper.paper.find(Cp437("     Námorník, stavitel lodí, rybár, pirát\r\n")),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndSettings, FullPrinterKinds,
    ::testing::Values(
        PrinterKindCase{"Device", "/dev/null", nullptr, PrinterKindCase::kFoldedTo437},
        PrinterKindCase{"Command", nullptr, nullptr, PrinterKindCase::kUtf8},
        PrinterKindCase{"CommandCp852", nullptr, "CP852", PrinterKindCase::kCp852},
        PrinterKindCase{"DeviceLatin2", "/dev/null", "ISO-8859-2", PrinterKindCase::kLatin2},
        PrinterKindCase{"DeviceUtf8", "/dev/null", "UTF-8", PrinterKindCase::kUtf8}),
    [](const auto& info) { return std::string(info.param.name); });

// A device takes code page 437: the letters it lacks as the default texts write them, ň and Ň
// as ñ and Ñ, the others without their diacritics; what it has (é á í ó ú É, the frames, the
// shade) byte for byte. Written out here letter by letter.
TEST(FullDevicePrintout, FoldsEachLetterCodePage437LacksAsTheDefaultTextsWriteIt) {
  struct Fold {
    const char* full;
    const char* device;
  };
  const Fold folds[] = {
      {"Plzeň, Ňa", "Plzeñ, Ña"},
      {"áčďéěíňóřšťúůýž", "ácdéeíñórstúuyz"},
      {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "ACDÉEIÑORSTUUYZ"},
      {"╔═╗║╚╝░▒▓█", "╔═╗║╚╝░▒▓█"},
  };
  FullDiacriticsMode full;
  unsetenv("KALVIMORENA_PRINTER_CHARSET");
  platform::TakePrinterCharset();
  for (const Fold& fold : folds) {
    FakePrinter paper;
    console::PrinterDevice& device = *platform::InPrinterCharset(paper, "/dev/null");
    const std::string line = Cp852(fold.full);
    ASSERT_EQ(line.find('?'), std::string::npos) << fold.full;
    ASSERT_TRUE(device.WriteLine(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
    ASSERT_TRUE(device.EndPrintout());
    EXPECT_EQ(ReadableBytes(paper.paper), ReadableBytes(Cp437(fold.device))) << fold.full;
  }
}

// The default mode's device printout is the program's bytes as they are.
TEST(DefaultPrintout, ADeviceTakesTheCodePage437BytesUnchanged) {
  platform::TakePrinterCharset();
  const std::string held = PrintedResults(EntryKeys("Jan Novák"));
  FakeHost host;
  FakePrinter paper;
  TypeEntryThenPrint(host, EntryKeys("Jan Novák"));
  RunProgram(host, *platform::InPrinterCharset(paper, "/dev/null"));
  EXPECT_EQ(paper.paper, held);
}

// ---- Typed letters ----

struct TypedCase {
  char32_t code;
  int full;      // its code in full Czech
  int default_;  // in the default
};

TEST(FullTypedText, EveryCzechLetterKeepsItsDiacriticOthersFoldAsInTheDefault) {
  const TypedCase cases[] = {
      {U'ř', Cp852("ř")[0] & 0xFF, 'r'},
      {U'Ž', Cp852("Ž")[0] & 0xFF, 'Z'},
      {U'ů', Cp852("ů")[0] & 0xFF, 'u'},
      {U'ě', Cp852("ě")[0] & 0xFF, 'e'},
      {U'é', 0x82, 0x82},
      {U'ñ', 'n', 0xA4},
      {U'ł', Cp852("ł")[0] & 0xFF, 'l'},
      {U'ß', 0xE1, 0xE1},
      {U'α', -1, 0xE0},
      {U'€', -1, -1},
      {U'A', 'A', 'A'},
  };
  for (const TypedCase& test : cases) {
    EXPECT_EQ(keys::TypedCharacter(test.code), test.default_) << static_cast<int>(test.code);
    FullDiacriticsMode full;
    EXPECT_EQ(keys::TypedCharacter(test.code), test.full) << static_cast<int>(test.code);
  }
}

TEST(FullTypedText, ANameTypedWithEveryCzechLetterIsKeptWhole) {
  FullDiacriticsMode full;
  FakeHost host;
  FakePrinter printer;
  TypeEntry(host, EntryKeys("Příliš žluťoučký kůň úpěl ďábelské ódy ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"));
  RunProgram(host, printer);
  EXPECT_EQ(std::string(reckoning::record.name.View()),
            Cp852("Příliš žluťoučký kůň úpěl ďábelské ódy ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"));
}

// ---- Glyphs ----

// A terminal that counts every glyph one column wide, as Latin-2 and KOI8-R do.
int EveryGlyphOneColumn(std::string_view) {
  return 1;
}

std::string GlyphBytes(const platform::Glyph& glyph) {
  return (glyph.lineDrawing ? "acs " : "") + std::string(glyph.bytes, glyph.length);
}

std::uint8_t Byte852(std::string_view utf8) {
  return static_cast<std::uint8_t>(Cp852(utf8)[0]);
}

// A Latin-2 terminal gets the Czech letters as its own bytes; a set without them (KOI8-R) gets
// the letters without their diacritics, as the default's letters are sent there.
TEST(FullGlyphs, InTheLocalesSetOrWithoutTheDiacritic) {
  FullDiacriticsMode full;
  platform::CharsetEncoder latin2;
  ASSERT_TRUE(latin2.Open("ISO-8859-2"));
  const platform::Glyph* glyphs = platform::TerminalGlyphs(latin2, "llaa", EveryGlyphOneColumn);
  EXPECT_EQ(GlyphBytes(glyphs[Byte852("ř")]), InCharset("ISO-8859-2", "ř"));
  EXPECT_EQ(GlyphBytes(glyphs[Byte852("Ů")]), InCharset("ISO-8859-2", "Ů"));
  EXPECT_EQ(GlyphBytes(glyphs[Byte852("é")]), "\xE9");
  EXPECT_EQ(GlyphBytes(glyphs[Byte852("╔")]), "acs l");
  EXPECT_EQ(GlyphBytes(glyphs[Byte852("▒")]), "acs a");

  platform::CharsetEncoder koi8;
  ASSERT_TRUE(koi8.Open("KOI8-R"));
  glyphs = platform::TerminalGlyphs(koi8, "", EveryGlyphOneColumn);
  EXPECT_EQ(GlyphBytes(glyphs[Byte852("ř")]), "r");
  EXPECT_EQ(GlyphBytes(glyphs[Byte852("Č")]), "C");
}

// A UTF-8 terminal gets the character of the cell's byte in code page 852.
TEST(FullGlyphs, AUtf8TerminalGetsTheLettersInUtf8) {
  std::uint8_t cells[console::kRows * console::kColumns * 2];
  for (int i = 0; i < console::kRows * console::kColumns; ++i) {
    cells[2 * i] = ' ';
    cells[2 * i + 1] = 0x07;
  }
  const std::string word = Cp852("Žluťoučký");
  for (std::size_t i = 0; i < word.size(); ++i) cells[2 * i] = static_cast<std::uint8_t>(word[i]);

  FullDiacriticsMode full;
  platform::ScreenWriter writer;
  const platform::TerminalCaps caps{16};
  writer.Configure(caps, 80, 25);
  std::string out;
  writer.Frame(cells, 1, 2, out);
  AnsiReplayer terminal(80, 25, caps);
  terminal.Feed(out);
  std::u32string shown;
  for (int column = 1; column <= 10; ++column) shown += terminal.At(column, 1).glyph;
  EXPECT_EQ(shown, U"Žluťoučký ") << ReadableBytes(out);
}

}  // namespace
