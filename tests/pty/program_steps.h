// SPDX-License-Identifier: MIT
// Steps shared by the tests that run the real program in a pseudo-terminal: starting it, taking
// it to each place where it waits, proving it still takes keys there, and what the screen must
// show, worked out by running the same keys through the program's own screen model.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "pty/pty_session.h"
#include "support/entry_keys.h"
#include "support/screen_grid.h"

namespace testing_support {

// Generous: a sanitized build on a loaded machine starts slowly. Only failing tests wait this.
inline constexpr milliseconds kPatience{10000};

// A printer file of this test process, removed by PrinterFileCleanup.
std::string StepsPrinterPath();
struct PrinterFileCleanup {
  ~PrinterFileCleanup();
};

// The program, with its printer channel on a file and any further environment.
PtyOptions ProgramOptions(std::vector<std::string> environment = {});

// The screen the program's model holds after these bursts of key bytes (each burst arrives
// together, and a pause follows it), run in this process over the test host; the cursor too.
ScreenImage ModelScreen(const std::vector<std::string>& bursts);

// Reads output until the screen shows `expected` (the 80x25 cells whose top-left is the
// emulator's (column, row)) or the patience runs out; then compares, and fails on any colour
// that no PC colour gives.
::testing::AssertionResult WaitForScreen(PtySession& session, const ScreenImage& expected,
                                         int column = 1, int row = 1);
::testing::AssertionResult WaitForGolden(PtySession& session, const std::string& name);

// The terminal as the program found it: the alternate screen left, the cursor visible, the
// settings (stty -g) those from before the start.
::testing::AssertionResult TerminalRestored(const PtySession& session);

// Ctrl-C typed: the program ends with status 255 and leaves the terminal as it found it.
::testing::AssertionResult EndsOnCtrlC(PtySession& session);

// The example's entry, its date and a name, as the form takes it: the keys KeysTo types for the
// results after "1".
inline const std::string kExampleEntry = EntryKeys("Jan Novák");

// Texts that show the results and the menu in both Czech sets: the results' caption without
// its first letters, which full Czech writes "Vý", and the menu's printing item.
inline constexpr const char* kResultsCaption = "sledky pro zadanou osobu";
inline constexpr const char* kItemThree = "[ 3 ]";

// Steps through the menu that wait for each screen by its text, and fail the test (fatally)
// when one does not come; wrap them in ASSERT_NO_FATAL_FAILURE to stop there.
// From the first menu: "1", the entry's keys, and a key that leaves its results: at the menu.
void EnterAndLeaveResults(PtySession& session, std::string_view entry = kExampleEntry);
// At the menu after an entry: "3", and a key that leaves the printed results: at the menu.
void PrintOnce(PtySession& session);
// From the first menu: an entry and its results left, then one printout.
void EnterAndPrint(PtySession& session, std::string_view entry = kExampleEntry);

// The places where the program waits.
enum class Stage {
  kMenu,       // the first main menu
  kTypedLine,  // the entry form, the day's line typed in part ("1", no Enter)
  kResults,    // the results of 17.11.1989, waiting for the key that leaves them
  kFarewell,   // the farewell box, during its pause
};
std::string StageName(Stage stage);
void PrintTo(Stage stage, std::ostream* out);  // for test names in failure messages

// The key bursts that take the program from its start to the stage.
std::vector<std::string> KeysTo(Stage stage);
// What the screen shows at the stage.
ScreenImage StageScreen(Stage stage);
// Takes the program from its start to the stage, waiting until the screen shows it.
::testing::AssertionResult ReachStage(PtySession& session, Stage stage);
// Keys that the program must act upon at the stage: the rest of the day and Enter, a key that
// leaves the results, "1" at the menu; none during the farewell, which ends with status 0.
std::string NextKeys(Stage stage);
// Sends NextKeys and waits for what they lead to: the entry form, its month field, the menu
// again; or for the farewell's end, with the terminal restored.
::testing::AssertionResult TakesKeysAt(PtySession& session, Stage stage);

}  // namespace testing_support
