#include "main/screen.h"

#include "kit/panels.h"
#include "platform/console.h"

namespace zorbix {

void ClearScreen() {
  kit::FullScreenWindow();
  platform::Screen().SetAttribute(7);
  platform::Screen().ClearWindow();
}

}  // namespace zorbix
