// SPDX-License-Identifier: MIT
// A name in decomposed form, each letter followed by its combining marks (as some file names
// and pastes have it), is the composed name: typed, also with a letter and its mark in reads
// of their own, pasted, and as --reading's name, in the default and in full Czech; but a letter
// typed as a key of its own takes no mark that comes after it. And the composition table's
// rules.
#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/reading.h"
#include "console/host_registry.h"
#include "support/code_page_mode.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "support/screen_grid.h"
#include "text/composition.h"
#include "text/latin_fold.h"

namespace {

using namespace testing_support;

constexpr std::string_view kComposed = "Jiří Čermák";
constexpr std::string_view kDecomposed = "Jir\u030Ci\u0301 C\u030Cerma\u0301k";

// The results screen after an entry of 17.11.1989 and a printout of it, with the name typed by
// `typeName`.
struct Outcome {
  std::string screen;
  std::string paper;
};

Outcome AfterEntry(const std::function<void(FakeHost&)>& typeName) {
  FakeHost host;
  FakePrinter printer;
  host.Type("1");
  host.Type(kExampleDateKeys);
  typeName(host);
  host.Type("\r");
  host.Type(" ");
  host.Type("3");
  RunProgram(host, printer);
  return {FormatScreenFile(host.presented), printer.paper};
}

Outcome ComposedTyped() {
  return AfterEntry([](FakeHost& host) { host.Type(kComposed); });
}

const std::string kPasteStart = "\x1b[200~";
const std::string kPasteEnd = "\x1b[201~";

struct EntryCase {
  const char* label;
  std::function<void(FakeHost&)> typeName;
};

// Typed ahead or pasted, each mark in a read after its letter's.
void TypeCutBeforeEachMark(FakeHost& host) {
  host.TypeInReads({"Jir", "\u030Ci", "\u0301 C", "\u030Cerma", "\u0301k"});
}

const EntryCase kEntries[] = {
    {"TypedAtOnce", [](FakeHost& host) { host.Type(kDecomposed); }},
    // A letter read alone is a key typed alone and takes no later mark, so a read before a mark
    // holds more than its letter here (a byte a read is the case below).
    {"CutBeforeEachMark", TypeCutBeforeEachMark},
    {"Pasted",
     [](FakeHost& host) { host.Type(kPasteStart + std::string(kDecomposed) + kPasteEnd); }},
    {"PastedAByteARead",
     [](FakeHost& host) {
       host.TypeInReads(kPasteStart + std::string(kDecomposed) + kPasteEnd, 1);
     }},
};

TEST(DecomposedName, TypedOrPastedIsTheComposedName) {
  const Outcome composed = ComposedTyped();
  ASSERT_NE(composed.paper.find("Jir\xA1 Cerm\xA0k"), std::string::npos);  // code page 437
  for (const EntryCase& entry : kEntries) {
    SCOPED_TRACE(entry.label);
    const Outcome decomposed = AfterEntry(entry.typeName);
    EXPECT_EQ(decomposed.screen, composed.screen);
    EXPECT_EQ(decomposed.paper, composed.paper);
  }
}

TEST(DecomposedName, TypedOrPastedInFullCzechIsTheComposedName) {
  FullDiacriticsMode full;
  const Outcome composed = ComposedTyped();
  ASSERT_NE(composed.paper.find("Ji\xFD\xA1 \xAC" "erm\xA0k"), std::string::npos);  // 852
  for (const EntryCase& entry : kEntries) {
    SCOPED_TRACE(entry.label);
    const Outcome decomposed = AfterEntry(entry.typeName);
    EXPECT_EQ(decomposed.screen, composed.screen);
    EXPECT_EQ(decomposed.paper, composed.paper);
  }
}

// Each letter of the name a read of its own is a key typed alone, whose marks would have come
// with it: the marks after them are dropped.
TEST(DecomposedName, TypedAByteAReadIsTheNameWithoutItsMarks) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full Czech" : "default");
    std::optional<FullDiacriticsMode> mode;
    if (full) mode.emplace();
    const Outcome plain = AfterEntry([](FakeHost& host) { host.Type("Jiri Cermak"); });
    ASSERT_NE(plain.paper.find("Jiri Cermak"), std::string::npos);
    const Outcome typed = AfterEntry([](FakeHost& host) { host.TypeInReads(kDecomposed, 1); });
    EXPECT_EQ(typed.screen, plain.screen);
    EXPECT_EQ(typed.paper, plain.paper);
  }
}

// A mark that comes after the letter's wait has run out (a pause between them) is dropped, as a
// mark with no letter before it is.
TEST(DecomposedName, AMarkAfterAPauseIsDropped) {
  FullDiacriticsMode full;
  const Outcome late = AfterEntry([](FakeHost& host) {
    host.Type("Jir");
    host.Type("\u030Ci\u0301 C\u030Cerma\u0301k");
  });
  EXPECT_NE(late.paper.find("Jir\xA1 \xAC" "erm\xA0k"), std::string::npos);  // code page 852
}

// The reading without a screen takes the name from its host's input, as the form would.
std::string ReadingWithName(const std::function<void(FakeHost&)>& typeName) {
  FakeHost host;
  FakePrinter printer;
  console::InstallHost(&host);
  console::InstallPrinter(&printer);
  typeName(host);
  EXPECT_EQ(app::WriteReading("17.11.1989"), 0);
  return printer.paper;
}

TEST(DecomposedName, AsTheReadingsNameIsTheComposedName) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full Czech" : "default");
    std::optional<FullDiacriticsMode> mode;
    if (full) mode.emplace();
    const std::string composed = ReadingWithName([](FakeHost& host) { host.Type(kComposed); });
    EXPECT_EQ(composed, PrintedResults(EntryKeys(kComposed)));
    EXPECT_EQ(ReadingWithName([](FakeHost& host) { host.Type(kDecomposed); }), composed);
    EXPECT_EQ(ReadingWithName(TypeCutBeforeEachMark), composed);
  }
}

// ---- The composition table ----

using text::composition_detail::kComposedLetters;

// Each composed letter's base is its letter without the diacritic; each comes once; and its
// other case has the same mark (a letter put in the wrong mark's row breaks the pair), but for
// İ, whose small letter is i itself.
TEST(Composition, EachLetterOnceWithItsOtherCaseUnderTheSameMark) {
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(utf8, static_cast<locale_t>(nullptr));
  std::set<char32_t> seen;
  for (const auto& row : kComposedLetters) {
    EXPECT_TRUE(text::IsCombiningMark(row.mark));
    const std::u32string_view letters = row.composed;
    for (const char32_t composed : letters) {
      SCOPED_TRACE(static_cast<unsigned>(composed));
      EXPECT_TRUE(seen.insert(composed).second) << "twice";
      const char base = text::BaseLetter(composed);
      ASSERT_NE(base, 0);
      EXPECT_EQ(text::Composed(static_cast<unsigned char>(base), row.mark), composed);
      if (composed == U'İ') continue;
      const auto wide = static_cast<wint_t>(composed);
      const wint_t lower = towlower_l(wide, utf8);
      const char32_t other = static_cast<char32_t>(lower != wide ? lower : towupper_l(wide, utf8));
      EXPECT_NE(letters.find(other), std::u32string_view::npos) << "its other case elsewhere";
    }
  }
  freelocale(utf8);
}

// Every letter of the range with a diacritic is in the table but those that are no letter and
// mark (a stroke, a middle dot, a dotless i, ŉ).
TEST(Composition, CoversEveryLetterWithADiacriticOfTheRange) {
  const std::u32string_view kNoComposition = U"ÐØðøĐđĦħıĿŀŁłŉŦŧ";
  for (char32_t code = 0xC0; code < 0x180; ++code) {
    if (text::BaseLetter(code) == 0 || kNoComposition.find(code) != std::u32string_view::npos) {
      continue;
    }
    bool found = false;
    for (const auto& row : kComposedLetters) found = found || row.composed.find(code) != row.composed.npos;
    EXPECT_TRUE(found) << static_cast<unsigned>(code);
  }
}

TEST(Composition, MarksComposeOnlyWithTheLettersTheyHave) {
  EXPECT_EQ(text::Composed('r', U'\u030C'), U'ř');
  EXPECT_EQ(text::Composed('A', U'\u030A'), U'Å');
  EXPECT_EQ(text::Composed('q', U'\u0301'), 0u);
  EXPECT_EQ(text::Composed('1', U'\u0301'), 0u);
  EXPECT_EQ(text::Composed(U'é', U'\u0301'), 0u);
  EXPECT_TRUE(text::TakesMarks('r'));
  EXPECT_FALSE(text::TakesMarks('q'));
  EXPECT_FALSE(text::TakesMarks('1'));
  EXPECT_FALSE(text::TakesMarks(U'ř'));
}

}  // namespace
