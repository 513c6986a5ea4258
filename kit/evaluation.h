// The evaluation of a timed training series: time penalty and school grade.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

struct Evaluation {
  int penalty = 0;            // points lost for overtime
  int net = 0;                // points minus penalty
  double gradeValue = 0;      // 1.0 .. 6.5
  int grade = 0;              // 1 .. 6
  std::string_view tendency;  // "  ( plus )", "  ( minus )" or " "
};

// One point is lost for every five allowances of overtime beyond maxPoints allowances;
// an allowance of 0 sets no time limit. maxPoints > 0.
Evaluation EvaluateSeries(int maxPoints, int points, double elapsedSeconds, double allowance);

// "sehr gut" ... "ungenügend" for grades 1..6.
std::string_view GradeName(int grade);

// Keeps the series in the results journal (results_journal.h; settings are what the
// evaluation names, "Stufe (2)"), shows the evaluation panel (wider to the left when
// three-digit points need it), then waits 10 seconds with "B i t t e  w a r t e n  . . .".
void ShowEvaluation(int16_t maxPoints, int16_t points, double elapsedSeconds, double allowance,
                    const std::string& settings = "");

// "Rechenzeit: " in the current colour, minutes:seconds in light cyan, " min" in white.
void ShowComputeTime(int column, int row, double seconds);

}  // namespace kit
