/*
 * Draws the numbers of a menu and lets the user pick an item by digit or by moving a marker.
 * MenuNumbers writes relative to the current window, while MenuChoice switches to the full screen
 * and works in screen positions. Its key loop redraws only the arrow being left and the one being
 * reached.
 */
#include "kit/menus.h"

#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {
namespace {

constexpr int kMarkerColour = kLightRed;

// Six cells wide, like the plain arrow with its two trailing blanks, so either one fully
// overwrites the other.
void DrawMarker(int column, int row) {
  Write(InlineAt(column, row), InlineColour(kMarkerColour), "═════►");
}

void DrawPlainArrow(int column, int row, int arrowColour) {
  Write(InlineAt(column, row), InlineColour(arrowColour), "───>  ");
}

}  // namespace

void MenuNumbers(int count, int firstRow, int numberAttr, int arrowAttr) {
  const AttributeScope keptAttribute;
  for (int i = 1; i <= count; ++i) {
    int row = firstRow + 2 * i;
    Write(InlineAt(8, row), InlineAttr(numberAttr), "[", i, "]");
    Write(InlineAt(14, row), InlineAttr(arrowAttr), "───>");
  }
}

int MenuChoice(int column, int firstRow, int count, int background, int arrowColour, int marked) {
  FullScreenWindow();
  Write(InlineAttr(kWhiteAttr), InlineAt(1, 25), " ", kChooseWords,
        "  .  .  .  [Nr]   oder  ↓ ↑  [<┘]");
  if (count < 1) return kMenuEscaped;
  int index = marked >= 1 && marked <= count ? marked - 1 : 0;  // 0-based
  // Set after the status line, which brings its own attribute; marker and arrow then change only
  // the foreground.
  platform::Screen().SetBackground(background);
  DrawMarker(column, firstRow + 2 * index);
  int chosen = kMenuEscaped;
  for (;;) {
    platform::Screen().MoveCursor(2, 25);
    KeyPress key = ReadKeyPress();
    if (key.Is(kEsc)) break;
    if (key.Is(kEnter)) {
      chosen = index + 1;
      break;
    }
    // Digit 0 is refused because it would equal kMenuEscaped. With twelve items, 1 returns item 1
    // at once, so items 10 to 12 need the arrows.
    if (key.IsDigit() && key.code != '0' && key.code - '0' <= count) {
      chosen = key.code - '0';
      break;
    }
    if (key.extended) {
      DrawPlainArrow(column, firstRow + 2 * index, arrowColour);
      if (key.code == kScanDown) index = index + 1 < count ? index + 1 : 0;
      if (key.code == kScanUp) index = index > 0 ? index - 1 : count - 1;
      DrawMarker(column, firstRow + 2 * index);
    }
  }
  platform::Screen().SetAttribute(kNormalAttr);
  return chosen;
}

}  // namespace kit
