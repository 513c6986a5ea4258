// Cursor and colour controls that stand inside a sequence of writes (see write.h).
// Each one acts on the console where it stands and shows no character.
#pragma once

#include <cstdint>

namespace kit {

struct InlineControl {
  enum class Kind {
    kAt,
    kColumn,
    kRow,
    kColour,
    kBackground,
    kAttr,
    kNormal,
    kReverse,
    kBlink,
    kBright
  };
  Kind kind;
  int first = 0;
  int second = 0;
};

// Cursor to column, row of the current window.
InlineControl InlineAt(int column, int row);
// Cursor to that column of the current row.
InlineControl InlineColumn(int column);
// Cursor to that row in the current column.
InlineControl InlineRow(int row);
// Foreground colour: 0..15 clear blinking, above 15 give colour mod 16 with blinking.
InlineControl InlineColour(int colour);

// Background colour mod 8.
InlineControl InlineBackground(int colour);
// The whole attribute byte.
InlineControl InlineAttr(int attribute);
// Light grey on black.
InlineControl InlineNormal();
// Black on light grey.
InlineControl InlineReverse();
// Blinking white on the current background.
InlineControl InlineBlink();
// The intensity bit set, all else kept.
InlineControl InlineBright();

// Performs the control on the current console.
void Apply(const InlineControl& control);

}  // namespace kit
