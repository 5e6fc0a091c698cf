// SPDX-License-Identifier: MIT
// The main menu loop and the program's lifecycle.
#include "app/shell.h"
#include "console/services.h"
#include "screen/toolkit.h"
#include "text/code_page.h"

namespace app {

using text::operator""_cp437;
using text::operator""_cp852;

bool dataEntered = false;
bool keyHandled = false;
char menuKey = 0;

namespace {

constexpr std::string_view kBanner = "   KALVIMORENA v2.2   "_cp437;
constexpr text::Wording kInformationCaption = {" Informace... "_cp437, " Informace... "_cp852};
constexpr text::Wording kInformationLine = {
    "Program pro vypocet minulych zivotu a ukolu tohoto zivota"_cp437,
    "Program pro výpočet minulých životů a úkolů tohoto života"_cp852};
constexpr text::Wording kMenuCaption = {" Hlavni nabidka "_cp437, " Hlavní nabídka "_cp852};
constexpr text::Wording kItemEntry = {" [ 1 ]   Zadání data narození..."_cp437,
                                      " [ 1 ]   Zadání data narození..."_cp852};
constexpr text::Wording kItemScreen = {" [ 2 ]   Vysledky na obrazovku..."_cp437,
                                       " [ 2 ]   Výsledky na obrazovku..."_cp852};
constexpr text::Wording kItemPrinter = {" [ 3 ]   Vysledky na tiskárnu..."_cp437,
                                        " [ 3 ]   Výsledky na tiskárnu..."_cp852};
constexpr text::Wording kItemQuit = {" [ 0 ]   Ukoncení programu"_cp437,
                                     " [ 0 ]   Ukončení programu"_cp852};
constexpr text::Wording kFarewellCaption = {"  Hlásení  "_cp437, "  Hlášení  "_cp852};
// "Na shledanou" is two words today: the blank it gains comes out of the gap before the smile,
// which keeps its place.
constexpr text::Wording kFarewell = {"  Nashledanou príste    ;-)))  "_cp437,
                                     "  Na shledanou příště   ;-)))  "_cp852};
static_assert(kFarewell.plain.size() == kFarewell.full.size());

constexpr unsigned kFarewellMs = 700;

void PaintMenu() {
  using namespace console;
  screen::DrawTitleBar(kBanner, 1, 7, 177);
  screen::DrawWindow(kInformationCaption.Current(), 5, 18, 70, 5, 15, 5, 32);
  MoveCursor(8, 20);
  WriteText(ConsoleOut, kInformationLine.Current());
  screen::DrawWindow(kMenuCaption.Current(), 20, 5, 40, 10, 15, 2, 32);
  MoveCursor(23, 7);
  WriteText(ConsoleOut, kItemEntry.Current());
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
