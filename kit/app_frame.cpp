/*
 * Draws the screen's fixed surroundings straight onto the console: the frame goes down first
 * because the title and the Esc hint are written into its second row, while both clearing
 * functions stay inside its border.
 */
#include "kit/app_frame.h"

#include "kit/colours.h"
#include "kit/lines_and_frames.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {

void AppFrame(int attribute, bool withEscHint) {
  platform::Screen().SetAttribute(static_cast<uint8_t>(attribute));
  DrawDividedFrame(1, 1, 80, 24, 1, kDoubleLines);
  Write(InlineAt(3, 2), InlineColour(kYellow), "Z O R B I X:");
  if (withEscHint) WriteEscHint();
}

void WriteEscHint() {
  Write(InlineAt(65, 2), InlineColour(kWhite), "<ESC>= Zurück");
}

void ClearEscHint() {
  BlankRun(65, 2, 14);
}

void ClearWorkArea() {
  ClearArea(2, 4, 78, 20);
}

}  // namespace kit
