// SPDX-License-Identifier: MIT
// The result texts: their form, and the cells that the selections pick for a record.
#include "reckoning/result_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "reckoning/select_lines.h"
#include "reckoning/task_lines.h"
#include "reckoning/trait_lines.h"

namespace {

using namespace reckoning;

// ---- The form of every text ----

// The blank, the ASCII letters, ( ) , - . and the code page 437 bytes of é á í ó ú ñ.
bool AllowedCharacter(char ch) {
  // Plain char may be signed, and then é would be negative and never equal 0x82; the range tests
  // below need the value 0 to 255.
  const auto byte = static_cast<unsigned char>(ch);
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return true;
  if (std::string_view(" (),-.").find(ch) != std::string_view::npos) return true;
  // In the code page é stands apart at 0x82, while á í ó ú ñ lie side by side from 0xA0 to 0xA4.
  return byte == 0x82 || (byte >= 0xA0 && byte <= 0xA4);
}

// Copies the views, not the characters, so the result still points into the table's text. first is
// 1 for tables whose entry 0 is unused; it may be at most N.
template <std::size_t N>
std::vector<std::string_view> Entries(const std::array<std::string_view, N>& table, int first) {
  return {table.begin() + first, table.end()};
}

std::vector<std::string_view> AllTexts() {
  std::vector<std::string_view> all = Entries(WeekdayNames, 0);
  // The tables may differ in length and so in type. Entries turns each into the same vector type,
  // which lets them share one list.
  for (auto part : {Entries(Places, 1), Entries(TraitLines, 1), Entries(TaskLines, 1)}) {
    all.insert(all.end(), part.begin(), part.end());
  }
  // Each group has an unused entry 0 of its own, so the skip is made per group and not once for
  // the whole table.
  for (const auto& group : Occupations) {
    const auto part = Entries(group, 1);
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

TEST(ResultTexts, UseOnlyTheLettersAndMarksOfTheProgramsOrthography) {
  for (std::string_view text : AllTexts()) {
    for (char ch : text) EXPECT_TRUE(AllowedCharacter(ch)) << std::string(text);
  }
}

// WeekdayNames is left out because its index 0 is a real weekday.
TEST(ResultTexts, LeaveTheUnusedEntriesEmpty) {
  EXPECT_TRUE(Places[0].empty());
  EXPECT_TRUE(TraitLines[0].empty());
  EXPECT_TRUE(TaskLines[0].empty());
  for (const auto& group : Occupations) EXPECT_TRUE(group[0].empty());
}

// Lengths are in bytes. Code page 437 has one byte per character, so they are also screen columns.
template <std::size_t N>
int LongestFrom(const std::array<std::string_view, N>& table, int first) {
  std::size_t longest = 0;
  for (std::size_t i = first; i < N; ++i) longest = std::max(longest, table[i].size());
  return static_cast<int>(longest);
}

// The longest entries are the ones the results window is laid out for; all others are shorter.
TEST(ResultTexts, ReachTheirLongestLengthOnlyInTheLongestEntries) {
  EXPECT_EQ(LongestFrom(WeekdayNames, 0), 7);
  EXPECT_EQ(LongestFrom(Places, 1), 70);
  EXPECT_EQ(Places[74].size(), 70u);

  int longestOccupation = 0;
  for (const auto& group : Occupations) {
    longestOccupation = std::max(longestOccupation, LongestFrom(group, 1));
  }
  EXPECT_EQ(longestOccupation, 64);
  EXPECT_EQ(Occupations[3][4].size(), 64u);

  for (int line = 1; line <= 56; ++line) {
    EXPECT_LE(TraitLines[line].size(), line == 26 ? 61u : 60u) << "trait line " << line;
  }
  EXPECT_EQ(TraitLines[26].size(), 61u);
  // 63 lines are 21 cells of three. Here two lines share the greatest length, so both are exempt
  // from the limit of 69 and both are checked for exactly 70.
  for (int line = 1; line <= 63; ++line) {
    const bool longest = line == 44 || line == 60;
    EXPECT_LE(TaskLines[line].size(), longest ? 70u : 69u) << "task line " << line;
  }
  EXPECT_EQ(TaskLines[44].size(), 70u);
  EXPECT_EQ(TaskLines[60].size(), 70u);
}

TEST(Places, HoldTheDoubleBlankOfEntry59AndNoOther) {
  EXPECT_EQ(Places[59], "Jizní Afrika  (JAR, Namibie, Botswana, Zimbabwe, Mosambigue)"_cp437);
  for (int i = 1; i <= 74; ++i) {
    if (i != 59) {
      EXPECT_EQ(Places[i].find("  "), std::string_view::npos) << i;
    }
  }
}

// ---- The cells of the trait and task lines ----

template <std::size_t N>
std::set<int> EmptyLines(const std::array<std::string_view, N>& table) {
  std::set<int> empty;
  for (std::size_t line = 1; line < N; ++line) {
    if (table[line].empty()) empty.insert(static_cast<int>(line));
  }
  return empty;
}

// All these lines close a cell. Trait cells have four lines, so 16, 40 and 48 are fourth lines,
// and 51 and 52 are the second half of cell 49..52. Task cells have three, and each task number
// listed is a multiple of three.
TEST(LineTables, AreEmptyExactlyAtTheirGivenLines) {
  EXPECT_EQ(EmptyLines(TraitLines), (std::set<int>{16, 40, 48, 51, 52}));
  EXPECT_EQ(EmptyLines(TaskLines), (std::set<int>{12, 18, 24, 27, 36}));
}

// Opening words of the cells, in line order.
constexpr std::string_view kTraitOpenings[14] = {
    "Byl jste osobností s nesmírnou energií"_cp437,
    "Byl jste inkvizitorskym, vynalézavym typem"_cp437,
    "Byl jste hledacem pravdy a moudrosti."_cp437,
    "Byl jste praktickou, zdrave smyslející osobou."_cp437,
    "Byl jste clovekem bohémského typu"_cp437,
    "Byl jste milující, umeleckou povahou"_cp437,
    "Mel jste schopnosti vedeckého pracovníka"_cp437,
    "Byl jste stále progresívním typem"_cp437,
    "Byl jste typem cloveka, kterého pritahovalo"_cp437,
    "Chtelo se vám byt neustále v pohybu"_cp437,
    "Tvrdohlavost a jednostranny vztah k zivotu"_cp437,
    "Byl jste clovekem mající od prírody talent"_cp437,
    "Byl jste ostychavym, nesmelym, zdrzenlivym"_cp437,
    "Byl jste clovekem s bezohlednym charakterem"_cp437,
};

constexpr std::string_view kTaskOpenings[21] = {
    "Vasím úkolem je snazit se resit"_cp437,
    "Cely zivot se vám zdá"_cp437,
    "Vasím úkolem je rozvíjet v sobe"_cp437,
    "Vasím úkolem je rozvíjet optimismus"_cp437,
    "Vasím úkolem je naucit se mít rád"_cp437,
    "Na svete je hodne nemocnych"_cp437,
    "Vasím úkolem je ucit se moudrosti"_cp437,
    "Vasím úkolem je naucit se smírlivosti"_cp437,
    "Vasím hlavním úkolem je udelat vse"_cp437,
    "Vasím úkolem je rozvíjení vasich vedomostí."_cp437,
    "Vasím úkolem je bezpodmínecne rozvíjet"_cp437,
    "Vasím úkolem je naucit se rozhodnosti"_cp437,
    "Existuje neviditelné spojení"_cp437,
    "Vasím úkolem je delat vse pro to"_cp437,
    "Jste na zemi proto, aby jste se naucil trpelivosti"_cp437,
    "Vasím hlavním úkolem je rozvíjet velkorysost"_cp437,
    "Splníte svuj úkol na zemi"_cp437,
    "Vasím úkolem je prekonat v sobe"_cp437,
    "Vasím úkolem je prekonat své prílisné"_cp437,
    "Jste na zemi proto, aby jste se naucil byt"_cp437,
    "Máte v sobe zvlástní pritazlivost."_cp437,
};

// A to Z is enough, because AllowedCharacter admits no accented capital.
bool Capital(char ch) {
  return ch >= 'A' && ch <= 'Z';
}

// A cell is one passage: it begins with its opening words, its lines are broken at single
// blanks with no hyphen added, it ends with a full stop, and its empty lines come last.
// The breaks follow Czech typesetting: a one-letter preposition or conjunction never ends a
// line, and a line starts with a capital exactly when it starts a sentence, so a break can
// neither lose a full stop nor hide one. Within a line, too, a full stop is followed by a
// capital.
template <std::size_t N>
void ExpectPassages(const std::array<std::string_view, N>& table, int cellSize,
                    const std::string_view* openings, const char* what) {
  // The number of cells follows from the table's size, but openings is a bare pointer without a
  // length. It must hold one entry per cell, so a table that gains a cell needs a new opening too.
  for (int cell = 0; cell * cellSize + 1 < static_cast<int>(N); ++cell) {
    const int first = cell * cellSize + 1;
    SCOPED_TRACE(std::string(what) + " cell of lines " + std::to_string(first) + ".." +
                 std::to_string(first + cellSize - 1));
    EXPECT_TRUE(table[first].starts_with(openings[cell])) << std::string(table[first]);
    int textLines = 0;
    while (textLines < cellSize && !table[first + textLines].empty()) ++textLines;
    // A gap inside a passage shows up here: with text, empty, text the count is 1, and the third
    // line fails.
    for (int s = textLines; s < cellSize; ++s) EXPECT_TRUE(table[first + s].empty()) << s;
    for (int s = 0; s < textLines; ++s) {
      const std::string_view line = table[first + s];
      EXPECT_NE(line.front(), ' ') << std::string(line);
      EXPECT_NE(line.back(), ' ') << std::string(line);
      EXPECT_NE(line.back(), '-') << std::string(line);
      EXPECT_EQ(line.find("  "), std::string_view::npos) << std::string(line);
      // A one-letter last word has its blank at size - 2: in "slovo a" the blank is at 5 and the
      // size is 7. The npos test is needed because npos + 2 wraps round to 1, which would match a
      // line of a single character.
      const std::size_t lastBlank = line.rfind(' ');
      EXPECT_FALSE(lastBlank != std::string_view::npos && lastBlank + 2 == line.size())
          << "ends with a one-letter word: " << std::string(line);
      // The first line of a cell opens a sentence whatever the cell before it ended with. For
      // later lines the previous one is among the counted, non-empty lines, so back() is valid.
      const bool opensSentence = s == 0 || table[first + s - 1].back() == '.';
      EXPECT_EQ(Capital(line.front()), opensSentence) << std::string(line);
      // Finds the stops inside the line. One at the very end has no blank after it and is judged
      // with the next line's first letter.
      for (std::size_t stop = line.find(". "); stop != std::string_view::npos;
           stop = line.find(". ", stop + 1)) {
        EXPECT_TRUE(Capital(line[stop + 2])) << std::string(line);
      }
    }
    // Has to end the function: with no text lines, the index below would fall on the last line of
    // the cell before.
    ASSERT_GT(textLines, 0);
    EXPECT_EQ(table[first + textLines - 1].back(), '.');
  }
}

TEST(LineTables, HoldOnePassagePerCellBeginningWithItsOpeningWords) {
  ExpectPassages(TraitLines, 4, kTraitOpenings, "trait");
  ExpectPassages(TaskLines, 3, kTaskOpenings, "task");
}

// ---- Selection ----

TEST(SelectLines, BaseFunctionsChangeAtTheBoundariesOfTheirRanges) {
  // The odd places here give 0 and the even ones 28, which is seven cells of four lines, one for
  // each keyIndex.
  EXPECT_EQ(TraitSetBase(1), 0);
  EXPECT_EQ(TraitSetBase(73), 0);
  EXPECT_EQ(TraitSetBase(2), 28);
  EXPECT_EQ(TraitSetBase(74), 28);
  // Both ends of each range are tried. A step of 21 is seven weekdays of three lines.
  const std::pair<int, int> days[] = {{1, 0}, {11, 0}, {12, 21}, {21, 21}, {22, 42}, {31, 42}};
  for (auto [day, base] : days) EXPECT_EQ(DayRangeBase(day), base) << day;
}

// Sets the two fields that the trait cell is picked by, so that a cell can be tried without
// computing a whole record.
BirthRecord TraitRecord(int keyIndex, int placeIndex) {
  BirthRecord r;
  r.keyIndex = static_cast<std::int8_t>(keyIndex);
  r.placeIndex = static_cast<std::uint8_t>(placeIndex);
  return r;
}

BirthRecord TaskRecord(int weekday, int day) {
  BirthRecord r;
  r.weekday = static_cast<std::uint8_t>(weekday);
  r.day = static_cast<std::uint8_t>(day);
  return r;
}

template <std::size_t N, std::size_t M>
void ExpectLines(const std::array<std::string_view, N>& selected,
                 const std::array<std::string_view, M>& table, int firstLine) {
  for (std::size_t s = 0; s < N; ++s) {
    // Compares addresses, not text: the selection must hand out the table's own entry, and a copy
    // with equal characters fails.
    EXPECT_EQ(selected[s].data(), table[firstLine + s].data()) << "line " << firstLine + s;
    EXPECT_EQ(selected[s], table[firstLine + s]) << "line " << firstLine + s;
  }
}

TEST(SelectLines, PickTheFirstLastAndPartlyEmptyTraitCells) {
  struct Case {
    int keyIndex, placeIndex, firstLine, textLines;
  };
  // The first line is TraitSetBase(placeIndex) + (keyIndex - 1) * 4 + 1. For keyIndex 6 and place
  // 2 that is 28 + 20 + 1 = 49.
  const Case cases[] = {
      {1, 1, 1, 4},    // the first cell
      {7, 74, 53, 4},  // the last cell
      {4, 3, 13, 3},   // ends with the empty line 16
      {6, 2, 49, 2},   // ends with the empty lines 51 and 52
      {3, 60, 37, 3},  // ends with the empty line 40
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("keyIndex " + std::to_string(c.keyIndex) + ", place " +
                 std::to_string(c.placeIndex));
    const auto lines = SelectTraitLines(TraitRecord(c.keyIndex, c.placeIndex));
    ExpectLines(lines, TraitLines, c.firstLine);
    // ExpectLines compares with the table itself and would agree with any change in it. The count
    // is a fixed number, so a line that is lost or added shows.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto l) { return !l.empty(); }),
              c.textLines);
  }
}

TEST(SelectLines, PickTheFirstLastAndPartlyEmptyTaskCells) {
  struct Case {
    int weekday, day, firstLine;
  };
  // The first line is DayRangeBase(day) + weekday * 3 + 1. For weekday 1 and day 21 that is 21 + 3
  // + 1 = 25.
  const Case cases[] = {
      {0, 1, 1},    // the first cell
      {6, 31, 61},  // the last cell
      {3, 11, 10},  // ends with the empty line 12
      {0, 12, 22},  // ends with the empty line 24
      {1, 21, 25},  // ends with the empty line 27
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("weekday " + std::to_string(c.weekday) + ", day " + std::to_string(c.day));
    ExpectLines(SelectTaskLines(TaskRecord(c.weekday, c.day)), TaskLines, c.firstLine);
  }
}

// The date is the input; everything after it is what the computation and the selections must give.
struct Reading {
  int day, month, year;
  std::string_view weekdayName, place, occupation;
  int firstTraitLine, traitTextLines, firstTaskLine;
};

TEST(SelectLines, GiveTheReadingsOfWholeRecords) {
  const Reading readings[] = {
      {28, 1, 1901, "Pondelí"_cp437, "Sev. Japonsko, Kurily (Hokkaido, Iwate, Sendai...)"_cp437,
       "Mnich, kazatel, poustevník, tulák, kostelník, hrobník"_cp437, 49, 2, 46},
      {17, 11, 1989, "Pátek"_cp437, "Thajsko, Barma, Bangladés"_cp437,
       "Námorník, stavitel lodí, rybár, pirát"_cp437, 45, 3, 37},
  };
  for (const Reading& r : readings) {
    SCOPED_TRACE(std::to_string(r.day) + "." + std::to_string(r.month) + "." +
                 std::to_string(r.year));
    // record is shared state: ComputePastLife takes no arguments and works on it, so the date must
    // be stored before the call and the results read after it.
    record.day = static_cast<std::uint8_t>(r.day);
    record.month = static_cast<std::uint8_t>(r.month);
    record.year = static_cast<std::uint16_t>(r.year);
    ComputePastLife();
    EXPECT_EQ(WeekdayNames[record.weekday], r.weekdayName);
    EXPECT_EQ(Places[record.placeIndex], r.place);
    // The same keyIndex picks the occupation within the group and, further down, the trait cell.
    EXPECT_EQ(Occupations[record.group][record.keyIndex], r.occupation);
    const auto traits = SelectTraitLines(record);
    ExpectLines(traits, TraitLines, r.firstTraitLine);
    EXPECT_EQ(std::count_if(traits.begin(), traits.end(), [](auto l) { return !l.empty(); }),
              r.traitTextLines);
    ExpectLines(SelectTaskLines(record), TaskLines, r.firstTaskLine);
  }
}

}  // namespace
