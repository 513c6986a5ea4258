#include "kit/menus.h"

#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {
namespace {

constexpr int kMarkerColour = 12;

void DrawMarker(int column, int row) {
  Write(InlineAt(column, row), InlineColor(kMarkerColour), "═════►");
}

void DrawPlainArrow(int column, int row, int arrowColour) {
  Write(InlineAt(column, row), InlineColor(arrowColour), "───>  ");
}

}  // namespace

void MenuNumbers(int count, int firstRow, int numberAttr, int arrowAttr) {
  uint8_t saved = platform::Screen().attribute();
  for (int i = 1; i <= count; ++i) {
    int row = firstRow + 2 * i;
    Write(InlineAt(8, row), InlineAttr(numberAttr), "[", i, "]");
    Write(InlineAt(14, row), InlineAttr(arrowAttr), "───>");
  }
  platform::Screen().SetAttribute(saved);
}

void MenuChoice(int column, int firstRow, int count, int background, int arrowColour,
                char& choice) {
  FullScreenWindow();
  Write(InlineAttr(15), InlineAt(1, 25),
        " B i t t e   w ä h l e n  .  .  .  [Nr]   oder  ↓ ↑  [<┘]");
  int marked = choice - '1';
  if (marked < 0 || marked >= count) marked = 0;
  platform::Screen().SetBackground(background);
  DrawMarker(column, firstRow + 2 * marked);
  for (;;) {
    platform::Screen().MoveCursor(2, 25);
    KeyPress key = ReadKeyPress();
    if (key.Is(kEsc)) {
      choice = kEsc;
      break;
    }
    if (key.Is(kEnter)) {
      choice = static_cast<char>('1' + marked);
      break;
    }
    if (!key.extended && key.code >= '1' && key.code <= '0' + count) {
      choice = static_cast<char>(key.code);
      break;
    }
    if (key.extended) {
      DrawPlainArrow(column, firstRow + 2 * marked, arrowColour);
      if (key.code == kScanDown) marked = marked + 1 < count ? marked + 1 : 0;
      if (key.code == kScanUp) marked = marked > 0 ? marked - 1 : count - 1;
      DrawMarker(column, firstRow + 2 * marked);
    }
  }
  platform::Screen().SetAttribute(7);
}

}  // namespace kit
