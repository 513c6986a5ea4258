/*
 * Keeps one running count of free budget bytes and allocates nothing itself.
 */
#include "platform/heap_budget.h"

namespace platform {
namespace {
size_t freeBytes = kHeapBudgetBytes;
}

size_t FreeHeap() {
  return freeBytes;
}

bool TakeHeap(size_t bytes) {
  // Checked first, since the unsigned subtraction would wrap around.
  if (bytes > freeBytes) return false;
  freeBytes -= bytes;
  return true;
}

void GiveHeap(size_t bytes) {
  freeBytes += bytes;
  if (freeBytes > kHeapBudgetBytes) freeBytes = kHeapBudgetBytes;
}

void SetFreeHeapForTest(size_t bytes) {
  freeBytes = bytes;
}

}  // namespace platform
