// SPDX-License-Identifier: MIT
// Code page 852, the Central European PC code page: the cells' character set when the program
// writes Czech with every diacritic.
//
// It holds every Czech letter in one byte, and for the double-line frame pieces, the backdrop
// shade and é á í ó ú it has the same bytes as code page 437, so a screen drawn in it keeps
// every cell's place. Its lower half is shown as code page 437's. The literal operator `_cp852`
// turns a UTF-8 string literal into code page 852 bytes at compile time.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace text {

namespace code_page_detail {

// clang-format off
inline constexpr char32_t kCp852UpperHalf[128] = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u016F', U'\u0107', U'\u00E7',  // 80
    U'\u0142', U'\u00EB', U'\u0150', U'\u0151', U'\u00EE', U'\u0179', U'\u00C4', U'\u0106',
    U'\u00C9', U'\u0139', U'\u013A', U'\u00F4', U'\u00F6', U'\u013D', U'\u013E', U'\u015A',  // 90
    U'\u015B', U'\u00D6', U'\u00DC', U'\u0164', U'\u0165', U'\u0141', U'\u00D7', U'\u010D',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u0104', U'\u0105', U'\u017D', U'\u017E',  // A0
    U'\u0118', U'\u0119', U'\u00AC', U'\u017A', U'\u010C', U'\u015F', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u00C1', U'\u00C2', U'\u011A',  // B0
    U'\u015E', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u017B', U'\u017C', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u0102', U'\u0103',  // C0
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u00A4',
    U'\u0111', U'\u0110', U'\u010E', U'\u00CB', U'\u010F', U'\u0147', U'\u00CD', U'\u00CE',  // D0
    U'\u011B', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u0162', U'\u016E', U'\u2580',
    U'\u00D3', U'\u00DF', U'\u00D4', U'\u0143', U'\u0144', U'\u0148', U'\u0160', U'\u0161',  // E0
    U'\u0154', U'\u00DA', U'\u0155', U'\u0170', U'\u00FD', U'\u00DD', U'\u0163', U'\u00B4',
    U'\u00AD', U'\u02DD', U'\u02DB', U'\u02C7', U'\u02D8', U'\u00A7', U'\u00F7', U'\u00B8',  // F0
    U'\u00B0', U'\u00A8', U'\u02D9', U'\u0171', U'\u0158', U'\u0159', U'\u25A0', U'\u00A0',
};
// clang-format on

constexpr std::array<char32_t, 256> Cp852Table() {
  std::array<char32_t, 256> table{};
  for (int byte = 0; byte < 0x80; ++byte) table[byte] = kCp437ToUnicode[byte];
  for (int byte = 0x80; byte < 0x100; ++byte) table[byte] = kCp852UpperHalf[byte - 0x80];
  return table;
}

}  // namespace code_page_detail

// Unicode code point shown for each byte of code page 852.
inline constexpr std::array<char32_t, 256> kCp852ToUnicode = code_page_detail::Cp852Table();

// The byte of code page 852 that shows `code`; -1 when there is none.
constexpr int Cp852FromUnicode(char32_t code) {
  return code_page_detail::ByteFor(kCp852ToUnicode.data(), code);
}

namespace code_page_detail {

// The characters the texts written in full Czech may hold: printable ASCII, every letter of
// Czech, the double-line frame pieces and the backdrop shade.
constexpr bool AllowedInFullTexts(char32_t code) {
  if (code >= 0x20 && code < 0x7F) return true;
  constexpr std::u32string_view kCzech = U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ╔═╗║╚╝▒";
  return kCzech.find(code) != std::u32string_view::npos;
}

template <Utf8Literal Literal>
inline constexpr StoredBytes kStored852 =
    Convert<Cp852FromUnicode, AllowedInFullTexts>(Literal);

}  // namespace code_page_detail

// "Pondělí"_cp852 is the code page 852 text of "Pondělí", as a view of static bytes.
template <code_page_detail::Utf8Literal Literal>
consteval std::string_view operator""_cp852() {
  return {code_page_detail::kStored852<Literal>.bytes, code_page_detail::kStored852<Literal>.length};
}

}  // namespace text
