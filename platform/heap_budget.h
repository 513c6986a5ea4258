// ZORBIX's heap limit: large buffers are taken from a fixed budget and given back.
#pragma once

#include <cstddef>

namespace platform {

constexpr size_t kHeapBudgetBytes = 65536;

// Bytes still free in the budget.
size_t FreeHeap();
// Takes bytes from the budget; false when not enough is free.
bool TakeHeap(size_t bytes);
void GiveHeap(size_t bytes);
// Tests set the free amount to provoke the memory panel.
void SetFreeHeapForTest(size_t bytes);

}  // namespace platform
