// SPDX-License-Identifier: MIT
// The result texts in full Czech held against the default ones: the same words but for their
// diacritics and a listed set of mends, a woman's character lines the man's in the feminine, her
// occupations her own, and every table of the shape and within the line lengths of its default
// namesake.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "reckoning/full_result_texts.h"
#include "reckoning/full_task_lines.h"
#include "reckoning/full_trait_lines.h"
#include "reckoning/result_texts.h"
#include "reckoning/task_lines.h"
#include "reckoning/trait_lines.h"
#include "reckoning/table_entries.h"
#include "support/utf8.h"
#include "text/code_page.h"

namespace {

namespace full = reckoning::full;
using testing_support::Entries;
using testing_support::Flat;

static_assert(std::is_same_v<decltype(full::WeekdayNames), decltype(reckoning::WeekdayNames)>);
static_assert(std::is_same_v<decltype(full::Places), decltype(reckoning::Places)>);
static_assert(std::is_same_v<decltype(full::Occupations), decltype(reckoning::Occupations)>);
static_assert(
    std::is_same_v<decltype(full::WomansOccupations), decltype(reckoning::Occupations)>);
static_assert(std::is_same_v<decltype(full::TraitLines), decltype(reckoning::TraitLines)>);
static_assert(std::is_same_v<decltype(full::WomansTraitLines), decltype(reckoning::TraitLines)>);
static_assert(std::is_same_v<decltype(full::TaskLines), decltype(reckoning::TaskLines)>);

// ---- Reading the texts as UTF-8 ----

std::string FromFull(std::string_view cp852) {
  return testing_support::Utf8FromCodePage(cp852, text::CodePage::k852);
}
std::string FromDefault(std::string_view cp437) {
  return testing_support::Utf8FromCodePage(cp437, text::CodePage::k437);
}

// The default orthography of a full text: é á í ó ú stay, ň becomes ñ, and every other
// diacritic, and the accent of a capital, is left off.
std::string Stripped(std::string_view utf8) {
  constexpr std::u32string_view kFull = U"čďěňřšťůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
  constexpr std::u32string_view kDefault = U"cdeñrstuyzACDEEINORSTUUYZ";
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const text::Utf8Character ch = text::DecodeUtf8At(utf8, at);
    const std::size_t k = kFull.find(ch.code);
    testing_support::AppendUtf8(out, k == std::u32string_view::npos ? ch.code : kDefault[k]);
    at += ch.length;
  }
  return out;
}

// ---- The tables side by side ----

struct Table {
  std::string_view name;
  std::vector<std::string_view> full, standard;  // by the table's own index
  std::size_t longest;                           // the longest line the layout takes
  int cellSize = 1;  // lines a passage: the character and task cells' lines, read as one
};

const std::vector<Table>& Tables() {
  static const std::vector<Table> tables = {
      {"weekdays", Entries(full::WeekdayNames), Entries(reckoning::WeekdayNames), 7},
      {"places", Entries(full::Places), Entries(reckoning::Places), 70},
      {"occupations", Flat(full::Occupations), Flat(reckoning::Occupations), 64},
      {"woman's occupations", Flat(full::WomansOccupations), Flat(reckoning::Occupations), 64},
      {"traits", Entries(full::TraitLines), Entries(reckoning::TraitLines), 61, 4},
      {"woman's traits", Entries(full::WomansTraitLines), Entries(reckoning::TraitLines), 61, 4},
      {"tasks", Entries(full::TaskLines), Entries(reckoning::TaskLines), 70, 3},
  };
  return tables;
}

// ---- Full texts against the default ones ----

// Where a full text says more than the default one does with diacritics: a misspelling mended,
// a foreign name in its Czech form, a word the dictionary spells otherwise, a grammar mend, a
// wording that reads as Czech is written. A character or task cell is read as one passage, its
// lines joined, and named by its first line, so that a mend may break the cell anew.
struct Mend {
  std::string_view table;
  int index;
  std::string_view standard, full;  // as the default text has it, and as the full one does
};

constexpr Mend kMends[] = {
    {"places", 2, "Kuwajt", "Kuvajt"},
    {"places", 8, "Azerbajdzán", "Ázerbájdžán"},
    {"places", 11, "Hawai", "Havaj"},
    {"places", 13, "Guatemela", "Guatemala"},
    {"places", 13, "Nicaragua", "Nikaragua"},
    {"places", 14, "Badensko", "Bádensko"},
    {"places", 17, "Shefield", "Sheffield"},
    {"places", 18, "Karelie", "Karélie"},
    {"places", 20, "Holadsko", "Holandsko"},
    {"places", 26, "Lichtensteinsko", "Lichtenštejnsko"},
    {"places", 27, "státy", "spolkové země"},
    {"places", 46, "Taiwan", "Tchaj-wan"},
    {"places", 50, "Sev.", "Severní"},
    {"places", 50, "Hokkaido", "Hokkaidó"},
    {"places", 51, "Pakistán", "Pákistán"},
    {"places", 51, "Afganistán", "Afghánistán"},
    {"places", 52, "Jawa", "Jáva"},
    {"places", 54, "Filipiny", "Filipíny"},
    {"places", 55, "okolni", "okolní"},
    {"places", 56, "Australie", "Austrálie"},
    {"places", 57, "Shikoku", "Šikoku"},
    {"places", 57, "Kyushu", "Kjúšú"},
    {"places", 58, "Sudán", "Súdán"},
    {"places", 59, "Afrika  (", "Afrika ("},
    {"places", 59, "Mosambigue", "Mosambik"},
    {"places", 61, "Burkina, Faso", "Burkina Faso"},
    {"places", 61, "Mauretanie", "Mauritánie"},
    {"places", 62, "Polynézie", "Polynésie"},
    {"places", 62, "Melanézie", "Melanésie"},
    {"places", 64, "Ceylon", "Cejlon"},
    {"places", 65, "Ecuador", "Ekvádor"},
    {"places", 67, "Tunis, Alzír", "Tunisko, Alžírsko"},
    {"places", 68, "Liberie", "Libérie"},
    {"places", 68, "Nigerie", "Nigérie"},
    {"places", 72, "Kirgizstán", "Kyrgyzstán"},
    {"places", 72, "Tadzikistán", "Tádžikistán"},
    {"occupations", 8 * 0 + 1, "kamenu, zlata", "kamenů a zlata"},
    {"occupations", 8 * 0 + 4, "alchimista", "alchymista"},
    {"occupations", 8 * 2 + 1, "pasyr", "pastýř"},
    {"occupations", 8 * 3 + 2, "filosof", "filozof"},
    {"traits", 5, "inkvizitorskym", "zvídavým"},
    {"traits", 29, "Byl jste stále progresívním typem", "Vždy jste smýšlel pokrokově"},
    {"traits", 45, "Byl jste clovekem mající od prírody", "Měl jste vrozený"},
    // The task cells start with the task itself, under a heading that names it, and speak to
    // the reader without a word in the masculine.
    {"tasks", 1, "Vasím úkolem je snazit se", "Snažte se"},
    {"tasks", 7, "Vasím úkolem je rozvíjet", "Rozvíjejte"},
    {"tasks", 7, "chápat je a pomáhat", "chápejte je a pomáhejte"},
    {"tasks", 10, "Vasím úkolem je rozvíjet", "Rozvíjejte"},
    {"tasks", 10, "sírit", "šiřte"},
    {"tasks", 13, "Vasím úkolem je naucit se mít rád", "Naučte se milovat"},
    {"tasks", 19, "Vasím úkolem je ucit se", "Učte se"},
    {"tasks", 22, "Vasím úkolem je naucit se", "Naučte se"},
    {"tasks", 25, "Vasím hlavním úkolem je udelat", "Především udělejte"},
    {"tasks", 28, "Vasím úkolem je rozvíjení vasich vedomostí", "Rozvíjejte své vědomosti"},
    {"tasks", 31, "Vasím úkolem je bezpodmínecne rozvíjet lásku", "Rozvíjejte bezpodmínečnou lásku"},
    {"tasks", 31, "prenáset", "přenášejte"},
    {"tasks", 34, "Vasím úkolem je naucit se", "Naučte se"},
    {"tasks", 34, "prekonávat", "překonávejte"},
    {"tasks", 37, "Hledejte je, a az je najdete", "Hledejte ho, a až ho najdete"},
    {"tasks", 40, "Vasím úkolem je delat", "Dělejte"},
    {"tasks", 40, "pokusit", "pokuste"},
    {"tasks", 43, "Jste na zemi proto, aby jste se naucil", "Na zemi se máte naučit"},
    {"tasks", 43, "celil", "čelit"},
    {"tasks", 46, "Vasím hlavním úkolem je rozvíjet", "Rozvíjejte především"},
    {"tasks", 49, "Splníte svuj úkol na zemi", "Své poslání na zemi splníte"},
    {"tasks", 49, "Vasím posláním je naucit se", "Naučte se proto"},
    {"tasks", 52, "Vasím úkolem je prekonat", "Překonejte"},
    {"tasks", 55, "Vasím úkolem je prekonat", "Překonejte"},
    {"tasks", 55, "a pomáhat", "a pomáhejte"},
    {"tasks", 58, "Jste na zemi proto, aby jste se naucil", "Naučte se"},
    {"tasks", 58, "zvítezil", "zvítězte"},
};

// The passage that starts at line `first` of a table: `cellSize` lines, the empty ones left
// out and the others joined by blanks; `decode` reads each line as UTF-8.
template <typename Decode>
std::string CellText(const std::vector<std::string_view>& lines, std::size_t first, int cellSize,
                     Decode decode) {
  std::string passage;
  for (int s = 0; s < cellSize; ++s) {
    const std::string_view line = lines[first + s];
    if (line.empty()) continue;
    if (!passage.empty()) passage += ' ';
    passage += decode(line);
  }
  return passage;
}

// The first line of each passage: every entry, or the first line of every cell.
std::vector<std::size_t> CellStarts(const Table& t) {
  std::vector<std::size_t> starts;
  for (std::size_t i = t.cellSize == 1 ? 0 : 1; i + t.cellSize <= t.full.size(); i += t.cellSize)
    starts.push_back(i);
  return starts;
}

TEST(FullTexts, AreTheDefaultTextsWithTheirDiacriticsButForTheListedMends) {
  for (const Table& t : Tables()) {
    // A woman's texts are held against the man's below.
    if (t.name == "woman's traits" || t.name == "woman's occupations") continue;
    for (const std::size_t i : CellStarts(t)) {
      std::string expected = CellText(t.standard, i, t.cellSize, FromDefault);
      for (const Mend& m : kMends) {
        if (m.table != t.name || m.index != static_cast<int>(i)) continue;
        const std::size_t at = expected.find(m.standard);
        ASSERT_NE(at, std::string::npos) << t.name << " " << i << ": no " << m.standard;
        expected.replace(at, m.standard.size(), Stripped(m.full));
      }
      EXPECT_EQ(Stripped(CellText(t.full, i, t.cellSize, FromFull)), expected) << t.name << " " << i;
    }
  }
}

// Each mend shows in the full text with its diacritics.
TEST(FullTexts, HoldEveryMendAsListed) {
  for (const Mend& m : kMends) {
    for (const Table& t : Tables()) {
      if (t.name == m.table) {
        EXPECT_NE(CellText(t.full, m.index, t.cellSize, FromFull).find(m.full), std::string::npos)
            << m.table << " " << m.index << ": " << m.full;
      }
    }
  }
}

// ---- A woman's character lines ----

// One cell's words, its non-empty lines joined by blanks.
std::string Passage(const std::array<std::string_view, 57>& lines, int cell) {
  return CellText(Entries(lines), 4 * cell + 1, 4, FromFull);
}

// Every past participle of the man's text (Byl, uměl, plánoval: the words ending in "l" but
// the four that are no verb) takes the feminine "-la".
std::string FeminineParticiples(std::string passage) {
  const auto endsWord = [&](std::size_t end) {
    return end == passage.size() || std::string_view(" ,.").find(passage[end]) != std::string::npos;
  };
  std::size_t start = 0;
  for (std::size_t end = 0; end <= passage.size(); ++end) {
    if (!endsWord(end)) continue;
    const std::string_view word = std::string_view(passage).substr(start, end - start);
    constexpr std::string_view kNoVerb[] = {"sil", "mysl", "smysl", "dál"};
    if (word.ends_with('l') &&
        std::find(std::begin(kNoVerb), std::end(kNoVerb), word) == std::end(kNoVerb)) {
      passage.insert(end++, "a");
    }
    start = end + 1;
  }
  return passage;
}

// What a woman's cell needs beyond the participles' ending: nouns that name her, and adjectives
// and pronouns that agree with her or with them. Cells count from 0, odd places first.
struct Agreement {
  int cell;
  std::string_view man, woman;
};

constexpr Agreement kAgreements[] = {
    {0, "rád", "ráda"},
    {0, "vůdce nebo ten, kdo nesl", "vůdkyně nebo ta, která nesla"},
    {1, "zvídavým, vynalézavým typem, který se nořil", "zvídavou, vynalézavou ženou, která se nořila"},
    {1, "rozeného herce", "rozené herečky"},
    {2, "hledačem", "hledačkou"},
    {2, "idealistou", "idealistkou"},
    {4, "člověkem bohémského typu, tajemným a nadaným",
     "ženou bohémského typu, tajemnou a nadanou"},
    {4, "čarodějem či služebníkem", "čarodějkou či služebnicí"},
    {5, "našel", "našla"},
    {6, "vědeckého pracovníka nebo matematika", "vědecké pracovnice nebo matematičky"},
    {6, "strohý, vážný a neústupný", "strohá, vážná a neústupná"},
    {7, "aktivním vůdcem", "aktivní vůdkyní"},
    {8, "typem člověka, kterého", "typem ženy, kterou"},
    {9, "cestovatelem, poutníkem nebo objevitelem", "cestovatelkou, poutnicí nebo objevitelkou"},
    {11, "klidný a soustředěný", "klidná a soustředěná"},
    {12, "ostýchavým, nesmělým, zdrženlivým, klidným a svobodomyslným typem",
     "ostýchavou, nesmělou, zdrženlivou, klidnou a svobodomyslnou ženou"},
    {12, "podivína", "podivínku"},
    {13, "člověkem s bezohledným charakterem, tvrdým k lidem",
     "ženou s bezohledným charakterem, tvrdou k lidem"},
};

TEST(WomansTraitLines, AreTheMansCellsWithTheWordsThatSpeakOfHerInTheFeminine) {
  for (int cell = 0; cell < 14; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell) + ", lines " + std::to_string(4 * cell + 1) + ".." +
                 std::to_string(4 * cell + 4));
    std::string expected = Passage(full::TraitLines, cell);
    for (const Agreement& a : kAgreements) {
      if (a.cell != cell) continue;
      const std::size_t at = expected.find(a.man);
      ASSERT_NE(at, std::string::npos) << "no " << a.man;
      expected.replace(at, a.man.size(), a.woman);
    }
    EXPECT_EQ(Passage(full::WomansTraitLines, cell), FeminineParticiples(expected));
  }
}

// ---- A woman's occupations ----

// The trades of an occupation line, as its commas part them, the first letter in lower case.
std::vector<std::string> Trades(std::string_view cp852) {
  std::vector<std::string> trades;
  std::string line = FromFull(cp852);
  for (std::size_t start = 0; start <= line.size();) {
    std::size_t end = line.find(", ", start);
    if (end == std::string::npos) end = line.size();
    trades.push_back(line.substr(start, end - start));
    start = end + 2;
  }
  std::string& first = trades.front();
  const text::Utf8Character initial = text::DecodeUtf8At(first, 0);
  const std::u32string_view kUpper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
  const std::u32string_view kLower = U"abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž";
  std::string lower;
  testing_support::AppendUtf8(lower, kLower[kUpper.find(initial.code)]);
  first.replace(0, initial.length, lower);
  return trades;
}

// Her line names none of his trades, and starts with a woman: its first word has a feminine
// ending (Švadlena, Hostinská, Kopáčka, Kouzelnice, Bojovnice, Selka, Jeptiška ...). What a
// builder builds is no trade: her line lists the same.
TEST(WomansOccupations, NameNoneOfTheMansTradesAndStartWithAWoman) {
  const std::vector<std::string_view> his = Flat(full::Occupations);
  const std::vector<std::string_view> hers = Flat(full::WomansOccupations);
  constexpr std::string_view kFeminine[] = {"ka", "ice", "yně", "ná", "ská", "na", "ve", "še"};
  constexpr std::string_view kBuilt[] = {"chrámů", "cest", "mostů"};
  for (std::size_t i = 0; i < his.size(); ++i) {
    if (his[i].empty()) continue;
    SCOPED_TRACE("group " + std::to_string(i / 8) + ", key index " + std::to_string(i % 8) +
                 ": " + FromFull(hers[i]));
    EXPECT_NE(hers[i], his[i]);
    const std::vector<std::string> herTrades = Trades(hers[i]);
    for (const std::string& trade : Trades(his[i])) {
      if (std::find(std::begin(kBuilt), std::end(kBuilt), trade) != std::end(kBuilt)) continue;
      EXPECT_EQ(std::find(herTrades.begin(), herTrades.end(), trade), herTrades.end()) << trade;
    }
    const std::string first = herTrades.front().substr(0, herTrades.front().find(' '));
    EXPECT_TRUE(std::any_of(std::begin(kFeminine), std::end(kFeminine),
                            [&](std::string_view ending) { return first.ends_with(ending); }))
        << first;
  }
}

// ---- Shape and line form of every full table ----

TEST(FullTexts, AreEmptyWhereTheDefaultTextsAreAndWithinTheirLineLengths) {
  for (const Table& t : Tables()) {
    for (std::size_t i = 0; i < t.full.size(); ++i) {
      EXPECT_EQ(t.full[i].empty(), t.standard[i].empty()) << t.name << " " << i;
      // One byte a letter in code page 852, so the length in bytes is the length on screen.
      EXPECT_LE(t.full[i].size(), t.longest) << t.name << " " << i << ": " << FromFull(t.full[i]);
    }
  }
}

bool Capital(std::string_view utf8) {
  const char32_t first = text::DecodeUtf8At(utf8, 0).code;
  return (first >= U'A' && first <= U'Z') ||
         std::u32string_view(U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ").find(first) != std::u32string_view::npos;
}

// The rules of the default cells hold for the full ones, re-broken lines included: lines broken
// at single blanks with no hyphen added, no line ending in a one-letter word, a capital at the
// start of a line exactly when it starts a sentence, and the text lines before the empty ones.
void ExpectLineForm(std::string_view name, const std::vector<std::string_view>& table,
                    int cellSize) {
  for (int first = 1; first + cellSize <= static_cast<int>(table.size()); first += cellSize) {
    bool textEnded = false;
    bool sentenceOpen = false;
    for (int s = 0; s < cellSize; ++s) {
      const std::string line = FromFull(table[first + s]);
      const std::string where = std::string(name) + " line " + std::to_string(first + s) + ": ";
      if (line.empty()) {
        textEnded = true;
        continue;
      }
      EXPECT_FALSE(textEnded) << where << "text after an empty line";
      EXPECT_NE(line.front(), ' ') << where << line;
      EXPECT_NE(line.back(), ' ') << where << line;
      EXPECT_NE(line.back(), '-') << where << line;
      EXPECT_EQ(line.find("  "), std::string::npos) << where << line;
      const std::size_t lastBlank = line.rfind(' ');
      EXPECT_FALSE(lastBlank != std::string::npos &&
                   text::DecodeUtf8At(line, lastBlank + 1).length + lastBlank + 1 == line.size())
          << where << "ends with a one-letter word: " << line;
      EXPECT_EQ(Capital(line), s == 0 || !sentenceOpen) << where << line;
      sentenceOpen = line.back() != '.';
    }
  }
}

TEST(FullTexts, BreakTheirCellsAsTheDefaultCellsAreBroken) {
  ExpectLineForm("traits", Entries(full::TraitLines), 4);
  ExpectLineForm("woman's traits", Entries(full::WomansTraitLines), 4);
  ExpectLineForm("tasks", Entries(full::TaskLines), 3);
}

}  // namespace
