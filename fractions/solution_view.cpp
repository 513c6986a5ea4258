/*
 * Draws the chain from WorkedSolution from left to right on one row. The column returned by
 * ShowFraction is where the last fraction ends, and the next sign and fraction are placed from it,
 * so wider terms push the rest along.
 */
#include "fractions/solution_view.h"

#include <vector>

#include "fractions/fraction_entry.h"
#include "kit/write.h"

namespace fractions {

using kit::InlineAt;
using kit::InlineColour;
using kit::Write;

void ShowWorkedSolution(const Fraction& first, const Fraction& second, int operation,
                        int startColumn, int row, const ChainColours& colours) {
  const int margin = operation == kDivision ? 0 : 1;
  int column = startColumn + 1;  // the first fraction comes three columns on, as all do
  bool firstLink = true;
  for (const ChainLink& link : WorkedSolution(first, second, operation)) {
    if (!firstLink) Write(InlineAt(column + 1, row), InlineColour(colours.equals), "=");
    firstLink = false;
    Write(InlineColour(colours.fraction));
    // The fraction starts three columns on, which leaves room for the sign written at column + 1.
    column = ShowFraction(column + 3, row, margin, link.first);
    if (!link.pair) continue;
    Write(InlineAt(column + 1, row), InlineColour(colours.op), OperatorCharacter(link.operation),
          InlineColour(colours.fraction));
    column = ShowFraction(column + 3, row, margin, link.second);
  }
}

}  // namespace fractions
