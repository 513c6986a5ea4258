/*
 * Runs a timed series of 16 arithmetic problems on a text screen, each asking for one number of an
 * equation. The kit's series runner drives a series object through its overrides, which choose the
 * settings, draw the banner, ask the problems and give the time allowance. Each problem is drawn
 * from the current settings, written out in full with one number covered, and the answer is
 * compared with that number. The asked place is the state carried from problem to problem: it is
 * set to the result before a series and moved on after each answer.
 */
#include "arithmetic/single_problems.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "arithmetic/operand_limits_dialogue.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"

namespace arithmetic {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Num;
using kit::Write;

constexpr uint8_t kHiddenAttr = kit::Attr(kit::kBlue, kit::kLightGrey);  // 113
constexpr uint8_t kWordBarAttr = kit::Attr(kit::kYellow, kit::kGreen);   // 46

// op must be kPlus to kDivide, as it indexes the table without a check.
const char* OperatorWord(int op) {
  constexpr const char* kWords[] = {"Summe", "Differenz", "Produkt", "Quotient"};
  return kWords[op - 1];
}

std::string RightAligned(const std::string& text, int width) {
  // The length is converted to int so that a text longer than width gives a negative pad and is
  // returned unchanged. "Summe" in width 14 gets 9 blanks.
  const int pad = width - static_cast<int>(text.size());
  return pad > 0 ? std::string(pad, ' ') + text : text;
}

void DrawExplanationPanel() {
  const kit::WindowScope window;
  // From here on places count from the panel's corner: with the panel at (6, 7), column 56 and row
  // 7 are screen column 61 and row 13.
  kit::OpenPanel(6, 7, 70, 17, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  Write(InlineAt(22, 1), "< A U F G A B E N F O R M >");
  Write(InlineAt(4, 2), "Bei  Einzelaufgaben  kann  man sowohl die  Anzahl der Operatoren");
  Write(InlineColour(kit::kYellow), InlineAt(4, 3),
        " 1= { + }    2= { +, - }    3= { +, -, * }    4= { +, -, *, : } ");
  Write(InlineColour(kit::kWhite), InlineAt(4, 4),
        "als auch verschiedene Problemstellungen als  Typ  wählen.");
  Write(InlineAttr(kit::kTaskBarAttr), InlineAt(10, 6), "  Typ (1)  ", InlineAt(35, 6),
        "  Typ (2)  ", InlineAt(54, 6), "  Wortform  ");
  const kit::InlineControl example = InlineAttr(kit::kExampleAttr),
                           question = InlineAttr(kit::kWrongAnswerAttr);
  // Per row: type 1 from column 7, then type 2 with the moving asked number " ? " (each
  // line ending in column 48), then the operator's word, which takes only a foreground
  // and so keeps the background of the text before it.
  const struct {
    const char* typeOne;
    int typeTwoColumn;
    const char *beforeAsked, *afterAsked;
  } kExamples[] = {
      {"14  +  23  =  ", 32, "14  +  ", "  =  37"},
      {"37  -  19  =  ", 31, "", "  -  19   =  18"},
      {" 9  *   7  =  ", 31, " 7  *  12   =  ", ""},
      {"56  :   8  =  ", 32, "56  :  ", "  =   7"},
  };
  for (int i = 0; i < 4; ++i) {
    const int row = 7 + 2 * i;
    Write(InlineAt(7, row), example, kExamples[i].typeOne, question, " ? ");
    Write(InlineAt(kExamples[i].typeTwoColumn, row), example, kExamples[i].beforeAsked, question,
          " ? ");
    // Written only when there is text, because the example attribute would otherwise replace that
    // of " ? ". In the times row nothing follows the question, so "Produkt" stands on light grey.
    if (*kExamples[i].afterAsked) Write(example, kExamples[i].afterAsked);
    // The row index plus one is the operator, so the examples must stay in the order kPlus to
    // kDivide.
    Write(InlineAt(56, row), InlineColour(kit::kYellow), OperatorWord(i + 1));
  }
  Write(InlineAttr(kit::kTaskBarAttr), InlineAt(10, 15), "  Typ (3)  ", InlineAt(35, 15),
        "  Typ (4)  ", example, InlineAt(51, 15), "<───────┘");
  Write(InlineColour(kit::kWhite), InlineAt(18, 16), "Plus/Minus =", InlineAt(43, 16),
        "Mal/Durch =");
  Write(InlineColour(kit::kYellow), InlineAt(4, 16), "Vorschlag:", InlineAt(32, 16), "50",
        InlineAt(56, 16), "12");
}

// The problem in word form at column, row: "( 1)         Summe   von   ..." in the bar's
// background.
void WriteWordLine(kit::GridPlace at, int number, const SingleProblem& p, kit::Colour background) {
  const auto colour = [background](kit::Colour c) { return InlineAttr(kit::Attr(c, background)); };
  Write(InlineAt(at.column, at.row), colour(kit::kLightGreen), "(", Num(number, 2), ")",
        colour(kit::kYellow), RightAligned(OperatorWord(p.op), 14), colour(kit::kWhite),
        "   von   ", Num(p.first, 4), "   und   ", Num(p.second, 4), colour(kit::kYellow),
        "   gleich   ", colour(kit::kWhite), Num(p.result, 4));
}

// Offsets of the asked place in a word line, for places 1..3.
int WordPlaceOffset(int place) {
  // Each offset is 11 less than the distance from the line's start to the number: the numbers
  // begin 27, 40 and 56 columns in. A change to the texts of the word line must be carried over
  // here.
  constexpr int kOffsets[] = {16, 29, 45};
  return kOffsets[place - 1];
}

// One object serves the whole training: the settings outlast a series, while the asked place
// starts afresh in each.
class SingleProblemsSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool askNew) override {
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "EINZELAUFGABEN");
    DrawExplanationPanel();
    Write(InlineAttr(kit::kProblemAttr));
    if (!askNew) {
      ShowSettings();
      return true;
    }
    // The answers go into a copy that replaces settings_ only after the last question, so Esc at
    // any of them leaves the previous settings whole.
    SingleProblemsSettings chosen = settings_;
    Write(InlineAt(3, 4), "Anzahl Operatoren (1..4):", InlineAt(40, 4), "Typ:");
    Write(InlineAt(1, 25), " ", kit::kChoosePrompt, InlineColour(kit::kLightCyan));
    platform::Screen().ClearToEndOfRow();
    const char operators = kit::WaitForSettingKey(29, 4, '1', '4');
    if (operators == kit::kEsc) return false;
    chosen.operators = operators - '0';

    Write(InlineColour(kit::kWhite), InlineAt(1, 25), kit::kChoosePrompt,
          InlineColour(kit::kLightCyan));
    // This prompt starts one column further left than the one before, so the rest of the row has
    // to be cleared of the old text.
    platform::Screen().ClearToEndOfRow();
    const char type = kit::WaitForSettingKey(45, 4, '1', '4');
    if (type == kit::kEsc) return false;
    chosen.type = type - '0';

    Write(InlineColour(kit::kWhite), InlineAt(3, 5), "Maximal-Glied bei Plus/Minus:");
    if (chosen.UsesMaxMal()) Write(InlineAt(50, 5), "Mal/Durch:");
    // MaxPlus has to be read before MaxMal because it sets the upper bound of MaxMal: 25 allows at
    // most 12, 50 allows 25.
    if (!AskMaxPlus(34, 5, chosen.limits.maxPlus)) return false;
    if (chosen.UsesMaxMal() && !AskMaxMal(62, 5, chosen.limits.maxPlus, chosen.limits.maxMal))
      return false;
    settings_ = chosen;
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kSingleProblems;
    layout.repeat = kit::RepeatPrompt::kOldOrNewSettings;
    return layout;
  }

  void DrawBanner() override {
    Write(InlineAt(3, 6), InlineAttr(kit::kTaskBarAttr), std::string(76, ' '));
    if (settings_.WordForm())
      Write(InlineAt(19, 6), "16  A u f g a b e n   in   W o r t f o r m");
    else
      Write(InlineAt(15, 6), "16  A u f g a b e n   als   R e c h e n t e r m");
    Write(kit::InlineNormal());
  }

  void BeginProblems() override {
    // The same rectangle as the explanation panel, whose place the problems take.
    kit::ClearArea(6, 7, 70, 17);
    kit::TimeRunningLine();
    platform::SeedRandomFromClock();
    askedPlace_ = 3;
  }

  kit::ProblemOutcome AskProblem(int number) override {
    const SingleProblem problem = DrawSingleProblem(settings_.operators, settings_.limits);
    const kit::Points points =
        settings_.WordForm() ? AskInWords(number, problem) : AskAsExpression(number, problem);
    // Moved on only after the answer, since both ways of asking read askedPlace_ to find the
    // covered number.
    askedPlace_ = NextAskedPlace(askedPlace_, settings_);
    return points;
  }

  void ShowSettingsForEvaluation() override {
    // The 24 blanks clear the start of row 5, so that no piece of the longer settings text is left
    // there when MaxMal is not shown.
    Write(InlineAttr(kit::kProblemAttr), InlineAt(3, 4), " MaxPlus (",
          Num(settings_.limits.maxPlus, 3), ")         ", InlineAt(3, 5), std::string(24, ' '));
    if (settings_.UsesMaxMal())
      Write(InlineAt(3, 5), " MaxMal  (", Num(settings_.limits.maxMal, 3), ")");
  }

  double Allowance() const override { return SingleProblemsAllowance(settings_); }

 private:
  void ShowSettings() const {
    const kit::InlineControl label = InlineColour(kit::kWhite),
                             value = InlineColour(kit::kLightCyan);
    Write(InlineAt(3, 4), label, "Anzahl Operatoren (1..4): ", value, settings_.operators,
          InlineAt(40, 4), label, "Typ: ", value, settings_.type);
    Write(InlineAt(3, 5), label, "Maximal-Glied bei Plus/Minus: ", value, settings_.limits.maxPlus);
    if (settings_.UsesMaxMal())
      Write(InlineAt(50, 5), label, "Mal/Durch: ", value, settings_.limits.maxMal);
    Write(label);
  }

  kit::Points AskAsExpression(int number, const SingleProblem& p) const {
    const kit::GridPlace at = kSingleExpressionGrid.Place(number);
    Write(InlineAttr(kit::kProblemAttr), InlineAt(at.column, at.row), Num(p.first, 4), " ",
          OperatorText(p.op), " ", Num(p.second, 4), "  =  ", Num(p.result, 4));
    // The three numbers start 0, 9 and 18 columns into the expression, hence the step of 9. The
    // cover is six wide, the four places and a blank on either side, and the cursor returns to the
    // first place for the input.
    const int field = at.column + 9 * (askedPlace_ - 1);
    Write(InlineAt(field - 1, at.row), InlineAttr(kHiddenAttr), std::string(6, ' '),
          InlineAt(field, at.row));
    return kSingleExpressionGrid.AskSigned(at, 4, p.At(askedPlace_));
  }

  kit::Points AskInWords(int number, const SingleProblem& p) const {
    const kit::GridPlace at = kSingleWordGrid.Place(number);
    Write(InlineAttr(kit::kProblemAttr));
    // From the ninth problem on, the lines of the first pass still stand below, so the next row is
    // cleared ahead. Row 22 is the last and has none after it.
    if (at.row < 22) Write(InlineAt(at.column, at.row + 2), std::string(76, ' '));
    Write(InlineAt(3, at.row), InlineAttr(kWordBarAttr), std::string(76, ' '));
    WriteWordLine(at, number, p, kit::kGreen);

    // One column before the covered number, so the six blanks take in its four places and a blank
    // on each side. For the result this is 45 + 10 = 55, with the number at 56 to 59.
    const int slot = at.column + WordPlaceOffset(askedPlace_) + 10;
    Write(InlineAt(slot, at.row), InlineAttr(kHiddenAttr), std::string(6, ' '));
    // Starts at 0, which can never be right because the numbers of a problem are at least 2.
    int32_t answer = 0;
    kit::ReadSignedField(slot + 1, at.row, 4, answer);

    // The green bar marks only the problem being asked; once answered, the line is written again
    // on black.
    Write(InlineAt(3, at.row), InlineAttr(kit::kProblemAttr), std::string(76, ' '));
    WriteWordLine(at, number, p, kit::kBlack);
    // Four blanks and two steps back: the pupil's number stands over the hidden one.
    Write(InlineAt(slot, at.row), "    ", '\b', '\b', InlineAttr(kHiddenAttr), " ", Num(answer, 2),
          " ");
    const int expected = p.At(askedPlace_);
    kSingleWordGrid.Mark(at, answer == expected, expected);
    return {answer == expected ? 1 : 0, 1};
  }

  SingleProblemsSettings settings_;
  int askedPlace_ = 3;
};

}  // namespace

SingleProblem DrawSingleProblem(int operators, OperandLimits limits) {
  const int op = platform::Random(operators) + 1;
  const int limit = IsPlusOrMinus(op) ? limits.maxPlus : limits.maxMal;
  // x and y lie in 2..limit. For minus and divide the first operand is built from them, so x is
  // the result: 7 and 8 give 56 : 8 = 7, without a rest, and a difference is never below 2. The
  // first number of a minus problem can therefore exceed MaxPlus, up to twice its value.
  const int x = platform::Random(limit - 1) + 2;
  const int y = platform::Random(limit - 1) + 2;
  switch (op) {
    case kPlus:
      return {op, x, y, x + y};
    case kMinus:
      return {op, x + y, y, x};
    case kTimes:
      return {op, x, y, x * y};
    default:
      return {op, x * y, y, x};
  }
}

int NextAskedPlace(int place, const SingleProblemsSettings& settings) {
  // The remainder turns 3 into 1, 1 into 2 and 2 into 3.
  return settings.MovesAskedNumber() ? place % 3 + 1 : 3;
}

double SingleProblemsAllowance(const SingleProblemsSettings& settings) {
  // MaxMal keeps its stored value even when it was not asked, so it must be left out here. With 50
  // and 12 the allowance is (1.699 + 1.714) * 2.5, about 8.53 seconds, and without times and
  // divide about 4.25.
  const double maxMalTerm = settings.UsesMaxMal() ? settings.limits.maxMal / 7.0 : 0.0;
  return (std::log(settings.limits.maxPlus) / std::log(10.0) + maxMalTerm) * 5.0 / 2.0;
}

void SingleProblemsTraining() {
  // The settings live in this object, so they last until the training returns and the next call
  // begins with the defaults.
  SingleProblemsSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace arithmetic
