// SPDX-License-Identifier: MIT
// The bytes a terminal sends for key presses, turned into the codes of a PC keyboard.
//
// A key with a character comes as its code in the code page the cells hold (437, or 852 with
// every diacritic); a key without one comes in two parts, 0 and then its PC scan code. The terminal is read in raw mode with signals left on,
// so Ctrl-C and Ctrl-Z never arrive here as bytes.
//
// What the decoder makes of the less obvious inputs:
// - ESC followed by a key within kEscapeTimeoutMs is that key with Alt, where the PC has an
//   Alt code for it (Alt-B is 0, 48); where it has none the ESC is an Escape of its own and the
//   key follows it unchanged (ESC Ctrl-A is 27, 1).
// - ESC ESC is two Escapes, except that an ESC in front of a whole key sequence is rxvt's way
//   of sending Alt with that key (ESC ESC [ A is Alt-Up). Two Escapes typed while the program
//   was busy arrive together and must stay two Escapes; Alt-Esc itself is taken by most window
//   managers and never reaches the terminal, so it is not produced.
// - ESC [ and ESC O with nothing after them within kSequenceTimeoutMs, or followed by a byte
//   that cannot go on a sequence, are Alt-[ and Alt-O.
// - A control sequence that is not a known key is dropped whole, up to its final byte; one cut
//   short by the timeout is dropped, and one cut short by a byte that cannot belong to it is
//   dropped and that byte read afresh. Once ESC [ or ESC O has come, the rest is waited for
//   kSequenceTimeoutMs: over a slow link a sequence can come in two pieces far more than
//   kEscapeTimeoutMs apart. Only the lone Escape is decided fast.
// - What terminals send that is no key at all is dropped whole: mouse reports (X10's ESC [ M
//   and three bytes, also in UTF-8 as mode 1005 sends them; SGR's and urxvt's are control
//   sequences), focus events, the markers around a paste (the pasted keys stay keys), and the
//   strings of OSC (ESC ]), DCS (ESC P), APC (ESC _), PM (ESC ^) and SOS (ESC X) up to their
//   terminator ST (ESC \), or BEL after an OSC, or CAN or SUB, which cancel them. An introducer
//   with nothing after it within kSequenceTimeoutMs is Alt with its key (ESC P is Alt-P).
// - Typed text is UTF-8. A character of the cells' code page comes as its byte, a Latin letter
//   that the code page lacks as its letter without the diacritic (ř as r in code page 437),
//   anything else and every malformed byte is dropped.
// - A letter and the combining marks after it are one character, composed where Unicode has
//   the composed form (text/composition.h: r and U+030C are ř); a mark with none, or with no
//   letter before it, is dropped. A letter that some mark composes with and that ends a read
//   waits kEscapeTimeoutMs for its marks, into the next read, as a lone ESC waits, so a mark
//   cut off into the next read still joins it: when the read holds more than that letter (a
//   paste or keys typed ahead), or anything was held from before it, or inside a bracketed
//   paste (between ESC [ 200 ~ and ESC [ 201 ~, which the decoder notes and drops), however
//   short the read. Otherwise a read of the letter alone is a key typed alone and goes out at
//   once: a keypress's bytes come together, so its marks would have come with it, and a mark
//   in a later read finds no letter and is dropped. Reset() forgets a paste begun.
// - When the queue is full, further keys are dropped whole: a two-part key is never split.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keys/key_table.h"
#include "text/utf8.h"

namespace keys {

// A lone Escape is told from the start of a sequence by this: terminals send a sequence's bytes
// together, while no typist follows Escape with another key this fast.
inline constexpr int kEscapeTimeoutMs = 25;
// Once a sequence or string has begun, how long its rest may take, as terminal multiplexers
// allow. Of the typed keys only Alt-[, Alt-O and Alt with a string's introducer wait this long,
// keys the program has no use for.
inline constexpr int kSequenceTimeoutMs = 400;

class KeyDecoder {
 public:
  // Decodes the bytes; complete keys are queued, an incomplete sequence or character is held
  // for the next call.
  void Feed(const std::uint8_t* bytes, std::size_t count);
  // No byte followed within HoldTimeoutMs(): resolves what is held.
  void Flush();
  // How long to wait for the rest of what is held (kEscapeTimeoutMs or kSequenceTimeoutMs),
  // calling Flush() when nothing comes; -1 when no sequence or character is incomplete and no
  // letter waits for its marks.
  int HoldTimeoutMs() const;
  // The next code, a two-part key as 0 and then its scan code. False when none is queued.
  bool Pop(std::uint8_t& code);
  // Forgets every held byte and queued code, and a paste begun (after a resume, say).
  void Reset();

  // Bytes give at most two codes each, counted together with the held bytes they complete: a
  // read of 256 gives at most 512, and what is held over from the read before adds at most six
  // (ESC ESC [), a letter waiting for its marks one.
  static constexpr std::size_t kQueueCapacity = 512 + 8;

 private:
  enum class State : std::uint8_t {
    kGround,
    kEscape,        // ESC seen
    kCsi,           // ESC [
    kSs3,           // ESC O
    kLinuxFKey,     // ESC [ [, the Linux console's F1..F5
    kUtf8,          // inside a multi-byte character
    kMouse,         // the three bytes (or UTF-8 characters) after X10's ESC [ M
    kStringStart,   // ESC and a string's introducer, or Alt with that key
    kString,        // inside an OSC, DCS, APC, PM or SOS string
    kStringEscape,  // ESC inside a string: ST, or a string cut short by another sequence
  };

  void Decode(std::uint8_t byte);
  void DecodeGround(std::uint8_t byte);
  void DecodeEscape(std::uint8_t byte);
  void DecodeSequence(std::uint8_t byte);
  void DecodeLinuxFKey(std::uint8_t byte);
  void DecodeUtf8(std::uint8_t byte);
  void DecodeMouse(std::uint8_t byte);
  void DecodeString(std::uint8_t byte);
  void DecodeStringEscape(std::uint8_t byte);

  void StartSequence(State state);
  void FinishSequence(std::uint8_t final);
  void StartUtf8(std::uint8_t lead);
  void TypeCharacter(char32_t code);
  void ReleaseLetter();
  void PushCharacter(char32_t code);

  void DeliverKey(const KeyForm& form, int character, unsigned modifiers, bool altPrefix);
  void DeliverSingleByte(std::uint8_t byte, bool altPrefix);
  void DeliverSequence(const KeyForm& form, unsigned modifiers);
  void ResolveDoubleEscape();

  void PushCode(std::uint8_t code);
  void PushTwoPart(std::uint8_t scanCode);

  State state_ = State::kGround;

  // An ESC came before the ESC that began the sequence now held.
  bool doubleEscape_ = false;

  // The sequence after ESC [ or ESC O: numeric parameters, and whether it can still be a key.
  // A key's sequence has at most two, its number and its modifiers.
  static constexpr int kMaxParameters = 2;
  int parameters_[kMaxParameters] = {};
  int parameterCount_ = 0;  // 0 while no parameter byte came; above kMaxParameters: too many
  bool sequenceEmpty_ = true;
  bool sequenceKnowable_ = true;
  bool intermediateSeen_ = false;

  // The typed character being put together from UTF-8.
  text::Utf8Decoder utf8_;
  // The letter typed last, waiting for combining marks (composed with those come so far); 0
  // when none waits. It always comes before whatever is held in the states above.
  char32_t heldLetter_ = 0;
  // Between the markers of a bracketed paste, where a letter read alone is no keypress.
  bool inPaste_ = false;

  // X10 mouse report: payload characters still to come, and continuation bytes of the one
  // being read (mode 1005 sends positions past 95 as two-byte UTF-8).
  int mouseCharactersLeft_ = 0;
  int mouseContinuationsLeft_ = 0;

  // The introducer of the string held (']' for OSC, which BEL may end, 'P', '_', '^', 'X').
  std::uint8_t stringIntroducer_ = 0;

  std::uint8_t queue_[kQueueCapacity] = {};
  std::size_t queueHead_ = 0;
  std::size_t queueCount_ = 0;
};

}  // namespace keys
