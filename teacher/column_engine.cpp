/*
 * Turns padded digit rows into one ColumnStep per place and draws the carries that follow from
 * them. ColumnSteps walks from the units to the highest place, because each carry feeds the next
 * column. WriteCarries runs that calculation again for a whole problem, while a teacher that goes
 * step by step passes a single step to WriteCarry.
 */
#include "teacher/column_engine.h"

#include "kit/colours.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "teacher/spaced_digits.h"
#include "teacher/worksheet.h"

namespace teacher {

ColumnProblem AdditionColumns(const std::vector<std::string>& summands, int width, char filler) {
  ColumnProblem problem;
  for (const std::string& summand : summands)
    problem.rows.push_back(PadLeft(summand, width, filler));
  return problem;
}

ColumnProblem SubtractionColumns(const std::vector<std::string>& subtrahends,
                                 const std::string& difference, int width, char filler) {
  ColumnProblem problem = AdditionColumns(subtrahends, width, filler);
  // '0' is needed here whatever the filler: ColumnSteps reads the answer row without a digit test,
  // and '*' would count as 42 - 48 = -6.
  problem.rows.push_back(PadLeft(difference, width, '0'));
  problem.lastRowIsAnswer = true;
  return problem;
}

std::vector<ColumnStep> ColumnSteps(const ColumnProblem& problem) {
  std::vector<ColumnStep> steps;
  const int known = static_cast<int>(problem.rows.size()) - (problem.lastRowIsAnswer ? 1 : 0);
  int carry = 0;
  for (int place = problem.width(); place >= 1; --place) {
    ColumnStep step;
    step.place = place;
    step.carryIn = carry;
    step.total = carry;
    for (int row = 0; row < known; ++row) {
      const char digit = problem.rows[row][place - 1];
      // The filler '*' drops out here; a filler of '0' goes on as a digit 0 and leaves the total
      // as it is.
      if (digit < '0' || digit > '9') continue;
      step.digits.push_back(digit - '0');
      step.total += digit - '0';
    }
    if (problem.lastRowIsAnswer) {
      step.answer = problem.rows.back()[place - 1] - '0';
      step.total += step.answer;
    } else {
      step.answer = step.total % 10;
    }
    // Nine rows give at most 9 * 9 + 8 = 89, so their carry stays a single digit and fits one
    // cell.
    step.carryOut = step.total / 10;
    carry = step.carryOut;
    steps.push_back(step);
  }
  return steps;
}

int PlaceColumn(int right, int width, int place) {
  return right - kDigitPitch * (width - place);
}

void WriteCarry(const ColumnStep& step, int column, int carryRow) {
  if (!step.carriesOn()) return;
  kit::AttributeScope keep;
  kit::Write(kit::InlineAt(column - kDigitPitch, carryRow), kit::InlineColour(kit::kYellow),
             step.carryOut);
}

void WriteCarries(const ColumnProblem& problem, int right, int carryRow) {
  for (const ColumnStep& step : ColumnSteps(problem))
    WriteCarry(step, PlaceColumn(right, problem.width(), step.place), carryRow);
}

}  // namespace teacher
