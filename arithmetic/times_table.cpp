/*
 * Draws 24 different factor pairs and runs them as a timed series on the text screen.
 * ChooseSettings stores the level and the type, BeginProblems turns them into the list problems_,
 * and AskProblem shows and marks one entry of it per call, so the list has to be drawn before the
 * first problem is asked. The level sets the factor ranges and the time allowance, the type
 * decides which problems are divisions.
 */
#include "arithmetic/times_table.h"

#include <algorithm>
#include <string>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/random.h"

namespace arithmetic {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineControl;
using kit::Num;
using kit::Write;

bool SamePair(const TimesTableProblem& problem, int first, int second) {
  // The kind is not compared: once 7 * 8 is drawn, 8 * 7, 56 : 7 and 56 : 8 are all ruled out.
  return (problem.firstFactor == first && problem.secondFactor == second) ||
         (problem.firstFactor == second && problem.secondFactor == first);
}

bool DrawnBefore(const std::vector<TimesTableProblem>& problems, int first, int second) {
  for (const TimesTableProblem& problem : problems)
    if (SamePair(problem, first, second)) return true;
  return false;
}

bool IsDivision(TimesTableType type, int number) {
  // The number counts from 1, so a mixed series opens with a multiplication.
  if (type == TimesTableType::kMixed) return number % 2 == 0;
  return type == TimesTableType::kDivision;
}

// The explanation panel's line for one level: the table's name in double quotes.
struct LevelLine {
  const char* prefix;
  const char* tableName;
  const char* suffix;
};

constexpr LevelLine kLevelLines[] = {
    {"Stufe 1  ────>  ", "Kleines  Einmaleins", "    bis  10  x  10"},
    {"Stufe 2  ────>  ", "Mittleres Einmaleins", "   bis  10  x  20"},
    {"Stufe 3  ────>   ", "Großes  Einmaleins", "    bis  20  x  20"},
};

void DrawExplanationPanel() {
  const kit::WindowScope window;
  kit::OpenPanel(6, 7, 70, 16, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  Write(InlineAt(24, 1), "<  E r k l ä r u n g  >");
  for (int level = 1; level <= 3; ++level) {
    const LevelLine& line = kLevelLines[level - 1];
    // Levels 1, 2 and 3 land on panel rows 3, 5 and 7.
    Write(InlineAt(8, 1 + 2 * level), line.prefix, '"', line.tableName, '"', line.suffix);
  }
  Write(InlineColour(kit::kYellow), InlineAt(14, 9), "Typ (1)", InlineAt(32, 9), "Typ (3)",
        InlineAt(49, 9), "Typ (2)");
  Write(InlineAt(30, 11), InlineAttr(kit::kTaskBarAttr), " vermischt ");
  const InlineControl example = InlineAttr(kit::kExampleAttr),
                      question = InlineAttr(kit::kWrongAnswerAttr);
  Write(InlineAt(12, 11), example, "7  *  8  =  ", question, " ? ");
  Write(InlineAt(46, 11), example, "56  :  7  =  ", question, " ? ");
  Write(InlineAt(11, 12), example, "12  *  6  =  ", question, " ? ");
  Write(InlineAt(45, 12), example, "108  :  9  =  ", question, " ? ");
  Write(InlineAttr(kit::kTaskBarAttr), InlineAt(6, 14), " M a l - A u f g a b e n ",
        InlineAt(37, 14), " D u r c h - A u f g a b e n ");
}

constexpr kit::LevelPrompt kLevelPrompt{"Schwierigkeitsstufe ( 1..3 ):", 33,
                                        "B i t t e   w ä h l e n  . . . "};

// One series of the training on the shared series shape.
class TimesTableSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: the settings are asked for every series*/) override {
    kit::ClearWorkArea();
    // Seeds the generator for the draws that BeginProblems makes later.
    platform::SeedRandomFromClock();
    kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, " EINMALEINS ");
    DrawExplanationPanel();
    Write(InlineAttr(kit::kProblemAttr), InlineAt(40, 4), "Typ:");
    const int level = kit::ChooseLevel(kLevelPrompt);
    // Level 0 stands for Esc at the level prompt.
    if (level == 0) return false;

    Write(InlineColour(kit::kWhite));
    kit::StatusLine(kit::kChoosePrompt);
    Write(InlineColour(kit::kLightCyan));
    const char type = kit::WaitForSettingKey(45, 4, '1', '3');
    if (type == kit::kEsc) return false;

    // Stored only when both prompts are answered, so Esc at the type keeps the former level too.
    level_ = level;
    // The enum values equal the digits on the keys: '3' becomes kMixed.
    type_ = static_cast<TimesTableType>(type - '0');
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kTimesTableProblems;
    return layout;
  }

  void DrawBanner() override { kit::ProblemCountBanner(6, "24  A u f g a b e n"); }

  void BeginProblems() override {
    // Has to cover the rectangle that DrawExplanationPanel opens, or parts of the panel would stay
    // behind the problems.
    kit::ClearArea(6, 7, 70, 16);
    kit::WideTimeRunningLine();
    problems_ = DrawTimesTableProblems(level_, type_);
  }

  kit::ProblemOutcome AskProblem(int number) override {
    // Problem numbers start at 1, the list at 0. With an empty list at() throws instead of reading
    // beyond the end.
    const TimesTableProblem& problem = problems_.at(number - 1);
    const kit::GridPlace at = kTimesTableGrid.Place(number);
    Write(InlineAt(at.column, at.row));
    // Factors 7 and 8 show as "56 :  7" and ask for 8, or as " 7 *  8" and ask for 56. A division
    // takes 13 columns and a field of 2, a multiplication 12 and a field of 3; both total 15 and
    // end before the wrong mark at offset 16.
    if (problem.division)
      Write(Num(problem.Product(), 3), " : ", Num(problem.firstFactor, 2), "  =  ");
    else
      Write(Num(problem.firstFactor, 2), " * ", Num(problem.secondFactor, 2), "  =  ");
    // Room for a product of three digits, or a second factor of two.
    return kTimesTableGrid.AskSigned(at, problem.division ? 2 : 3, problem.ExpectedAnswer());
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), InlineColour(kit::kLightCyan), "  S t u f e  ( ", level_, " )      ");
  }

  double Allowance() const override { return TimesTableAllowance(level_); }

 private:
  int level_ = 1;
  TimesTableType type_ = TimesTableType::kMultiplication;
  // Replaced as a whole for each series; AskProblem only reads it.
  std::vector<TimesTableProblem> problems_;
};

}  // namespace

int FirstFactorOffset(int level) {
  // Whole-number division makes level / 3 zero below level 3, so levels 1, 2 and 3 give 1, 1 and
  // 11.
  return 10 * (level / 3) + 1;
}

int SecondFactorOffset(int level) {
  // Here level / 2 is already 1 at level 2, so the levels give 1, 11 and 11.
  return 10 * (level / 2) + 1;
}

std::vector<TimesTableProblem> DrawTimesTableProblems(int level, TimesTableType type) {
  // Level 1 has 45 distinct pairs, level 2 has 90 and level 3 has 55: 24 are always found.
  std::vector<TimesTableProblem> problems;
  for (int number = 1; number <= kTimesTableProblems; ++number) {
    int first = 0, second = 0;
    // A refusal draws both factors again. At level 1 a draw of 1 and 7 is refused for the factor
    // 1; at level 3 the factors start at 11, so only repeated pairs are refused.
    do {
      first = platform::Random(10) + FirstFactorOffset(level);
      second = platform::Random(10) + SecondFactorOffset(level);
    } while (first == 1 || second == 1 || DrawnBefore(problems, first, second));
    problems.push_back({first, second, IsDivision(type, number)});
  }
  return problems;
}

double TimesTableAllowance(int level) {
  constexpr double kAllowances[] = {3.0, 6.0, 12.0};
  // The clamp keeps the index within 0..2: level 0 gets 3 seconds, level 4 gets 12.
  return kAllowances[std::clamp(level, 1, 3) - 1];
}

void TimesTableTraining() {
  // One object serves the whole call, but level and type are asked anew for every series.
  TimesTableSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace arithmetic
