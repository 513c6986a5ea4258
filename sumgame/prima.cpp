/*
 * Holds a picture in block letters as rows of text and writes it row by row at the place the
 * caller picks.
 */
#include "sumgame/prima.h"

#include "kit/write.h"

namespace sumgame {

// Five letters of 11 columns, two columns apart.
const char* const kPrima[kPrimaRows] = {
    "╔═════════╗  ╔═════════╗    ═══╦═══    ╔╗       ╔╗  ╔═════════╗",
    "║         ║  ║         ║       ║       ║╚╗     ╔╝║  ║         ║",
    "║         ║  ║         ║       ║       ║ ╚╗   ╔╝ ║  ║         ║",
    "╠═════════╝  ╠═══╦═════╝       ║       ║  ╚╗ ╔╝  ║  ╠═════════╣",
    "║            ║   ╚═╗           ║       ║   ╚═╝   ║  ║         ║",
    "║            ║     ╚═╗         ║       ║         ║  ║         ║",
    "║            ║       ╚═╗       ║       ║         ║  ║         ║",
    "║            ║         ║    ═══╩═══    ║         ║  ║         ║",
};

// Blanks within the rows are written too, so the whole block is overwritten: from column 8, row 11
// that is columns 8 to 70, rows 11 to 18.
void DrawPrima(int column, int firstRow) {
  for (int row = 0; row < kPrimaRows; ++row)
    kit::Write(kit::InlineAt(column, firstRow + row), kPrima[row]);
}

}  // namespace sumgame
