// SPDX-License-Identifier: MIT
#include "pty/program_steps.h"

#include <unistd.h>

#include <filesystem>

#include "support/fake_host.h"

namespace testing_support {

// The process id keeps test processes that run side by side on separate files. The path is worked
// out anew at each call but stays the same within one process, so ProgramOptions and
// PrinterFileCleanup name the same file.
std::string StepsPrinterPath() {
  return ::testing::TempDir() + "kalvimorena_pty_steps_printer_" + std::to_string(getpid());
}

// Removing a path that does not exist is no error here, so this also serves a test in which
// nothing was printed.
PrinterFileCleanup::~PrinterFileCleanup() {
  std::filesystem::remove(StepsPrinterPath());
}

PtyOptions ProgramOptions(std::vector<std::string> environment) {
  PtyOptions options;
  options.program = KALVIMORENA_BINARY;
  // The printer channel opens at start; it must never reach a real device here.
  options.environment = {"KALVIMORENA_PRINTER=" + StepsPrinterPath()};
  // The caller's entries come after the default one, so a test with a printer of its own,
  // /dev/full say, names it later in the list than the file above.
  options.environment.insert(options.environment.end(), environment.begin(), environment.end());
  return options;
}

ScreenImage ModelScreen(const std::vector<std::string>& bursts) {
  FakeHost host;
  FakePrinter printer;
  for (const std::string& burst : bursts) host.Type(burst);
  RunProgram(host, printer);
  return host.presented;
}

::testing::AssertionResult WaitForScreen(PtySession& session, const ScreenImage& expected,
                                         int column, int row) {
  // The result is dropped on purpose: after a timeout the comparison at the end fails and says how
  // the screens differ.
  session.WaitFor(
      [&] { return static_cast<bool>(ScreensMatch(expected, session.ScreenAt(column, row))); },
      kPatience);
  // Colours are checked only on this last reading, and before the comparison: the grid keeps the
  // nearest PC bits for a foreign colour, so a wrong colour could otherwise pass as a match.
  std::vector<std::string> problems;
  const ScreenImage shown = session.ScreenAt(column, row, &problems);
  if (!problems.empty()) {
    return ::testing::AssertionFailure() << problems.size() << " cell(s) in colours no PC has, "
                                         << "the first " << problems.front();
  }
  return ScreensMatch(expected, shown);
}

::testing::AssertionResult WaitForGolden(PtySession& session, const std::string& name) {
  return WaitForScreen(session, LoadScreenFile(GoldenScreenPath(name)));
}

::testing::AssertionResult TerminalRestored(const PtySession& session) {
  // This looks only at what the emulator has already been fed and waits for nothing, so call it
  // after WaitExit, which reads the output left at the end.
  if (session.AlternateScreen()) {
    return ::testing::AssertionFailure() << "the alternate screen was not left";
  }
  if (!session.CursorVisible()) return ::testing::AssertionFailure() << "the cursor is hidden";
  if (session.SettingsNow() != session.SettingsBefore()) {
    return ::testing::AssertionFailure() << "terminal settings (stty -g) " << session.SettingsNow()
                                         << ", before the start " << session.SettingsBefore();
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult EndsOnCtrlC(PtySession& session) {
  session.Send("\x03");
  const std::optional<ExitStatus> status = session.WaitExit(kPatience);
  // An empty status, from a program still running when the patience ran out, also differs from
  // Exited(255) and lands here; the message tells the two apart.
  if (status != ExitStatus::Exited(255)) {
    return ::testing::AssertionFailure()
           << "Ctrl-C: " << (status ? ::testing::PrintToString(*status) : "still running");
  }
  return TerminalRestored(session);
}

void EnterAndLeaveResults(PtySession& session, std::string_view entry) {
  ASSERT_TRUE(session.WaitForText("[ 1 ]", kPatience));
  session.Send("1");
  ASSERT_TRUE(session.WaitForText("DEN :", kPatience));
  session.Send(entry);
  ASSERT_TRUE(session.WaitForText(kResultsCaption, kPatience));
  session.Send(" ");
  ASSERT_TRUE(session.WaitForText(kItemThree, kPatience));
}

void PrintOnce(PtySession& session) {
  session.Send("3");
  ASSERT_TRUE(session.WaitForText(kResultsCaption, kPatience));
  session.Send("x");
  ASSERT_TRUE(session.WaitForText(kItemThree, kPatience)) << "back at the menu";
}

void EnterAndPrint(PtySession& session, std::string_view entry) {
  // A fatal failure only returns from the function it happens in. Without this check PrintOnce
  // would go on typing at whatever screen was left.
  ASSERT_NO_FATAL_FAILURE(EnterAndLeaveResults(session, entry));
  PrintOnce(session);
}

std::string StageName(Stage stage) {
  switch (stage) {
    case Stage::kMenu:
      return "Menu";
    case Stage::kTypedLine:
      return "TypedLine";
    case Stage::kResults:
      return "Results";
    case Stage::kFarewell:
      return "Farewell";
  }
  return "?";
}

void PrintTo(Stage stage, std::ostream* out) {
  *out << StageName(stage);
}

std::vector<std::string> KeysTo(Stage stage) {
  switch (stage) {
    case Stage::kMenu:
      return {};
    case Stage::kTypedLine:
      // The first "1" chooses the menu item, the second is the first digit of the day; NextKeys
      // adds "7" and Enter, which makes the day 17.
      return {"1", "1"};
    case Stage::kResults:
      return {"1", kExampleEntry};
    case Stage::kFarewell:
      return {"0"};
  }
  return {};
}

ScreenImage StageScreen(Stage stage) {
  // The model runs through the farewell's pause at once and ends; its golden shows the box.
  if (stage == Stage::kFarewell) return LoadScreenFile(GoldenScreenPath("farewell.screen"));
  return ModelScreen(KeysTo(stage));
}

::testing::AssertionResult ReachStage(PtySession& session, Stage stage) {
  if (stage != Stage::kMenu) {
    // The menu first: a key typed before the program has set up the terminal would be echoed by
    // the terminal itself and held back until a whole line came.
    ::testing::AssertionResult menu = WaitForScreen(session, StageScreen(Stage::kMenu));
    if (!menu) return menu << " (the first menu)";
  }
  // For the menu there are no bursts, so the wait below is the only one. For other stages the
  // bursts go out without a wait between them, and only the final screen is compared.
  for (const std::string& burst : KeysTo(stage)) session.Send(burst);
  ::testing::AssertionResult reached = WaitForScreen(session, StageScreen(stage));
  if (!reached) reached << " (reaching " << StageName(stage) << ")";
  return reached;
}

std::string NextKeys(Stage stage) {
  switch (stage) {
    case Stage::kMenu:
      return "1";
    case Stage::kTypedLine:
      return "7\r";
    case Stage::kResults:
      return " ";
    case Stage::kFarewell:
      return "";
  }
  return "";
}

::testing::AssertionResult TakesKeysAt(PtySession& session, Stage stage) {
  // No key is sent in the farewell: the proof is that the program ends by itself. A timeout gives
  // an empty status, which fails the comparison as well.
  if (stage == Stage::kFarewell) {
    const std::optional<ExitStatus> status = session.WaitExit(kPatience);
    if (status != ExitStatus::Exited(0)) {
      return ::testing::AssertionFailure() << "the farewell did not end with status 0";
    }
    return TerminalRestored(session);
  }
  // The session must already be at the stage, since only the next keys are sent to it, while the
  // model replays everything from the start: for the typed line "1", "1", "7\r". Success leaves
  // the session one step further on, after the results back at the menu.
  std::vector<std::string> keys = KeysTo(stage);
  const std::string next = NextKeys(stage);
  session.Send(next);
  keys.push_back(next);
  ::testing::AssertionResult taken = WaitForScreen(session, ModelScreen(keys));
  if (!taken) taken << " (after keys at " << StageName(stage) << ")";
  return taken;
}

}  // namespace testing_support
