/*
 * Draws menus described as data and runs them until Esc. RunMenu prepares the screen as the
 * layout's frame mode asks, lets DrawMenu paint title, panel and items, then passes the choice to
 * a callback and starts over. RunItemMenu is the same loop with each item's own target as the
 * callback.
 */
#include "kit/item_menus.h"

#include "kit/app_frame.h"
#include "kit/menus.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {
namespace {

constexpr int kArrowColumn = 14;  // panel columns
constexpr int kItemColumn = 22;

// ClearWorkArea fills with the current background, so the attribute has to be set first.
void ClearWorkAreaInNormalColours() {
  platform::Screen().SetAttribute(kNormalAttr);
  ClearWorkArea();
}

void ClearScreenWithFrame() {
  ClearScreen();
  AppFrame(kFrameAttr, true);
}

}  // namespace

// The items carry no target, so this layout is meant for RunMenu with a callback; RunItemMenu
// would just show the menu again. With offset 1 the four items stand on panel rows 3, 5, 7 and 9.
MenuLayout ModeMenuLayout(const std::string& title, MenuFrame frame) {
  return {1,
          title,
          {8, 7, 65, 11},
          kModeMenuColours,
          1,
          {
              {"B E I S P I E L - A U F G A B E N", kYellow},
              {"A U F G A B E N - E I N G A B E", kYellow},
              {"Ü B U N G   I   ( mit  Hilfen )", kYellow},
              {"Ü B U N G   II  ( ohne Hilfen )", kYellow},
          },
          {{17, 1, kReverseAttr, " T e a c h e r - A u s w a h l "}},
          frame};
}

void ClearScreen() {
  // Widened first, because ClearWindow clears just the current window.
  FullScreenWindow();
  platform::Screen().SetAttribute(kNormalAttr);
  platform::Screen().ClearWindow();
}

void DrawMenu(const MenuLayout& menu) {
  const MenuColours& colours = menu.colours;
  // Drawn before the panel opens, while positions still refer to the caller's window; the writes
  // below use panel positions.
  if (!menu.title.empty()) TitleBar(2, menu.titleSpacing, kMagenta, kYellow, menu.title);
  const WindowScope panelWindow;
  OpenPanel(menu.panel, colours.panel);
  for (const PanelText& extra : menu.extras)
    Write(InlineAt(extra.column, extra.row), InlineAttr(extra.attr), extra.text);
  const int count = static_cast<int>(menu.items.size());
  MenuNumbers(count, menu.firstRowOffset, colours.numberAttr, colours.arrowAttr);
  for (int i = 1; i <= count; ++i) {
    const MenuItem& item = menu.items[i - 1];
    Write(InlineAt(kItemColumn, menu.firstRowOffset + 2 * i),
          InlineAttr(Attr(item.colour, colours.panel.background)), item.text);
  }
}

// The arrows of MenuChoice stand on the screen positions of the panel's arrow column and
// item rows. A menu that keeps a frame clears the work area in the normal attribute,
// whatever colour the chosen item left behind.
void RunMenu(const MenuLayout& menu, const std::function<void(int)>& start) {
  if (menu.frame == MenuFrame::kOnce) ClearScreenWithFrame();
  const int count = static_cast<int>(menu.items.size());
  // Panel positions count from 1, hence the - 1: a panel at column 8 has its arrows at screen
  // column 21. For the row, offset + 2 - 1 leaves + 1.
  const int arrowColumn = menu.panel.column + kArrowColumn - 1;
  const int firstItemRow = menu.panel.row + menu.firstRowOffset + 1;
  // Kept outside the loop, so the marker returns to the item chosen last.
  int item = 1;
  for (;;) {
    if (menu.frame == MenuFrame::kEachTime)
      ClearScreenWithFrame();
    else
      ClearWorkAreaInNormalColours();
    DrawMenu(menu);
    item = MenuChoice(arrowColumn, firstItemRow, count, menu.colours.panel.background,
                      menu.colours.arrowColour, item);
    // Tested before start, which therefore never receives the Esc value.
    if (item == kMenuEscaped) return;
    start(item);
  }
}

void RunItemMenu(const MenuLayout& menu) {
  RunMenu(menu, [&menu](int item) {
    if (MenuTarget target = menu.items[item - 1].target) target();
  });
}

}  // namespace kit
