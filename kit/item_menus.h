// Menus whose items start screens: a title bar, a grey or blue panel with numbered items
// and the marker, chosen by digit or arrows, looping until Esc. A menu is data; the loop
// reopens on the item chosen last.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/colours.h"
#include "kit/panels.h"

namespace kit {

// What an item starts; null while that part of the suite is not there yet, so the menu
// comes back at once.
using MenuTarget = void (*)();

struct MenuItem {
  std::string text;
  Colour colour;  // on the panel's background
  MenuTarget target = nullptr;
};

// Further text in the panel, in panel positions.
struct PanelText {
  int column, row;
  uint8_t attr;
  std::string text;
};

struct MenuColours {
  PanelLook panel;
  uint8_t numberAttr, arrowAttr;  // "[i]" and "───>"
  Colour arrowColour;             // an unmarked arrow while choosing
};

// Grey panels with a blue frame and blue text.
constexpr MenuColours kTopicMenuColours = {
    {kDoubleLines, kLightGrey, kBlue, kBlue}, kWhiteAttr, kReverseAttr, kBlack};
// A blue panel with a yellow frame, for the choice of a teacher's mode.
constexpr MenuColours kModeMenuColours = {
    {kDoubleLines, kBlue, kYellow, kYellow}, kReverseAttr, kTaskBarAttr, kYellow};

// How much of the screen a menu draws before each choice.
enum class MenuFrame {
  kEachTime,  // the whole screen cleared, the application frame and the title
  kOnce,      // screen and frame once on entry; then the work area and the title
  kCallers,   // the work area only: frame and title of the calling menu stay
};

struct MenuLayout {
  int titleSpacing;
  std::string title;  // empty: no title bar
  PanelPlace panel;
  MenuColours colours;
  int firstRowOffset;  // item i stands on panel row firstRowOffset + 2i
  std::vector<MenuItem> items;
  std::vector<PanelText> extras;
  MenuFrame frame = MenuFrame::kEachTime;
};

// The choice of a teacher's four modes (1 examples, 2 own problems, 3 and 4 practice with
// and without hints) on a blue panel under title (empty: the caller's title stays).
MenuLayout ModeMenuLayout(const std::string& title, MenuFrame frame);

// The full screen as window, cleared in light grey on black.
void ClearScreen();

// The title bar, the panel, its extra texts, numbers, arrows and item texts.
void DrawMenu(const MenuLayout& menu);

// The menu loop; start runs the chosen item 1..count. Returns on Esc.
void RunMenu(const MenuLayout& menu, const std::function<void(int)>& start);

// The menu loop that starts each item's target.
void RunItemMenu(const MenuLayout& menu);

}  // namespace kit
