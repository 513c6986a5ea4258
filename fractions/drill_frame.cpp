/*
 * Takes a fraction drill through the kit's training series: the overrides supply settings, banner,
 * problems and evaluation, and the derived drill adds the example, the problem itself and its
 * points. ChooseSettings stores the level in level_, which the evaluation line and the time
 * allowance read later. The free functions after the class read the pupil's terms and write
 * verdicts straight to the console, putting the problem colours back after a mark.
 */
#include "fractions/drill_frame.h"

#include "fractions/fraction_entry.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/evaluation.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"

namespace fractions {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

constexpr int kBannerRow = 6;
constexpr int kHalfColumn = 35;
constexpr uint8_t kProblemAttr = kit::kProblemAttr;  // white on black

void WriteHalf(std::string_view half) {
  Write(InlineAt(kHalfColumn, kBannerRow), InlineAttr(kit::kTaskBarAttr), half,
        InlineAttr(kProblemAttr));
}

// Before the second half: the pause, then the problems start again at the top.
void PauseBetweenHalves() {
  Write(InlineAt(30, 23), InlineAttr(kit::kRefusalAttr), "W e i t e r   m i t   <TASTE>",
        InlineAttr(kProblemAttr));
  kit::ReadKeyPress();
  // Wipes the first half together with the prompt, so the second half can use the same rows again.
  kit::ClearArea(2, 7, 78, 17);
  WriteHalf("2. Hälfte");
}

}  // namespace

// A level of 0 ends the choice with false before the example panel is opened; level_ then holds 0,
// which Allowance cannot index.
bool FractionDrill::ChooseSettings(bool /*askNew: asked for every series*/) {
  platform::Screen().SetAttribute(kit::kNormalAttr);
  kit::ClearWorkArea();
  kit::TitleBar(2, look_.titleSpacing, kit::kMagenta, kit::kYellow, look_.title);
  level_ = kit::ChooseLevel();
  if (level_ == 0) return false;
  const kit::WindowScope screenWindow;
  kit::OpenPanel(6, 7, 70, 12, kit::kSingleLines, kit::kCyan, kit::kYellow, kit::kYellow);
  Write(InlineAt(27, 1), "< B e i s p i e l >", InlineColour(kit::kWhite));
  DrawExample();
  return true;
}

kit::SeriesLayout FractionDrill::Layout() const {
  kit::SeriesLayout layout;
  layout.problemCount = look_.problems;
  return layout;
}

void FractionDrill::DrawBanner() {
  kit::ProblemCountBanner(kBannerRow, look_.count, look_.bannerBlanks);
  DrawBannerExtras();
}

void FractionDrill::BeginProblems() {
  platform::Screen().SetAttribute(kProblemAttr);
  // The same four numbers as for the example panel in ChooseSettings, so the example is gone
  // before problem 1 appears.
  kit::ClearArea(6, 7, 70, 12);
  if (look_.halves) WriteHalf("1. Hälfte");
  kit::WideTimeRunningLine();
  platform::Screen().SetAttribute(kProblemAttr);
}

kit::ProblemOutcome FractionDrill::AskProblem(int number) {
  // number > 1 keeps the pause from coming before the first problem. The pause writes in other
  // colours, so the attribute is set after it.
  if (look_.halves && number > 1 && grid_.OpensColumn(number)) PauseBetweenHalves();
  platform::Screen().SetAttribute(kProblemAttr);
  return kit::ProblemOutcome(AskDrillProblem(number, grid_.Place(number)));
}

void FractionDrill::ShowSettingsForEvaluation() {
  Write(InlineAt(3, 4), "  S t u f e  ( ", level_, " )      ");
}

void FractionDrill::ShowTimeWithoutGrading(double elapsedSeconds) {
  kit::ShowComputeTime(3, 5, elapsedSeconds);
}

// Levels 1..3 map to indices 0..2; at() throws std::out_of_range for a level outside them.
double FractionDrill::Allowance() const {
  return look_.allowance.at(level_ - 1);
}

// Seeding has to come before the series, because the problems are drawn from this generator while
// it runs.
void RunDrill(FractionDrill& drill) {
  platform::SeedRandomFromClock();
  kit::RunTrainingSeries(drill);
}

bool ReadYesNo() {
  for (;;) {
    const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
    if (key.Is('J') || key.Is('N')) return key.Is('J');
  }
}

void WriteHint(int column, int row, std::string_view text) {
  Write(InlineAt(column, row), InlineColour(kit::kYellow), text, InlineColour(kit::kWhite));
}

bool AskReduce(int column, int row, std::string_view question) {
  WriteHint(column, row, question);
  return ReadYesNo();
}

// Starts from 0, so a field that leaves value untouched yields 0.
int32_t ReadTerm(int column, int row, int width) {
  int32_t value = 0;
  kit::ReadSignedField(column, row, width, value);
  return value;
}

// Sets the two terms only; value is not computed from what was typed.
LongFraction ReadTerms(int column, int row, int width) {
  LongFraction f;
  f.num = ReadTerm(column, row, width);
  f.den = ReadTerm(column, row + 2, width);
  return f;
}

void WriteResultOk(int column, int row) {
  Write(InlineAt(column, row), InlineColour(kit::kLightGreen), "  Ergebnis OK   ",
        InlineColour(kit::kWhite));
}

void WriteWrongMark(int column, int row, std::string_view text) {
  Write(InlineAt(column, row), InlineAttr(kit::kWrongAnswerAttr), text, InlineAttr(kProblemAttr));
}

void WriteWrongWithFraction(int column, int row, std::string_view mark, const Fraction& f) {
  WriteWrongMark(column, row, mark);
  Write("(");
  // The column returned by ShowFraction places the closing bracket, so it follows the width of the
  // fraction.
  const int end = ShowFraction(platform::Screen().CursorColumn(), row, 1, f);
  Write(InlineAt(end, row), ")");
}

// Tests for identical terms first, since those also have the same value. Against 1/2, the answer
// 1/2 gives 3, 2/4 gives 2, and 3/2 gives 1 with denominatorPoint, otherwise 0.
int JudgeResult(const LongFraction& answer, const LongFraction& reduced, int row, int okColumn,
                int wrongColumn, bool denominatorPoint) {
  if (SameFraction(answer, reduced)) {
    WriteResultOk(okColumn, row + 1);
    return 3;
  }
  const bool sameValue = SameValue(answer, reduced);
  WriteWrongMark(wrongColumn, row + 1, sameValue ? " Kürzen " : " falsch ");
  // The mark is eight cells wide, so the bracket follows at wrongColumn + 8 and its bar at + 10.
  // Two-digit terms at + 11 stand centred above and below the four-cell bar.
  Write("( ──── )", InlineAt(wrongColumn + 11, row), kit::Num(reduced.num, 2),
        InlineAt(wrongColumn + 11, row + 2), kit::Num(reduced.den, 2));
  if (sameValue) return 2;
  return denominatorPoint && answer.den == reduced.den ? 1 : 0;
}

}  // namespace fractions
