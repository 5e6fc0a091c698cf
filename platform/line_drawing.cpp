// SPDX-License-Identifier: MIT
#include "platform/line_drawing.h"

namespace platform {

namespace {

// A piece of the line-drawing set: its letter there, and the ASCII that stands in for it.
struct Piece {
  char letter;
  char single;  // stand-in for the single-line form
  char twice;   // stand-in for the double-line form
};

constexpr Piece kHorizontal{'q', '-', '='};
constexpr Piece kVertical{'x', '|', '|'};
constexpr Piece kShade{'a', ':', ':'};
constexpr Piece kBlock{'0', '#', '#'};
constexpr Piece kHalfBlock{'\0', '#', '#'};  // not in the line-drawing set

// The corners, tees and cross, in the order Unicode gives their double-line forms from U+2552:
// down and right, down and left, up and right, up and left, vertical and right, vertical and
// left, down and horizontal, up and horizontal, vertical and horizontal.
constexpr Piece kJoints[9] = {
    {'l', '+', '+'}, {'k', '+', '+'}, {'m', '+', '+'}, {'j', '+', '+'}, {'t', '+', '+'},
    {'u', '+', '+'}, {'w', '+', '+'}, {'v', '+', '+'}, {'n', '+', '+'},
};
// The single-line forms of the same joints.
constexpr char32_t kSingleJoints[9] = {U'┌', U'┐', U'└', U'┘', U'├', U'┤', U'┬', U'┴', U'┼'};

struct Shape {
  const Piece* piece = nullptr;
  bool twice = false;  // any of its lines is double
};

Shape ShapeOf(char32_t code) {
  if (code == U'─') return {&kHorizontal};
  if (code == U'│') return {&kVertical};
  if (code == U'═') return {&kHorizontal, true};
  if (code == U'║') return {&kVertical, true};
  for (int i = 0; i < 9; ++i) {
    if (code == kSingleJoints[i]) return {&kJoints[i]};
  }
  // Each joint comes three times: double only across, double only along, double both ways.
  if (code >= U'╒' && code <= U'╬') return {&kJoints[(code - U'╒') / 3], true};
  if (code == U'░' || code == U'▒' || code == U'▓') return {&kShade};
  if (code == U'█') return {&kBlock};
  if (code == U'▀' || code == U'▄' || code == U'▌' || code == U'▐') return {&kHalfBlock};
  return {};
}

}  // namespace

LineDrawingGlyph LineDrawingFor(char32_t code, std::string_view acsc) {
  const Shape shape = ShapeOf(code);
  if (shape.piece == nullptr) return {};
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    if (acsc[i] == shape.piece->letter) return {acsc[i + 1], true};
  }
  return {shape.twice ? shape.piece->twice : shape.piece->single, false};
}

}  // namespace platform
