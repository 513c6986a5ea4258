/*
 * Draws the nine areas in a panel, then hands the choice to MenuChoice, which works on the rows
 * just drawn.
 */
#include "main/main_menu.h"

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/menus.h"
#include "kit/panels.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "main/screen.h"

namespace zorbix {
namespace {

// Item i is entry i - 1, so a new entry also needs the loop bound and the count given to
// MenuChoice changed.
constexpr const char* kItems[] = {
    "G R U N D R E C H N E N",
    "S C H R I F T L.  R E C H N E N",
    "Z A H L E N S Y S T E M E",
    "P O T E N Z E N / P R I M Z A H L E N",
    "T E I L E R",
    "V I E L F A C H E",
    "G R Ö S S E N",
    "B R U C H R E C H N E N",
    "W A H R S C H E I N L I C H K E I T",
};

}  // namespace

int MainMenu(int marked) {
  ClearScreen();
  kit::AppFrame(kit::kFrameAttr, true);
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, " HAUPTMENUE ");
  {
    const kit::WindowScope panelWindow;
    kit::OpenPanel({5, 4, 72, 20}, {kit::kDoubleLines, kit::kCyan, kit::kWhite, kit::kWhite});
    for (int i = 1; i <= 9; ++i) {
      const int row = 2 * i;
      kit::Write(kit::InlineAttr(kit::kTaskBarAttr), kit::InlineAt(9, row), "[", i, "]");
      kit::Write(kit::InlineAttr(kit::Attr(kit::kYellow, kit::kCyan)), kit::InlineAt(18, row),
                 "───>");
      kit::Write(kit::InlineAttr(kit::kExampleAttr), kit::InlineAt(28, row), kItems[i - 1]);
    }
  }
  // These are screen positions, as the panel's window has ended. They must match the arrows: panel
  // column 18 is 5 + 18 - 1 = 22, and row 2 is 4 + 2 - 1 = 5.
  return kit::MenuChoice(22, 5, 9, kit::kCyan, kit::kYellow, marked);
}

}  // namespace zorbix
