// The four unit-conversion trainings as data: their unit system, title, unit-ladder
// panel and the places of amounts, answer field and marks.
#pragma once

#include <vector>

#include "quantities/unit_conversion.h"

namespace quantities {

// The unit-ladder panel (screen positions); inside it the place of its title and the
// column its lines start in, one line every second row from row 3.
struct LadderPanel {
  struct Place {
    int column, row, width, height;
  } place;
  int titleColumn;
  int lineColumn;
  std::vector<const char*> lines;
};

// Problems 1-8 stand in the first column, 9-16 in the second; offsets count from the
// problem's column, and the marks go on the row below the problem.
struct ProblemPlaces {
  int firstColumn, secondColumn;
  ByLevel amountWidth;
  const char* afterAmounts;
  ByLevel answerOffset;
  ByLevel wrongOffset;
  ByLevel okayOffset;
};

struct ConversionTrainer {
  const UnitSystem* system;
  const char* title;  // on the title bar
  LadderPanel panel;
  ProblemPlaces places;
};

extern const ConversionTrainer kWeightsTrainer;
extern const ConversionTrainer kLengthsTrainer;
extern const ConversionTrainer kAreasTrainer;
extern const ConversionTrainer kVolumesTrainer;

// The panel with " U m w a n d l u n g " on its frame and the unit ladder; ends in normal
// colours with the whole screen as window.
void DrawUnitLadder(const LadderPanel& panel);

}  // namespace quantities
