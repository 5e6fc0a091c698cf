// SPDX-License-Identifier: MIT
// The key decoder: terminal bytes in, PC key codes out (two-part keys as 0 and the scan code).
#include "keys/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using keys::KeyDecoder;
using namespace std::string_view_literals;

std::vector<int> Drain(keys::KeyDecoder& decoder) {
  std::vector<int> codes;
  std::uint8_t code = 0;
  while (decoder.Pop(code)) codes.push_back(code);
  return codes;
}

// Feeds the bytes in pieces of at most `piece` bytes, draining after each as the keyboard does,
// then lets the escape timeout pass.
std::vector<int> Decode(std::string_view bytes, std::size_t piece = 256) {
  keys::KeyDecoder decoder;
  std::vector<int> codes;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::string_view part = bytes.substr(at, piece);
    decoder.Feed(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
    for (int code : Drain(decoder)) codes.push_back(code);
  }
  decoder.Flush();
  for (int code : Drain(decoder)) codes.push_back(code);
  return codes;
}

void Feed(keys::KeyDecoder& decoder, std::string_view bytes) {
  decoder.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// One row of the tables below. The view does not own its bytes; the rows point at string literals,
// which live as long as the program.
struct KeyCase {
  std::string_view bytes;  // what the terminal sends; the escape timeout passes after them
  // A two-part key takes two entries, so Up is {0, 72}. An empty list means that the bytes must
  // produce no code at all.
  std::vector<int> codes;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a case in failure
// messages. ESC [ A prints as "ESC [ A "; a blank goes out as hex 20 because blanks separate the
// bytes. The loop variable is unsigned so that bytes from 0x80 up do not turn negative and print
// as FFFFFFC3.
void PrintTo(const KeyCase& c, std::ostream* out) {
  for (unsigned char byte : c.bytes) {
    if (byte == 0x1B) {
      *out << "ESC ";
    } else if (byte > 0x20 && byte < 0x7F) {
      *out << byte << ' ';
    } else {
      // Two digits, a blank and the terminating NUL take four of the eight bytes.
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02X ", byte);
      *out << hex;
    }
  }
}

// Every case must give its codes however the bytes are cut into reads, as long as no
// timeout passes between them.
class KeyDecoding : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecoding, GivesTheCodesInOneReadOrSplitAnywhere) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(Decode(c.bytes), c.codes) << "in one read";
  EXPECT_EQ(Decode(c.bytes, 1), c.codes) << "a byte a read";
  for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
    keys::KeyDecoder decoder;
    Feed(decoder, c.bytes.substr(0, cut));
    std::vector<int> codes = Drain(decoder);
    Feed(decoder, c.bytes.substr(cut));
    decoder.Flush();
    for (int code : Drain(decoder)) codes.push_back(code);
    EXPECT_EQ(codes, c.codes) << "cut after " << cut << " bytes";
  }
}

// '[' and 'O' are in the list because they introduce sequences after an ESC; without one they must
// stay ordinary characters.
INSTANTIATE_TEST_SUITE_P(PlainCharacters, KeyDecoding,
                         ::testing::Values(KeyCase{"a", {'a'}}, KeyCase{"Z", {'Z'}},
                                           KeyCase{"0", {'0'}}, KeyCase{" ", {' '}},
                                           KeyCase{"~", {'~'}}, KeyCase{"[", {'['}},
                                           KeyCase{"O", {'O'}},
                                           KeyCase{"Jan 1", {'J', 'a', 'n', ' ', '1'}}));

// The diacritic is dropped letter by letter, not for a whole word. In "Příliš" the í exists in
// code page 437 and stays 161, while ř and š become 'r' and 's'. Capitals differ from small
// letters: É has a byte, 144, but Á, Í, Ó and Ú have none and come as plain letters, although á,
// í, ó and ú have theirs.
INSTANTIATE_TEST_SUITE_P(
    Utf8AndTheDiacriticRule, KeyDecoding,
    ::testing::Values(
        // Characters of code page 437 come as their bytes.
        KeyCase{"á", {160}}, KeyCase{"é", {130}}, KeyCase{"í", {161}}, KeyCase{"ó", {162}},
        KeyCase{"ú", {163}}, KeyCase{"ñ", {164}}, KeyCase{"Ä", {142}}, KeyCase{"ß", {225}},
        KeyCase{"Ω", {234}}, KeyCase{"░", {176}},
        // Letters it lacks come without the diacritic.
        KeyCase{"ř", {'r'}}, KeyCase{"Ž", {'Z'}}, KeyCase{"ě", {'e'}}, KeyCase{"ů", {'u'}},
        KeyCase{"Á", {'A'}}, KeyCase{"À", {'A'}}, KeyCase{"Ø", {'O'}}, KeyCase{"ý", {'y'}},
        KeyCase{"Ÿ", {'Y'}}, KeyCase{"ł", {'l'}}, KeyCase{"Ő", {'O'}}, KeyCase{"ź", {'z'}},
        KeyCase{"Příliš", {'P', 'r', 161, 'l', 'i', 's'}},
        KeyCase{"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ",
                {'A', 'C', 'D', 144, 'E', 'I', 'N', 'O', 'R', 'S', 'T', 'U', 'U', 'Y', 'Z'}},
        KeyCase{"áčďéěíňóřšťúůýž",
                {160, 'c', 'd', 130, 'e', 161, 'n', 162, 'r', 's', 't', 163, 'u', 'y', 'z'}},
        // Anything else is dropped.
        KeyCase{"€", {}}, KeyCase{"×", {}}, KeyCase{"Œ", {}}, KeyCase{"→", {}}, KeyCase{"😀", {}},
        KeyCase{"\u0085", {}}, KeyCase{"a€b", {'a', 'b'}}));

// A letter and the combining marks after it are one character where Unicode composes them,
// wherever the reads cut them; a mark that composes with nothing is dropped. A letter read alone
// is a key typed alone, which no later mark joins (see below), so the cases of a letter and its
// mark come inside a bracketed paste, where a letter read alone still waits for its marks: only
// there does a byte a read still compose them.
INSTANTIATE_TEST_SUITE_P(
    CombiningMarks, KeyDecoding,
    ::testing::Values(
        KeyCase{"\x1b[200~e\u0301\x1b[201~", {130}},
        KeyCase{"\x1b[200~A\u030A\x1b[201~", {143}},
        KeyCase{"\x1b[200~n\u0303\x1b[201~", {164}},
        KeyCase{"\x1b[200~r\u030C\x1b[201~", {'r'}},
        KeyCase{"\x1b[200~C\u030C\x1b[201~", {'C'}},
        KeyCase{"\x1b[200~Jir\u030Ci\u0301 C\u030Cerma\u0301k\x1b[201~",
                {'J', 'i', 'r', 161, ' ', 'C', 'e', 'r', 'm', 160, 'k'}},
        KeyCase{"\u0301", {}}, KeyCase{"1\u0301", {'1'}}, KeyCase{"q\u0301", {'q'}},
        KeyCase{"\u00E9\u0301", {130}},  // é takes no further mark
        KeyCase{"\x1b[200~e\u0301\u0301\x1b[201~", {130}},  // nor does the é it composed
        // A mark with no composed form is dropped.
        KeyCase{"\x1b[200~e\u0323\u0301\x1b[201~", {130}},
        KeyCase{"a\u20D7", {'a'}},         // a mark past the combining block
        KeyCase{"a\r\u0301", {'a', 13}}, KeyCase{"a\x1b[A", {'a', 0, 72}},
        KeyCase{"a\x1b\u0301", {'a', 27}}, KeyCase{"a\xCC" "b", {'a', 'b'}},
        KeyCase{"a\x80\u0301", {'a'}}, KeyCase{"ab", {'a', 'b'}},
        KeyCase{"\x1b\x1b[200~e\u0301\x1b[201~", {27, 130}}));  // ESC and a paste

// The overlong forms matter because a careless decoder would turn them into a real key: C0 AF
// carries the bits of 0x2F, a slash, and so do the longer two. ED A0 80 would be U+D800 and F4 90
// 80 80 U+110000. Literals such as "\x80" "a" are written in two parts because a hex escape
// swallows every hex digit after it, and 'a' is one.
INSTANTIATE_TEST_SUITE_P(
    MalformedUtf8Dropped, KeyDecoding,
    ::testing::Values(KeyCase{"\x80"
                              "a",
                              {'a'}},  // stray continuation
                      KeyCase{"\xC3"
                              "a",
                              {'a'}},  // cut short: the next byte is read afresh
                      KeyCase{"\xC3\x1b[A", {0, 72}}, KeyCase{"\xC5", {}}, KeyCase{"\xE2\x82", {}},
                      KeyCase{"\xC0\xAF", {}},  // overlong
                      KeyCase{"\xE0\x80\xAF", {}}, KeyCase{"\xF0\x80\x80\xAF", {}},
                      KeyCase{"\xED\xA0\x80", {}},      // surrogate
                      KeyCase{"\xF4\x90\x80\x80", {}},  // past U+10FFFF
                      KeyCase{"\xFF\xFE"
                              "b",
                              {'b'}}));

// DEL and BS both give 8, while CR and LF stay apart as 13 and 10. A zero byte comes as the pair
// 0, 3, since a bare 0 would be read as the first half of a two-part key; two zero bytes therefore
// give four codes. The sv suffix keeps those bytes in the view.
INSTANTIATE_TEST_SUITE_P(ControlKeys, KeyDecoding,
                         ::testing::Values(KeyCase{"\r", {13}}, KeyCase{"\x1b", {27}},
                                           KeyCase{"\x7f", {8}}, KeyCase{"\b", {8}},
                                           KeyCase{"\t", {9}}, KeyCase{"\x01", {1}},
                                           KeyCase{"\x1a", {26}}, KeyCase{"\n", {10}},
                                           KeyCase{"\x1c", {28}}, KeyCase{"\x1f", {31}},
                                           KeyCase{"\0"sv, {0, 3}},
                                           KeyCase{"\0\0"sv, {0, 3, 0, 3}}));

// A cursor key has the same code in its ESC [ and ESC O forms. The numbers before '~' have gaps,
// so they cannot be turned into codes by one subtraction: 15 gives 63 but 17 gives 64, and 21
// gives 68 but 23 gives 133. The row with two arrows and an x checks that a finished sequence
// leaves nothing behind for the next key.
INSTANTIATE_TEST_SUITE_P(
    XtermSequences, KeyDecoding,
    ::testing::Values(
        KeyCase{"\x1b[A", {0, 72}}, KeyCase{"\x1b[B", {0, 80}}, KeyCase{"\x1b[C", {0, 77}},
        KeyCase{"\x1b[D", {0, 75}}, KeyCase{"\x1b[H", {0, 71}}, KeyCase{"\x1b[F", {0, 79}},
        KeyCase{"\x1bOA", {0, 72}}, KeyCase{"\x1bOD", {0, 75}}, KeyCase{"\x1bOH", {0, 71}},
        KeyCase{"\x1bOF", {0, 79}}, KeyCase{"\x1b[2~", {0, 82}}, KeyCase{"\x1b[3~", {0, 83}},
        KeyCase{"\x1b[5~", {0, 73}}, KeyCase{"\x1b[6~", {0, 81}}, KeyCase{"\x1bOP", {0, 59}},
        KeyCase{"\x1bOQ", {0, 60}}, KeyCase{"\x1bOR", {0, 61}}, KeyCase{"\x1bOS", {0, 62}},
        KeyCase{"\x1b[15~", {0, 63}}, KeyCase{"\x1b[17~", {0, 64}}, KeyCase{"\x1b[18~", {0, 65}},
        KeyCase{"\x1b[19~", {0, 66}}, KeyCase{"\x1b[20~", {0, 67}}, KeyCase{"\x1b[21~", {0, 68}},
        KeyCase{"\x1b[23~", {0, 133}}, KeyCase{"\x1b[24~", {0, 134}}, KeyCase{"\x1b[11~", {0, 59}},
        KeyCase{"\x1b[14~", {0, 62}}, KeyCase{"\x1b[Z", {0, 15}},
        KeyCase{"\x1b[A\x1b[Bx", {0, 72, 0, 80, 'x'}},
        // The keypad in application mode.
        KeyCase{"\x1bOM", {13}}, KeyCase{"\x1bOk", {'+'}}, KeyCase{"\x1bOp", {'0'}},
        KeyCase{"\x1bOy", {'9'}}));

// The second '[' must not end the sequence as a letter would; one more byte is needed to name the
// key. The shifted F-keys follow on from Shift-F1 at 84, so F3 is 84 + 2 = 86 and F10 is 84 + 9 =
// 93.
INSTANTIATE_TEST_SUITE_P(LinuxConsoleTmuxScreenSequences, KeyDecoding,
                         ::testing::Values(KeyCase{"\x1b[[A", {0, 59}}, KeyCase{"\x1b[[B", {0, 60}},
                                           KeyCase{"\x1b[[C", {0, 61}}, KeyCase{"\x1b[[D", {0, 62}},
                                           KeyCase{"\x1b[[E", {0, 63}}, KeyCase{"\x1b[1~", {0, 71}},
                                           KeyCase{"\x1b[4~", {0, 79}},
                                           KeyCase{"\x1b[25~", {0, 86}},    // Shift-F3
                                           KeyCase{"\x1b[28~", {0, 88}},    // Shift-F5
                                           KeyCase{"\x1b[34~", {0, 93}}));  // Shift-F10

// Here the last byte carries the modifier: '~' none, '$' Shift, '^' Ctrl, '@' both. With both,
// Ctrl wins, so 24@ gives 138, the code of Ctrl-F12. Lower-case letters mean Shift after ESC [ and
// Ctrl after ESC O. An extra ESC in front means Alt, so ESC ESC [ A gives 152, as ESC [ 1;3 A
// does.
INSTANTIATE_TEST_SUITE_P(
    RxvtSequences, KeyDecoding,
    ::testing::Values(KeyCase{"\x1b[7~", {0, 71}}, KeyCase{"\x1b[8~", {0, 79}},
                      KeyCase{"\x1b[a", {0, 72}},   // Shift-Up
                      KeyCase{"\x1bOa", {0, 141}},  // Ctrl-Up
                      KeyCase{"\x1bOd", {0, 115}}, KeyCase{"\x1bOc", {0, 116}},
                      KeyCase{"\x1b[2$", {0, 82}},  // Shift-Ins
                      KeyCase{"\x1b[7^", {0, 119}}, KeyCase{"\x1b[8^", {0, 117}},
                      KeyCase{"\x1b[3^", {0, 147}}, KeyCase{"\x1b[11^", {0, 94}},
                      KeyCase{"\x1b[23$", {0, 135}}, KeyCase{"\x1b[24@", {0, 138}},
                      KeyCase{"\x1b\x1b[A", {0, 152}},  // Alt-Up
                      KeyCase{"\x1b\x1bOP", {0, 104}}));

// The second parameter is one more than a sum of bits: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta. So 5 is
// Ctrl, and 7 is 1 + 2 + 4, Alt with Ctrl, where Alt wins and Up gives 152. A 1 means no modifier,
// and a missing first parameter counts like 1. F1 to F10 fill runs of ten from 84 with Shift, 94
// with Ctrl and 104 with Alt: F5 gives 88, 98 and 108.
INSTANTIATE_TEST_SUITE_P(ModifierForms, KeyDecoding,
                         ::testing::Values(
                             // Ctrl with the grey keys.
                             KeyCase{"\x1b[1;5D", {0, 115}}, KeyCase{"\x1b[1;5C", {0, 116}},
                             KeyCase{"\x1b[1;5F", {0, 117}}, KeyCase{"\x1b[6;5~", {0, 118}},
                             KeyCase{"\x1b[1;5H", {0, 119}}, KeyCase{"\x1b[5;5~", {0, 132}},
                             KeyCase{"\x1b[1;5A", {0, 141}}, KeyCase{"\x1b[1;5B", {0, 145}},
                             KeyCase{"\x1b[2;5~", {0, 146}}, KeyCase{"\x1b[3;5~", {0, 147}},
                             // Alt with the grey keys.
                             KeyCase{"\x1b[1;3H", {0, 151}}, KeyCase{"\x1b[1;3A", {0, 152}},
                             KeyCase{"\x1b[5;3~", {0, 153}}, KeyCase{"\x1b[1;3D", {0, 155}},
                             KeyCase{"\x1b[1;3C", {0, 157}}, KeyCase{"\x1b[1;3F", {0, 159}},
                             KeyCase{"\x1b[1;3B", {0, 160}}, KeyCase{"\x1b[6;3~", {0, 161}},
                             KeyCase{"\x1b[2;3~", {0, 162}}, KeyCase{"\x1b[3;3~", {0, 163}},
                             // Shift, Ctrl and Alt with F-keys.
                             KeyCase{"\x1b[1;2P", {0, 84}}, KeyCase{"\x1b[1;5P", {0, 94}},
                             KeyCase{"\x1b[1;3P", {0, 104}}, KeyCase{"\x1b[1;2S", {0, 87}},
                             KeyCase{"\x1b[15;2~", {0, 88}}, KeyCase{"\x1b[21;2~", {0, 93}},
                             KeyCase{"\x1b[15;5~", {0, 98}}, KeyCase{"\x1b[21;5~", {0, 103}},
                             KeyCase{"\x1b[15;3~", {0, 108}}, KeyCase{"\x1b[21;3~", {0, 113}},
                             KeyCase{"\x1b[23;2~", {0, 135}}, KeyCase{"\x1b[24;2~", {0, 136}},
                             KeyCase{"\x1b[23;5~", {0, 137}}, KeyCase{"\x1b[24;5~", {0, 138}},
                             KeyCase{"\x1b[23;3~", {0, 139}}, KeyCase{"\x1b[24;3~", {0, 140}},
                             KeyCase{"\x1bO2P", {0, 84}}, KeyCase{"\x1bO5A", {0, 141}},
                             // Shift alone gives the plain code where the PC has no Shift code.
                             KeyCase{"\x1b[1;2A", {0, 72}}, KeyCase{"\x1b[2;2~", {0, 82}},
                             KeyCase{"\x1b[1;2H", {0, 71}},
                             // Several modifiers: Alt before Ctrl before Shift; Meta counts as Alt.
                             KeyCase{"\x1b[1;6D", {0, 115}}, KeyCase{"\x1b[1;7A", {0, 152}},
                             KeyCase{"\x1b[1;4P", {0, 104}}, KeyCase{"\x1b[1;9A", {0, 152}},
                             KeyCase{"\x1b[1;5Z", {0, 148}}, KeyCase{"\x1b[;5C", {0, 116}},
                             KeyCase{"\x1b[1;1A", {0, 72}}));

// ESC and a character give the code of the key that makes it, so 'b' and 'B' share 48, and '1' and
// '!' share 120. The bytes '[', 'O', ']', 'P', 'X', '_' and '^' also begin sequences or strings,
// so they become Alt keys just when nothing follows before the timeout. Where a second ESC
// precedes a sequence, Alt goes to a key that has an Alt code, as in ESC ESC [1;5C giving 157;
// keypad plus has none, so there the first ESC comes out as 27.
INSTANTIATE_TEST_SUITE_P(
    AltForms, KeyDecoding,
    ::testing::Values(
        KeyCase{"\x1b"
                "b",
                {0, 48}},
        KeyCase{"\x1b"
                "B",
                {0, 48}},
        KeyCase{"\x1bq", {0, 16}}, KeyCase{"\x1bp", {0, 25}}, KeyCase{"\x1bl", {0, 38}},
        KeyCase{"\x1bm", {0, 50}}, KeyCase{"\x1bO", {0, 24}},  // ESC O alone
        KeyCase{"\x1b[", {0, 26}},                             // ESC [ alone
        KeyCase{"\x1b"
                "1",
                {0, 120}},
        KeyCase{"\x1b"
                "9",
                {0, 128}},
        KeyCase{"\x1b"
                "0",
                {0, 129}},
        KeyCase{"\x1b-", {0, 130}}, KeyCase{"\x1b=", {0, 131}}, KeyCase{"\x1b]", {0, 27}},
        KeyCase{"\x1b;", {0, 39}}, KeyCase{"\x1b'", {0, 40}}, KeyCase{"\x1b`", {0, 41}},
        KeyCase{"\x1b\\", {0, 43}}, KeyCase{"\x1b,", {0, 51}}, KeyCase{"\x1b.", {0, 52}},
        KeyCase{"\x1b/", {0, 53}}, KeyCase{"\x1b!", {0, 120}},
        KeyCase{"\x1b?", {0, 53}},  // shifted: the same key
        KeyCase{"\x1b\x7f", {0, 14}}, KeyCase{"\x1b\b", {0, 14}}, KeyCase{"\x1b\r", {0, 28}},
        KeyCase{"\x1b\t", {0, 165}},
        // No Alt code on the PC: the ESC is an Escape of its own.
        KeyCase{"\x1b ", {27, ' '}}, KeyCase{"\x1b\x01", {27, 1}}, KeyCase{"\x1b\0"sv, {27, 0, 3}},
        KeyCase{"\x1bá", {27, 160}},
        // Two ESCs are two Escapes unless a key sequence follows.
        KeyCase{"\x1b\x1b", {27, 27}}, KeyCase{"\x1b\x1b\x1b", {27, 27, 27}},
        KeyCase{"\x1b\x1b"
                "b",
                {27, 0, 48}},
        KeyCase{"\x1b\x1b[", {27, 0, 26}}, KeyCase{"\x1b\x1b[1;5C", {0, 157}},
        KeyCase{"\x1b\x1bOk", {27, '+'}},
        // A string's introducer with nothing after it.
        KeyCase{"\x1bP", {0, 25}}, KeyCase{"\x1bX", {0, 45}}, KeyCase{"\x1b_", {0, 130}},
        KeyCase{"\x1b^", {0, 125}}, KeyCase{"\x1b\x1b]", {27, 0, 27}}));

// Mouse reports, terminal replies and events: none of their bytes is a key, "0" and "1"
// included, which the menu acts upon.
INSTANTIATE_TEST_SUITE_P(
    NotKeysDroppedWhole, KeyDecoding,
    ::testing::Values(
        KeyCase{"\x1b[M 05x", {'x'}}, KeyCase{"\x1b[M1!!\x1b[M#!!", {}},  // X10
        KeyCase{"\x1b[M \xc4\x80\xdf\xbf"
                "1",
                {'1'}},  // mode 1005
        KeyCase{"\x1b[M0\xc3\x80"
                "0x",
                {'x'}},
        KeyCase{"\x1b\x1b[M 00", {27}}, KeyCase{"\x1b[<0;10;5M\x1b[<0;10;5m0", {'0'}},  // SGR 1006
        KeyCase{"\x1b[32;100;50M\x1b[35;1;1Mx", {'x'}},       // urxvt 1015
        KeyCase{"\x1b[I\x1b[O", {}},                          // focus
        KeyCase{"\x1b[200~\x1b[201~", {}},                    // empty paste
        KeyCase{"\x1b]11;rgb:0000/0000/0000\x07x", {'x'}},    // OSC, BEL
        KeyCase{"\x1b]10;rgb:ffff/ffff/ffff\x1b\\1", {'1'}},  // OSC, ST
        KeyCase{"\x1bP1$r0;1m\x1b\\x", {'x'}}, KeyCase{"\x1bP>|xterm(379)\x1b\\", {}},  // DCS
        KeyCase{"\x1bPa\x07"
                "01\x1b\\x",
                {'x'}},                         // BEL ends no DCS
        KeyCase{"\x1b_Gi=1;OK\x1b\\x", {'x'}},  // APC
        KeyCase{"\x1b^note 0\x1b\\x", {'x'}},   // PM
        KeyCase{"\x1bXsos 1\x1b\\x", {'x'}},    // SOS
        // Cancelled, or cut short by another sequence, which is read as it comes.
        KeyCase{"\x1b]0;01\x18x", {'x'}}, KeyCase{"\x1bP01\x1ax", {'x'}},
        KeyCase{"\x1b]0;01\x1b[Ax", {0, 72, 'x'}}, KeyCase{"\x1b]0;1\x1b\x1b[A", {0, 72}},
        // Cut short by the timeout: dropped.
        KeyCase{"\x1b[M 0", {}}, KeyCase{"\x1b]0;1", {}}, KeyCase{"\x1bP1\x1b", {}}));

// An interrupted introducer is treated in two ways. With nothing after it, it still counts as Alt
// with its key: ESC [ then 0x01 gives 0, 26, 1. Once a parameter or a second '[' has come, the
// beginning is dropped: ESC [ 12 then 0x01 gives just 1. A blank belongs to an ESC [ sequence but
// not to ESC O, where it is read afresh. An ESC in front of an unknown sequence survives as 27,
// and the number too big for 32 bits must match no key.
INSTANTIATE_TEST_SUITE_P(
    UnknownAndMalformedSequencesDropped, KeyDecoding,
    ::testing::Values(
        KeyCase{"\x1b[99~", {}}, KeyCase{"\x1b[E", {}}, KeyCase{"\x1bOE", {}},
        KeyCase{"\x1b[I", {}}, KeyCase{"\x1b[?1;2c", {}}, KeyCase{"\x1b[<0;10;5M", {}},
        KeyCase{"\x1b[1;2;3A", {}}, KeyCase{"\x1b[2;5A", {}}, KeyCase{"\x1b[27;5;9~", {}},
        KeyCase{"\x1b[2;5$", {}}, KeyCase{"\x1b[ q", {}}, KeyCase{"\x1b[1 ~", {}},
        KeyCase{"\x1b[1:5A", {}}, KeyCase{"\x1b[99999999999~", {}}, KeyCase{"\x1b[[Z", {}},
        KeyCase{"\x1b\x1b[99~", {27}},
        KeyCase{"\x1b[200~hi\x1b[201~", {'h', 'i'}},  // pasted text keeps its characters
        KeyCase{"\x1b[0~x", {'x'}},
        // Cut short by a byte that cannot belong to it: dropped, the byte read afresh.
        KeyCase{"\x1b[12\x01", {1}}, KeyCase{"\x1b[1;5\x1b[A", {0, 72}}, KeyCase{"\x1b[[\r", {13}},
        KeyCase{"\x1b[\x01", {0, 26, 1}}, KeyCase{"\x1bO\r", {0, 24, 13}},
        KeyCase{"\x1bO ", {0, 24, ' '}}, KeyCase{"\x1b[\xC3\xA1", {0, 26, 160}},
        // Cut short by the timeout.
        KeyCase{"\x1b[1;5", {}}, KeyCase{"\x1b[[", {}}, KeyCase{"\x1bO5", {}}));

// The sequence and its x make 2005 bytes, which Decode feeds in eight reads of up to 256, so the
// dropping must carry over from read to read. Any digit that leaked out would show up beside the
// x.
TEST(KeyDecoder, AWholeSequenceOfParametersIsDroppedHoweverLong) {
  const std::string sequence =
      "\x1b[" + std::string(1000, '1') + ";" + std::string(1000, ';') + "~x";
  EXPECT_EQ(Decode(sequence), std::vector<int>{'x'});
}

// ---- Lone Escape against a sequence: the timeout between reads ----

TEST(KeyDecoder, EscapeThenTimeoutIsEscapeAndWhatFollowsIsReadAfresh) {
  keys::KeyDecoder decoder;
  Feed(decoder, "\x1b");
  EXPECT_GE(decoder.HoldTimeoutMs(), 0);
  EXPECT_TRUE(Drain(decoder).empty());
  decoder.Flush();
  EXPECT_LT(decoder.HoldTimeoutMs(), 0);
  EXPECT_EQ(Drain(decoder), std::vector<int>{27});
  Feed(decoder, "[A");
  EXPECT_EQ(Drain(decoder), std::vector<int>{'['});
  decoder.Flush();  // no mark came for the letter
  EXPECT_EQ(Drain(decoder), std::vector<int>{'A'});
}

TEST(KeyDecoder, IntroducerThenTimeoutIsAltWithItsKey) {
  keys::KeyDecoder decoder;
  Feed(decoder, "\x1b[");
  decoder.Flush();
  Feed(decoder, "1");
  EXPECT_EQ(Drain(decoder), (std::vector<int>{0, 26, '1'}));
}

TEST(KeyDecoder, AwaitsMoreOnlyWhileSomethingIsIncomplete) {
  const struct {
    std::string_view bytes;
    bool awaiting;
  } cases[] = {{"1", false},
               {"a", false},   // a key typed alone: its marks would have come with it
               {"1a", true},   // a letter that ends a longer read waits for its marks
               {"qa", true},
               {"aq", false},  // no mark composes with q
               {"a\u0301", true},
               {"a1", false},
               {"\x1b[200~a", true},
               {"\x1b", true},
               {"\x1b[", true},
               {"\x1b[1;", true},
               {"\x1bO", true},
               {"\x1b[[", true},
               {"\x1b[A", false},
               {"\xC5", true},
               {"\xC5\x99", false},
               {"\xF0\x9F", true},
               {"\x1b"
                "b",
                false},
               {"\x80", false}};
  for (const auto& c : cases) {
    keys::KeyDecoder decoder;
    Feed(decoder, c.bytes);
    EXPECT_EQ(decoder.HoldTimeoutMs() >= 0, c.awaiting)
        << ::testing::PrintToString(KeyCase{c.bytes, {}});
  }
}

// Only a lone Escape (and a character cut short) is decided fast; once a sequence or a string
// has begun, its rest may come much later over a slow link.
TEST(KeyDecoder, WaitsLongerOnceASequenceHasBegun) {
  constexpr int kFast = keys::kEscapeTimeoutMs;
  constexpr int kSlow = keys::kSequenceTimeoutMs;
  static_assert(kSlow >= 10 * kFast);
  const struct {
    std::string_view bytes;
    int timeout;
  } cases[] = {{"", -1},
               {"1", -1},
               {"a", -1},
               {"1a", kFast},
               {"a\xCC", kFast},
               {"\x1b", kFast},
               {"\xC5", kFast},
               {"\x1b\x1b", kFast},
               {"\x1b[", kSlow},
               {"\x1b[2", kSlow},
               {"\x1b[1;", kSlow},
               {"\x1bO", kSlow},
               {"\x1bO5", kSlow},
               {"\x1b[[", kSlow},
               {"\x1b[<0;1", kSlow},
               {"\x1b[M", kSlow},
               {"\x1b[M \xc4", kSlow},
               {"\x1b]", kSlow},
               {"\x1b]11;", kSlow},
               {"\x1bP1", kSlow},
               {"\x1b_a\x1b", kSlow},
               {"\x1b[A", -1},
               {"\x1b]0\x07", -1}};
  for (const auto& c : cases) {
    keys::KeyDecoder decoder;
    Feed(decoder, c.bytes);
    EXPECT_EQ(decoder.HoldTimeoutMs(), c.timeout) << ::testing::PrintToString(KeyCase{c.bytes, {}});
  }
}

// ---- A letter and its marks in reads of their own ----

// A read that is one letter alone, with nothing held before it, is a key typed alone: it goes
// out at once and nothing waits.
TEST(KeyDecoder, ALetterReadAloneGoesOutAtOnceAndALaterMarkIsDropped) {
  keys::KeyDecoder decoder;
  Feed(decoder, "e");
  EXPECT_EQ(decoder.HoldTimeoutMs(), -1);
  EXPECT_EQ(Drain(decoder), std::vector<int>{'e'});
  Feed(decoder, "\u0301");  // finds no letter
  EXPECT_EQ(decoder.HoldTimeoutMs(), -1);
  decoder.Flush();
  EXPECT_TRUE(Drain(decoder).empty());
}

// Inside a bracketed paste a letter read alone still waits for its marks; after the paste, and
// after a reset, it is a key typed alone again.
TEST(KeyDecoder, InsideAPasteALetterReadAloneWaitsForItsMarks) {
  keys::KeyDecoder decoder;
  Feed(decoder, "\x1b[200~");
  Feed(decoder, "e");
  EXPECT_EQ(decoder.HoldTimeoutMs(), keys::kEscapeTimeoutMs);
  EXPECT_TRUE(Drain(decoder).empty());
  Feed(decoder, "\u0301");
  Feed(decoder, "\x1b[201~");
  EXPECT_EQ(Drain(decoder), std::vector<int>{130});
  Feed(decoder, "e");
  EXPECT_EQ(decoder.HoldTimeoutMs(), -1);
  EXPECT_EQ(Drain(decoder), std::vector<int>{'e'});

  Feed(decoder, "\x1b[200~");
  decoder.Reset();
  Feed(decoder, "e");
  EXPECT_EQ(decoder.HoldTimeoutMs(), -1);
  EXPECT_EQ(Drain(decoder), std::vector<int>{'e'});
}

// Text cut into reads with no pause between them: a letter that ends a read holding more than
// it waits for the mark in the next read, as does one read alone where something was held before
// it or a paste has begun. A letter read alone otherwise is a keypress, and its mark is dropped.
TEST(KeyDecoder, AMarkInTheNextReadJoinsALetterUnlessItWasAKeyTypedAlone) {
  const struct {
    std::vector<std::string_view> reads;
    std::vector<int> codes;
  } cases[] = {
      // Typed ahead or pasted, cut before each mark.
      {{"Jir", "\u030Ci", "\u0301 C", "\u030Cerma", "\u0301k"},
       {'J', 'i', 'r', 161, ' ', 'C', 'e', 'r', 'm', 160, 'k'}},
      {{"1e", "\u0301"}, {'1', 130}},
      {{"ae", "\u0301", "\u0301"}, {'a', 130}},
      {{"a\xCC", "\x81"}, {160}},  // a mark cut inside itself
      {{"ea", "e", "\u0301"}, {'e', 'a', 130}},  // the a held: e is no key typed alone
      {{"e", "\u0301", "e\u0301"}, {'e', 130}},  // a keypress, then one with its mark
      {{"e", "e", "\u0301"}, {'e', 'e'}},
      {{"\x1b", "e", "\u0301"}, {0, 18}},  // Alt-E takes no mark
      {{"\xC3", "e", "\u0301"}, {130}},     // a character cut short was held before the e
      {{"\xC3", "\xA9", "\u0301"}, {130}},  // é read a byte a read takes no mark either
      // A paste a byte a read, and reads of one letter in it.
      {{"\x1b[200~", "J", "i", "r", "\xCC", "\x8C", "i", "\xCC", "\x81", "\x1b[201~"},
       {'J', 'i', 'r', 161}},
      {{"\x1b[200~e", "\u0301", "e", "\u0301\x1b[201~", "e", "\u0301"}, {130, 130, 'e'}},
      {{"\x1b\x1b[200~", "e", "\u0301"}, {27, 130}},
      // The markers with anything else in them are no paste's.
      {{"\x1b[200;2~", "e", "\u0301"}, {'e'}},
      {{"\x1b[2000~", "e", "\u0301"}, {'e'}},
      {{"\x1b[?200~", "e", "\u0301"}, {'e'}},
      {{"\x1b[200~", "\x1b[201;2~", "e", "\u0301"}, {130}},
  };
  for (const auto& c : cases) {
    keys::KeyDecoder decoder;
    std::vector<int> codes;
    std::string label;
    for (const std::string_view read : c.reads) {
      Feed(decoder, read);
      for (int code : Drain(decoder)) codes.push_back(code);
      label += ::testing::PrintToString(KeyCase{read, {}}) + "| ";
    }
    decoder.Flush();
    for (int code : Drain(decoder)) codes.push_back(code);
    EXPECT_EQ(codes, c.codes) << label;
  }
}

// Each letter of a name typed a byte a read is a key typed alone: the marks after them are
// dropped.
TEST(KeyDecoder, ANameInDecomposedFormTypedAByteAReadLosesItsMarks) {
  EXPECT_EQ(Decode("Jir\u030Ci\u0301 C\u030Cerma\u0301k", 1),
            (std::vector<int>{'J', 'i', 'r', 'i', ' ', 'C', 'e', 'r', 'm', 'a', 'k'}));
}

TEST(KeyDecoder, FlushWithNothingHeldChangesNothing) {
  keys::KeyDecoder decoder;
  Feed(decoder, "ab");
  decoder.Flush();
  EXPECT_EQ(Drain(decoder), (std::vector<int>{'a', 'b'}));
  decoder.Flush();
  EXPECT_TRUE(Drain(decoder).empty());
}

TEST(KeyDecoder, ResetForgetsHeldBytesAndQueuedCodes) {
  keys::KeyDecoder decoder;
  Feed(decoder, "xy\x1b");
  decoder.Reset();
  EXPECT_LT(decoder.HoldTimeoutMs(), 0);
  std::uint8_t code = 0;
  EXPECT_FALSE(decoder.Pop(code));
  Feed(decoder, "b");
  EXPECT_EQ(Drain(decoder), std::vector<int>{'b'});
}

// ---- The queue's bounds ----

TEST(KeyDecoder, AFullReadOfTwoPartKeysFits) {
  keys::KeyDecoder decoder;
  const std::vector<std::uint8_t> zeros(256, 0);
  decoder.Feed(zeros.data(), zeros.size());
  const std::vector<int> codes = Drain(decoder);
  ASSERT_EQ(codes.size(), 512u);
  for (std::size_t i = 0; i < codes.size(); i += 2) {
    EXPECT_EQ(codes[i], 0);
    EXPECT_EQ(codes[i + 1], 3);
  }
}

TEST(KeyDecoder, OverflowDropsWholeKeysAndNeverSplitsOne) {
  keys::KeyDecoder decoder;
  const std::string odd = "a";
  const std::vector<std::uint8_t> zeros(256, 0);
  Feed(decoder, odd);  // leaves an odd number of places free
  for (int read = 0; read < 4; ++read) decoder.Feed(zeros.data(), zeros.size());
  const std::vector<int> codes = Drain(decoder);
  // "a", then as many whole Ctrl-@ keys (0, 3) as the places left hold; the last place stays
  // empty rather than take half a key.
  ASSERT_EQ(codes.size(), 1 + 2 * ((keys::KeyDecoder::kQueueCapacity - 1) / 2));
  EXPECT_EQ(codes[0], 'a');
  for (std::size_t i = 1; i < codes.size(); i += 2) {
    EXPECT_EQ(codes[i], 0);
    EXPECT_EQ(codes[i + 1], 3);
  }
  Feed(decoder, "1");  // room again once drained
  EXPECT_EQ(Drain(decoder), std::vector<int>{'1'});
}

// ---- Arbitrary bytes ----

// Random input built from the bytes that steer the decoder: whatever it is, every 0 that comes
// out is followed by a scan code of a key.
TEST(KeyDecoder, ArbitraryBytesGiveOnlyWholeKeys) {
  const std::set<int> scanCodes = {
      3,   14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  30,  31,  32,
      33,  34,  35,  36,  37,  38,  39,  40,  41,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,
      53,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  71,  72,  73,  75,  77,  79,  80,  81,
      82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100,
      101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 115, 116, 117, 118, 119, 120,
      121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139,
      140, 141, 145, 146, 147, 148, 151, 152, 153, 155, 157, 159, 160, 161, 162, 163, 165};
  const std::string_view alphabet =
      "\x1b\x1b\x1b[[O;;0123456789~$^@ABCDHPZa?<:! \r\t\x7f\x01"
      "\xC3\xC5\xE2\xF0\x80\x99\xA1\xBF\xFF";
  std::mt19937 random(20240611);
  keys::KeyDecoder decoder;
  std::uint8_t bytes[256];
  for (int read = 0; read < 1000; ++read) {
    const std::size_t count = random() % 257;
    for (std::size_t i = 0; i < count; ++i) {
      bytes[i] = random() % 8 == 0
                     ? static_cast<std::uint8_t>(random())
                     : static_cast<std::uint8_t>(alphabet[random() % alphabet.size()]);
    }
    decoder.Feed(bytes, count);
    if (random() % 4 == 0) decoder.Flush();
    const std::vector<int> codes = Drain(decoder);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] != 0) continue;
      ASSERT_LT(i + 1, codes.size()) << "a two-part key split at read " << read;
      ASSERT_TRUE(scanCodes.count(codes[i + 1])) << codes[i + 1] << " at read " << read;
      ++i;
    }
  }
}

}  // namespace
