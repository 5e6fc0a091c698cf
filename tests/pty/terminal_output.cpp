// SPDX-License-Identifier: MIT
#include "pty/terminal_output.h"

#include <algorithm>
#include <optional>

#include "support/readable_bytes.h"
#include "support/utf8.h"
#include "text/code_page.h"

// Kept to this file: term.h defines macros named like everyday words.
#include <term.h>

namespace testing_support {

namespace {

// tigetstr gives null for a capability the type lacks and -1 for a name that is no string
// capability; both become empty, so callers test one thing. It reads the entry setupterm loaded,
// so it works only before FactsOf calls del_curterm.
std::string String(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// The result is copied into a string because tiparm reuses its buffer on the next call.
std::string Parameterised(const std::string& format, int value) {
  if (format.empty()) return {};
  const char* result = tiparm(format.c_str(), value);
  return result != nullptr ? result : "";
}

// A character of the code page the cells hold in this process (852 under FullDiacriticsMode).
bool IsGlyph(char32_t code) {
  const char32_t* characters = text::CellCharacters();
  return std::find(characters, characters + 256, code) != characters + 256;
}

// Checks one SGR's parameters; empty when they are all listed.
std::string UnlistedRendition(const std::vector<int>& params, const TypeFacts& facts,
                              bool trueColour) {
  for (std::size_t k = 0; k < params.size(); ++k) {
    const int p = params[k];
    // Also takes the -1 that UnlistedOutput stores for an omitted parameter, which means 0 as
    // well.
    if (p <= 0) continue;  // sgr0
    if (p == 1 && facts.bold) continue;
    if (p == 5 && facts.blink) continue;
    if (((p >= 30 && p <= 37) || (p >= 40 && p <= 47)) && facts.ansiColours) continue;
    // Foreground only: a bright background, 100 to 107, is reported.
    if (p >= 90 && p <= 97 && facts.brightColours) continue;
    if ((p == 38 || p == 48) && trueColour && k + 4 < params.size() && params[k + 1] == 2) {
      // Steps over the colour's parts, which would otherwise be read as renditions: in
      // 38;2;10;20;30, k goes from 0 to 4 and the loop moves it past the 30.
      k += 4;
      continue;
    }
    return "SGR parameter " + std::to_string(p);
  }
  return {};
}

}  // namespace

// Loads the type's terminfo entry and tries its capabilities with sample values, comparing what
// they expand to with the ANSI sequences. A type that cannot be loaded returns the facts as they
// were initialised.
TypeFacts FactsOf(const std::string& term) {
  TypeFacts facts;
  int error = 0;
  // With an error pointer given, setupterm returns on failure; with null it would print a message
  // and end the test process.
  if (setupterm(term.c_str(), 1, &error) != 0) return facts;
  facts.known = true;
  facts.colours = tigetnum("colors");
  facts.bold = !String("bold").empty();
  facts.blink = !String("blink").empty();
  facts.alternateScreen = !String("smcup").empty() && !String("rmcup").empty();
  const std::string setaf = String("setaf");
  const std::string setab = String("setab");
  facts.ansiColours =
      Parameterised(setaf, 1) == "\x1b[31m" && Parameterised(setab, 4) == "\x1b[44m";
  facts.brightColours = facts.colours >= 16 && Parameterised(setaf, 9) == "\x1b[91m";
  const std::string cup = String("cup");
  // cup counts from 0 and the sequence from 1, so row 4, column 9 must come out as 5;10.
  facts.ansiCursor = !cup.empty() && std::string(tiparm(cup.c_str(), 4, 9)) == "\x1b[5;10H";
  facts.ansiErase = String("ed") == "\x1b[J";
  for (const char* name :
       {"smcup", "rmcup", "cnorm", "civis", "smam", "rmam", "smacs", "rmacs", "enacs"}) {
    if (!String(name).empty()) facts.strings.push_back(String(name));
  }
  // A type with both meta mode strings is also allowed these literal sequences, which save, set
  // and restore private mode 1036.
  if (!String("smm").empty() && !String("rmm").empty()) {
    for (const char* mode : {"\x1b[?1036s", "\x1b[?1036h", "\x1b[?1036r"}) {
      facts.strings.push_back(mode);
    }
  }
  // Longest first, so that a string is not taken for a shorter one it starts with.
  std::sort(facts.strings.begin(), facts.strings.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  // The strings in facts are copies, so they outlive the entry freed here.
  del_curterm(cur_term);
  return facts;
}

// Walks the output from front to back, taking one listed string, control sequence, control byte or
// character per turn. Each branch moves i forward, or ends the walk, even after a report, so one
// fault does not hide the next.
std::vector<std::string> UnlistedOutput(std::string_view output, const TypeFacts& facts,
                                        bool trueColour) {
  std::vector<std::string> found;
  auto report = [&](std::size_t at, std::size_t length, const std::string& what) {
    found.push_back(what + " \"" + ReadableBytes(output.substr(at, length)) + "\" at byte " +
                    std::to_string(at));
  };
  std::size_t i = 0;
  while (i < output.size()) {
    const auto byte = static_cast<unsigned char>(output[i]);
    if (byte < 0x20) {
      // Tried before the general parsing, because a listed string such as a private mode switch
      // contains '?' and would be reported below as not plain.
      const auto listed = std::find_if(
          facts.strings.begin(), facts.strings.end(),
          [&](const std::string& string) { return output.substr(i).starts_with(string); });
      if (listed != facts.strings.end()) {
        i += listed->size();
        continue;
      }
    }
    if (byte == 0x1B) {
      if (i + 1 >= output.size() || output[i + 1] != '[') {
        report(i, 2, "escape that is no control sequence");
        i += 2;
        continue;
      }
      // CSI: parameters, then the final byte.
      std::size_t end = i + 2;
      std::vector<int> params;
      std::string current;
      bool plain = true;  // digits and ';' only
      // Bytes 0x40 to 0x7E end a control sequence; everything before that is gathered as
      // parameters.
      while (end < output.size() && (output[end] < 0x40 || output[end] > 0x7E)) {
        const char ch = output[end];
        if (ch == ';') {
          // An omitted parameter is kept as -1 so that it still counts towards the size.
          params.push_back(current.empty() ? -1 : std::stoi(current));
          current.clear();
        } else if (ch >= '0' && ch <= '9') {
          current += ch;
        } else {
          plain = false;
        }
        ++end;
      }
      if (end >= output.size()) {
        report(i, end - i, "unfinished control sequence");
        // Without a final byte the rest of the output belongs to this sequence, so nothing is left
        // to check.
        break;
      }
      if (end > i + 2) params.push_back(current.empty() ? -1 : std::stoi(current));
      const char final = output[end];
      const std::size_t length = end + 1 - i;
      if (!plain) {
        report(i, length, "control sequence the type does not list");
      } else if (final == 'H') {
        if (!facts.ansiCursor || params.size() > 2) report(i, length, "cursor position");
      } else if (final == 'J') {
        // Only the bare ESC[J matches the ed that FactsOf compared; a parameter, as in ESC[2J, is
        // reported.
        if (!facts.ansiErase || !params.empty()) report(i, length, "erase");
      } else if (final == 'm') {
        const std::string unlisted = UnlistedRendition(params, facts, trueColour);
        if (!unlisted.empty()) report(i, length, unlisted + " in");
      } else {
        report(i, length, "control sequence the type does not list");
      }
      i += length;
      continue;
    }
    // The bell passes whatever the type lists.
    if (byte == 0x07) {  // bel
      ++i;
      continue;
    }
    // Line feeds and carriage returns end up here too, unless they begin a listed string.
    if (byte < 0x20 || byte == 0x7F) {
      report(i, 1, "raw control byte");
      ++i;
      continue;
    }
    // A UTF-8 character: at most three bytes, for every glyph lies in the Basic Multilingual
    // Plane.
    const std::optional<Utf8Character> character = DecodeUtf8At(output, i);
    if (!character || character->length > 3) {
      report(i, 1, "malformed UTF-8");
      // Moves a single byte, so that decoding can pick up again at the next valid character.
      ++i;
      continue;
    }
    if (!IsGlyph(character->code)) {
      report(i, character->length, "character that is no glyph of the cells' code page");
    }
    i += character->length;
  }
  return found;
}

std::string DescribeUnlisted(const std::vector<std::string>& unlisted) {
  std::string text = std::to_string(unlisted.size()) + " unlisted, the first:";
  // The count covers all the findings, but at most five are quoted, to keep a failure message
  // short.
  for (std::size_t k = 0; k < unlisted.size() && k < 5; ++k) text += "\n  " + unlisted[k];
  return text;
}

}  // namespace testing_support
