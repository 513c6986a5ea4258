/*
 * Writes the allowed range on row 25 and reads one operand limit, repeating the read until the
 * number fits. The upper bound for MaxMal depends on MaxPlus, so MaxPlus has to be known first.
 */
#include "arithmetic/operand_limits_dialogue.h"

#include <cstdint>

#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"

namespace arithmetic {
namespace {

using kit::InlineAt;
using kit::InlineColour;
using kit::Write;

// Reads the field until its value lies in lowest..highest; false for Esc.
bool ReadInRange(int column, int row, int width, int lowest, int highest, int& value) {
  for (;;) {
    int16_t typed = 0;
    if (kit::ReadNumberField(column, row, width, typed)) return false;
    if (typed >= lowest && typed <= highest) {
      // The caller's variable is written only on acceptance; Esc leaves it as it was.
      value = typed;
      return true;
    }
  }
}

}  // namespace

bool AskMaxPlus(int column, int row, int& maxPlus) {
  Write(InlineColour(kit::kWhite), InlineAt(1, 25), " Bitte  Z a h l  von  25 . . 999  eingeben!",
        InlineColour(kit::kLightCyan));
  platform::Screen().ClearToEndOfRow();
  return ReadInRange(column, row, 3, kLowestMaxPlus, kHighestMaxPlus, maxPlus);
}

bool AskMaxMal(int column, int row, int maxPlus, int& maxMal) {
  // MaxPlus 25 gives 12, so for every MaxPlus that AskMaxPlus accepts the range from 10 upwards is
  // not empty.
  const int highest = HighestMaxMal(maxPlus);
  Write(InlineColour(kit::kWhite), InlineAt(1, 25), " Bitte  Z a h l  von  10 . . ", highest,
        "  eingeben!", InlineColour(kit::kLightCyan));
  platform::Screen().ClearToEndOfRow();
  return ReadInRange(column, row, 2, kLowestMaxMal, highest, maxMal);
}

}  // namespace arithmetic
