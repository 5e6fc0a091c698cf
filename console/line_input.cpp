// SPDX-License-Identifier: MIT
#include "console/line_input.h"

#include "console/keyboard.h"
#include "console/screen_model.h"

namespace console {

namespace {

constexpr int kMaxLineLength = 126;

// The typed line being read. `needLine` says its end has been passed, so the next read asks
// for a new line; otherwise `position` runs from 0 to `length`, which is the line's end.
std::uint8_t line[kMaxLineLength];
int length = 0;
int position = 0;
bool needLine = true;

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;

// Where each echoed character was written, and how often the screen had scrolled by then.
struct EchoPlace {
  int column;
  int row;
  unsigned scrolls;
};
EchoPlace echoed[kMaxLineLength];

void EraseLastEcho() {
  const EchoPlace& place = echoed[length - 1];
  const unsigned moved = scrollCount - place.scrolls;
  --length;
  const int row = place.row - static_cast<int>(moved);
  if (row < 1) return;  // scrolled off the screen: nothing left to erase
  cursorColumn = place.column;
  cursorRow = row;
  CellChar(place.column, row) = ' ';
  CellAttr(place.column, row) = currentAttr;
}

void EditLine() {
  length = 0;
  for (;;) {
    const std::uint8_t key = GetKey();
    if (key == 0) {
      GetKey();  // the second part of a key without a character: not for typed lines
    } else if (key == kEnter) {
      NewLine();
      break;
    } else if (key == kBackspace) {
      if (length > 0) EraseLastEcho();
    } else if (key == kEscape) {
      while (length > 0) EraseLastEcho();
    } else if (IsLineCharacter(key) && length < kMaxLineLength) {
      echoed[length] = {cursorColumn, cursorRow, scrollCount};
      line[length++] = key;
      PutGlyph(key);
    }
  }
  position = 0;
  needLine = false;
}

// Value of a run of non-blanks: optional sign, then decimal digits or "$" and hex digits. The
// result must fit a signed 32-bit number.
bool ParseNumber(const std::uint8_t* text, int count, std::int32_t& value) {
  int i = 0;
  bool negative = false;
  if (i < count && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < count && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == count) return false;
  std::int64_t magnitude = 0;
  for (; i < count; ++i) {
    const std::uint8_t ch = text[i];
    int digit;
    if (ch >= '0' && ch <= '9') {
      digit = ch - '0';
    } else if (base == 16 && ch >= 'A' && ch <= 'F') {
      digit = ch - 'A' + 10;
    } else if (base == 16 && ch >= 'a' && ch <= 'f') {
      digit = ch - 'a' + 10;
    } else {
      return false;
    }
    magnitude = magnitude * base + digit;
    if (magnitude > std::int64_t{1} << 31) return false;
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT32_MAX || signedValue < INT32_MIN) return false;
  value = static_cast<std::int32_t>(signedValue);
  return true;
}

}  // namespace

void ResetLineInput() {
  length = 0;
  position = 0;
  needLine = true;
}

std::int32_t ReadNumber(Channel channel) {
  if (ioStatus != 0 || channel != ConsoleIn) return 0;
  // Blanks and line ends before the number are skipped, waiting for further lines.
  for (;;) {
    if (needLine) EditLine();
    if (position == length) {
      needLine = true;
    } else if (line[position] == ' ') {
      ++position;
    } else {
      break;
    }
  }
  const int start = position;
  while (position < length && line[position] != ' ') ++position;
  std::int32_t value = 0;
  if (!ParseNumber(line + start, position - start, value)) {
    ioStatus = kInvalidNumericFormat;
    return 0;
  }
  return value;
}

text::Text ReadText(Channel channel, int maxLength) {
  text::Text text;
  if (ioStatus != 0 || channel != ConsoleIn) return text;
  if (needLine) EditLine();
  while (position < length && text.length < maxLength) {
    text.Append(static_cast<char>(line[position++]));
  }
  return text;
}

void SkipLine(Channel channel) {
  if (ioStatus != 0 || channel != ConsoleIn) return;
  if (needLine) EditLine();
  needLine = true;
}

}  // namespace console
