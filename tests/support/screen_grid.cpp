// SPDX-License-Identifier: MIT
#include "support/screen_grid.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "support/utf8.h"
#include "text/code_page.h"

namespace testing_support {

namespace {

// ---- Attribute keys ----

constexpr std::string_view kKeys =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{}~";

// Keys handed out in order of first appearance over one or more grids.
class KeyTable {
 public:
  // False when the keys ran out.
  bool Add(std::uint8_t attr) {
    // A NUL in keyOf_ means no key yet, so an attribute met again keeps its first key.
    if (keyOf_[attr] != 0) return true;
    if (order_.size() >= kKeys.size()) return false;
    // kKeys has neither the space, which parts the legend's entries, nor '|', which frames the
    // rows; a key added there must keep to that, and below 128 for the parser.
    keyOf_[attr] = kKeys[order_.size()];
    order_.push_back(attr);
    return true;
  }
  bool AddAll(const Grid& grid) {
    for (const auto& row : grid.cells) {
      for (const GridCell& cell : row) {
        if (!Add(cell.attr)) return false;
      }
    }
    return true;
  }
  // '?' is given for an attribute without a key. FormatScreenFile refuses to go that far, but
  // DescribeDifferences passes over AddAll's answer and may show it.
  char KeyOf(std::uint8_t attr) const { return keyOf_[attr] != 0 ? keyOf_[attr] : '?'; }
  const std::vector<std::uint8_t>& Order() const { return order_; }

 private:
  char keyOf_[256] = {};
  std::vector<std::uint8_t> order_;
};

std::string Hex2(std::uint8_t value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // The braces make a string of two characters: 0x1F gives "1F".
  return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

// Small letters are taken too, for files edited by hand, though Hex2 writes capitals; -1 lets the
// parser refuse the entry.
int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

std::string CharRow(const Grid& grid, int row) {
  std::string out = "|";
  // Rows are counted from 1 by the callers, as in the messages, while the array starts at 0.
  for (const GridCell& cell : grid.cells[row - 1]) AppendUtf8(out, cell.ch);
  return out + "|";
}

std::string KeyRow(const Grid& grid, int row, const KeyTable& keys) {
  std::string out = "|";
  for (const GridCell& cell : grid.cells[row - 1]) out += keys.KeyOf(cell.attr);
  return out + "|";
}

std::string LegendLines(const KeyTable& keys) {
  std::string out = "legend:";
  // This one line is what ParseScreenFile reads back: attributes 07 and then 1F give "legend: a=07
  // b=1F".
  for (std::uint8_t attr : keys.Order())
    out += ' ' + std::string(1, keys.KeyOf(attr)) + '=' + Hex2(attr);
  out += '\n';
  for (std::uint8_t attr : keys.Order()) {
    // The wording is for the reader only; the leading '#' makes the parser skip it.
    out += "#   " + std::string(1, keys.KeyOf(attr)) + " = " + Hex2(attr) + "  " +
           DescribeAttribute(attr) + '\n';
  }
  return out;
}

std::string DescribeCell(const GridCell& cell) {
  std::ostringstream out;
  out << "'" << Utf8(cell.ch) << "' (U+" << std::hex << std::uppercase
      << static_cast<unsigned long>(cell.ch) << ") attr " << Hex2(cell.attr) << " "
      << DescribeAttribute(cell.attr);
  return out.str();
}

[[noreturn]] void Malformed(int line, const std::string& why) {
  throw std::runtime_error("screen file line " + std::to_string(line) + ": " + why);
}

}  // namespace

Grid GridFromScreenCells(const std::uint8_t* cells) {
  Grid grid;
  const char32_t* characters = text::CellCharacters();
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      // Two bytes a cell, character then attribute, row after row: row 1, column 2 (from 0) starts
      // at (80 + 2) * 2 = 164.
      const std::uint8_t* pair = cells + (row * kGridColumns + column) * 2;
      grid.cells[row][column] = {characters[pair[0]], pair[1]};
    }
  }
  return grid;
}

std::string DescribeAttribute(std::uint8_t attr) {
  static constexpr const char* kNames[16] = {
      "black",     "blue",          "green",     "cyan",       "red",         "magenta",
      "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
      "light red", "light magenta", "yellow",    "white"};
  // The low four bits are the foreground, the next three the background and the top one blinking:
  // 0x9E is "yellow on blue, blinking".
  std::string out = std::string(kNames[attr & 0x0F]) + " on " + kNames[(attr >> 4) & 0x07];
  if (attr & 0x80) out += ", blinking";
  return out;
}

// ---- Golden file text ----

std::string FormatScreenFile(const ScreenImage& image) {
  KeyTable keys;
  // Thrown before anything is written, since a file with '?' for unkeyed attributes could not be
  // read back to the same screen.
  if (!keys.AddAll(image.grid)) throw std::runtime_error("too many distinct attributes for keys");
  std::string out = "# Characters, 25 rows of 80 between '|' marks.\n";
  for (int row = 1; row <= kGridRows; ++row) out += CharRow(image.grid, row) + '\n';
  out += "# Attributes, one key per cell; the legend gives each key's attribute byte.\n";
  for (int row = 1; row <= kGridRows; ++row) out += KeyRow(image.grid, row, keys) + '\n';
  out += LegendLines(keys);
  // An unknown cursor gets no line, and a file without the line parses back to an unknown cursor.
  if (image.cursor) {
    out += "cursor: " + std::to_string(image.cursor->column) + "," +
           std::to_string(image.cursor->row) + '\n';
  }
  return out;
}

ScreenImage ParseScreenFile(std::string_view text) {
  std::vector<std::pair<int, std::string_view>> lines;  // (line number, text) of content lines
  int number = 0;
  while (!text.empty()) {
    // Skipped lines are counted too, so an error names the line as an editor shows it.
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without '\n' is taken whole, and the empty rest ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Files with CR LF line ends are read the same; the CR would otherwise count as a character of
    // the row.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    lines.emplace_back(number, line);
  }
  // 2 * 25 + 1 = 51 content lines at least; the fixed indexes into `lines` below rest on this
  // check.
  if (lines.size() < 2 * kGridRows + 1) {
    Malformed(number, "expected 25 character rows, 25 attribute rows and a legend");
  }

  ScreenImage image;
  std::vector<std::u32string> keyRows;
  for (int row = 0; row < 2 * kGridRows; ++row) {
    const auto [lineNumber, line] = lines[row];
    // Decoded first, because the width is counted in characters and not bytes: "č" is two bytes
    // but one cell.
    std::optional<std::u32string> decoded = DecodeUtf8(line);
    if (!decoded) Malformed(lineNumber, "not UTF-8");
    std::u32string& codes = *decoded;
    if (codes.size() != kGridColumns + 2 || codes.front() != U'|' || codes.back() != U'|') {
      Malformed(lineNumber, "a row is 80 characters between two '|' marks");
    }
    // Without the marks, index 0 is the first column in both kinds of row.
    codes.erase(codes.begin());
    codes.pop_back();
    if (row < kGridRows) {
      for (int column = 0; column < kGridColumns; ++column) {
        image.grid.cells[row][column].ch = codes[column];
      }
    } else {
      keyRows.push_back(std::move(codes));
    }
  }

  const auto [legendNumber, legend] = lines[2 * kGridRows];
  if (!legend.starts_with("legend:")) Malformed(legendNumber, "expected the legend line");
  // -1 marks a key the legend does not give; 0 could not, being a real attribute, black on black.
  int attrOfKey[128];
  std::fill(std::begin(attrOfKey), std::end(attrOfKey), -1);
  std::istringstream entries{std::string(legend.substr(7))};
  for (std::string entry; entries >> entry;) {
    // The length is tested first, so the indexes after it exist, and the key's range is tested
    // before it becomes an index into attrOfKey.
    if (entry.size() != 4 || entry[1] != '=' || HexDigit(entry[2]) < 0 || HexDigit(entry[3]) < 0 ||
        static_cast<unsigned char>(entry[0]) >= 128) {
      Malformed(legendNumber, "legend entries are key=HH, got '" + entry + "'");
    }
    // "a=1F" stores 1 * 16 + 15 = 31 under 'a'; a key given twice keeps its last value.
    attrOfKey[static_cast<int>(entry[0])] = HexDigit(entry[2]) * 16 + HexDigit(entry[3]);
  }
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const char32_t key = keyRows[row][column];
      // The bound comes first because a row may hold any Unicode character, and attrOfKey has only
      // 128 places. char32_t is unsigned, so no lower bound is needed.
      if (key >= 128 || attrOfKey[key] < 0) {
        Malformed(lines[kGridRows + row].first, "key '" + Utf8(key) + "' at column " +
                                                    std::to_string(column + 1) +
                                                    " is not in the legend");
      }
      image.grid.cells[row][column].attr = static_cast<std::uint8_t>(attrOfKey[key]);
    }
  }

  for (std::size_t i = 2 * kGridRows + 1; i < lines.size(); ++i) {
    const auto [lineNumber, line] = lines[i];
    CursorPosition cursor;
    char comma = 0;
    // A line with no ':' makes find give npos, and npos + 1 is 0: the whole line is then taken,
    // and the starts_with test refuses it.
    std::istringstream fields{std::string(line.substr(line.find(':') + 1))};
    // "cursor: 5,12" is column 5, row 12, both from 1. The last condition refuses a second cursor
    // line.
    if (!line.starts_with("cursor:") || !(fields >> cursor.column >> comma >> cursor.row) ||
        comma != ',' || cursor.column < 1 || cursor.column > kGridColumns || cursor.row < 1 ||
        cursor.row > kGridRows || image.cursor) {
      Malformed(lineNumber, "expected one line 'cursor: COLUMN,ROW' after the legend");
    }
    image.cursor = cursor;
  }
  return image;
}

ScreenImage LoadScreenFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read screen file " + path);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return ParseScreenFile(text.str());
  } catch (const std::runtime_error& error) {
    // The parser knows only line numbers, so the path is put in front here.
    throw std::runtime_error(path + ": " + error.what());
  }
}

void SaveScreenFile(const std::string& path, const ScreenImage& image) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << FormatScreenFile(image);
  if (!out) throw std::runtime_error("cannot write screen file " + path);
}

std::string GoldenScreenPath(std::string_view name) {
  // This file lives in tests/support; the goldens beside it in tests/screens.
  const std::filesystem::path here(__FILE__);
  // Two steps up from this source file and into "screens", so the goldens are found in the source
  // tree whatever folder the tests run in.
  return (here.parent_path().parent_path() / "screens" / name).string();
}

// ---- Comparison ----

bool CellsMatch(const GridCell& expected, const GridCell& actual, CellMatch match) {
  if (expected.ch != actual.ch) return false;
  const bool blank = expected.ch == U' ' || expected.ch == U'\u00A0';
  // A blank shows no foreground, so kAsSeen leaves the low four bits out: a space in 07 matches
  // one in 0F, but not one in 17, whose background differs. The blinking bit still counts.
  const std::uint8_t ignored = match == CellMatch::kAsSeen && blank ? 0x0F : 0x00;
  return ((expected.attr ^ actual.attr) & ~ignored) == 0;
}

std::string DescribeDifferences(const Grid& expected, const Grid& actual, CellMatch match) {
  if (expected == actual) return {};
  KeyTable keys;
  // Both grids share one table, so a key means the same attribute in the expected and the actual
  // rows.
  keys.AddAll(expected);
  keys.AddAll(actual);

  std::ostringstream rows;
  std::vector<std::string> cells;
  int differing = 0;
  for (int row = 1; row <= kGridRows; ++row) {
    std::string markers(kGridColumns, ' ');
    bool rowDiffers = false;
    for (int column = 1; column <= kGridColumns; ++column) {
      const GridCell& want = expected.At(column, row);
      const GridCell& got = actual.At(column, row);
      if (CellsMatch(want, got, match)) continue;
      rowDiffers = true;
      markers[column - 1] = '^';
      ++differing;
      // Only the first 20 cells are described, but all are counted: 23 differences end with "...
      // and 3 more".
      if (cells.size() < 20) {
        cells.push_back("  (" + std::to_string(column) + "," + std::to_string(row) + ") expected " +
                        DescribeCell(want) + ", actual " + DescribeCell(got));
      }
    }
    if (!rowDiffers) continue;
    // A differing row has at least one '^', so the search finds it and only the blanks after the
    // last one go.
    markers.erase(markers.find_last_not_of(' ') + 1);
    rows << "row " << row << ":\n"
         << "  expected chars " << CharRow(expected, row) << '\n'
         << "  actual   chars " << CharRow(actual, row) << '\n'
         << "  expected attrs " << KeyRow(expected, row, keys) << '\n'
         << "  actual   attrs " << KeyRow(actual, row, keys) << '\n'
         << "                  " << markers << '\n';
  }

  // Unequal grids can still come here with no difference counted, when they differ only in the
  // foreground of blanks under kAsSeen.
  if (differing == 0) return {};
  std::ostringstream out;
  out << differing << " differing cell(s); (column,row) are 1-based.\n" << rows.str();
  out << "first differences:\n";
  for (const std::string& line : cells) out << line << '\n';
  if (differing > static_cast<int>(cells.size())) {
    out << "  ... and " << differing - static_cast<int>(cells.size()) << " more\n";
  }
  out << LegendLines(keys);
  return out.str();
}

::testing::AssertionResult ScreensMatch(const ScreenImage& expected, const ScreenImage& actual,
                                        CellMatch match) {
  std::string message = DescribeDifferences(expected.grid, actual.grid, match);
  // The cursor is compared only where the expected screen names one; an actual cursor that is
  // unknown then fails.
  if (expected.cursor && expected.cursor != actual.cursor) {
    message += "cursor: expected " + std::to_string(expected.cursor->column) + "," +
               std::to_string(expected.cursor->row) + ", actual " +
               (actual.cursor ? std::to_string(actual.cursor->column) + "," +
                                    std::to_string(actual.cursor->row)
                              : std::string("unknown")) +
               '\n';
  }
  if (message.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << message;
}

::testing::AssertionResult MatchesGoldenScreen(const ScreenImage& actual, const std::string& path,
                                               CellMatch match) {
  if (!std::filesystem::exists(path)) {
    const char* update = std::getenv("KALVIMORENA_UPDATE_SCREENS");
    // Reached only when the golden is missing, so an existing one is not overwritten; to renew it,
    // delete it first. The test fails even after writing, so a new screen cannot pass before
    // someone has looked at it.
    if (update != nullptr && std::string_view(update) == "1") {
      SaveScreenFile(path, actual);
      return ::testing::AssertionFailure()
             << "new golden written to " << path
             << "; check it by eye against what the screen must show, then run again without "
                "KALVIMORENA_UPDATE_SCREENS";
    }
    return ::testing::AssertionFailure()
           << "no golden " << path << " (KALVIMORENA_UPDATE_SCREENS=1 writes a new one)";
  }
  ScreenImage expected;
  try {
    // A malformed or unreadable golden becomes an ordinary failure with its path, instead of an
    // exception leaving the assertion.
    expected = LoadScreenFile(path);
  } catch (const std::runtime_error& error) {
    return ::testing::AssertionFailure() << error.what();
  }
  ::testing::AssertionResult result = ScreensMatch(expected, actual, match);
  if (!result)
    return ::testing::AssertionFailure() << "against " << path << ":\n" << result.message();
  return result;
}

}  // namespace testing_support
