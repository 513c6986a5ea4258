/*
 * Widens the window to the full screen first, so that ClearWindow reaches every cell.
 */
#include "main/screen.h"

#include "kit/colours.h"
#include "kit/panels.h"
#include "platform/console.h"

namespace zorbix {

void ClearScreen() {
  kit::FullScreenWindow();
  platform::Screen().SetAttribute(kit::kNormalAttr);
  platform::Screen().ClearWindow();
}

}  // namespace zorbix
