// SPDX-License-Identifier: MIT
// The keys of a PC keyboard and the forms in which terminals send them.
#pragma once

#include <cstdint>

namespace keys {

// Modifier bits as xterm counts them: the m of "ESC [ 1 ; m A" is 1 + these bits.
enum KeyModifier : unsigned { kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8 };

// What a form begins with.
enum class Introducer : std::uint8_t {
  kNone,       // no form: an unused place in a key's list
  kByte,       // a single byte, the key's character
  kCsi,        // ESC [
  kSs3,        // ESC O
  kLinuxFKey,  // ESC [ [, the Linux console's F1..F5
};

// A form as the decoder has read it: the introducer, the number of a number form ("ESC [ n ~",
// 0 for the others) and the final byte (the byte itself for kByte). The parameters that carry
// modifiers are not part of it.
struct KeyForm {
  Introducer introducer = Introducer::kNone;
  int number = 0;
  std::uint8_t final = 0;
  unsigned implied = 0;  // modifiers the form itself stands for; not compared
};

// A key's scan codes alone and with Shift, Ctrl and Alt (0 where the PC gives no two-part
// code: the key then comes as its character), and the forms that carry the key.
struct PcKey {
  std::uint8_t plain, shift, ctrl, alt;
  KeyForm forms[5];
};

struct FoundKey {
  const PcKey* key = nullptr;  // null: no key has this form
  unsigned implied = 0;
};
FoundKey FindKey(const KeyForm& form);

// The scan code of `key` with `modifiers`: Alt's code comes first, then Ctrl's, then Shift's,
// each only where the PC has one.
std::uint8_t ScanCode(const PcKey& key, unsigned modifiers);

// The character of a key of the numeric keypad in application mode, which a terminal may have
// been left in; -1 for any other form.
int KeypadCharacter(const KeyForm& form);

// The modifiers of an xterm modifier parameter; Meta counts as Alt, as the PC has no Meta.
unsigned ModifiersOf(int parameter);

}  // namespace keys
