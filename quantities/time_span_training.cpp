#include "quantities/time_span_training.h"

#include <string>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/random.h"
#include "quantities/time_span.h"
#include "quantities/time_value.h"

namespace quantities {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

// One column of problems, two rows apart; the marks stand in front of them.
constexpr kit::ProblemGrid kTimeSpanGrid({3, 0, 8, 22, 2}, {});
constexpr int kMarkColumn = 3;

// Columns of the start, end and duration values.
int ValueColumn(TimeItem item) {
  // Depends on the enumerator values of TimeItem: start, end and duration land in columns 25, 45
  // and 65. Renumbering them would move the columns away from the banner headings.
  return 20 * static_cast<int>(item) + 5;
}

void DrawExamplePanel() {
  // Positions written until FullScreenWindow count from the panel, not the screen: 12, 3 in here
  // is screen column 17, row 11.
  kit::OpenPanel(6, 9, 70, 9, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  Write(InlineAt(26, 1), "< B e i s p i e l >");
  Write(InlineColour(kit::kYellow), InlineAt(12, 3), "Anfang", InlineAt(32, 3), "Ende",
        InlineAt(50, 3), "Zeitdauer", InlineColour(kit::kWhite));
  Write(InlineAt(10, 5), "11.20 Uhr", InlineAt(30, 5), "17.10 Uhr", InlineAt(50, 5), " 5:50 h");
  Write(InlineAt(10, 7), "22.47 Uhr", InlineAt(30, 7), " 2.16 Uhr", InlineAt(50, 7), " 3:29 h");
  kit::FullScreenWindow();
}

class TimeSpanSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: the level is asked for every series*/) override {
    kit::ClearWorkArea();
    platform::SeedRandomFromClock();
    kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " ZEITEN-TRAINING ");
    DrawExamplePanel();
    level_ = kit::ChooseLevel();
    // Level 0 means that none was chosen, and false passes this on so that no series starts.
    return level_ != 0;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kTimeSpanProblems;
    return layout;
  }

  void DrawBanner() override {
    Write(InlineAt(3, 6), InlineAttr(kit::kTaskBarAttr), " 8 Aufgaben:", std::string(64, ' '),
          InlineAt(25, 6), " Anfang", InlineAt(46, 6), "Ende", InlineAt(65, 6), "Zeitdauer",
          InlineAttr(kit::kWhiteAttr));
    kit::WriteEscHint();
  }

  void BeginProblems() override {
    // The same rectangle as the example panel, which would otherwise stand between the problem
    // rows 8 to 22.
    kit::ClearArea(6, 9, 70, 9);
    Write(InlineAttr(kit::Attr(kit::kWhite)), InlineAt(1, 25),
          "Bitte  Z e i t e n  eingeben mit <RET>       . . .   die  Z e i t  läuft !");
  }

  kit::ProblemOutcome AskProblem(int number) override {
    const TimeSpanProblem problem = DrawTimeSpanProblem(level_);
    const int row = kTimeSpanGrid.Place(number).row;
    // All three values are written first, the asked one too; the input field then has to cover it
    // before the pupil can read it.
    ShowTimeValue(ValueColumn(TimeItem::kStart), row, true, problem.start);
    ShowTimeValue(ValueColumn(TimeItem::kEnd), row, true, problem.end);
    ShowTimeValue(ValueColumn(TimeItem::kDuration), row, false, problem.duration);

    const TimeItem item = AskedItem(number);
    const bool isClockTime = item != TimeItem::kDuration;
    const int expected = ExpectedMinutes(problem, item);
    // The field opens with a blank, so it starts one column to the left: the typed digits then
    // stand exactly where the value's digits stood.
    const int typed = ReadTimeValue(ValueColumn(item) - 1, row, isClockTime);
    const int points = TimeSpanPoints(typed, expected);
    // One point, for the minutes alone, still counts in the result but is marked as wrong and gets
    // the correction.
    if (points == 2) {
      Write(InlineAt(kMarkColumn, row), InlineColour(kit::kLightGreen), kit::Num(number, 2),
            ".  okay");
    } else {
      Write(InlineAt(kMarkColumn, row), InlineAttr(kit::kWrongAnswerAttr), kit::Num(number, 2),
            ". f   ");
      // Written in the wrong-answer colours still in force, over the last two blanks of the mark;
      // the reset to white therefore has to come afterwards.
      ShowTimeValue(9, row, isClockTime, expected);
    }
    Write(InlineAttr(kit::Attr(kit::kWhite)));
    return kit::Points{points, 2};
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), "  S t u f e  ( ", level_, " )      ");
  }

  double Allowance() const override { return TimeSpanAllowance(level_); }

 private:
  int level_ = 1;
};

}  // namespace

void TimeSpanTraining() {
  TimeSpanSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace quantities
