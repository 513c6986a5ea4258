/*
 * Compares the first parameter with the start token, exactly and with regard to case, and writes
 * the hint only when they differ or there is none.
 */
#include "kit/start_token.h"

#include <cstring>

namespace kit {

static_assert(sizeof(kStartToken) - 1 == 10, "the start token has 10 characters");

bool StartedByZorbix(int argc, const char* const argv[], std::ostream& out) {
  // The count is tested first, so argv[1] is read only when a parameter was given.
  if (argc >= 2 && std::strcmp(argv[1], kStartToken) == 0) return true;
  out << "Dieses Programm benötigt ZORBIX !\n";
  return false;
}

}  // namespace kit
