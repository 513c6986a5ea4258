#include "kit/app_frame.h"

#include "kit/lines_and_frames.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {

void AppFrame(int attribute, bool withEscHint) {
  platform::Screen().SetAttribute(static_cast<uint8_t>(attribute));
  DrawDividedFrame(1, 1, 80, 24, 1, 2);
  Write(InlineAt(3, 2), InlineColor(14), "Z O R B I X:");
  if (withEscHint) WriteEscHint();
}

void WriteEscHint() {
  Write(InlineAt(65, 2), InlineColor(15), "<ESC>= Zurück");
}

void ClearWorkArea() {
  ClearArea(2, 4, 78, 20);
}

}  // namespace kit
