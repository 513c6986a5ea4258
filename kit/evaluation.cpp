/*
 * Turns a finished series into a school grade, shows it in a panel and prints compute times.
 * ShowEvaluation hands the raw elapsed time to EvaluateSeries, which corrects it for midnight,
 * takes overtime off the points and maps the share reached to a grade. The result goes to the
 * journal before the panel is drawn from it.
 */
#include "kit/evaluation.h"

#include <algorithm>
#include <array>
#include <string>

#include "kit/clock.h"
#include "kit/colours.h"
#include "kit/number_format.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/results_journal.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {
namespace {

constexpr std::array<std::string_view, 6> kGradeNames = {
    "sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend"};

// Evaluation.tendency views these literals, which live as long as the program, so a returned
// result can be kept.
constexpr std::string_view kPlus = "  ( plus )";
constexpr std::string_view kMinus = "  ( minus )";
constexpr std::string_view kNoTendency = " ";

}  // namespace

Evaluation EvaluateSeries(int maxPoints, int points, double elapsedSeconds, double allowance) {
  Evaluation result;
  double elapsed = ElapsedAcrossMidnight(elapsedSeconds);
  // Testing allowance > 0 first also keeps zero out of the division. With 16 points at 5 s each,
  // 100 s are 20 allowances, so (20 - 16) / 5 = 0.8 rounds to 1 point lost.
  if (allowance > 0 && maxPoints * allowance < elapsed)
    result.penalty = static_cast<int>(RoundHalfAway((elapsed / allowance - maxPoints) / 5));
  result.net = points - result.penalty;

  // Each 15 percent lost costs one grade: 9 of 10 gives (10 + 20) / 15 = 2.0.
  double grade = (100.0 * (maxPoints - result.net) / maxPoints + 20) / 15;
  // 6.5 replaces everything from 6.0 up, so the cast below gives 6 and the fraction 0.5 brings no
  // tendency.
  if (!(grade < 6.0)) grade = 6.5;
  if (grade < 1.0) grade = 1.0;  // more points than possible
  result.gradeValue = grade;
  result.grade = static_cast<int>(grade);

  double fraction = grade - result.grade;
  if (fraction < 0.3)
    result.tendency = kPlus;
  else if (fraction > 0.7)
    result.tendency = kMinus;
  else
    result.tendency = kNoTendency;
  return result;
}

std::string_view GradeName(int grade) {
  if (grade < 1 || grade > static_cast<int>(kGradeNames.size())) return "";
  return kGradeNames[grade - 1];
}

void ShowEvaluation(int16_t maxPoints, int16_t points, double elapsedSeconds, double allowance,
                    const std::string& settings) {
  Evaluation result = EvaluateSeries(maxPoints, points, elapsedSeconds, allowance);
  KeepSeriesResult({maxPoints, points, elapsedSeconds, allowance, settings}, &result);
  const std::string pointsLine =
      std::to_string(points) + " von " + std::to_string(maxPoints) + " Punkten wurden in " +
      MinutesAndSeconds(ElapsedAcrossMidnight(elapsedSeconds)) + " Minuten erreicht";
  // From panel column 4 to the right frame there are 50 columns, enough for two-digit
  // points. A longer line (three-digit points) widens the panel leftwards by what it
  // needs, so that it still ends left of the frame; the other texts keep their places.
  constexpr int kLineRoom = 50;
  // The line is plain ASCII, so bytes equal columns: 52 of them give wider = 2, and the panel
  // starts at column 23 with width 57, still ending at 79.
  const int wider = std::max(0, static_cast<int>(pointsLine.size()) - kLineRoom);
  {
    const WindowScope panelWindow;
    OpenPanel({25 - wider, 4, 55 + wider, 5}, {kDoubleLines, kMagenta, kYellow, kYellow});
    Write(InlineAt(18 + wider, 1), " B e w e r t u n g ");
    Write(InlineAt(4, 2), pointsLine);
    Write(InlineAt(4 + wider, 3), "abzüglich einer Zeitstrafe von  ", result.penalty,
          " Punkt(en)!");
    Write(InlineAt(4 + wider, 4), "Das entspricht der Note:  ", GradeName(result.grade),
          result.tendency);
  }
  Write(InlineNormal());
  FullScreenWindow();  // the status line is the screen's, whatever window the caller had
  StatusLine("B i t t e  w a r t e n  . . .");
  platform::Pause(5000);
  platform::Pause(5000);
}

// Nothing corrects for midnight here, so seconds must already be a true duration. White stays the
// foreground afterwards.
void ShowComputeTime(int column, int row, double seconds) {
  Write(InlineAt(column, row), "Rechenzeit: ", InlineColour(kLightCyan), MinutesAndSeconds(seconds),
        InlineColour(kWhite), " min");
}

}  // namespace kit
