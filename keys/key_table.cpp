// SPDX-License-Identifier: MIT
// Key forms of xterm and its kin, the Linux console, rxvt, tmux and screen, and the PC codes
// they stand for.
#include "keys/key_table.h"

namespace keys {

namespace {

constexpr KeyForm Byte(std::uint8_t byte) {
  return {Introducer::kByte, 0, byte};
}
constexpr KeyForm Csi(char final, unsigned implied = 0) {
  return {Introducer::kCsi, 0, static_cast<std::uint8_t>(final), implied};
}
constexpr KeyForm Ss3(char final, unsigned implied = 0) {
  return {Introducer::kSs3, 0, static_cast<std::uint8_t>(final), implied};
}
// ESC [ n ~.
constexpr KeyForm Number(int number, unsigned implied = 0) {
  return {Introducer::kCsi, number, '~', implied};
}
constexpr KeyForm Linux(char final) {
  return {Introducer::kLinuxFKey, 0, static_cast<std::uint8_t>(final)};
}

bool SameForm(const KeyForm& a, const KeyForm& b) {
  return a.introducer == b.introducer && a.number == b.number && a.final == b.final;
}

// Every form of a CSI key also comes with a modifier parameter: "ESC [ 1 ; m A" for the
// letter forms (xterm puts ESC [ in place of ESC O then), "ESC [ n ; m ~" for the number
// forms; rxvt ends the number forms with $ for Shift, ^ for Ctrl and @ for both. Shift alone
// gives the plain code where the PC has no Shift code, and where several modifiers are held
// the Alt code comes first, then Ctrl's, then Shift's. ESC before a key is Alt.
//
// The shifted number forms are those of rxvt and the Linux console, which send Shift-F1 and
// Shift-F2 as F11 and F12.
constexpr PcKey kPcKeys[] = {
    // clang-format off
    //            alone shift ctrl alt   forms
    /* Home   */ { 71,  71, 119, 151, {Csi('H'), Ss3('H'), Number(1), Number(7)}},
    /* Up     */ { 72,  72, 141, 152, {Csi('A'), Ss3('A'), Csi('a', kShift), Ss3('a', kCtrl)}},
    /* PgUp   */ { 73,  73, 132, 153, {Number(5)}},
    /* Left   */ { 75,  75, 115, 155, {Csi('D'), Ss3('D'), Csi('d', kShift), Ss3('d', kCtrl)}},
    /* Right  */ { 77,  77, 116, 157, {Csi('C'), Ss3('C'), Csi('c', kShift), Ss3('c', kCtrl)}},
    /* End    */ { 79,  79, 117, 159, {Csi('F'), Ss3('F'), Number(4), Number(8)}},
    /* Down   */ { 80,  80, 145, 160, {Csi('B'), Ss3('B'), Csi('b', kShift), Ss3('b', kCtrl)}},
    /* PgDn   */ { 81,  81, 118, 161, {Number(6)}},
    /* Ins    */ { 82,  82, 146, 162, {Number(2)}},
    /* Del    */ { 83,  83, 147, 163, {Number(3)}},
    /* F1     */ { 59,  84,  94, 104, {Ss3('P'), Csi('P'), Number(11), Linux('A')}},
    /* F2     */ { 60,  85,  95, 105, {Ss3('Q'), Csi('Q'), Number(12), Linux('B')}},
    /* F3     */ { 61,  86,  96, 106, {Ss3('R'), Csi('R'), Number(13), Linux('C'), Number(25, kShift)}},
    /* F4     */ { 62,  87,  97, 107, {Ss3('S'), Csi('S'), Number(14), Linux('D'), Number(26, kShift)}},
    /* F5     */ { 63,  88,  98, 108, {Number(15), Linux('E'), Number(28, kShift)}},
    /* F6     */ { 64,  89,  99, 109, {Number(17), Number(29, kShift)}},
    /* F7     */ { 65,  90, 100, 110, {Number(18), Number(31, kShift)}},
    /* F8     */ { 66,  91, 101, 111, {Number(19), Number(32, kShift)}},
    /* F9     */ { 67,  92, 102, 112, {Number(20), Number(33, kShift)}},
    /* F10    */ { 68,  93, 103, 113, {Number(21), Number(34, kShift)}},
    /* F11    */ {133, 135, 137, 139, {Number(23)}},
    /* F12    */ {134, 136, 138, 140, {Number(24)}},
    // Keys with a character that have two-part codes with a modifier.
    /* Tab    */ {  0,  15, 148, 165, {Byte('\t'), Csi('Z', kShift)}},
    /* Enter  */ {  0,   0,   0,  28, {Byte('\r')}},
    /* Backsp */ {  0,   0,   0,  14, {Byte(0x7F), Byte('\b')}},
    /* Ctrl-@ */ {  3,   3,   3,   0, {Byte('\0')}},
    // Alt with a letter, a digit or punctuation; a shifted character is the same key.
    /* Q */ {0, 0, 0, 16, {Byte('q'), Byte('Q')}},   /* W */ {0, 0, 0, 17, {Byte('w'), Byte('W')}},
    /* E */ {0, 0, 0, 18, {Byte('e'), Byte('E')}},   /* R */ {0, 0, 0, 19, {Byte('r'), Byte('R')}},
    /* T */ {0, 0, 0, 20, {Byte('t'), Byte('T')}},   /* Y */ {0, 0, 0, 21, {Byte('y'), Byte('Y')}},
    /* U */ {0, 0, 0, 22, {Byte('u'), Byte('U')}},   /* I */ {0, 0, 0, 23, {Byte('i'), Byte('I')}},
    /* O */ {0, 0, 0, 24, {Byte('o'), Byte('O')}},   /* P */ {0, 0, 0, 25, {Byte('p'), Byte('P')}},
    /* [ */ {0, 0, 0, 26, {Byte('['), Byte('{')}},   /* ] */ {0, 0, 0, 27, {Byte(']'), Byte('}')}},
    /* A */ {0, 0, 0, 30, {Byte('a'), Byte('A')}},   /* S */ {0, 0, 0, 31, {Byte('s'), Byte('S')}},
    /* D */ {0, 0, 0, 32, {Byte('d'), Byte('D')}},   /* F */ {0, 0, 0, 33, {Byte('f'), Byte('F')}},
    /* G */ {0, 0, 0, 34, {Byte('g'), Byte('G')}},   /* H */ {0, 0, 0, 35, {Byte('h'), Byte('H')}},
    /* J */ {0, 0, 0, 36, {Byte('j'), Byte('J')}},   /* K */ {0, 0, 0, 37, {Byte('k'), Byte('K')}},
    /* L */ {0, 0, 0, 38, {Byte('l'), Byte('L')}},   /* ; */ {0, 0, 0, 39, {Byte(';'), Byte(':')}},
    /* ' */ {0, 0, 0, 40, {Byte('\''), Byte('"')}},  /* ` */ {0, 0, 0, 41, {Byte('`'), Byte('~')}},
    /* \ */ {0, 0, 0, 43, {Byte('\\'), Byte('|')}},
    /* Z */ {0, 0, 0, 44, {Byte('z'), Byte('Z')}},   /* X */ {0, 0, 0, 45, {Byte('x'), Byte('X')}},
    /* C */ {0, 0, 0, 46, {Byte('c'), Byte('C')}},   /* V */ {0, 0, 0, 47, {Byte('v'), Byte('V')}},
    /* B */ {0, 0, 0, 48, {Byte('b'), Byte('B')}},   /* N */ {0, 0, 0, 49, {Byte('n'), Byte('N')}},
    /* M */ {0, 0, 0, 50, {Byte('m'), Byte('M')}},   /* , */ {0, 0, 0, 51, {Byte(','), Byte('<')}},
    /* . */ {0, 0, 0, 52, {Byte('.'), Byte('>')}},   /* / */ {0, 0, 0, 53, {Byte('/'), Byte('?')}},
    /* 1 */ {0, 0, 0, 120, {Byte('1'), Byte('!')}},  /* 2 */ {0, 0, 0, 121, {Byte('2'), Byte('@')}},
    /* 3 */ {0, 0, 0, 122, {Byte('3'), Byte('#')}},  /* 4 */ {0, 0, 0, 123, {Byte('4'), Byte('$')}},
    /* 5 */ {0, 0, 0, 124, {Byte('5'), Byte('%')}},  /* 6 */ {0, 0, 0, 125, {Byte('6'), Byte('^')}},
    /* 7 */ {0, 0, 0, 126, {Byte('7'), Byte('&')}},  /* 8 */ {0, 0, 0, 127, {Byte('8'), Byte('*')}},
    /* 9 */ {0, 0, 0, 128, {Byte('9'), Byte('(')}},  /* 0 */ {0, 0, 0, 129, {Byte('0'), Byte(')')}},
    /* - */ {0, 0, 0, 130, {Byte('-'), Byte('_')}},  /* = */ {0, 0, 0, 131, {Byte('='), Byte('+')}},
    // clang-format on
};

// The numeric keypad in application mode: its keys have characters, so they come as those.
struct KeypadKey {
  std::uint8_t final;  // after ESC O
  std::uint8_t character;
};

constexpr KeypadKey kKeypadKeys[] = {
    {'M', '\r'}, {'X', '='}, {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'},
    {'n', '.'},  {'o', '/'}, {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'},
    {'t', '4'},  {'u', '5'}, {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'},
};

}  // namespace

FoundKey FindKey(const KeyForm& form) {
  for (const PcKey& key : kPcKeys) {
    for (const KeyForm& listed : key.forms) {
      if (listed.introducer != Introducer::kNone && SameForm(listed, form)) {
        return {&key, listed.implied};
      }
    }
  }
  return {};
}

std::uint8_t ScanCode(const PcKey& key, unsigned modifiers) {
  if ((modifiers & kAlt) != 0 && key.alt != 0) return key.alt;
  if ((modifiers & kCtrl) != 0 && key.ctrl != 0) return key.ctrl;
  if ((modifiers & kShift) != 0 && key.shift != 0) return key.shift;
  return key.plain;
}

int KeypadCharacter(const KeyForm& form) {
  if (form.introducer != Introducer::kSs3 || form.number != 0) return -1;
  for (const KeypadKey& key : kKeypadKeys) {
    if (key.final == form.final) return key.character;
  }
  return -1;
}

unsigned ModifiersOf(int parameter) {
  if (parameter <= 1) return 0;
  unsigned bits = static_cast<unsigned>(parameter - 1) & 0x0F;
  if ((bits & kMeta) != 0) bits |= kAlt;
  return bits;
}

}  // namespace keys
