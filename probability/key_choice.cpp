/*
 * Waits for a key among a few allowed characters, skipping extended keys, whose codes could match
 * by chance.
 */
#include "probability/key_choice.h"

#include "kit/keys.h"

namespace probability {

char ReadKeyIn(std::string_view allowed) {
  for (;;) {
    const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
    if (!key.extended && allowed.find(static_cast<char>(key.code)) != std::string_view::npos)
      return static_cast<char>(key.code);
  }
}

}  // namespace probability
