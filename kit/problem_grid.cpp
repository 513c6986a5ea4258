/*
 * Places numbered problems in columns on the screen, reads a signed answer and marks it right or
 * wrong. Positions and mark texts come from the grid's layout and marks. AskSigned reads the
 * answer, has Mark show the result and returns the points.
 */
#include "kit/problem_grid.h"

#include <string>

#include "kit/entry_fields.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {

// Both end rows count: rows 4 to 20 in steps of 4 hold 5 problems.
int ProblemGrid::PerColumn() const {
  return (layout_.lastRow - layout_.firstRow) / layout_.rowStep + 1;
}

// Numbers start at 1 and run down each column. With 5 per column, problem 7 has index 6: second
// column, second row.
GridPlace ProblemGrid::Place(int number) const {
  const int index = number - 1;
  return {layout_.firstColumn + layout_.columnStep * (index / PerColumn()),
          layout_.firstRow + layout_.rowStep * (index % PerColumn())};
}

bool ProblemGrid::OpensColumn(int number) const {
  return (number - 1) % PerColumn() == 0;
}

void ProblemGrid::Mark(GridPlace at, bool right, std::string_view expected) const {
  const int row = at.row + marks_.markRow;
  if (right)
    Write(InlineAt(at.column + marks_.rightOffset, row), InlineAttr(kRightAnswerAttr),
          marks_.rightText);
  else
    Write(InlineAt(at.column + marks_.wrongOffset, row), InlineAttr(kWrongAnswerAttr),
          marks_.wrongOpen, expected, marks_.wrongClose);
  // Leaves the problem attribute set for whatever is written next.
  Write(InlineAttr(kProblemAttr));
}

void ProblemGrid::Mark(GridPlace at, bool right, long long expected) const {
  Mark(at, right, std::string_view(std::to_string(expected)));
}

Points ProblemGrid::AskSigned(GridPlace at, int width, int32_t expected) const {
  int32_t answer = 0;
  // The field begins at the cursor, so the cursor must already stand behind the problem's text;
  // only the row comes from the place.
  ReadSignedField(platform::Screen().CursorColumn(), at.row, width, answer);
  const bool right = answer == expected;
  Mark(at, right, expected);
  return {right ? 1 : 0, 1};
}

}  // namespace kit
