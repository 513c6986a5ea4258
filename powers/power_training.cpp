/*
 * Supplies the power problems, settings and screen layout that the kit's training series runs.
 * PowerSeries fills in the steps that RunTrainingSeries works with: an explanation panel first,
 * then the problems on a grid of two columns. For each problem two parts of base, exponent and
 * value are printed, and the third becomes an answer field in its own place. The answer is
 * compared with the problem's expected answer and marked on the grid.
 */
#include "powers/power_training.h"

#include <cstdint>
#include <string>
#include <vector>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/random.h"
#include "powers/power_math.h"

namespace powers {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineColumn;
using kit::Write;

constexpr uint8_t kAnswerBarAttr = kit::Attr(kit::kBlack, kit::kLightGrey);

void DrawExplanationPanel() {
  kit::OpenPanel(6, 9, 70, 13, 1, 3, 15, 15);
  Write(InlineAt(24, 1), "< E r k l ä r u n g >", InlineAt(5, 3),
        "Eine Potenz ist ein Produkt gleicher Faktoren.", InlineAt(15, 5),
        "             ┌── Exponent", InlineAt(15, 6), "             3", InlineAt(15, 7),
        "Potenz:     2   =   2  *  2  *  2  =  8", InlineAt(15, 9),
        "            └── Basis          Wert ──┘", InlineAt(5, 11), InlineColour(kit::kYellow),
        "Gesucht wird  W e r t ,  B a s i s  oder  E x p o n e n t !");
  // The panel text used positions inside the panel; what follows is placed in screen positions
  // again.
  kit::FullScreenWindow();
}

// An answer field on a black-on-grey bar; Esc is no answer, so it is read again.
int ReadAnswer(int column, int row, int width) {
  Write(InlineAt(column, row), InlineAttr(kAnswerBarAttr), std::string(width, ' '));
  int16_t answer = 0;
  // The loop has no body: the call itself reads the field again until it is left without Esc.
  while (kit::ReadNumberField(column, row, width, answer)) {
  }
  Write(InlineAttr(kit::kProblemAttr));
  return answer;
}

class PowerSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: there are no settings*/) override {
    kit::ClearWorkArea();
    // Seeds the generator before the first problem is drawn.
    platform::SeedRandomFromClock();
    kit::TitleBar(2, 2, 5, 14, "POTENZAUFGABEN");
    DrawExplanationPanel();
    DrawBanner();  // the bar stands before grading is asked
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kPowerProblems;
    return layout;
  }

  void DrawBanner() override {
    kit::ProblemCountBanner(6, "16  A u f g a b e n");
    Write(InlineAttr(kit::kWhite));
  }

  void BeginProblems() override {
    // Clears the same area that the explanation panel covered, since the grid uses those rows.
    kit::ClearArea(6, 9, 70, 13);
    kit::TimeRunningLine();
  }

  kit::ProblemOutcome AskProblem(int number) override {
    // Problems may repeat within a series.
    const PowerProblem problem = DrawPowerProblem();
    const kit::GridPlace at = kPowerGrid.Place(number);
    const int x = at.column, y = at.row;
    int answer = 0;
    Write(InlineAttr(kit::kProblemAttr));
    // With base 2 or more, any two parts settle the third, so there is one right answer: 64 with
    // base 2 can only mean exponent 6. Field widths follow the ranges drawn: values reach 3125,
    // exponents 10 and bases 20.
    switch (problem.asked) {
      case PowerAsked::kValue:
        Write(InlineAt(x + 2, y - 1), problem.exponent, InlineAt(x, y), problem.base,
              InlineColumn(x + 5), "=");
        answer = ReadAnswer(x + 7, y, 4);
        break;
      case PowerAsked::kExponent:
        Write(InlineAt(x, y), problem.base, InlineColumn(x + 5), "= ", problem.Value());
        // The field stands on the row above, which the grid's row step of 2 leaves free for
        // exponents.
        answer = ReadAnswer(x + 2, y - 1, 2);
        break;
      case PowerAsked::kBase:
        Write(InlineAt(x + 2, y - 1), problem.exponent, InlineAt(x + 5, y), "= ", problem.Value());
        answer = ReadAnswer(x, y, 2);
        break;
    }
    const bool right = answer == problem.ExpectedAnswer();
    kPowerGrid.Mark(at, right, problem.ExpectedAnswer());
    return kit::Points{right ? 1 : 0, 1};
  }

  double Allowance() const override { return 5.0; }
};

}  // namespace

void PowerTraining() {
  PowerSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace powers
