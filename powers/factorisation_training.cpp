/*
 * Runs a training in which the pupil splits a number into primes, typing one factor and then the
 * quotient it leaves. The series object passes through the kit's series runner: the chosen level
 * decides which problems are drawn, and each problem is then asked and scored from the stored
 * list. The free functions that draw problems, test factors and give the time allowance hold no
 * state of their own, apart from the platform's random numbers. The level has to be chosen before
 * the problems are drawn, and the problems drawn before one is asked.
 */
#include "powers/factorisation_training.h"

#include <algorithm>
#include <string>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/prompts.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/random.h"
#include "powers/cursor.h"

namespace powers {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineColumn;
using kit::Write;

// The repeats are weights: a draw gives 2 in 4 of 14 cases, but 7 in only one. The 11s must stay
// at the end, because the smaller pool is simply the first twelve entries.
constexpr int kFactorPool[] = {2, 2, 2, 2, 3, 3, 3, 3, 5, 5, 5, 7, 11, 11};
constexpr int kFactorPoolSize = 14;
constexpr int kSmallFactorPoolSize = 12;  // without the 11s
constexpr int kLargePrimes[] = {13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
// Equals the last of the large primes, so a prime drawn at level 3 is also accepted when the pupil
// types it.
constexpr int kLargestAcceptedFactor = 47;

// Two places, left and right, from row 9 down; the quotient's mark stands 22 columns right
// of the problem's column on each row.
constexpr kit::ProblemGrid kFactorGrid{
    {/*firstColumn=*/3, /*columnStep=*/38, /*firstRow=*/9, /*lastRow=*/9, /*rowStep=*/1},
    {/*rightOffset=*/22, "okay", /*wrongOffset=*/22, " f (", ") "}};

// Positions after OpenPanel count from the panel's corner, so the full-screen window has to be set
// again before anything else is written. BeginProblems clears the same rectangle.
void DrawExamplePanel() {
  kit::OpenPanel(15, 8, 50, 10, 1, 3, 15, 15);
  Write(InlineAt(16, 1), "<  B e i s p i e l  >", InlineAt(6, 3),
        "210  =  2  *  105        Primfaktoren", InlineAt(6, 4), "105  =  3  *  35         einzeln",
        InlineAt(6, 5), " 35  =  5  *  7          abspalten", InlineAt(6, 6),
        "  7  =  7  *  1          bis  \" * 1\"", InlineAt(6, 8), "210  =  2  *  3  *  5  *  7",
        kit::InlineNormal());
  kit::FullScreenWindow();
}

// A field Esc cannot leave: the problems have no way out.
int16_t ReadFactor(int column, int row) {
  // ReadNumberField returns true when the entry was left with Esc, so the loop simply opens the
  // field again.
  int16_t value = 0;
  while (kit::ReadNumberField(column, row, 2, value)) {
  }
  return value;
}

std::string JoinedFactors(const std::vector<int>& factors) {
  // A place is 38 columns wide. The longest line for six factors, with 717409, takes 36 columns,
  // but seven spaced factors with 5021863 would take 41; without the blanks they take 29.
  const std::string separator = factors.size() == 7 ? "*" : " * ";
  std::string text;
  for (size_t i = 0; i < factors.size(); ++i)
    text += (i > 0 ? separator : "") + std::to_string(factors[i]);
  return text;
}

// Holds the level and the drawn problems for the runner. AskProblem reads the list that
// BeginProblems fills, and at() throws if a number has no problem.
class FactorisationSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: the level is asked for every series*/) override {
    platform::SeedRandomFromClock();
    kit::ClearWorkArea();
    kit::TitleBar(2, 1, 5, 14, " PRIMFAKTOR-TRAINING ");
    DrawExamplePanel();
    level_ = kit::ChooseLevel();
    if (level_ == 0) return false;
    DrawExamplePanel();
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kFactorisationProblems;
    return layout;
  }

  void DrawBanner() override { kit::ProblemCountBanner(5, " 4  A u f g a b e n"); }

  void BeginProblems() override {
    kit::ClearArea(15, 8, 50, 10);
    problems_ = DrawFactorisationSeries(level_);
  }

  // Each pass takes one row: an accepted factor shrinks current, a refused one leaves it for the
  // next row. A factor earns 2 points with the right quotient and 1 with a wrong one, each refusal
  // costs 1, and finishing costs 1. For 210, four faultless steps give 4 * 2 - 1 = 7, which is
  // MaximumPoints().
  kit::ProblemOutcome AskProblem(int number) override {
    const FactorisationProblem& problem = problems_.at(number - 1);
    // Odd problems on the left, even ones on the right.
    const kit::GridPlace first = kFactorGrid.Place(2 - number % 2);
    const int x = first.column;
    Write(InlineAt(x, 7), InlineAttr(kit::kTaskBarAttr), " A u f g a b e  [ ", number, " ]  ",
          InlineAttr(kit::kWhite));
    // The series' clock runs whether or not a grade is wanted.
    Write(InlineAt(60, 25), "Z e i t  läuft !!");

    int32_t current = problem.product;
    int wrong = 0, points = 0;
    // The loop goes on while wrong does not exceed this, so one more refusal ends the problem: the
    // fourth with four factors, the sixth with seven. At most twelve rows are used, 9 to 20, which
    // leaves room for the solution two rows below.
    const int allowedWrong = std::min(problem.FactorCount() - 1, 5);
    for (int y = first.row; current != 1 && wrong <= allowedWrong; ++y) {
      Write(InlineAt(x, y), current, InlineColumn(x + 8), "= ", InlineAt(1, 25),
            " Bitte  P r i m f a k t o r  eingeben  . . .");
      const int p = ReadFactor(x + 10, y);
      Write(" ");
      // The prime test must come first: it refuses 0, which would otherwise be a division by zero
      // in current % p.
      if (IsAcceptedPrimeFactor(p) && current % p == 0) {
        Write(InlineColumn(x + 13), "*", InlineAt(1, 25),
              " Bitte  Q u o t i e n t   eingeben  . . .    ");
        int32_t quotient = 0;
        // Six digits are enough for a right quotient: dividing the largest product, 5021863, by 7
        // leaves 717409.
        kit::ReadSignedField(x + 16, y, 6, quotient);
        Write("     ");
        // Compared before current is divided, while Mark needs the divided value to show the right
        // quotient. The next row goes on from that value, so a wrong quotient does not spoil the
        // later steps.
        const bool right = static_cast<int64_t>(p) * quotient == current;
        current /= p;
        points += right ? 2 : 1;
        kFactorGrid.Mark({x, y}, right, current);
      } else {
        ++wrong;
        Write(InlineColour(kit::kLightRed), "   Kein Primfaktor", InlineColour(kit::kWhite));
      }
    }
    points -= wrong;
    if (current == 1) points -= 1;

    Write(InlineAt(x, CursorRow() + 2), InlineAttr(kit::Attr(kit::kWhite, kit::kGreen)), " ",
          problem.product, " = ", JoinedFactors(problem.factors), " ", InlineAttr(kit::kWhite));
    // Clears the place of the next problem and leaves the one just solved standing beside it.
    if (number < kFactorisationProblems) kit::ClearArea(x == 3 ? 41 : 3, 9, 38, 15);
    return kit::Points{points, problem.MaximumPoints()};
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), " S t u f e  ( ", level_, " )         ");
  }

  double Allowance() const override { return FactorisationAllowance(level_); }

 private:
  int level_ = 1;
  std::vector<FactorisationProblem> problems_;
};

}  // namespace

// The caller must have seeded the random numbers; ChooseSettings does so for the training.
FactorisationProblem DrawFactorisationProblem(int level) {
  FactorisationProblem problem;
  for (int i = 0; i < 4; ++i)
    problem.factors.push_back(kFactorPool[platform::Random(kFactorPoolSize)]);
  // The extra factors leave out the 11s, so the largest product is 11^4 * 7^3 = 5021863, well
  // within int32_t.
  if (level == 2)
    for (int extra = 1 + platform::Random(3); extra > 0; --extra)
      problem.factors.push_back(kFactorPool[platform::Random(kSmallFactorPoolSize)]);
  std::sort(problem.factors.begin(), problem.factors.end());
  // Appended after sorting, yet the list stays in ascending order, as the smallest large prime,
  // 13, is above the pool's 11.
  if (level == 3) problem.factors.push_back(kLargePrimes[platform::Random(10)]);
  // The member starts at 0, which would keep the product at 0.
  problem.product = 1;
  for (int factor : problem.factors) problem.product *= factor;
  return problem;
}

std::vector<FactorisationProblem> DrawFactorisationSeries(int level) {
  std::vector<FactorisationProblem> problems;
  while (static_cast<int>(problems.size()) < kFactorisationProblems) {
    FactorisationProblem problem = DrawFactorisationProblem(level);
    // Comparing products is enough: a number has just one set of prime factors, so equal products
    // mean the same problem.
    const bool drawnBefore =
        std::any_of(problems.begin(), problems.end(),
                    [&](const FactorisationProblem& p) { return p.product == problem.product; });
    if (!drawnBefore) problems.push_back(std::move(problem));
  }
  return problems;
}

// Trial division up to the square root. For 47 it tries 2 to 6, since 7 * 7 is already 49.
bool IsAcceptedPrimeFactor(int p) {
  if (p < 2 || p > kLargestAcceptedFactor) return false;
  for (int d = 2; d * d <= p; ++d)
    if (p % d == 0) return false;
  return true;
}

double FactorisationAllowance(int level) {
  // Indexed by level - 1, so level must be 1 to 3; level 2 gives 8.0.
  constexpr double kAllowances[] = {5.0, 8.0, 10.0};
  return kAllowances[level - 1];
}

void FactorisationTraining() {
  FactorisationSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace powers
