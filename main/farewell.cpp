/*
 * Draws the leave question and waits for its answer, and separately writes the parting text with
 * the cursor left below it.
 */
#include "main/farewell.h"

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "main/screen.h"
#include "platform/console.h"

namespace zorbix {

char Farewell() {
  ClearScreen();
  kit::AppFrame(kit::kFrameAttr, false);
  kit::TitleBar(2, 2, kit::kRed, kit::kYellow, " ABSCHIED ");
  {
    // The panel's window must end before the key line is written, because row 25 there counts on
    // the full screen.
    const kit::WindowScope panelWindow;
    kit::OpenPanel({14, 8, 55, 9}, kit::kErrorPanelLook);
    kit::Write(kit::InlineAt(10, 4), "M Ö C H T E S T   D U   W I R K L I C H");
    kit::Write(kit::InlineAt(10, 6), "Z  O  R  B  I  X    V E R L A S S E N ?");
  }
  kit::Write(kit::InlineNormal());
  kit::Write(kit::InlineAt(1, 25), kit::InlineColour(kit::kWhite),
             "[J]  =  V e r l a s s e n       [N]  =  F o r t s e t z e n");
  for (;;) {
    const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
    // Upper-casing first lets a small j or n answer too, and the cast is lossless because only
    // these two codes get here.
    if (key.Is('J') || key.Is('N')) return static_cast<char>(key.code);
  }
}

void FinalScreen() {
  ClearScreen();
  kit::Write("B i s   d e m n ä c h s t \r\n");
  kit::Write("\n        m i t    Z  O  R  B  I  X   .  .  .");
  // Three line feeds lead from row 3 to row 6, and the carriage return to column 1.
  kit::Write("\n\n\r\n");
}

}  // namespace zorbix
