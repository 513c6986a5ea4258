/*
 * Runs the calculator as a dialogue on the screen. The first operand is read, then a loop takes an
 * operator and the second operand, calculates, shows the result and asks how to go on. Entering an
 * operand or showing a result without overflow also reduces it in place, so a result can be copied
 * into the first operand as it stands. The rows with the terms are cleared between rounds, while
 * the headings above them stay.
 */
#include "fractions/fraction_calculator.h"

#include <cstdint>
#include <string>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace fractions {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

// Screen rows of every column: numerator, bar, denominator, note, reduced form.
constexpr int kNumeratorRow = 12;
constexpr int kBarRow = 13;
constexpr int kDenominatorRow = 14;
constexpr int kNoteRow = 16;
constexpr int kReducedRow = 18;

// An entry field with its blank takes ten places, 12 to 21 and 32 to 41, which keeps it clear of
// the operator at 25 and the "=" at 47.
constexpr int kFirstColumn = 12;
constexpr int kSecondColumn = 32;
constexpr int kResultColumn = 52;
constexpr int kOperatorColumn = 25;
constexpr int kFieldWidth = 9;
// The dotted field and the blank after it.
constexpr int kFieldPlaces = 10;

constexpr uint8_t kFieldAttr = kit::Attr(kit::kBlue, kit::kLightGrey);       // 113
constexpr uint8_t kAlarmAttr = kit::Attr(kit::kRed, kit::kLightGrey, true);  // 244
constexpr uint8_t kStatusAttr = kit::kWhiteAttr;                             // 15
constexpr uint8_t kNoteColour = kit::kYellow;

// Leaves the field attribute current, so the entry that follows a prompt appears in the panel's
// colours and not in the white of the status line.
void StatusText(const char* text) {
  Write(InlineAt(2, 25), InlineAttr(kStatusAttr), text, InlineAttr(kFieldAttr));
}

std::string Bar(size_t length) {
  return platform::Repeated("─", static_cast<int>(length));
}

// One term read at (column, row); the rest of its dotted field blanked.
int32_t ReadTerm(int column, int row) {
  int32_t value = 0;
  kit::ReadSignedField(column, row, kFieldWidth, value);
  // The length comes from the number read, not from the keys typed: 12 takes two places, so eight
  // blanks follow from column + 2.
  const int length = static_cast<int>(std::to_string(value).size());
  kit::BlankRun(column + length, row, kFieldPlaces - length);
  return value;
}

void ShowReducedForm(int column, const char* note, const CalculatorFraction& f) {
  Write(InlineAt(column, kNoteRow), InlineColour(kNoteColour), note, InlineAt(column, kReducedRow),
        f.num, "/", f.den, InlineColour(kit::kBlue));
}

void SetUpScreen() {
  platform::Screen().SetAttribute(kit::kNormalAttr);
  kit::ClearWorkArea();
  kit::ClearEscHint();
  kit::StatusLine("");
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, " BRUCHRECHNEN ");
  {
    // Positions inside the block count from the panel, so (8, 2) lands on screen column 14, row 6.
    // The scope must end before the headings are written below, as those use screen positions.
    const kit::WindowScope screenWindow;
    kit::OpenPanel({7, 5, 67, 3}, {kit::kSingleLines, kit::kBlue, kit::kYellow, kit::kYellow});
    Write(InlineAt(8, 2), "Rechenoperationen:     [+] ,  [-] ,  [*] ,  [:]");
  }
  {
    const kit::WindowScope screenWindow;
    kit::OpenPanel({7, 8, 67, 13}, {kit::kSingleLines, kit::kLightGrey, kit::kBlue, kit::kBlack});
  }
  Write(InlineAt(12, 10), "1. Bruch     Op     2.Bruch", InlineColour(kit::kBlue));
}

char ReadOperator() {
  StatusText("Bitte Operator eingeben !");
  for (;;) {
    platform::Screen().MoveCursor(kOperatorColumn, kBarRow);
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.extended) continue;
    for (char op : {'+', '-', '*', ':'}) {
      if (key.Is(op)) {
        Write(InlineAt(kOperatorColumn, kBarRow), op);
        return op;
      }
    }
  }
}

// What follows a result: '1' (go on with it), '2' (a new problem) or Esc.
char AskHowToGoOn() {
  Write(InlineAttr(kStatusAttr));
  kit::WriteEscHint();
  Write(InlineAt(2, 25), "<1>= weiterrechnen    <2>= neue Aufgabe ");
  char answer = 0;
  while (answer == 0) {
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEsc) || key.Is('1') || key.Is('2')) answer = static_cast<char>(key.code);
  }
  // On Esc the last result stays on the screen; the clearing below is for the two answers that
  // start another round.
  if (answer == kit::kEsc) return answer;
  kit::ClearEscHint();
  kit::StatusLine("");
  platform::Screen().SetAttribute(kFieldAttr);
  // Rows 11 to 18 hold everything from the numerators to the reduced forms. Row 10 is left out, so
  // the headings need no redrawing.
  kit::ClearArea(9, 11, 63, 8);
  return answer;
}

}  // namespace

void ReadCalculatorOperand(int column, CalculatorFraction& operand) {
  StatusText("Bitte Zähler eingeben !  ");
  const int32_t num = ReadTerm(column, kNumeratorRow);
  Write(InlineAt(column, kBarRow), Bar(std::to_string(num).size()));
  StatusText("Bitte Nenner eingeben !  ");
  // Starting at 0 forces the first read; a typed 0 brings the pupil back to the denominator alone,
  // with the numerator kept.
  int32_t den = 0;
  while (den == 0) den = ReadTerm(column, kDenominatorRow);
  operand = EnteredFraction(num, den);
  if (den < 0) {
    // The sign moves to the numerator, and the screen shows it there.
    kit::BlankRun(column, kNumeratorRow, kFieldPlaces);
    kit::BlankRun(column, kBarRow, kFieldPlaces);
    kit::BlankRun(column, kDenominatorRow, kFieldPlaces);
    Write(InlineAt(column, kNumeratorRow), operand.num, InlineAt(column, kDenominatorRow),
          operand.den, InlineAt(column, kBarRow), Bar(std::to_string(operand.num).size()));
  }
  // Drawn over the numerator's bar without blanking it, so the longer of the two remains: 1/100000
  // gets six places, and 100000/1 keeps its six.
  Write(InlineAt(column, kBarRow), Bar(std::to_string(operand.den).size()));
  // The operand itself is reduced while the fields keep the typed terms: -6/8 stays on the screen,
  // but the calculation uses -3/4.
  if (ReduceCalculatorFraction(operand)) ShowReducedForm(column, "gekürzt:", operand);
}

void ShowCalculatorResult(int column, CalculatorFraction& fraction) {
  // The terms of an overflowed fraction are not shown or reduced; its real value takes the bar row
  // instead.
  if (fraction.overflow) {
    Write(InlineAt(column, kBarRow), OverflowValueText(fraction.value), InlineAt(column, kNoteRow),
          InlineAttr(kAlarmAttr), "Überlauf !!!", InlineAttr(kFieldAttr));
    return;
  }
  // Taken before the reduction below, which changes fraction in place and would otherwise replace
  // the terms to be shown.
  const std::string num = std::to_string(fraction.num), den = std::to_string(fraction.den);
  Write(InlineAt(column, kNumeratorRow), num, InlineAt(column, kBarRow), Bar(num.size()),
        InlineAt(column, kDenominatorRow), den, InlineAt(column, kBarRow), Bar(den.size()));
  if (ReduceCalculatorFraction(fraction)) ShowReducedForm(column, " gekürzt: ", fraction);
}

void FractionCalculator() {
  const kit::AttributeScope keptAttribute;
  SetUpScreen();
  CalculatorFraction first, second, result;
  ReadCalculatorOperand(kFirstColumn, first);
  for (;;) {
    const char op = ReadOperator();
    ReadCalculatorOperand(kSecondColumn, second);
    const bool success = Calculate(first, op, second, result);
    if (success) {
      Write(InlineAt(47, kBarRow), "=", InlineAt(kResultColumn, 10), InlineColour(kit::kBlack),
            "Ergebnis", InlineColour(kit::kBlue));
      ShowCalculatorResult(kResultColumn, result);
    } else {
      Write(InlineAt(35, kBarRow), InlineAttr(kAlarmAttr), "Division durch Null ist",
            InlineAt(35, kDenominatorRow), "  nicht definiert !!!", InlineAttr(kFieldAttr));
    }
    const char next = AskHowToGoOn();
    if (next == kit::kEsc) return;
    if (next == '1') {
      // After a division by zero there is no result to take over, so first stays and is shown
      // again. An overflowed result is copied with its overflow flag, so it reappears as a real
      // value.
      if (success) first = result;
      ShowCalculatorResult(kFirstColumn, first);
    } else {
      ReadCalculatorOperand(kFirstColumn, first);
    }
  }
}

}  // namespace fractions
