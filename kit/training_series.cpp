/*
 * Drives a TrainingSeries through its virtual steps and turns the summed points and the elapsed
 * time into an evaluation or a plain journal entry. The layout is fetched after the settings and
 * stays fixed for that series. The answer to the closing question decides whether the next pass
 * asks for settings again.
 */
#include "kit/training_series.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "kit/app_frame.h"
#include "kit/clock.h"
#include "kit/colours.h"
#include "kit/evaluation.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/results_journal.h"
#include "kit/series_settings.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace kit {
namespace {

// Runs the problems against the clock; returns the points and sets the elapsed seconds.
Points RunProblems(TrainingSeries& series, int count, double& elapsedSeconds) {
  Points total;
  const double start = MonotonicSeconds();
  // With kUntilScreenFull the number has no upper limit and roomForAnother alone ends the loop;
  // with a count, whichever limit comes first does.
  for (int number = 1; count == kUntilScreenFull || number <= count; ++number) {
    const ProblemOutcome outcome = series.AskProblem(number);
    // Added before the check for room, so the problem that fills the screen still counts.
    total += outcome.points;
    if (!outcome.roomForAnother) break;
  }
  elapsedSeconds = SecondsSince(start);
  return total;
}

}  // namespace

std::string TrainingSeries::JournalSettings() {
  return SettingsDrawnBy([this] { ShowSettingsForEvaluation(); });
}

void ProblemCountBanner(int row, std::string_view count) {
  ProblemCountBanner(row, count, 28);
}

void ProblemCountBanner(int row, std::string_view count, int leadingBlanks) {
  constexpr int kBarWidth = 76;
  // Code points, not bytes, give the width, because an umlaut takes two bytes in UTF-8 but one
  // column. A count of 19 columns after 28 blanks leaves 76 - 28 - 19 = 29. A text that is too
  // long makes rest negative, which the std::max below turns into no blanks.
  const int rest = kBarWidth - leadingBlanks - static_cast<int>(platform::CountCodePoints(count));
  Write(InlineAt(3, row), InlineAttr(kTaskBarAttr), std::string(leadingBlanks, ' '), count,
        std::string(std::max(rest, 0), ' '), InlineNormal());
}

bool WaitForStart() {
  Write(InlineAt(1, 25), InlineBlink(), " Achtung,  fertig,   l o s  . . .  <TASTE>",
        InlineNormal());
  return !ReadKeyPress().Is(kEsc);
}

char AskOldOrNewSettings() {
  Write(InlineAttr(kWhiteAttr));
  WriteEscHint();
  Write(InlineAt(1, 25), " N o c h m a l   .  .  .  ? ",
        "    Mit  [A] = alten ,  [N] = neuen Einstellungen", InlineAt(27, 25));
  for (;;) {
    KeyPress key = UpperCased(ReadKeyPress());
    // The cast loses nothing, since only 27, 'A' and 'N' get here.
    if (key.Is(kEsc) || key.Is('A') || key.Is('N')) return static_cast<char>(key.code);
  }
}

void RunTrainingSeries(TrainingSeries& series) {
  bool askNew = true;
  for (;;) {
    if (!series.ChooseSettings(askNew)) return;
    const SeriesLayout layout = series.Layout();
    const char grading = AskGrading(layout.gradingColumn, layout.gradingRow);
    if (grading == kEsc) return;
    series.graded_ = grading == 'J';
    series.DrawBanner();
    if (!WaitForStart()) return;
    ClearEscHint();  // there is no way out now
    series.BeginProblems();

    double elapsed = 0;
    const Points total = RunProblems(series, layout.problemCount, elapsed);
    const int16_t maxPoints = static_cast<int16_t>(total.possible);
    // Only the sum is clamped, so a wrong answer still lowers what the others earned: 2 - 1 + 2
    // gives 3.
    const int16_t points = static_cast<int16_t>(std::max(total.earned, 0));
    const std::string settings = series.JournalSettings();
    if (grading == 'J') {
      series.ShowSettingsForEvaluation();
      ShowEvaluation(maxPoints, points, elapsed, series.Allowance(), settings);
    } else {
      KeepSeriesResult({maxPoints, points, elapsed, series.Allowance(), settings}, nullptr);
      series.ShowTimeWithoutGrading(elapsed);
    }

    if (layout.repeat == RepeatPrompt::kNewCalculation) {
      // askNew is assigned only in the other branch, so on this path it stays true and the next
      // series asks for its settings afresh.
      if (AskNewCalculation() == kEsc) return;
    } else {
      const char answer = AskOldOrNewSettings();
      if (answer == kEsc) return;
      askNew = answer == 'N';
    }
  }
}

}  // namespace kit
