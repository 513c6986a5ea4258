#include "platform/processors.h"

#include <sched.h>

#include <thread>

namespace platform {

int ProcessorCount() {
  // The processors this process may run on (a container or taskset may allow fewer
  // than the machine has), else what the library knows.
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    if (count > 0) return count;
  }
  const unsigned known = std::thread::hardware_concurrency();
  return known > 0 ? static_cast<int>(known) : 1;
}

}  // namespace platform
