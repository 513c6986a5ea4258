/*
 * Reads the J/N decision and writes the status and level texts around it; each function works
 * straight on the screen and keeps no state.
 */
#include "divisors/series_parts.h"

#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/problem_grid.h"
#include "kit/write.h"

namespace divisors {

using kit::InlineAt;
using kit::InlineAttr;
using kit::Write;

bool ReadClaimKey() {
  for (;;) {
    const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
    if (key.Is('J') || key.Is('N')) {
      Write(static_cast<char>(key.code), " ");
      return key.Is('J');
    }
  }
}

void MarkingStatusLine(std::string_view lead) {
  constexpr uint8_t kKeyAttr = kit::Attr(kit::kYellow, kit::kGreen);  // 46
  // An attribute holds for the text after it, so it is switched before and after each bracketed
  // key.
  Write(InlineAt(1, 25), InlineAttr(kit::kProblemAttr), lead, InlineAttr(kKeyAttr), "[J]",
        InlineAttr(kit::kProblemAttr), "a oder ", InlineAttr(kKeyAttr), "[N]",
        InlineAttr(kit::kProblemAttr), "ein  markieren    . . .   die  Z e i t  läuft !");
}

void ShowLevel(int level) {
  Write(InlineAt(3, 4), "  S t u f e  ( ", level, " )      ");
}

}  // namespace divisors
