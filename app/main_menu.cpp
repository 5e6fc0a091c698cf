// SPDX-License-Identifier: MIT
// The main menu loop and the program's lifecycle.
#include "app/menu_texts.h"
#include "app/main_menu.h"
#include "app/menu_actions.h"
#include "console/services.h"
#include "screen/toolkit.h"
#include "text/cp437.h"

namespace app {

using text::operator""_cp437;

// Runs the program from its first menu to its end. The outer loop paints the menu, and the inner
// one reads keys until one has been acted upon, so an unused key causes no repaint. The flags are
// shared with MenuAction, which sets keyHandled and dataEntered, while "0" is handled here with
// the farewell.
bool dataEntered = false;
bool keyHandled = false;
char menuKey = 0;

namespace {

constexpr std::string_view kBanner = "   KALVIMORENA v2.2   "_cp437;
constexpr unsigned kFarewellMs = 700;

// The menu's keys are digits; a letter counts in either case.
constexpr char ToUpperAscii(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

void PaintMenu() {
  using namespace console;
  screen::DrawTitleBar(kBanner, 1, 7, 177);
  screen::DrawWindow(kInformationCaption.Current(), 5, 18, 70, 5, 15, 5, 32);
  MoveCursor(8, 20);
  WriteText(ConsoleOut, kInformationLine.Current());
  screen::DrawWindow(kMenuCaption.Current(), 20, 5, 40, 10, 15, 2, 32);
  MoveCursor(23, 7);
  WriteText(ConsoleOut, kItemEntry.Current());
  // MenuAction tests the same flag, so a line not offered here has no working key either.
  if (dataEntered) {
    MoveCursor(23, 9);
    WriteText(ConsoleOut, kItemScreen.Current());
    MoveCursor(23, 11);
    WriteText(ConsoleOut, kItemPrinter.Current());
  }
  MoveCursor(23, 13);
  WriteText(ConsoleOut, kItemQuit.Current());
}

}  // namespace

void ShowFarewell(std::string_view text) {
  screen::DrawWindow(kFarewellCaption.Current(), 18, 9, 44, 4, 14, 4, 32);
  console::MoveCursor(21, 11);
  console::WriteText(console::ConsoleOut, text);
}

void MainMenu() {
  using namespace console;
  StartServices();
  ClearScreen();
  dataEntered = false;
  do {
    // Cleared before each pass: left true by the last action, it would end the inner loop at the
    // next key, whatever that was.
    keyHandled = false;
    PaintMenu();
    do {
      menuKey = ToUpperAscii(static_cast<char>(GetKey()));
      if (menuKey == '1' || menuKey == '2' || menuKey == '3') {
        MenuAction(menuKey);
      } else if (menuKey == '0') {
        keyHandled = true;
        ShowFarewell(kFarewell.Current());
        PauseMs(kFarewellMs);
      }
    } while (!keyHandled);
  } while (menuKey != '0');

  SetForeground(7);
  SetBackground(0);
  ClearScreen();
  ExitProgram(0);
}

}  // namespace app
