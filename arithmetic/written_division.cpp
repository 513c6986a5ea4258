/*
 * Runs a training in written long division, where the pupil enters the quotient place by place and
 * notes the differences below. The series asks for the two digit counts, derives the problem count
 * and screen places from them and passes each place to AskDivisionProblem. That function follows a
 * DivisionSheet, which gives the units column and rows of every step, and counts the quotient
 * digits typed. DivisionPoints then scores the final quotient together with that count, so
 * corrections cost points too.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "arithmetic/written_answer.h"
#include "arithmetic/written_layout.h"
#include "arithmetic/written_training.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"
#include "teacher/division_teacher.h"
#include "teacher/examples_boxes.h"
#include "teacher/spaced_digits.h"
#include "teacher/worksheet.h"

namespace arithmetic {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;
using teacher::kDigitPitch;

constexpr std::string_view kCaption = "  Dividend   :   Divisor   =   Quotient  ";

class WrittenDivisionSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: the settings are asked for every series*/) override {
    Write(InlineAttr(kit::kWhiteAttr));
    kit::ClearWorkArea();
    teacher::DivisionExampleBox(kCaption);
    Write(InlineAttr(kit::kWhiteAttr));
    kit::StatusLine(kit::kChoosePrompt);
    // v_ goes first here, whereas DivisionPlaces takes n_ first. Both are int, so the compiler
    // would not notice a swap.
    return teacher::AskDivisionSettings(v_, n_);
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    // The count follows n_, so it is right only after the settings are chosen. It must not exceed
    // the places from DivisionPlaces, because AskProblem looks them up with at(), which throws
    // past the end.
    layout.problemCount = DivisionProblemCount(n_);
    return layout;
  }

  void DrawBanner() override { DrawCorrectionLegend(CorrectionLegend::kDivision); }

  void BeginProblems() override {
    kit::ClearArea(6, 7, 70, 15);
    kit::WideTimeRunningLine();
    places_ = DivisionPlaces(n_, v_);
  }

  kit::ProblemOutcome AskProblem(int number) override {
    const DivisionPlace& at = places_.at(number - 1);
    const kit::Points points =
        AskDivisionProblem(teacher::MakeDivision(n_ - v_, v_), n_, at.column, at.row);
    // The finished page stays readable until a key is pressed; only then is the area cleared for
    // the problems that follow.
    if (at.pageBreakAfter) {
      Write(InlineAt(60, 7), kit::InlineBlink(), "Weiter mit .. <RET>", InlineColour(kit::kWhite));
      kit::ReadKeyPress();
      kit::ClearArea(2, 6, 78, 18);
    }
    return {points};
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), InlineColour(kit::kWhite), " Stellen ( ", n_, " : ", v_, " )    ");
  }

  double Allowance() const override { return DivisionAllowance(v_); }

 private:
  int v_ = 1, n_ = 3;
  std::vector<DivisionPlace> places_;
};

// Step k's product under the dividend, right-aligned on the step's units column; the
// place of the widest product (divisor digits + 1) is blanked first.
void WriteStepProduct(const teacher::DivisionSheet& sheet, int k, int digit) {
  const int units = sheet.Step(k).units;
  const int v = sheet.divisorDigits;
  // Blanking removes a longer product left by a replaced digit. With a 2-digit divisor it covers 9
  // columns ending on the units, enough for 9 * 99 = 891.
  Write(InlineAt(units - kDigitPitch * v - 2, sheet.ProductRow(k)),
        teacher::Blanks(kDigitPitch * v + kDigitPitch));
  // The cast widens the digit first, so the multiplication itself is done in long long.
  teacher::WriteSpacedDigits(units, sheet.ProductRow(k), true, 0,
                             std::to_string(static_cast<long long>(digit) * sheet.divisor));
}

}  // namespace

// A quotient is worth two points per place. One keystroke per place is free, each further one
// costs a point and each wrong digit two. For 3 places, a right answer after 5 keystrokes earns 9
// - 5 = 4 of 6; one wrong digit after 4 keystrokes gives 2 + 1 = 3 errors and leaves 3. Neither
// case goes below 0.
kit::Points DivisionPoints(std::string_view typed, std::string_view quotient, int keystrokes) {
  const int places = static_cast<int>(quotient.size());
  const int worth = 2 * places;
  if (typed == quotient) return {std::max(3 * places - keystrokes, 0), worth};
  int wrongDigits = 0;
  for (int j = 0; j < places; ++j)
    if (j >= static_cast<int>(typed.size()) || typed[j] != quotient[j]) ++wrongDigits;
  const int errors = 2 * wrongDigits + keystrokes - places;
  return {std::max(worth - errors, 0), worth};
}

// One divisor digit gives 5.0, two give 7.0; the length of the dividend plays no part.
double DivisionAllowance(int divisorDigits) {
  return 2.0 * divisorDigits + 3.0;
}

kit::Points AskDivisionProblem(const teacher::DivisionProblem& problem, int dividendPlaces,
                               int column, int row) {
  // Step k's product and difference stand right-aligned on dividend digit i1 + k - 1, so
  // the quotient has exactly as many places as steps.
  const teacher::DivisionSheet sheet =
      teacher::PlaceDivision(problem.dividendText, problem.divisor, column, row);
  const int v = sheet.divisorDigits;
  const int places = sheet.StepCount();
  // place counts from 1. With column 5, a 1-digit divisor and 4 dividend places, the first
  // quotient digit stands at 5 + 3 * 7 = 26 and the next at 29.
  const auto placeColumn = [&](int place) {
    return column + kDigitPitch * (v + dividendPlaces + place + 1);
  };

  Write(InlineAttr(kit::kWhiteAttr));
  teacher::WriteSpacedDigits(column, row, false, 0, problem.dividendText);
  Write("  :");
  teacher::WriteSpacedDigits(platform::Screen().CursorColumn(), row, false, 0, problem.divisorText);
  Write(" = ");

  // A blank marks an open place. Places before the current one are filled and those after it are
  // blank, so typed is complete when the loop ends.
  std::string typed(places, ' ');
  int keystrokes = 0;
  int place = 1;
  for (;;) {
    // Set on every pass, because writing products and reading notes moves the cursor away from the
    // quotient.
    platform::Screen().MoveCursor(placeColumn(place), row);
    const kit::KeyPress key = kit::ReadKeyPress();
    char& digit = typed[place - 1];
    // A leading 0 is ignored and not counted. An accepted digit does not advance; the place stays
    // open for correction until Enter.
    if (key.IsDigit() && !(place == 1 && key.Is('0'))) {
      // A digit typed over another replaces it.
      digit = static_cast<char>(key.code);
      ++keystrokes;
      Write(InlineAt(placeColumn(place), row), digit);
      WriteStepProduct(sheet, place, digit - '0');
    } else if (key.Is(kit::kBackspace)) {
      // On a filled place Backspace erases that digit; on a blank one it steps back and erases the
      // digit before, so that step is worked again. At place 1 it stays put. It does not add to
      // keystrokes.
      if (digit == ' ' && place > 1) --place;
      typed[place - 1] = ' ';
      Write(InlineAt(placeColumn(place), row), " ");
    } else if (key.Is(kit::kEnter) && digit != ' ') {
      const int units = sheet.Step(place).units;
      // The blanks wipe notes from an earlier pass through this step, including the digit brought
      // down one pitch to the right of the units.
      Write(InlineAt(units - kDigitPitch * v - 1, sheet.LineRow(place)),
            teacher::Rule(kDigitPitch * v + kDigitPitch),
            InlineAt(units - kDigitPitch * v, sheet.RemainderRow(place)),
            teacher::Blanks(kDigitPitch * v + 8));
      // The difference and the digit brought down are the pupil's notes: not judged.
      ReadAnswerDigits(units, sheet.RemainderRow(place), v);
      // The last step has no further digit to bring down, so it ends after its difference.
      if (place == places) break;
      ReadAnswerDigits(units + kDigitPitch, sheet.RemainderRow(place), 1);
      ++place;
    }
  }

  const std::string& quotient = problem.quotientText;
  // Only digits typed into the quotient are in keystrokes. Each place needed at least one, so the
  // surplus over places is never negative.
  const kit::Points points = DivisionPoints(typed, quotient, keystrokes);
  if (typed == quotient) {
    Write(InlineAt(placeColumn(1), row + 1), InlineColour(kit::kLightGreen), "Richtig");
  } else {
    Write(InlineAt(column + kDigitPitch * (dividendPlaces + v), row + 1),
          InlineAttr(kit::kWrongAnswerAttr), " f ", "(");
    teacher::WriteSpacedDigits(platform::Screen().CursorColumn(), row + 1, false, 0, quotient);
    Write(")");
  }
  Write(InlineAttr(kit::kWhiteAttr));
  return points;
}

void WrittenDivisionTraining() {
  kit::FullScreenWindow();
  Write(kit::InlineNormal());
  platform::Screen().ClearWindow();
  kit::AppFrame(kit::kFrameAttr, true);
  platform::SeedRandomFromClock();
  kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " SCHRIFTL-DIVISION ");
  // Local to this call, so each start of the training begins with the initial digit counts.
  WrittenDivisionSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace arithmetic
