// The four unit-conversion trainings as data: their unit system, title, unit-ladder
// panel and the places of amounts, answer field and marks.
#pragma once

#include <vector>

#include "quantities/unit_conversion.h"

namespace quantities {

struct ConversionTrainer {
  const UnitSystem* system;
  const char* title;  // on the title bar
  // The unit-ladder panel (screen positions) and, inside it, the place of its title and
  // the column its ladder lines start in (one line every second row from row 3).
  int panelColumn, panelRow, panelWidth, panelHeight;
  int titleColumn;
  int ladderColumn;
  std::vector<const char*> ladder;
  // Problems 1-8 stand in the first column, 9-16 in the second.
  int firstColumn, secondColumn;
  ByLevel amountWidth;
  const char* afterAmounts;
  // Offsets from the problem's column; the marks go on the row below the problem.
  ByLevel answerOffset;
  ByLevel wrongOffset;
  ByLevel okayOffset;
};

extern const ConversionTrainer kWeightsTrainer;
extern const ConversionTrainer kLengthsTrainer;
extern const ConversionTrainer kAreasTrainer;
extern const ConversionTrainer kVolumesTrainer;

// The panel with " U m w a n d l u n g " on its frame and the unit ladder; ends in normal
// colours with the whole screen as window.
void DrawUnitLadder(const ConversionTrainer& trainer);

}  // namespace quantities
