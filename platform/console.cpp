#include "platform/console.h"

#include <cstdlib>

namespace platform {
namespace {
Console* current = nullptr;
}

Console& CurrentConsole() {
  if (current == nullptr) std::abort();  // no console installed: a programming error
  return *current;
}

void SetCurrentConsole(Console* console) {
  current = console;
}

Console* PeekCurrentConsole() {
  return current;
}

}  // namespace platform
