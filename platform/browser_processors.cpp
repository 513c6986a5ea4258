// The web page runs each program on the page's one thread.
#include "platform/processors.h"

namespace platform {

int ProcessorCount() {
  return 1;
}

}  // namespace platform
