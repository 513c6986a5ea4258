/*
 * Queues lines in one shared list that is emptied whenever it is taken or written.
 */
#include "platform/deferred_messages.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {
// Built on the first call, so it is ready even during static initialisation.
std::vector<std::string>& Kept() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

void DeferMessage(std::string line) {
  Kept().push_back(std::move(line));
}

std::vector<std::string> TakeDeferredMessages() {
  return std::exchange(Kept(), {});
}

void WriteDeferredMessages() {
  for (const std::string& line : TakeDeferredMessages()) std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace platform
