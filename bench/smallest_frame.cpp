// SPDX-License-Identifier: MIT
#include "bench/smallest_frame.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;

// Continuation bytes have the form 10xxxxxx. In C3 A1, C3 masks to C0 and opens a cell, while A1
// masks to 80 and joins it.
bool IsUtf8Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The text between a row's two '|' marks, one entry per cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  // Drops both '|' marks; the caller has checked that the line holds at least two characters.
  const std::string inner = line.substr(1, line.size() - 2);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (IsUtf8Continuation(static_cast<unsigned char>(inner[i])) && !cells.empty()) {
      cells.back() += inner[i];
    } else {
      cells.emplace_back(1, inner[i]);
    }
  }
  return cells;
}

}  // namespace

// The file gives 25 rows of text, then 25 rows of colour keys in the same layout, so the colours
// of rows[r] are in rows[25 + r]. The legend turns a key into a colour byte.
long SmallestFrameBytes(const std::string& goldenPath) {
  std::ifstream in(goldenPath);
  if (!in) throw std::runtime_error("cannot read " + goldenPath);
  std::vector<std::vector<std::string>> rows;
  std::map<char, int> legend;
  int cursorColumn = 0;
  int cursorRow = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() >= 2 && line.front() == '|' && line.back() == '|') {
      rows.push_back(Cells(line));
    } else if (line.rfind("legend:", 0) == 0) {
      for (std::size_t at = line.find('=', 0); at != std::string::npos;
           at = line.find('=', at + 1)) {
        // The key is the character before '=' and the value two hex digits after it: "a=1F" stores
        // 31 under 'a'.
        legend[line[at - 1]] = std::stoi(line.substr(at + 1, 2), nullptr, 16);
      }
    } else if (line.rfind("cursor:", 0) == 0) {
      std::sscanf(line.c_str(), "cursor: %d,%d", &cursorColumn, &cursorRow);
    }
  }
  // Terminal rows count from 1, so a cursorRow still at 0 means that no cursor line was read.
  if (rows.size() != 2 * kRows || cursorRow == 0) {
    throw std::runtime_error(goldenPath + " is no screen with a cursor");
  }

  long bytes = 3;  // ESC [ H
  // No colour equals -1, so the first cell is charged for both colours.
  int foreground = -1;
  int background = -1;
  for (int row = 0; row < kRows; ++row) {
    if (rows[row].size() != kColumns || rows[kRows + row].size() != kColumns) {
      throw std::runtime_error(goldenPath + ": a row is not 80 cells wide");
    }
    for (int column = 0; column < kColumns; ++column) {
      const auto key = legend.find(rows[kRows + row][column][0]);
      if (key == legend.end()) throw std::runtime_error(goldenPath + ": a key without legend");
      // The low four bits are the foreground and the next three the background: 1F gives 15 on 1.
      // The top bit is ignored.
      const int fg = key->second & 0x0F;
      const int bg = (key->second >> 4) & 0x07;
      if (fg != foreground && bg != background) {
        bytes += 8;  // ESC [ 3f ; 4b m (or 9f for a bright foreground)
      } else if (fg != foreground || bg != background) {
        bytes += 5;  // ESC [ 3f m   or   ESC [ 4b m
      }
      foreground = fg;
      background = bg;
      bytes += static_cast<long>(rows[row][column].size());
    }
  }
  // The file names the column first, the escape sequence the row. Its length depends on the
  // digits: row 24, column 80 takes 8 bytes.
  bytes += static_cast<long>(
      ("\x1b[" + std::to_string(cursorRow) + ";" + std::to_string(cursorColumn) + "H").size());
  return bytes;
}

}  // namespace bench
