// The static boxes of worked examples on the choice screens of the addition and
// subtraction teachers (the subtraction box also on the written subtraction training's).
// Each leaves the whole screen as the window.
#pragma once

#include <vector>

namespace teacher {

// One text of a box, at a panel position.
struct BoxLine {
  int column, row;
  const char* text;
};

// A box of worked examples at (6, 8), 70 columns wide and height rows high, cyan with a
// white frame, titled "<  B e i s p i e l e  >": the headings in yellow, the lines in white.
void DrawExamplesBox(int height, const std::vector<BoxLine>& headings,
                     const std::vector<BoxLine>& lines);

void AdditionExamplesBox();
void SubtractionExamplesBox();

}  // namespace teacher
