/*
 * Puts equations of the form fraction, operator, fraction = fraction on the screen with one of the
 * three fractions hidden as X, and marks each answer with 3, 2 or 0 points. EquationTrainer hands
 * an EquationSeries to the suite's series frame, which calls back for settings, banner, problems
 * and evaluation. ChooseSettings builds a fresh Series, and AskProblem then moves its operation
 * and its place of X on by one step per problem. DrawBanner has to run before BeginProblems,
 * because it copies the grading choice into the Series that WriteTimeRunning reads.
 */
#include "fractions/equation_trainer.h"

#include <string>

#include "fractions/chain_entry.h"
#include "fractions/fraction_entry.h"
#include "fractions/solution_view.h"
#include "fractions/teacher_problems.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/evaluation.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/screen_state.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"

namespace fractions {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Num;
using kit::Write;

constexpr uint8_t kEquationAttr = kit::Attr(kit::kBlue, kit::kLightGrey);  // 113
constexpr uint8_t kOkayAttr = kit::Attr(kit::kWhite, kit::kGreen);         // 47
constexpr uint8_t kReduceAttr = kit::Attr(kit::kWhite, kit::kRed);         // 79
constexpr const char kTimeRunning[] = "die  Z e i t  läuft !";

// One series: its settings and where it stands.
struct Series {
  int operatorType;
  int level = 1;
  int equationType = 1;
  bool graded = false;
  OperationSequence operations;
  // Place of X, 1 to 3, once a problem has been asked. It starts out as the equation type, so 4 or
  // 5 here means that NextUnknownPosition has yet to pick the first place; type 5 then gives 3, 1,
  // 2, 3.
  int position;
  ProblemGenerator generator;

  Series(int type, int level, int equation)
      : operatorType(type),
        level(level),
        equationType(equation),
        operations(type, type),
        position(equation) {}
  // 8, 10 and 12 problems at levels 1, 2 and 3; with 3 points each, level 1 is worth 24.
  int problems() const { return 2 * level + 6; }
};

// The operation the series' first problem will have, for the panel of equation forms.
int FirstOperation(int operatorType) {
  // A throwaway sequence, built with the same arguments as the one in Series, so the panel shows
  // the sign of problem 1 without using up a step of the real series.
  OperationSequence sequence(operatorType, operatorType);
  return sequence.Advance();
}

// The panel of equation forms and the type question; the type 1..5, or 0 for Esc.
int AskEquationType(int operatorType) {
  const char op = OperatorCharacter(FirstOperation(operatorType));
  {
    // The inner block ends this scope before the "Typ: " prompt is written, so the prompt's column
    // and row don't count from the panel's window.
    const kit::WindowScope window;
    kit::OpenPanel(6, 7, 70, 16, 1, kit::kCyan, kit::kWhite, kit::kWhite);
    Write(InlineAt(22, 1), "< A u f g a b e n f o r m >", InlineAt(4, 2),
          "Die Lösungsvariable X kann verschiedene Positionen einnehmen.", InlineAt(13, 4),
          "Typ            Gleichung  mit  X");
    std::string rule;
    // The line character takes more than one byte, so it is appended as a string; std::string(38,
    // c) takes a single char.
    for (int i = 0; i < 38; ++i) rule += "─";
    Write(InlineAt(13, 5), rule, InlineAt(22, 6), InlineColour(kit::kYellow), " X",
          InlineColour(kit::kWhite), "     ", op, "    a/b    =    c/d", InlineAt(22, 8), "a/b    ",
          op, "     ", InlineColour(kit::kYellow), "X", InlineColour(kit::kWhite), "     =    c/d",
          InlineAt(22, 10), "a/b    ", op, "    c/d    =     ", InlineColour(kit::kYellow), "X",
          InlineColour(kit::kWhite), InlineAt(22, 12), "Typ1  und  Typ2   im  Wechsel",
          InlineAt(22, 14), "Typ1  bis  Typ3   im  Wechsel", InlineColour(kit::kYellow));
    // Type numbers stand on rows 6, 8, 10, 12 and 14, level with the forms written above; moving a
    // form means changing 4 + 2 * type as well.
    for (int type = 1; type <= 5; ++type) Write(InlineAt(14, 4 + 2 * type), type);
  }
  Write(InlineAttr(kit::kNormalAttr), InlineAt(40, 4), InlineColour(kit::kWhite), "Typ: ");
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEsc)) return 0;
    // Extended keys are ruled out first, since their codes may fall in the range of the digits.
    // Any other key is ignored and the loop waits for the next one.
    if (!key.extended && key.code >= '1' && key.code <= '5') {
      Write(InlineColour(kit::kLightCyan), static_cast<char>(key.code), InlineColour(kit::kWhite));
      return key.code - '0';
    }
  }
}

// The equation in a box on light grey, X in the given position, terms three wide.
void ShowEquation(int r, int c, int position, char op, const FractionProblem& p) {
  // r is the row of the fraction bars, with numerators on r - 1 and denominators on r + 1. The
  // cleared box starts one column left of c and is 18 wide.
  const kit::AttributeScope keep;
  Write(InlineAttr(kEquationAttr));
  kit::ClearArea(c - 1, r - 1, 18, 3);
  const Fraction& A = p.first;
  const Fraction& B = p.second;
  const Fraction& C = p.result;
  // The fraction in X's place is left out altogether. X is narrower than a bar, so the columns
  // shift: the second fraction starts at c + 5 when X comes first, but at c + 7 when X is the
  // result.
  switch (position) {
    case 1:
      Write(InlineAt(c + 5, r - 1), Num(B.num, 3), InlineAt(c + 12, r - 1), Num(C.num, 3),
            InlineAt(c, r), " X ", op, " ──── = ────", InlineAt(c + 5, r + 1), Num(B.den, 3),
            InlineAt(c + 12, r + 1), Num(C.den, 3));
      break;
    case 2:
      Write(InlineAt(c, r - 1), Num(A.num, 3), InlineAt(c + 12, r - 1), Num(C.num, 3),
            InlineAt(c, r), "──── ", op, " X  = ────", InlineAt(c, r + 1), Num(A.den, 3),
            InlineAt(c + 12, r + 1), Num(C.den, 3));
      break;
    default:
      Write(InlineAt(c, r - 1), Num(A.num, 3), InlineAt(c + 7, r - 1), Num(B.num, 3),
            InlineAt(c, r), "──── ", op, " ──── = X", InlineAt(c, r + 1), Num(A.den, 3),
            InlineAt(c + 7, r + 1), Num(B.den, 3));
  }
}

// At level 3 a sum or difference is drawn again while the two fractions shown beside X
// have the same denominator.
FractionProblem NextProblem(Series& series, int operation) {
  for (;;) {
    const FractionProblem p = series.generator.Generate(series.level, operation);
    if (series.level < 3 || operation > kSubtraction) return p;
    // The two visible fractions are second and result for position 1, first and result for 2,
    // first and second for 3. With X in front, 3/4 and 1/4 would be drawn again, while 3/4 and 1/6
    // pass.
    const int shownLeft = series.position == 1 ? p.second.den : p.first.den;
    const int shownRight = series.position == 3 ? p.second.den : p.result.den;
    if (shownLeft != shownRight) return p;
  }
}

void WriteTimeRunning(const Series& series) {
  if (series.graded) Write(InlineAt(50, 25), InlineAttr(kit::kWhiteAttr), kTimeRunning);
}

// The pupil's chain after "X =" on row; the last fraction typed is the answer.
LongFraction ReadAnswerChain(const Series& series, int row) {
  LongFraction answer;
  // Fractions start at columns 7, 13, 19 and so on, each followed by its chain key four columns
  // on. The eleventh starts at 67, where k > 66 ends the chain whatever key was pressed.
  for (int k = 7;; k += 6) {
    EditFraction(row, k, 3, answer);
    const char key = ReadChainKey(row, k + 4, false);
    WriteWorkingStatus();
    WriteTimeRunning(series);
    // Set here as well because WriteTimeRunning changes the attribute only in a graded series.
    Write(InlineAttr(kit::kWhiteAttr));
    if (key == kit::kEnter || k > 66) return answer;
  }
}

// One problem at row r; its points.
int AskEquationProblem(Series& series, int number, int r) {
  const int operation = series.operations.Advance();
  // Must come before NextProblem, which compares denominators according to the new position.
  series.position = NextUnknownPosition(series.equationType, series.position);
  const FractionProblem p = NextProblem(series, operation);
  const char op = OperatorCharacter(operation);
  Write(InlineAt(2, r + 2), InlineAttr(kOkayAttr), "(A", Num(number, 2), ")",
        InlineAttr(kit::kWhiteAttr));
  ShowEquation(r, 3, series.position, op, p);
  const int answerRow = r + 4;
  Write(InlineAt(3, answerRow), "X =");
  const LongFraction answer = ReadAnswerChain(series, answerRow);

  const Fraction places[] = {p.first, p.second, p.result};
  // A copy is reduced, so p keeps its terms for SolveEquation further down. Positions count from
  // 1, the array from 0.
  Fraction x = places[series.position - 1];
  Reduce(x);
  // Full points need exactly the lowest terms. With X = 10/9, typing 10/9 earns 3 points, while
  // 20/18 falls through to the next test and earns 2.
  if (SameFraction(answer, Widened(x))) {
    Write(InlineAt(35, r), InlineAttr(kOkayAttr), "   Ergebnis  okay   ",
          InlineAttr(kit::kWhiteAttr));
    return 3;
  }
  // A zero denominator never counts as equal in value; an answer of 1/0 goes on to the wrong mark
  // and 0 points.
  if (answer.den != 0 && SameValue(answer, Widened(x))) {
    Write(InlineAt(35, r), InlineAttr(kReduceAttr), " Kürzen ", InlineAttr(kit::kWhiteAttr));
    ShowFraction(45, r, 1, x);
    return 2;
  }
  Write(InlineAt(7, r + 2), InlineAttr(kit::kWrongAnswerAttr), "    falsch   ",
        InlineAttr(kit::kWhiteAttr));
  // Turns the equation round so that X stands alone: X * 4/9 = 10/9 becomes X = 10/9 : 4/9, and
  // that computation is then shown worked out.
  const EquationSolution s = SolveEquation(series.position, operation, p);
  Write(InlineAt(22, r), InlineColour(kit::kYellow), "X =", InlineColour(kit::kWhite));
  ShowWorkedSolution(s.first, s.second, s.operation, 22, r,
                     {kit::kWhite, kit::kYellow, kit::kYellow});
  Write(InlineAttr(kit::kWhiteAttr));
  return 0;
}

// The trainer's series on the suite's series frame; every series starts its operations,
// the position of X and the variant toggle afresh.
class EquationSeries : public kit::TrainingSeries {
 public:
  explicit EquationSeries(int operatorType)
      : operatorType_(operatorType), series_(operatorType, 1, 1) {}

  bool ChooseSettings(bool /*askNew: asked for every series*/) override {
    kit::ClearWorkArea();
    const int level = kit::ChooseLevel();
    if (level == 0) return false;
    const int equationType = AskEquationType(operatorType_);
    if (equationType == 0) return false;
    // Replacing the whole object is what restarts operations, position and generator. It also sets
    // graded back to false until DrawBanner reads the new choice.
    series_ = Series(operatorType_, level, equationType);
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = series_.problems();
    return layout;
  }

  void DrawBanner() override {
    series_.graded = Graded();
    Write(InlineAt(3, 6), InlineAttr(kit::kTaskBarAttr), std::string(9, ' '), series_.problems(),
          "  A u f g a b e n", std::string(49, ' '), InlineAt(40, 6), "zum  schriftlichen  Rechnen",
          InlineAttr(kit::kWhiteAttr));
  }

  void BeginProblems() override {
    kit::ClearArea(6, 7, 70, 16);
    WriteWorkingStatus();
    WriteTimeRunning(series_);
    Write(InlineAttr(kit::kWhiteAttr));
    row_ = 9;
  }

  kit::ProblemOutcome AskProblem(int number) override {
    // Problems alternate between two blocks at rows 9 and 17; 17 + 8 = 25 wraps back to 9. A block
    // is cleared just before reuse, so the previous problem's mark and solution stay visible while
    // the next one is answered.
    if (row_ > 22) row_ = 9;
    if (row_ == 9 || row_ == 17) kit::ClearArea(2, row_ - 1, 78, 7);
    const int points = AskEquationProblem(series_, number, row_);
    row_ += 8;
    return kit::Points{points, 3};
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), "  S t u f e  ( ", series_.level, " )      ", InlineAt(3, 5),
          "  T y p  ( ", series_.equationType, " )");
  }

  void ShowTimeWithoutGrading(double elapsedSeconds) override {
    kit::ShowComputeTime(3, 5, elapsedSeconds);
  }

  // 16, 20 and 24 for levels 1, 2 and 3.
  double Allowance() const override { return 12 + 4 * series_.level; }

 private:
  int operatorType_;
  Series series_;
  int row_ = 9;
};

}  // namespace

void EquationTrainer(int operatorType) {
  // Outside 1..7 nothing is drawn and the random generator is not seeded.
  if (operatorType < 1 || operatorType > 7) return;
  platform::SeedRandomFromClock();
  Write(InlineAttr(kit::kWhiteAttr));
  kit::TitleBar(2, operatorType <= 4 ? 2 : 1, kit::kMagenta, kit::kYellow,
                OperatorTypeName(operatorType) + "-GLEICHUNG");
  Write(InlineAttr(kit::kWhiteAttr));
  EquationSeries series(operatorType);
  kit::RunTrainingSeries(series);
  kit::FullScreenWindow();
  Write(InlineAttr(kit::kWhiteAttr));
}

}  // namespace fractions
