// The static boxes of worked examples on the choice screens of the addition and
// subtraction teachers (the subtraction box also on the written subtraction training's).
// Each leaves the whole screen as the window.
#pragma once

namespace teacher {

void AdditionExamplesBox();
void SubtractionExamplesBox();

}  // namespace teacher
