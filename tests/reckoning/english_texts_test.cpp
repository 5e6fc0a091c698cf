// SPDX-License-Identifier: MIT
// The result texts in English held against the Czech ones: every table of the shape, the empty
// entries and the line lengths of its Czech namesake, plain ASCII, no Czech word in it, the
// cells broken as the Czech cells are, no word that names a sex where one text serves both, and
// a woman's occupations the man's in her words.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "reckoning/english_result_texts.h"
#include "reckoning/english_task_lines.h"
#include "reckoning/english_trait_lines.h"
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

namespace english = reckoning::english;
namespace full = reckoning::full;
using testing_support::Entries;
using testing_support::Flat;

static_assert(std::is_same_v<decltype(english::WeekdayNames), decltype(reckoning::WeekdayNames)>);
static_assert(std::is_same_v<decltype(english::Places), decltype(reckoning::Places)>);
static_assert(std::is_same_v<decltype(english::Occupations), decltype(reckoning::Occupations)>);
static_assert(
    std::is_same_v<decltype(english::WomansOccupations), decltype(reckoning::Occupations)>);
static_assert(std::is_same_v<decltype(english::TraitLines), decltype(reckoning::TraitLines)>);
static_assert(std::is_same_v<decltype(english::TaskLines), decltype(reckoning::TaskLines)>);

// ---- The tables side by side ----

struct Table {
  std::string_view name;
  std::vector<std::string_view> english, czech;  // by the table's own index
  std::size_t longest;                           // the longest text the layout takes
  int cellSize;                                  // lines a cell, or 0 for single texts
};

// The longest texts: a weekday's full English name ("Wednesday"), a place or an occupation
// written at column 5 and ending by column 74, a trait line and a task line as long as the
// longest Czech ones.
const std::vector<Table>& Tables() {
  static const std::vector<Table> tables = {
      {"weekdays", Entries(english::WeekdayNames), Entries(reckoning::WeekdayNames), 9, 0},
      {"places", Entries(english::Places), Entries(reckoning::Places), 70, 0},
      {"occupations", Flat(english::Occupations), Flat(reckoning::Occupations), 70, 0},
      {"woman's occupations", Flat(english::WomansOccupations), Flat(reckoning::Occupations), 70,
       0},
      {"traits", Entries(english::TraitLines), Entries(reckoning::TraitLines), 61, 4},
      {"tasks", Entries(english::TaskLines), Entries(reckoning::TaskLines), 70, 3},
  };
  return tables;
}

TEST(EnglishTexts, AreEmptyWhereTheCzechTextsAreAndWithinTheLengthsTheLayoutTakes) {
  for (const Table& t : Tables()) {
    ASSERT_EQ(t.english.size(), t.czech.size()) << t.name;
    for (std::size_t i = 0; i < t.english.size(); ++i) {
      EXPECT_EQ(t.english[i].empty(), t.czech[i].empty()) << t.name << " " << i;
      EXPECT_LE(t.english[i].size(), t.longest) << t.name << " " << i << ": " << t.english[i];
    }
  }
}

// Letters, the blank and the marks of the Czech texts, and the apostrophe English needs: all of
// them ASCII, so every byte is one cell in code page 437 and a printer's own character set.
// No digit, as in the Czech texts.
TEST(EnglishTexts, HoldOnlyAsciiLettersBlanksAndMarks) {
  for (const Table& t : Tables()) {
    for (std::string_view text : t.english) {
      for (char ch : text) {
        const bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        EXPECT_TRUE(letter || std::string_view(" (),-.'").find(ch) != std::string_view::npos)
            << t.name << ": '" << ch << "' in " << text;
      }
      EXPECT_EQ(text.find("  "), std::string_view::npos) << t.name << ": " << text;
    }
  }
}

// Places, occupations and weekday names begin with a capital; a place holds a parenthesis, or
// an ellipsis for the names left out, where its Czech namesake does.
TEST(EnglishTexts, WriteTheSingleTextsAsTheCzechOnesAreWritten) {
  for (const Table& t : Tables()) {
    if (t.cellSize != 0) continue;
    for (std::size_t i = 0; i < t.english.size(); ++i) {
      if (t.english[i].empty()) continue;
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(t.english[i].front())))
          << t.name << " " << i << ": " << t.english[i];
      if (t.name != "places") continue;
      for (std::string_view mark : {"(", ")", "..."}) {
        EXPECT_EQ(t.english[i].find(mark) != std::string_view::npos,
                  t.czech[i].find(mark) != std::string_view::npos)
            << "place " << i << " and \"" << mark << "\": " << t.english[i];
      }
    }
  }
}

// ---- No Czech word ----

// The words of a text, in small letters: runs of letters and apostrophes (a hyphen parts two
// words). Non-ASCII letters belong to the words, so a Czech word keeps its diacritics.
std::set<std::string> Words(std::string_view utf8) {
  std::set<std::string> words;
  std::string word;
  for (char ch : std::string(utf8) + ' ') {
    const auto byte = static_cast<unsigned char>(ch);
    if (std::isalpha(byte) || ch == '\'' || byte >= 0x80) {
      word += static_cast<char>(std::tolower(byte));
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  return words;
}

// Every word of the Czech texts, default and full.
std::set<std::string> CzechWords() {
  std::set<std::string> words;
  const auto add = [&](const std::vector<std::string_view>& texts, text::CodePage codePage) {
    for (std::string_view text : texts)
      words.merge(Words(testing_support::Utf8FromCodePage(text, codePage)));
  };
  for (const Table& t : Tables()) add(t.czech, text::CodePage::k437);
  add(Entries(full::WeekdayNames), text::CodePage::k852);
  add(Entries(full::Places), text::CodePage::k852);
  add(Flat(full::Occupations), text::CodePage::k852);
  add(Entries(full::TraitLines), text::CodePage::k852);
  add(Entries(full::WomansTraitLines), text::CodePage::k852);
  add(Entries(full::TaskLines), text::CodePage::k852);
  return words;
}

// The words English shares with the Czech texts: names both spell alike, the borrowed "Benelux"
// and "USA", "drama", and four short words that Czech has too, meaning something else:
// first the words, then the names.
const std::set<std::string> kSharedWords = {
    "a",         "at",        "do",      "drama",      "to",        "andorra",  "angola",
    "argentina", "benelux",   "benin",   "birmingham", "borneo",    "botswana", "burkina",
    "ceylon",    "chile",     "ecuador", "egypt",      "faso",      "gabon",    "ghana",
    "guatemala", "guinea",    "guyana",  "hokkaido",   "honduras",  "iwate",    "kola",
    "korea",     "kyushu",    "laos",    "leeds",      "liverpool", "madeira",  "mali",
    "malta",     "nicaragua", "niger",   "panama",     "paraguay",  "peru",     "sendai",
    "senegal",   "sheffield", "shikoku", "sumatra",    "taiwan",    "tibet",    "togo",
    "uganda",    "uruguay",   "usa",     "venezuela",  "vietnam",   "wales",    "zimbabwe",
};

TEST(EnglishTexts, ShareNoWordWithTheCzechTextsButNamesBothSpellAlike) {
  const std::set<std::string> czech = CzechWords();
  std::set<std::string> shared;
  for (const Table& t : Tables()) {
    for (std::string_view text : t.english) {
      for (const std::string& word : Words(text)) {
        if (czech.contains(word)) shared.insert(word);
      }
    }
  }
  EXPECT_EQ(shared, kSharedWords);
}

// ---- The cells ----

bool Capital(char ch) {
  return ch >= 'A' && ch <= 'Z';
}

// A cell is one passage, broken as the Czech cells are: at single blanks, no hyphen added, no
// line ending in a one-letter word, a capital at the start of a line exactly when it starts a
// sentence and after every full stop within a line, the last line of text ending with a full
// stop, the empty lines after the text.
TEST(EnglishTexts, BreakTheirCellsAsTheCzechCellsAreBroken) {
  for (const Table& t : Tables()) {
    if (t.cellSize == 0) continue;
    for (int first = 1; first + t.cellSize <= static_cast<int>(t.english.size());
         first += t.cellSize) {
      SCOPED_TRACE(std::string(t.name) + " cell of lines " + std::to_string(first) + ".." +
                   std::to_string(first + t.cellSize - 1));
      int textLines = 0;
      while (textLines < t.cellSize && !t.english[first + textLines].empty()) ++textLines;
      for (int s = textLines; s < t.cellSize; ++s) EXPECT_TRUE(t.english[first + s].empty()) << s;
      ASSERT_GT(textLines, 0);
      for (int s = 0; s < textLines; ++s) {
        const std::string line(t.english[first + s]);
        EXPECT_NE(line.front(), ' ') << line;
        EXPECT_NE(line.back(), ' ') << line;
        EXPECT_NE(line.back(), '-') << line;
        const std::size_t lastBlank = line.rfind(' ');
        EXPECT_FALSE(lastBlank != std::string::npos && lastBlank + 2 == line.size())
            << "ends with a one-letter word: " << line;
        const bool opensSentence = s == 0 || t.english[first + s - 1].back() == '.';
        EXPECT_EQ(Capital(line.front()), opensSentence) << line;
        for (std::size_t stop = line.find(". "); stop != std::string::npos;
             stop = line.find(". ", stop + 1)) {
          EXPECT_TRUE(Capital(line[stop + 2])) << line;
        }
      }
      EXPECT_EQ(t.english[first + textLines - 1].back(), '.');
    }
  }
}

// One trait table serves a man's past life and a woman's, and the task lines speak to the
// reader of this one: neither names a sex.
TEST(EnglishTexts, NameNoSexInTheCellsThatServeBoth) {
  const std::set<std::string> kOfASex = {"he",  "him",   "his",     "himself", "she",
                                         "her", "hers",  "herself", "man",     "woman",
                                         "men", "women", "male",    "female"};
  for (const Table& t : Tables()) {
    if (t.cellSize == 0) continue;
    for (std::string_view line : t.english) {
      for (const std::string& word : Words(line)) {
        EXPECT_FALSE(kOfASex.contains(word)) << t.name << ": " << word << " in " << line;
      }
    }
  }
}

// ---- A woman's occupations ----

// Where a woman's occupation says what the man's says in the words English has for a woman, or
// in a word that fits her better. Cells by group and keyIndex.
struct Feminine {
  int group, keyIndex;
  std::string_view man, woman;
};

constexpr Feminine kFeminines[] = {
    {0, 2, "highwayman", "brigand"},
    {0, 3, "Tailor", "Seamstress"},
    {0, 3, "hatter", "milliner"},
    {0, 7, "enchanter", "enchantress"},
    {1, 1, "Craftsman", "Craftswoman"},
    {1, 3, "middleman", "go-between"},
    {1, 4, "hunter", "huntress"},
    {1, 5, "Sorcerer, prophet", "Sorceress, prophetess"},
    {1, 5, "priest", "priestess"},
    {1, 7, "sculptor", "sculptress"},
    {2, 1, "shepherd", "shepherdess"},
    {2, 1, "herdsman, cattleman", "herder, cattle breeder"},
    {2, 2, "Warlord", "Warrior queen"},
    {2, 2, "clergyman", "abbess"},
    {2, 3, "Nobleman", "Noblewoman"},
    {2, 3, "squire", "chatelaine"},
    {2, 4, "singer", "songstress"},
    {2, 5, "fisherman", "fisher"},
    {2, 6, "Monk", "Nun"},
    {2, 7, "master", "mistress"},
    {3, 1, "tutor", "governess"},
    {3, 4, "actor", "actress"},
    {3, 5, "adventurer", "adventuress"},
    {3, 7, "Innkeeper", "Alewife"},
};

TEST(WomansOccupations, AreTheMansInTheWordsEnglishHasForAWoman) {
  for (int group = 0; group < 4; ++group) {
    for (int keyIndex = 0; keyIndex < 8; ++keyIndex) {
      std::string expected(english::Occupations[group][keyIndex]);
      for (const Feminine& f : kFeminines) {
        if (f.group != group || f.keyIndex != keyIndex) continue;
        const std::size_t at = expected.find(f.man);
        ASSERT_NE(at, std::string::npos) << group << " " << keyIndex << ": no " << f.man;
        expected.replace(at, f.man.size(), f.woman);
      }
      EXPECT_EQ(english::WomansOccupations[group][keyIndex], expected)
          << "group " << group << ", keyIndex " << keyIndex;
    }
  }
}

}  // namespace
