// The static boxes of worked examples on the choice screens of the teachers (the
// subtraction box also on the written subtraction training's, the schema box and the
// division box on the written multiplication's and division's). Each leaves the whole
// screen as the window.
#pragma once

#include <string_view>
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

// A further schema line below the three worked layouts: its label in yellow at column,
// row, " -->" and, at column 20 in yellow on blue, the order of the factors.
struct SchemaLine {
  int column, row;
  std::string_view label, factors;
};
// The fourth schema type of the written training.
constexpr SchemaLine kSchemaTypeFour = {8, 15, "Typ (4)", " Multiplikator  *  Multiplikand "};

// 345 * 123 in the three schema types, in a box of height rows (the teacher's 17); the
// request to choose a type stands on the box's last row but one.
void SchemaTypesBox(int height = 17, const SchemaLine* extraType = nullptr);

// The teacher's caption of the division box.
constexpr std::string_view kDivisionCaption = "  Dividend  :  Divisor   =   Quotient  ";
// 5472 : 12 and 24858 : 1381 worked out; the caption in yellow on blue ends where the
// teacher's does.
void DivisionExampleBox(std::string_view caption = kDivisionCaption);

}  // namespace teacher
