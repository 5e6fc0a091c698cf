// SPDX-License-Identifier: MIT
// Key bytes of xterm and its kin, the Linux console, rxvt, tmux and screen, decoded into the
// codes a PC keyboard gives.
#include "keys/key_decoder.h"

#include "text/composition.h"

namespace keys {

namespace {

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kBell = 0x07;
// Cancel and substitute end any sequence or string at once.
constexpr std::uint8_t kCancel = 0x18;
constexpr std::uint8_t kSubstitute = 0x1A;
// The numbers of the markers a terminal sends around a paste, ESC [ 200 ~ and ESC [ 201 ~.
constexpr int kPasteStart = 200;
constexpr int kPasteEnd = 201;

// What follows ESC to begin an OSC, DCS, APC, PM or SOS string.
bool IsStringIntroducer(std::uint8_t byte) {
  return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

// Terminals send DEL for Backspace; the PC gives 8.
std::uint8_t CharacterOf(std::uint8_t byte) {
  return byte == 0x7F ? 0x08 : byte;
}

}  // namespace

// ---- Feeding, flushing, the queue ----

void KeyDecoder::Feed(const std::uint8_t* bytes, std::size_t count) {
  // A key typed alone: a keypress's bytes come together, so a letter that is the whole read
  // has had its marks, if any, and goes out at once. Only text cut into reads, a paste or keys
  // typed ahead, can have a letter's marks in the next read.
  const bool keypress = count == 1 && state_ == State::kGround && heldLetter_ == 0 && !inPaste_;
  for (std::size_t i = 0; i < count; ++i) Decode(bytes[i]);
  if (keypress) ReleaseLetter();
}

void KeyDecoder::Flush() {
  switch (state_) {
    case State::kGround:
      ReleaseLetter();  // no mark came for it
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
      ResolveDoubleEscape();
      break;
    case State::kUtf8:
      // The character cut short is dropped; a letter before it waited for a mark in vain.
      ResolveDoubleEscape();
      ReleaseLetter();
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

int KeyDecoder::HoldTimeoutMs() const {
  switch (state_) {
    case State::kGround:
      return heldLetter_ != 0 ? kEscapeTimeoutMs : -1;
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
void KeyDecoder::DeliverKey(const KeyForm& form, int character, unsigned modifiers,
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
  DeliverKey({Introducer::kByte, 0, byte}, CharacterOf(byte), 0, altPrefix);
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
  if (byte >= 0x80) {
    StartUtf8(byte);  // perhaps a mark for the letter held
    return;
  }
  if (text::TakesMarks(byte)) {
    TypeCharacter(byte);
    return;
  }
  ReleaseLetter();
  if (byte == kEscape) {
    state_ = State::kEscape;
    doubleEscape_ = false;
  } else {
    DeliverSingleByte(byte, /*altPrefix=*/false);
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
    DeliverSequence({Introducer::kLinuxFKey, 0, byte}, 0);
  } else {
    Flush();
    Decode(byte);
  }
}

// The sequence read so far, ended by `final`, looked up as the key form it names: the
// introducer, the number of a number form and the final byte; the modifier parameter aside.
void KeyDecoder::FinishSequence(std::uint8_t final) {
  const bool csi = state_ == State::kCsi;
  KeyForm form;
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
    form = {Introducer::kCsi, parameters_[0], '~'};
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
    form = {csi ? Introducer::kCsi : Introducer::kSs3, 0, final};
  }
  // The markers around a paste are no key (no form has their numbers), but inside one a letter
  // always waits for its marks.
  if (known && final == '~' && parameterCount_ == 1) {
    if (parameters_[0] == kPasteStart) inPaste_ = true;
    if (parameters_[0] == kPasteEnd) inPaste_ = false;
  }
  if (known) {
    DeliverSequence(form, modifiers);
  } else {
    ResolveDoubleEscape();
    state_ = State::kGround;
  }
}

// A complete sequence: the key it names, with Alt when an ESC came before it. One that names
// no key is dropped.
void KeyDecoder::DeliverSequence(const KeyForm& form, unsigned modifiers) {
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
  // A stray continuation byte or one that never leads is dropped. (An ASCII byte never comes
  // here.)
  if (utf8_.Start(lead)) {
    state_ = State::kUtf8;
  } else {
    ReleaseLetter();
  }
}

void KeyDecoder::DecodeUtf8(std::uint8_t byte) {
  switch (utf8_.Next(byte)) {
    case text::Utf8Decoder::Step::kMore:
      return;
    case text::Utf8Decoder::Step::kMalformed:
      // What came so far is dropped and the byte read afresh.
      ReleaseLetter();
      state_ = State::kGround;
      Decode(byte);
      return;
    case text::Utf8Decoder::Step::kComplete:
      state_ = State::kGround;
      TypeCharacter(utf8_.CodePoint());
      return;
  }
}

}  // namespace keys
