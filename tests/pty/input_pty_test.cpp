// SPDX-License-Identifier: MIT
// Hostile input pasted into the entry form's fields: escape sequences of every kind, control
// bytes and bytes that are no UTF-8. None of it reaches the terminal raw: the terminal shows
// exactly the program's own screen, and is sent nothing but glyphs and the sequences its type
// lists. A name of several kilobytes is cut to 80 characters.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "keys/key_decoder.h"
#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "pty/system_call_hold.h"
#include "pty/terminal_output.h"
#include "reckoning/birth_record.h"
#include "support/code_page_mode.h"
#include "support/entry_keys.h"

namespace testing_support {
namespace {

using namespace std::string_literals;  // the pastes hold NUL bytes

// No Ctrl-C, Ctrl-Z or Enter: the first two are signals, not input, and Enter would end the
// line early. Everything else a paste may carry.
const std::string kHostile =
    "Ja\x1b[31mn\x1b[2J\x1b[H"                   // colour, erase, home
    "\x1b]0;title\x07 \x1b]52;c;ZXZpbA==\x1b\\"  // window title, clipboard (BEL and ST ends)
    "No\x9b"
    "6n\xc2\x9b"
    "2J"                            // C1 CSI, raw and in UTF-8
    "\x1bP+q544e\x1b\\v\x1bOP"      // a terminfo query (DCS), SS3 F1
    "\x1b[?1049l\x1b[?25l\x1b[?7h"  // leave the alternate screen, hide the cursor, autowrap
    "\x01\x02\x04\x05\x08\x0a\x0b\x0c\x0e\x0f\x11\x13\x16\x1c\x1e\x1f\x00"  // C0 controls
    "\x7f\x7f"                                                              // two Backspaces
    "ák\xff\xfe\xc3\x28\xe2\x82\xf0\x9f\x98\x80\xed\xa0\x80\xc0\xaf"        // bad and far UTF-8
    "\x1b[200~pasted\x1b[201~"                                              // bracketed paste
    "\x1b\x1b[A\x1b[1;5C\x1b[99;99;99~\x1b["                                // keys, unknown, cut
    "end"s;

struct HostileCase {
  const char* name;
  std::vector<std::string> before;  // key bursts that lead to the field
  std::string pasted;               // one burst, as a paste arrives
};

void PrintTo(const HostileCase& test, std::ostream* out) {
  *out << test.name;
}

const HostileCase kCases[] = {
    {"Name", {"1", kExampleDateKeys}, kHostile + "\r"},
    {"NameWithoutEnter", {"1", kExampleDateKeys}, kHostile},
    {"Day", {"1"}, kHostile + "\r"},
    {"DayDigitsAmongSequences",
     {"1"},
     "\x1b[31m1\x1b]0;x\x07\x9b\xff"
     "7\x1b[0m\r"s},
    {"Year",
     {"1", "17\r11\r"},
     "19\x1b[5;5H8\x00"
     "9\x1bP$q\x1b\\\r"s},
};

class HostileInput : public ::testing::TestWithParam<HostileCase> {
 protected:
  PrinterFileCleanup cleanup_;
};

TEST_P(HostileInput, NeverReachesTheTerminalRaw) {
  const HostileCase& test = GetParam();
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  for (const std::string& burst : test.before) session.Send(burst);
  ASSERT_TRUE(WaitForScreen(session, ModelScreen(test.before)));
  session.Send(test.pasted);

  std::vector<std::string> bursts = test.before;
  bursts.push_back(test.pasted);
  EXPECT_TRUE(WaitForScreen(session, ModelScreen(bursts)));
  EXPECT_TRUE(session.AlternateScreen());
  EXPECT_TRUE(session.CursorVisible());
  const std::vector<std::string> unlisted =
      UnlistedOutput(session.Output(), FactsOf("xterm-256color"), false);
  EXPECT_TRUE(unlisted.empty()) << DescribeUnlisted(unlisted);
  EXPECT_TRUE(session.Replies().empty()) << "the terminal was made to answer a query";

  session.Send("\x03");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(255));
  EXPECT_TRUE(TerminalRestored(session));
}

INSTANTIATE_TEST_SUITE_P(Fields, HostileInput, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Five kilobytes of name, sequences among them: the typed line holds what the line editor keeps,
// the record the first 80 characters, and the results show those.
TEST(LongName, IsCutToEightyCharacters) {
  PrinterFileCleanup cleanup;
  std::string name;
  for (int k = 0; name.size() < 5000; ++k) {
    name += static_cast<char>('A' + k % 26);
    if (k % 7 == 6) name += "\x1b[3" + std::to_string(k % 8) + "m\xff";
  }
  const std::vector<std::string> bursts = {"1", kExampleDateKeys, name + "\r"};

  const ScreenImage model = ModelScreen(bursts);
  ASSERT_EQ(int{reckoning::record.name.length}, 80) << "the program's own record";

  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  for (const std::string& burst : bursts) session.Send(burst);
  EXPECT_TRUE(WaitForScreen(session, model));
  // The name's first 44 letters fill row 4 from column 37, after its label, to the row's end.
  std::string letters;
  for (int k = 0; k < 44; ++k) letters += static_cast<char>('A' + k % 26);
  EXPECT_TRUE(session.RowText(4).ends_with("osoby    : " + letters)) << session.RowText(4);
  const std::vector<std::string> unlisted =
      UnlistedOutput(session.Output(), FactsOf("xterm-256color"), false);
  EXPECT_TRUE(unlisted.empty()) << DescribeUnlisted(unlisted);
}

// ---- A name in decomposed form ----

// Each letter followed by its combining marks, typed as one burst and pasted: the screens show
// the composed name, in the default and in full Czech.
TEST(DecomposedName, TypedOrPastedShowsTheComposedName) {
  const std::string composed = "Jiří Čermák";
  const std::string decomposed = "Jir\u030Ci\u0301 C\u030Cerma\u0301k";
  for (const bool full : {false, true}) {
    for (const bool pasted : {false, true}) {
      SCOPED_TRACE(std::string(full ? "full Czech, " : "default, ") + (pasted ? "pasted" : "typed"));
      PrinterFileCleanup cleanup;
      PtyOptions options = ProgramOptions();
      if (full) options.arguments = {"--diacritics"};
      std::optional<FullDiacriticsMode> mode;  // for the screens the model shows
      if (full) mode.emplace();
      PtySession session(options);
      ASSERT_TRUE(ReachStage(session, Stage::kMenu));
      session.Send("1");
      session.Send(kExampleDateKeys);
      session.Send(pasted ? "\x1b[200~" + decomposed + "\x1b[201~\r" : decomposed + "\r");
      EXPECT_TRUE(WaitForScreen(session, ModelScreen({"1", EntryKeys(composed)})));
      session.Send("\x03");
      EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(255));
    }
  }
}

// ---- Input that is no key ----

struct NotAKey {
  const char* name;
  const char* bytes;
};

void PrintTo(const NotAKey& input, std::ostream* out) {
  *out << input.name;
}

// What terminals send besides keys. The X10 report's payload and most strings hold "0" and "1",
// which the menu acts upon, and every byte of them would leave the results.
constexpr NotAKey kNotKeys[] = {
    {"MouseX10", "\x1b[M 00\x1b[M#00"},
    {"MouseUtf8", "\x1b[M \xc4\x80\xc4\x80"},
    {"MouseSgr", "\x1b[<0;49;1M\x1b[<0;49;1m"},
    {"MouseUrxvt", "\x1b[32;49;1M"},
    {"Focus", "\x1b[I\x1b[O"},
    {"PasteMarkers", "\x1b[200~\x1b[201~"},
    {"OscEndedByBel", "\x1b]11;rgb:0000/0000/0000\x07"},
    {"OscEndedBySt", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\"},
    {"Dcs", "\x1bP1$r0;1m\x1b\\"},
    {"Apc", "\x1b_Gi=1;OK\x1b\\"},
    {"Pm", "\x1b^01\x1b\\"},
    {"Sos", "\x1bX10\x1b\\"},
};

class NotKeys : public ::testing::TestWithParam<std::tuple<Stage, NotAKey>> {
 protected:
  PrinterFileCleanup cleanup_;
};

TEST_P(NotKeys, AreDroppedWholeAtEveryWait) {
  const auto& [stage, input] = GetParam();
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, stage));
  session.Send(input.bytes);
  // Longer than any wait for the rest of a sequence: whatever it was has been acted upon.
  session.Settle(std::chrono::milliseconds(2 * keys::kSequenceTimeoutMs));
  EXPECT_TRUE(ScreensMatch(StageScreen(stage), session.Screen()));
  EXPECT_TRUE(session.Running());
  EXPECT_TRUE(TakesKeysAt(session, stage));
}

INSTANTIATE_TEST_SUITE_P(Stages, NotKeys,
                         ::testing::Combine(::testing::Values(Stage::kMenu, Stage::kTypedLine,
                                                              Stage::kResults),
                                            ::testing::ValuesIn(kNotKeys)),
                         [](const auto& info) {
                           return StageName(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

// ---- A sequence cut by a slow link ----

// Over SSH a key's sequence can come in two reads far apart. Cut anywhere after its ESC, the
// program waits long for the rest (it is held at that wait while the rest is sent) and takes
// the whole: the menu ignores each of these, where their pieces would open the form or quit.
class CutSequence : public ::testing::TestWithParam<NotAKey> {
 protected:
  PrinterFileCleanup cleanup_;
};

TEST_P(CutSequence, WaitsForItsRestAtEveryCut) {
  const std::string bytes = GetParam().bytes;
  PtySession session(ProgramOptions());
  ASSERT_TRUE(ReachStage(session, Stage::kMenu));
  for (std::size_t cut = 2; cut < bytes.size(); ++cut) {
    SystemCallHold hold(session.Pid());
    if (!hold.Attached()) GTEST_SKIP() << "tracing is not allowed here";
    session.Send(bytes.substr(0, cut));
    long waited = -1;
    ASSERT_TRUE(hold.HoldAt(
        [&](const SystemCall& call) {
          if (!IsPoll(call) || hold.PollTimeoutMs(call) < 0) return false;
          waited = hold.PollTimeoutMs(call);
          return true;
        },
        kPatience))
        << "cut after " << cut;
    EXPECT_GE(waited, keys::kSequenceTimeoutMs - 1) << "cut after " << cut;
    session.Send(bytes.substr(cut));
    hold.Release();
  }
  session.Settle(std::chrono::milliseconds(2 * keys::kSequenceTimeoutMs));
  EXPECT_TRUE(ScreensMatch(StageScreen(Stage::kMenu), session.Screen()));
  EXPECT_TRUE(TakesKeysAt(session, Stage::kMenu));
}

INSTANTIATE_TEST_SUITE_P(Keys, CutSequence,
                         ::testing::Values(NotAKey{"F5", "\x1b[15~"}, NotAKey{"F6", "\x1b[17~"},
                                           NotAKey{"F9", "\x1b[20~"}, NotAKey{"F10", "\x1b[21~"},
                                           NotAKey{"CtrlRight", "\x1b[1;5C"},
                                           NotAKey{"ShiftF1", "\x1bO2P"},
                                           NotAKey{"MouseX10", "\x1b[M 00"},
                                           NotAKey{"Osc", "\x1b]11;rgb:0000/0000/0000\x07"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
