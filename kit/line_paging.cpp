/*
 * Works out which lines are in view and which page they belong to, without drawing anything. A
 * caller starts with FirstPage and passes that range, with the same line count, through
 * MoveShownLines for each key.
 */
#include "kit/line_paging.h"

#include <algorithm>

#include "kit/keys.h"

namespace kit {

ShownLines FirstPage(int lineCount) {
  return {1, std::min(lineCount, kPageLines)};
}

int PagesFor(int lineCount) {
  // Rounds up: 21 lines give 40 / 20 = 2 pages.
  return (lineCount + kPageLines - 1) / kPageLines;
}

bool MoveShownLines(ShownLines& shown, int lineCount, int scanCode) {
  // A topic of 20 lines or fewer allows neither direction, so the full 20-line ranges set below
  // always fit.
  const bool canGoUp = shown.first >= 2;
  const bool canGoDown = shown.last < lineCount;
  switch (scanCode) {
    case kScanHome:
      if (!canGoUp) return false;
      shown = {1, kPageLines};
      return true;
    case kScanUp:
      if (!canGoUp) return false;
      shown = {shown.first - 1, shown.last - 1};
      return true;
    case kScanPageUp:
      if (!canGoUp) return false;
      if (shown.first > kPageLines)
        shown = {shown.first - kPageLines, shown.last - kPageLines};
      else
        shown = {1, kPageLines};
      return true;
    case kScanEnd:
      if (!canGoDown) return false;
      shown = {lineCount - kPageLines + 1, lineCount};
      return true;
    case kScanDown:
      if (!canGoDown) return false;
      shown = {shown.first + 1, shown.last + 1};
      return true;
    case kScanPageDown:
      if (!canGoDown) return false;
      // Of 45 lines, 1..20 moves to 21..40; then only 5 remain, so the view stops at 26..45.
      if (lineCount - shown.last > kPageLines)
        shown = {shown.first + kPageLines, shown.last + kPageLines};
      else
        shown = {lineCount - kPageLines + 1, lineCount};
      return true;
    default:
      return false;
  }
}

}  // namespace kit
