// SPDX-License-Identifier: MIT
// Key bytes of xterm and its kin, the Linux console, rxvt, tmux and screen, decoded into the
// codes a PC keyboard gives.
#include "console/key_decoder.h"

#include <string_view>

#include "console/base_letters.h"
#include "text/cp437.h"

namespace console {

namespace {

using namespace std::string_view_literals;

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kBell = 0x07;
// Cancel and substitute end any sequence or string at once.
constexpr std::uint8_t kCancel = 0x18;
constexpr std::uint8_t kSubstitute = 0x1A;

// What follows ESC to begin an OSC, DCS, APC, PM or SOS string.
bool IsStringIntroducer(std::uint8_t byte) {
  return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

// ---- The PC keys and the bytes that stand for them ----

// Modifier bits as xterm counts them: the m of "ESC [ 1 ; m A" is 1 + these bits.
enum Modifier : unsigned { kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8 };

struct KeyForm {
  std::string_view bytes;  // as the terminal sends them
  unsigned implied = 0;    // modifiers the form itself stands for
};

// A key's scan codes alone and with Shift, Ctrl and Alt (0 where the PC gives no two-part
// code: the key then comes as its character), and the bytes that carry the key.
struct PcKey {
  std::uint8_t plain, shift, ctrl, alt;
  KeyForm forms[5];
};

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
    /* Home   */ { 71,  71, 119, 151, {{"\x1b[H"}, {"\x1bOH"}, {"\x1b[1~"}, {"\x1b[7~"}}},
    /* Up     */ { 72,  72, 141, 152, {{"\x1b[A"}, {"\x1bOA"}, {"\x1b[a", kShift}, {"\x1bOa", kCtrl}}},
    /* PgUp   */ { 73,  73, 132, 153, {{"\x1b[5~"}}},
    /* Left   */ { 75,  75, 115, 155, {{"\x1b[D"}, {"\x1bOD"}, {"\x1b[d", kShift}, {"\x1bOd", kCtrl}}},
    /* Right  */ { 77,  77, 116, 157, {{"\x1b[C"}, {"\x1bOC"}, {"\x1b[c", kShift}, {"\x1bOc", kCtrl}}},
    /* End    */ { 79,  79, 117, 159, {{"\x1b[F"}, {"\x1bOF"}, {"\x1b[4~"}, {"\x1b[8~"}}},
    /* Down   */ { 80,  80, 145, 160, {{"\x1b[B"}, {"\x1bOB"}, {"\x1b[b", kShift}, {"\x1bOb", kCtrl}}},
    /* PgDn   */ { 81,  81, 118, 161, {{"\x1b[6~"}}},
    /* Ins    */ { 82,  82, 146, 162, {{"\x1b[2~"}}},
    /* Del    */ { 83,  83, 147, 163, {{"\x1b[3~"}}},
    /* F1     */ { 59,  84,  94, 104, {{"\x1bOP"}, {"\x1b[P"}, {"\x1b[11~"}, {"\x1b[[A"}}},
    /* F2     */ { 60,  85,  95, 105, {{"\x1bOQ"}, {"\x1b[Q"}, {"\x1b[12~"}, {"\x1b[[B"}}},
    /* F3     */ { 61,  86,  96, 106, {{"\x1bOR"}, {"\x1b[R"}, {"\x1b[13~"}, {"\x1b[[C"}, {"\x1b[25~", kShift}}},
    /* F4     */ { 62,  87,  97, 107, {{"\x1bOS"}, {"\x1b[S"}, {"\x1b[14~"}, {"\x1b[[D"}, {"\x1b[26~", kShift}}},
    /* F5     */ { 63,  88,  98, 108, {{"\x1b[15~"}, {"\x1b[[E"}, {"\x1b[28~", kShift}}},
    /* F6     */ { 64,  89,  99, 109, {{"\x1b[17~"}, {"\x1b[29~", kShift}}},
    /* F7     */ { 65,  90, 100, 110, {{"\x1b[18~"}, {"\x1b[31~", kShift}}},
    /* F8     */ { 66,  91, 101, 111, {{"\x1b[19~"}, {"\x1b[32~", kShift}}},
    /* F9     */ { 67,  92, 102, 112, {{"\x1b[20~"}, {"\x1b[33~", kShift}}},
    /* F10    */ { 68,  93, 103, 113, {{"\x1b[21~"}, {"\x1b[34~", kShift}}},
    /* F11    */ {133, 135, 137, 139, {{"\x1b[23~"}}},
    /* F12    */ {134, 136, 138, 140, {{"\x1b[24~"}}},
    // Keys with a character that have two-part codes with a modifier.
    /* Tab    */ {  0,  15, 148, 165, {{"\t"}, {"\x1b[Z", kShift}}},
    /* Enter  */ {  0,   0,   0,  28, {{"\r"}}},
    /* Backsp */ {  0,   0,   0,  14, {{"\x7f"}, {"\b"}}},
    /* Ctrl-@ */ {  3,   3,   3,   0, {{"\0"sv}}},
    // Alt with a letter, a digit or punctuation; a shifted character is the same key.
    /* Q */ {0, 0, 0, 16, {{"q"}, {"Q"}}},   /* W */ {0, 0, 0, 17, {{"w"}, {"W"}}},
    /* E */ {0, 0, 0, 18, {{"e"}, {"E"}}},   /* R */ {0, 0, 0, 19, {{"r"}, {"R"}}},
    /* T */ {0, 0, 0, 20, {{"t"}, {"T"}}},   /* Y */ {0, 0, 0, 21, {{"y"}, {"Y"}}},
    /* U */ {0, 0, 0, 22, {{"u"}, {"U"}}},   /* I */ {0, 0, 0, 23, {{"i"}, {"I"}}},
    /* O */ {0, 0, 0, 24, {{"o"}, {"O"}}},   /* P */ {0, 0, 0, 25, {{"p"}, {"P"}}},
    /* [ */ {0, 0, 0, 26, {{"["}, {"{"}}},   /* ] */ {0, 0, 0, 27, {{"]"}, {"}"}}},
    /* A */ {0, 0, 0, 30, {{"a"}, {"A"}}},   /* S */ {0, 0, 0, 31, {{"s"}, {"S"}}},
    /* D */ {0, 0, 0, 32, {{"d"}, {"D"}}},   /* F */ {0, 0, 0, 33, {{"f"}, {"F"}}},
    /* G */ {0, 0, 0, 34, {{"g"}, {"G"}}},   /* H */ {0, 0, 0, 35, {{"h"}, {"H"}}},
    /* J */ {0, 0, 0, 36, {{"j"}, {"J"}}},   /* K */ {0, 0, 0, 37, {{"k"}, {"K"}}},
    /* L */ {0, 0, 0, 38, {{"l"}, {"L"}}},   /* ; */ {0, 0, 0, 39, {{";"}, {":"}}},
    /* ' */ {0, 0, 0, 40, {{"'"}, {"\""}}},  /* ` */ {0, 0, 0, 41, {{"`"}, {"~"}}},
    /* \ */ {0, 0, 0, 43, {{"\\"}, {"|"}}},
    /* Z */ {0, 0, 0, 44, {{"z"}, {"Z"}}},   /* X */ {0, 0, 0, 45, {{"x"}, {"X"}}},
    /* C */ {0, 0, 0, 46, {{"c"}, {"C"}}},   /* V */ {0, 0, 0, 47, {{"v"}, {"V"}}},
    /* B */ {0, 0, 0, 48, {{"b"}, {"B"}}},   /* N */ {0, 0, 0, 49, {{"n"}, {"N"}}},
    /* M */ {0, 0, 0, 50, {{"m"}, {"M"}}},   /* , */ {0, 0, 0, 51, {{","}, {"<"}}},
    /* . */ {0, 0, 0, 52, {{"."}, {">"}}},   /* / */ {0, 0, 0, 53, {{"/"}, {"?"}}},
    /* 1 */ {0, 0, 0, 120, {{"1"}, {"!"}}},  /* 2 */ {0, 0, 0, 121, {{"2"}, {"@"}}},
    /* 3 */ {0, 0, 0, 122, {{"3"}, {"#"}}},  /* 4 */ {0, 0, 0, 123, {{"4"}, {"$"}}},
    /* 5 */ {0, 0, 0, 124, {{"5"}, {"%"}}},  /* 6 */ {0, 0, 0, 125, {{"6"}, {"^"}}},
    /* 7 */ {0, 0, 0, 126, {{"7"}, {"&"}}},  /* 8 */ {0, 0, 0, 127, {{"8"}, {"*"}}},
    /* 9 */ {0, 0, 0, 128, {{"9"}, {"("}}},  /* 0 */ {0, 0, 0, 129, {{"0"}, {")"}}},
    /* - */ {0, 0, 0, 130, {{"-"}, {"_"}}},  /* = */ {0, 0, 0, 131, {{"="}, {"+"}}},
    // clang-format on
};

struct FoundKey {
  const PcKey* key = nullptr;
  unsigned implied = 0;
};

FoundKey FindKey(std::string_view bytes) {
  for (const PcKey& key : kPcKeys) {
    for (const KeyForm& form : key.forms) {
      if (!form.bytes.empty() && form.bytes == bytes) return {&key, form.implied};
    }
  }
  return {};
}

// Alt's code comes first, then Ctrl's, then Shift's, each only where the PC has one.
std::uint8_t ScanCode(const PcKey& key, unsigned modifiers) {
  if ((modifiers & kAlt) != 0 && key.alt != 0) return key.alt;
  if ((modifiers & kCtrl) != 0 && key.ctrl != 0) return key.ctrl;
  if ((modifiers & kShift) != 0 && key.shift != 0) return key.shift;
  return key.plain;
}

// The numeric keypad in application mode, which a terminal may have been left in: its keys
// have characters, so they come as those.
struct KeypadKey {
  std::string_view bytes;
  std::uint8_t character;
};

constexpr KeypadKey kKeypadKeys[] = {
    {"\x1bOM", '\r'}, {"\x1bOX", '='}, {"\x1bOj", '*'}, {"\x1bOk", '+'}, {"\x1bOl", ','},
    {"\x1bOm", '-'},  {"\x1bOn", '.'}, {"\x1bOo", '/'}, {"\x1bOp", '0'}, {"\x1bOq", '1'},
    {"\x1bOr", '2'},  {"\x1bOs", '3'}, {"\x1bOt", '4'}, {"\x1bOu", '5'}, {"\x1bOv", '6'},
    {"\x1bOw", '7'},  {"\x1bOx", '8'}, {"\x1bOy", '9'},
};

int KeypadCharacter(std::string_view bytes) {
  for (const KeypadKey& key : kKeypadKeys) {
    if (key.bytes == bytes) return key.character;
  }
  return -1;
}

// The modifiers of an xterm modifier parameter; Meta counts as Alt, as the PC has no Meta.
unsigned ModifiersOf(int parameter) {
  if (parameter <= 1) return 0;
  unsigned bits = static_cast<unsigned>(parameter - 1) & 0x0F;
  if ((bits & kMeta) != 0) bits |= kAlt;
  return bits;
}

// Terminals send DEL for Backspace; the PC gives 8.
std::uint8_t CharacterOf(std::uint8_t byte) {
  return byte == 0x7F ? 0x08 : byte;
}

// The code page 437 code typed text stands for, -1 when it has none.
int TypedCharacter(char32_t code) {
  const int byte = text::Cp437FromUnicode(code);
  if (byte >= 0) return byte;
  const char letter = BaseLetter(code);
  return letter != 0 ? letter : -1;
}

}  // namespace

// ---- Feeding, flushing, the queue ----

void KeyDecoder::Feed(const std::uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) Decode(bytes[i]);
}

void KeyDecoder::Flush() {
  switch (state_) {
    case State::kGround:
      return;
    case State::kEscape:
      ResolveDoubleEscape();
      PushCode(kEscape);
      break;
    case State::kCsi:
    case State::kSs3:
      // ESC [ or ESC O alone is Alt with that key; a sequence cut short is dropped.
      ResolveDoubleEscape();
      if (sequenceEmpty_) DeliverSingleByte(state_ == State::kCsi ? '[' : 'O', /*altPrefix=*/true);
      break;
    case State::kLinuxFKey:
    case State::kUtf8:
      ResolveDoubleEscape();
      break;
    case State::kStringStart:
      // Nothing came after ESC P (say): it was Alt-P.
      ResolveDoubleEscape();
      DeliverSingleByte(stringIntroducer_, /*altPrefix=*/true);
      break;
    case State::kMouse:
    case State::kString:
    case State::kStringEscape:
      ResolveDoubleEscape();
      break;  // dropped, as sequences cut short are
  }
  state_ = State::kGround;
}

bool KeyDecoder::AwaitingMore() const {
  return state_ != State::kGround;
}

int KeyDecoder::HoldTimeoutMs() const {
  switch (state_) {
    case State::kGround:
      return -1;
    case State::kEscape:
    case State::kUtf8:
      return kEscapeTimeoutMs;
    // ESC [, ESC O and a string's introducer alone may still be Alt with that key, but far
    // more often they begin a sequence; Alt with them is a key the program has no use for.
    case State::kCsi:
    case State::kSs3:
    case State::kStringStart:
    case State::kLinuxFKey:
    case State::kMouse:
    case State::kString:
    case State::kStringEscape:
      return kSequenceTimeoutMs;
  }
  return kEscapeTimeoutMs;
}

bool KeyDecoder::Pop(std::uint8_t& code) {
  if (queueCount_ == 0) return false;
  code = queue_[queueHead_];
  queueHead_ = (queueHead_ + 1) % kQueueCapacity;
  --queueCount_;
  return true;
}

void KeyDecoder::Reset() {
  *this = KeyDecoder();
}

void KeyDecoder::PushCode(std::uint8_t code) {
  if (queueCount_ == kQueueCapacity) return;
  queue_[(queueHead_ + queueCount_) % kQueueCapacity] = code;
  ++queueCount_;
}

void KeyDecoder::PushTwoPart(std::uint8_t scanCode) {
  if (kQueueCapacity - queueCount_ < 2) return;
  PushCode(0);
  PushCode(scanCode);
}

// ---- Delivering keys ----

// The key of `form` held with `modifiers`; `character` is what it gives where it has no
// two-part code. ESC before a key is Alt on it where the PC has an Alt code for the key.
void KeyDecoder::DeliverKey(std::string_view form, int character, unsigned modifiers,
                            bool altPrefix) {
  const FoundKey found = FindKey(form);
  modifiers |= found.implied;
  if (altPrefix) {
    if (found.key != nullptr && found.key->alt != 0) {
      modifiers |= kAlt;
    } else {
      PushCode(kEscape);  // no Alt form: the ESC was an Escape key of its own
    }
  }
  const std::uint8_t scanCode = found.key != nullptr ? ScanCode(*found.key, modifiers) : 0;
  if (scanCode != 0) {
    PushTwoPart(scanCode);
  } else if (character >= 0) {
    PushCode(static_cast<std::uint8_t>(character));
  }
}

void KeyDecoder::DeliverSingleByte(std::uint8_t byte, bool altPrefix) {
  const char ch = static_cast<char>(byte);
  DeliverKey(std::string_view(&ch, 1), CharacterOf(byte), 0, altPrefix);
}

// The first ESC of a pair turned out not to be Alt on a key sequence: it is an Escape.
void KeyDecoder::ResolveDoubleEscape() {
  if (doubleEscape_) PushCode(kEscape);
  doubleEscape_ = false;
}

// ---- The decoder's states ----

void KeyDecoder::Decode(std::uint8_t byte) {
  switch (state_) {
    case State::kGround:
      DecodeGround(byte);
      break;
    case State::kEscape:
      DecodeEscape(byte);
      break;
    case State::kCsi:
    case State::kSs3:
      DecodeSequence(byte);
      break;
    case State::kLinuxFKey:
      DecodeLinuxFKey(byte);
      break;
    case State::kUtf8:
      DecodeUtf8(byte);
      break;
    case State::kMouse:
      DecodeMouse(byte);
      break;
    case State::kStringStart:
      state_ = State::kString;
      DecodeString(byte);
      break;
    case State::kString:
      DecodeString(byte);
      break;
    case State::kStringEscape:
      DecodeStringEscape(byte);
      break;
  }
}

void KeyDecoder::DecodeGround(std::uint8_t byte) {
  if (byte == kEscape) {
    state_ = State::kEscape;
    doubleEscape_ = false;
  } else if (byte < 0x80) {
    DeliverSingleByte(byte, /*altPrefix=*/false);
  } else {
    StartUtf8(byte);
  }
}

void KeyDecoder::DecodeEscape(std::uint8_t byte) {
  if (byte == kEscape) {
    ResolveDoubleEscape();  // with two held already, the first of them was an Escape
    doubleEscape_ = true;
  } else if (byte == '[') {
    StartSequence(State::kCsi);
  } else if (byte == 'O') {
    StartSequence(State::kSs3);
  } else if (IsStringIntroducer(byte)) {
    state_ = State::kStringStart;
    stringIntroducer_ = byte;
  } else if (byte < 0x80) {
    ResolveDoubleEscape();
    state_ = State::kGround;
    DeliverSingleByte(byte, /*altPrefix=*/true);
  } else {
    // The PC has no Alt form of a national character: the ESC was an Escape.
    ResolveDoubleEscape();
    PushCode(kEscape);
    state_ = State::kGround;
    StartUtf8(byte);
  }
}

void KeyDecoder::StartSequence(State state) {
  state_ = state;
  for (int& parameter : parameters_) parameter = 0;
  parameterCount_ = 0;
  sequenceEmpty_ = true;
  sequenceKnowable_ = true;
  intermediateSeen_ = false;
}

// A control sequence: parameter bytes 0x30..0x3F, intermediate bytes 0x20..0x2F, one final
// byte 0x40..0x7E. ESC O takes parameters too, as some terminals send "ESC O 2 P" for
// Shift-F1, but no intermediates.
void KeyDecoder::DecodeSequence(std::uint8_t byte) {
  const bool csi = state_ == State::kCsi;
  if (byte >= 0x30 && byte <= 0x3F) {
    sequenceEmpty_ = false;
    if (intermediateSeen_) sequenceKnowable_ = false;
    if (byte >= '0' && byte <= '9') {
      if (parameterCount_ == 0) parameterCount_ = 1;
      if (parameterCount_ <= kMaxParameters) {
        int& parameter = parameters_[parameterCount_ - 1];
        if (parameter < 10000) parameter = parameter * 10 + (byte - '0');  // stops past any key
      }
    } else if (byte == ';') {
      if (parameterCount_ == 0) parameterCount_ = 1;  // an empty first parameter
      if (parameterCount_ <= kMaxParameters) ++parameterCount_;
    } else {
      sequenceKnowable_ = false;  // sub-parameters and private markers: no key of ours
    }
  } else if (csi && byte >= 0x20 && byte <= 0x2F) {
    // rxvt ends a shifted number form with $, which is an intermediate byte by the rules.
    if (byte == '$' && parameterCount_ == 1 && parameters_[0] > 0 && !intermediateSeen_ &&
        sequenceKnowable_) {
      FinishSequence(byte);
      return;
    }
    sequenceEmpty_ = false;
    intermediateSeen_ = true;
    sequenceKnowable_ = false;
  } else if (byte >= 0x40 && byte <= 0x7E) {
    if (csi && sequenceEmpty_ && byte == '[') {
      state_ = State::kLinuxFKey;
      return;
    }
    if (csi && sequenceEmpty_ && byte == 'M') {
      // An X10 mouse report: its three payload bytes are no keys either.
      ResolveDoubleEscape();
      state_ = State::kMouse;
      mouseCharactersLeft_ = 3;
      mouseContinuationsLeft_ = 0;
      return;
    }
    FinishSequence(byte);
  } else {
    // A byte that cannot belong to the sequence cuts it short; it is read afresh.
    Flush();
    Decode(byte);
  }
}

void KeyDecoder::DecodeLinuxFKey(std::uint8_t byte) {
  if (byte >= 0x40 && byte <= 0x7E) {
    const char form[] = {'\x1b', '[', '[', static_cast<char>(byte)};
    DeliverSequence(std::string_view(form, sizeof form), 0);
  } else {
    Flush();
    Decode(byte);
  }
}

void KeyDecoder::FinishSequence(std::uint8_t final) {
  const bool csi = state_ == State::kCsi;
  char form[16];
  std::size_t length = 0;
  const auto put = [&](char ch) {
    if (length < sizeof form) form[length++] = ch;
  };
  unsigned modifiers = 0;
  bool known = sequenceKnowable_;
  const bool numberForm = final == '~' || final == '$' || final == '^' || final == '@';
  if (numberForm) {
    // ESC [ n ~ and ESC [ n ; m ~; rxvt's ESC [ n $, ESC [ n ^, ESC [ n @.
    known = known && csi && parameterCount_ >= 1 && parameters_[0] > 0 &&
            (parameterCount_ == 1 || (parameterCount_ == 2 && final == '~'));
    if (final == '~') modifiers = ModifiersOf(parameters_[1]);
    if (final == '$') modifiers = kShift;
    if (final == '^') modifiers = kCtrl;
    if (final == '@') modifiers = kCtrl | kShift;
    put('\x1b');
    put('[');
    char digits[8];
    int digitCount = 0;
    for (int number = parameters_[0]; number > 0 && digitCount < 8; number /= 10) {
      digits[digitCount++] = static_cast<char>('0' + number % 10);
    }
    while (digitCount > 0) put(digits[--digitCount]);
    put('~');
  } else {
    // ESC [ X, ESC [ 1 ; m X, ESC O X, ESC O m X and ESC O 1 ; m X.
    if (parameterCount_ == 1) {
      modifiers = ModifiersOf(parameters_[0]);
    } else if (parameterCount_ == 2) {
      known = known && parameters_[0] <= 1;
      modifiers = ModifiersOf(parameters_[1]);
    } else if (parameterCount_ > 2) {
      known = false;
    }
    put('\x1b');
    put(csi ? '[' : 'O');
    put(static_cast<char>(final));
  }
  if (known) {
    DeliverSequence(std::string_view(form, length), modifiers);
  } else {
    ResolveDoubleEscape();
    state_ = State::kGround;
  }
}

// A complete sequence: the key it names, with Alt when an ESC came before it. One that names
// no key is dropped.
void KeyDecoder::DeliverSequence(std::string_view form, unsigned modifiers) {
  const bool altPrefix = doubleEscape_;
  doubleEscape_ = false;
  state_ = State::kGround;
  DeliverKey(form, KeypadCharacter(form), modifiers, altPrefix);
}

// ---- What is no key: mouse reports and strings ----

void KeyDecoder::DecodeMouse(std::uint8_t byte) {
  if (mouseContinuationsLeft_ > 0 && byte >= 0x80 && byte <= 0xBF) {
    --mouseContinuationsLeft_;
  } else {
    mouseContinuationsLeft_ = byte >= 0xC2 && byte <= 0xDF ? 1 : 0;
    --mouseCharactersLeft_;
  }
  if (mouseCharactersLeft_ == 0 && mouseContinuationsLeft_ == 0) state_ = State::kGround;
}

void KeyDecoder::DecodeString(std::uint8_t byte) {
  if (byte == kEscape) {
    state_ = State::kStringEscape;
  } else if ((byte == kBell && stringIntroducer_ == ']') || byte == kCancel ||
             byte == kSubstitute) {
    ResolveDoubleEscape();
    state_ = State::kGround;
  }
}

void KeyDecoder::DecodeStringEscape(std::uint8_t byte) {
  ResolveDoubleEscape();
  if (byte == '\\') {
    state_ = State::kGround;
    return;
  }
  // Another sequence began before the terminator: the string is dropped, and the ESC begins
  // what follows (a further ESC begins it afresh).
  state_ = byte == kEscape ? State::kGround : State::kEscape;
  Decode(byte);
}

// ---- UTF-8 ----

void KeyDecoder::StartUtf8(std::uint8_t lead) {
  // Surrogates and code points past U+10FFFF decode to no character of ours, so they are
  // dropped with no check of their own; overlong forms would pass for ASCII and are refused.
  nextLow_ = 0x80;
  if (lead >= 0xC2 && lead <= 0xDF) {
    codePoint_ = lead & 0x1F;
    continuationsLeft_ = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    codePoint_ = lead & 0x0F;
    continuationsLeft_ = 2;
    if (lead == 0xE0) nextLow_ = 0xA0;  // overlong
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    codePoint_ = lead & 0x07;
    continuationsLeft_ = 3;
    if (lead == 0xF0) nextLow_ = 0x90;  // overlong
  } else {
    return;  // a stray continuation byte or one that never leads: dropped
  }
  state_ = State::kUtf8;
}

void KeyDecoder::DecodeUtf8(std::uint8_t byte) {
  if (byte < nextLow_ || byte > 0xBF) {
    // Malformed: what came so far is dropped and the byte read afresh.
    state_ = State::kGround;
    Decode(byte);
    return;
  }
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  nextLow_ = 0x80;
  if (--continuationsLeft_ > 0) return;
  state_ = State::kGround;
  if (const int character = TypedCharacter(codePoint_); character >= 0) {
    PushCode(static_cast<std::uint8_t>(character));
  }
}

}  // namespace console
