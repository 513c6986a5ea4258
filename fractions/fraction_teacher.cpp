/*
 * Runs one session of the fraction teacher for a given operator type and mode. FractionTeacher
 * builds a TeacherState, asks the level where the mode needs one and hands the state to the
 * function of the mode, which repeats problems until Esc. The state carries level, operator
 * sequence and generator, so the sequence goes on when the pupil picks another level and starts
 * afresh with the next call. Drawing relies on the current text attribute and window, which is why
 * the functions set or restore them around their output. Several helpers are outside the unnamed
 * namespace so that other screens can share them.
 */
#include "fractions/fraction_teacher.h"

#include <string>

#include "fractions/chain_entry.h"
#include "fractions/fraction_entry.h"
#include "fractions/teacher_screens.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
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
using kit::Num;
using kit::Write;

constexpr uint8_t kErrorAttr = kit::Attr(kit::kLightRed, kit::kBlue);  // 28
constexpr const char kContinueText[] = " W e i t e r   m i t  . . .  <TASTE>";

// Reads an operand at column of row; a zero denominator is asked again. False for Esc.
bool ReadOperand(int row, int column, Fraction& f) {
  LongFraction typed;
  // The entry is repeated in the same place until the denominator is not zero, so callers may
  // divide by it. Esc leaves f untouched.
  do {
    if (!EditFractionEsc(row, column, 2, typed)) return false;
  } while (typed.den == 0);
  f.num = static_cast<int16_t>(typed.num);
  f.den = static_cast<int16_t>(typed.den);
  // The cast forces a real division, so 1/2 gives 0.5 and not 0.
  f.value = static_cast<double>(typed.num) / typed.den;
  return true;
}

// The operator of an own problem: fixed for types 1-4, chosen among two or four keys for
// the others. 0 for Esc.
char ReadOwnOperator(int operatorType) {
  if (operatorType <= 4) return OperatorCharacter(operatorType);
  // Type 5 allows plus and minus, type 6 times and divided by, type 7 all four. The same string
  // supplies the prompt and the test of the key.
  const std::string choices = operatorType == 5 ? "+-" : operatorType == 6 ? "*:" : "+-*:";
  {
    const kit::AttributeScope keep;
    Write(InlineAttr(kit::kWhiteAttr));
    kit::StatusLine("");
    Write(InlineAt(1, 25), "E i n g a b e :     ");
    for (size_t i = 0; i < choices.size(); ++i) Write(i > 0 ? "  [" : "[", choices[i], "]");
  }
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEsc)) return 0;
    // Other keys are ignored and the loop waits on. Extended keys are excluded because their codes
    // could coincide with an operator character.
    if (!key.extended && choices.find(static_cast<char>(key.code)) != std::string::npos)
      return static_cast<char>(key.code);
  }
}

// Two fractions and the operator between them, typed into the box at (34, 9). False for Esc.
bool ReadOwnProblem(int operatorType, Fraction& first, int& operation, Fraction& second) {
  // With c = 34 the box covers columns 33 to 49; the first fraction stands at 37, the operator at
  // 41 and the second fraction at 44.
  constexpr int r = 9, c = 34;
  Write(InlineAttr(kProblemAttr));
  kit::ClearArea(c - 1, r - 1, 17, 3);
  if (!ReadOperand(r, c + 3, first)) return false;
  const char op = ReadOwnOperator(operatorType);
  if (op == 0) return false;
  // The attribute is set again because choosing the operator may have written the status line in
  // another one.
  Write(InlineAt(c + 7, r), InlineAttr(kProblemAttr), op);
  operation = OperationOfCharacter(op);
  return ReadOperand(r, c + 10, second);
}

void OpenModePanel(int column, int row, int width, int height, kit::Colour background,
                   int titleColumn, const char* title) {
  kit::OpenPanel(column, row, width, height, 1, background, kit::kWhite, kit::kWhite);
  // The title goes in while the panel's own coordinates apply: column 18 of a panel at column 5 is
  // screen column 22. The full window must be restored afterwards, since the modes write with
  // screen coordinates.
  Write(InlineAt(titleColumn, 1), title);
  kit::FullScreenWindow();
}

void Examples(TeacherState& state) {
  Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(kContinueText);
  OpenModePanel(5, 6, 72, 16, kit::kCyan, 18, "[ B e i s p i e l - A u f g a b e n ]");
  // The level must be set before this loop, as NextProblem reads it. One example is shown in any
  // case; Esc is tested after it.
  do {
    kit::ClearArea(8, 7, 66, 14);
    int operation = 0;
    const FractionProblem p = state.NextProblem(operation);
    Write(InlineAt(9, 9), "Aufgabe:");
    ShowTeacherProblem(9, 34, operation, p.first, p.second);
    ShowRuleHints(operation);
    Write(InlineAt(9, 16), "Lösung:");
    ShowWorkedSolution(p.first, p.second, operation, 14, 18, SolutionColours(state.mode));
    Write(InlineColour(kit::kWhite));
    // The prompt is 36 characters long, so the cursor waits directly behind it.
    platform::Screen().MoveCursor(37, 25);
  } while (!kit::ReadKeyPress().Is(kit::kEsc));
}

void OwnProblems(TeacherState& state) {
  OpenModePanel(5, 6, 72, 17, kit::kGreen, 22, "[ W a h l - A u f g a b e n ]");
  for (;;) {
    Write(InlineAttr(kGreenPanelAttr));
    kit::ClearArea(8, 7, 66, 15);
    Write(InlineAt(9, 9), "A u f g a b e :", InlineAt(9, 14), InlineAttr(kBluePanelAttr),
          std::string(62, ' '), InlineAt(19, 14), "Bitte  2  Brüche  mit  Operator  eingeben.",
          InlineAttr(kGreenPanelAttr));
    Fraction first, second;
    int operation = 0;
    // Esc at either operand or at the operator ends the whole mode, not just this problem.
    if (!ReadOwnProblem(state.operatorType, first, operation, second)) return;
    Write(InlineAttr(kGreenPanelAttr));
    // Denominators are known to be nonzero, but a divisor such as 0/5 has no reciprocal. It can be
    // refused only here, when operator and second fraction are both known; the pupil then goes on
    // to a new problem as after a solution.
    if (operation == kDivision && second.num == 0) {
      Write(InlineAt(9, 14), '\a', InlineAttr(kErrorAttr),
            " F e h l e r :    ", InlineColour(kit::kWhite),
            "Division  durch  Null  ist  verboten !       ", InlineAttr(kGreenPanelAttr));
    } else {
      ShowRuleHints(operation);
      Write(InlineAt(9, 16), "L ö s u n g :");
      ShowWorkedSolution(first, second, operation, 14, 19, SolutionColours(state.mode));
    }
    if (!WaitToGoOn()) return;
  }
}

// A free chain of fractions and operators on row 15 from column 18; nothing of it is
// judged. False for Esc.
bool ReadFreeChain() {
  // Fractions stand at columns 18, 24, ... 72, with the key after each one four columns on. At 72
  // the row is full, so the tenth fraction ends the chain whatever key follows it, except Esc,
  // which is tested first.
  for (int k = 18;; k += 6) {
    LongFraction typed;
    do {
      if (!EditFractionEsc(15, k, 3, typed)) return false;
    } while (typed.den == 0);
    const char key = ReadChainKey(15, k + 4, true);
    if (key == kit::kEsc) return false;
    if (key == kit::kEnter || k > 66) return true;
  }
}

void PracticeWithoutHints(TeacherState& state) {
  OpenModePanel(3, 6, 76, 18, kit::kBlue, 21, "[ Ü b u n g s - A u f g a b e n  II ]");
  for (;;) {
    int operation = 0;
    const FractionProblem p = StartPracticeProblem(state, operation);
    // The problem is repeated as the start of the pupil's chain; it ends before column 18, where
    // ReadFreeChain begins.
    Write(InlineAt(6, 14), Num(p.first.num, 3), InlineAt(12, 14), Num(p.second.num, 3),
          InlineAt(6, 15), "─── ", OperatorCharacter(operation), " ─── =", InlineAt(6, 16),
          Num(p.first.den, 3), InlineAt(12, 16), Num(p.second.den, 3), InlineAt(6, 18),
          InlineAttr(kGreenPanelAttr), "  Nach Belieben selbständig rechnen. ",
          "  Platz ist bis zum Zeilenende.  ", InlineAttr(kBluePanelAttr));
    if (!ReadFreeChain()) return;
    Write(InlineAttr(kBluePanelAttr));
    // Removes the hint bar once the chain is finished, before the comparison is drawn below it.
    kit::BlankRun(6, 18, 70);
    Write(InlineAt(9, 19), "Z u m   V e r g l e i c h :", InlineAttr(kVerdictAttr));
    kit::ClearArea(6, 20, 70, 3);
    Write(InlineAt(9, 21), "Lösung:");
    ShowWorkedSolution(p.first, p.second, operation, 14, 21, SolutionColours(state.mode));
    // The answer is kept so that the panel's attribute is set back on both ways out.
    const bool goOn = WaitToGoOn();
    Write(InlineAttr(kBluePanelAttr));
    if (!goOn) return;
  }
}

void PracticeWithHintsMode(TeacherState& state) {
  // The body is empty because PracticeWithHints does the work and its result tells whether to go
  // on.
  OpenModePanel(3, 6, 76, 18, kit::kBlue, 21, "[ Ü b u n g s - A u f g a b e n  I ]");
  while (PracticeWithHints(state)) {
  }
}

}  // namespace

FractionProblem TeacherState::NextProblem(int& operation) {
  // The operation is advanced before generating because the generator needs it; it is also
  // returned, as the caller draws the operator and solves with it.
  operation = operations.Advance();
  return generator.Generate(level, operation);
}

// Takes the row before the column, unlike InlineAt and ClearArea. For column 34 the terms start at
// columns 35 and 42 and the operator stands at 40; the tests read the problem back from these
// cells.
void ShowTeacherProblem(int row, int column, int operation, const Fraction& first,
                        const Fraction& second) {
  const kit::AttributeScope keep;
  const int r = row, c = column;
  Write(InlineAttr(kProblemAttr));
  kit::ClearArea(c - 1, r - 1, 16, 3);
  Write(InlineAt(c + 1, r - 1), Num(first.num, 3), InlineAt(c + 8, r - 1), Num(second.num, 3),
        InlineAt(c + 1, r), "──── ", OperatorCharacter(operation), " ──── ", InlineAt(c + 1, r + 1),
        Num(first.den, 3), InlineAt(c + 8, r + 1), Num(second.den, 3));
}

void ShowRuleHints(int operation) {
  // Gives the caller its attribute back at the end; OwnProblems writes its heading right after
  // this call and expects the green panel colour.
  const kit::AttributeScope keep;
  Write(InlineAttr(kit::kTaskBarAttr));
  if (operation == kAddition || operation == kSubtraction) {
    Write(InlineAt(9, 12), "  Ungleichnamige  Brüche   durch   Kürzen / Erweitern  auf     ",
          InlineAt(9, 13), "  GLEICHEN  NENNER  bringen.                                   ",
          InlineAt(9, 14), "  ZÄHLER addieren / subtrahieren,  Ergebnis eventuell KÜRZEN.  ");
    return;
  }
  // Division adds its line and then shows the multiplication rules too, since it continues as a
  // multiplication. For a multiplication row 12 is left as the caller cleared it.
  if (operation == kDivision)
    Write(InlineAt(9, 12), "  Division  durch  BRUCH   =   Multiplikation  mit  KEHRBRUCH  ");
  Write(InlineAt(9, 13), "  Multiplikation:   ZÄHLER mal ZÄHLER ,  NENNER mal NENNER     ",
        InlineAt(9, 14), "  Nach  Möglichkeit  vorher / nachher  KÜRZEN.                 ");
}

FractionProblem StartPracticeProblem(TeacherState& state, int& operation) {
  Write(InlineAttr(kBluePanelAttr));
  kit::ClearArea(6, 7, 71, 16);
  const FractionProblem p = state.NextProblem(operation);
  Write(InlineAt(9, 9), "A u f g a b e :");
  ShowTeacherProblem(9, 34, operation, p.first, p.second);
  Write(InlineAt(9, 12), "L ö s u n g s - V e r s u c h :");
  return p;
}

bool WaitToGoOn() {
  const kit::AttributeScope keep;
  Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(kContinueText);
  return !kit::ReadKeyPress().Is(kit::kEsc);
}

// Fractions are white and "=" yellow in the showing modes 1 and 2; the practice modes 3 and 4 swap
// the two.
ChainColours SolutionColours(int mode) {
  if (mode <= 2) return {kit::kWhite, kit::kWhite, kit::kYellow};
  return {kit::kYellow, kit::kYellow, kit::kWhite};
}

void FractionTeacher(int operatorType, int mode) {
  // Out-of-range arguments return before anything is drawn or seeded, and the default branch below
  // can therefore only be mode 4.
  if (operatorType < 1 || operatorType > 7 || mode < 1 || mode > 4) return;
  // Must come before the first problem is generated. With a fixed clock the problems repeat, which
  // the guided practice tests depend on.
  platform::SeedRandomFromClock();
  TeacherState state(operatorType, mode);
  Write(InlineAttr(kit::kWhiteAttr));
  kit::ClearWorkArea();
  // The mixed type takes an extra R, giving "VERMISCHTER-OPERATOR" in the title.
  kit::TitleBar(2, operatorType <= 4 ? 2 : 1, kit::kMagenta, kit::kYellow,
                OperatorTypeName(operatorType) + (operatorType == 7 ? "R" : "") + "-OPERATOR");
  Write(InlineAttr(kit::kWhiteAttr), InlineAt(65, 4), "Teacher ", InlineColour(kit::kLightCyan),
        mode);
  for (;;) {
    if (mode != 2) {
      state.level = kit::ChooseLevel();
      // Level 0 means Esc at the choice and is the way out for modes 1, 3 and 4. Esc inside a mode
      // only leads back here.
      if (state.level == 0) break;
    }
    switch (mode) {
      case 1:
        Examples(state);
        break;
      case 2:
        OwnProblems(state);
        break;
      case 3:
        PracticeWithHintsMode(state);
        break;
      default:
        PracticeWithoutHints(state);
    }
    kit::FullScreenWindow();
    Write(InlineAttr(kit::kWhiteAttr));
    // Mode 2 asks no level, so without this break Esc would start it again at once.
    if (mode == 2) break;
  }
  kit::FullScreenWindow();
  Write(InlineAttr(kit::kWhiteAttr));
}

}  // namespace fractions
