/*
 * Joins the console's key codes into whole key presses and upper-cases plain letters.
 */
#include "kit/keys.h"

#include "platform/console.h"

namespace kit {

KeyPress ReadKeyPress() {
  int code = platform::ReadKey();
  if (code == platform::keys::kExtendedKey) return KeyPress{true, platform::ReadKey()};
  return KeyPress{false, code};
}

KeyPress UpperCased(KeyPress key) {
  // 'j' (106) minus 32 is 'J' (74).
  if (!key.extended && key.code >= 'a' && key.code <= 'z') key.code -= 'a' - 'A';
  return key;
}

}  // namespace kit
