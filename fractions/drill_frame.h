// The frame every fraction drill shares, on the kit's training series: title, level,
// example panel, grading, the banner naming the problems, the start key, the problems in
// a grid (in two halves with a pause where the drill says so), and the evaluation with
// the level or, without grading, the computing time. Also the pieces of a problem the
// drills share: the reduce question, the answer fields and the verdict on a result.
#pragma once

#include <array>
#include <string_view>

#include "fractions/fraction.h"
#include "kit/problem_grid.h"
#include "kit/training_series.h"

namespace fractions {

struct DrillLook {
  std::string_view title;
  int titleSpacing;
  std::string_view count;  // " 8  A u f g a b e n" or "12  A u f g a b e n"
  int bannerBlanks;        // blanks before the count in the banner
  int problems;
  kit::GridLayout grid;
  // "1. Hälfte" over the first four problems, the pause and "2. Hälfte" before the fifth.
  bool halves;
  std::array<double, 3> allowance;  // seconds per point at levels 1..3
};

class FractionDrill : public kit::TrainingSeries {
 public:
  explicit FractionDrill(const DrillLook& look) : look_(look), grid_(look.grid, {}) {}

  bool ChooseSettings(bool askNew) override;
  kit::SeriesLayout Layout() const override;
  void DrawBanner() override;
  void BeginProblems() override;
  kit::ProblemOutcome AskProblem(int number) override;
  void ShowSettingsForEvaluation() override;
  void ShowTimeWithoutGrading(double elapsedSeconds) override;
  double Allowance() const override;

 protected:
  // The texts of the example panel, in panel positions; the panel is open, in white.
  virtual void DrawExample() = 0;
  // Problem number 1..problems at place: shown, answered and judged; its points.
  virtual kit::Points AskDrillProblem(int number, kit::GridPlace place) = 0;
  // What the banner row holds besides the banner.
  virtual void DrawBannerExtras() {}

  int level() const { return level_; }

 private:
  DrillLook look_;
  kit::ProblemGrid grid_;
  int level_ = 1;
};

// Runs the drill until the pupil leaves it; seeds the random numbers first.
void RunDrill(FractionDrill& drill);

// A hint or question at column, row in yellow, then white.
void WriteHint(int column, int row, std::string_view text);
// "Kürzen (J/N)?" (or another question) at column, row in yellow, then white; waits for
// J or N in either case and returns true for J.
bool AskReduce(int column, int row, std::string_view question = "Kürzen (J/N)?");
// Waits for J or N (either case); true for J.
bool ReadYesNo();

// A whole number typed in a field three characters wide at column, row.
int32_t ReadTerm(int column, int row, int width = 3);
// A numerator typed at column, row and a denominator two rows lower.
LongFraction ReadTerms(int column, int row, int width = 3);

// The verdict on the result of an operation in the mark of the operation drills: the
// answer the same fraction as the reduced result: "  Ergebnis OK   " in light green at
// okColumn on the row below row, 3 points; the same value: " Kürzen ", not reduced, 2
// points; otherwise " falsch ", 0 points (1 with denominatorPoint and the reduced
// result's denominator). A wrong answer shows " Kürzen " or " falsch " at wrongColumn
// with "( ──── )" and the reduced result in the brackets.
int JudgeResult(const LongFraction& answer, const LongFraction& reduced, int row, int okColumn,
                int wrongColumn, bool denominatorPoint = false);

// "  Ergebnis OK   " in light green at column, row, then white.
void WriteResultOk(int column, int row);
// text in red on light grey at column, row, then white.
void WriteWrongMark(int column, int row, std::string_view text);
// The wrong mark, then "(", the fraction as ShowFraction draws it and ")" in white.
void WriteWrongWithFraction(int column, int row, std::string_view mark, const Fraction& f);

}  // namespace fractions
