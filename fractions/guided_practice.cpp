// Practice with hints: the pupil works the problem step by step, led by an instruction
// line, with three tries a step; steps and failed tries are counted and judged at the end.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "fractions/fraction_entry.h"
#include "fractions/number_theory.h"
#include "fractions/teacher_screens.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/three_attempts.h"
#include "kit/write.h"
#include "platform/console.h"

namespace fractions {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::Num;
using kit::Write;

constexpr uint8_t kPanelAttr = kBluePanelAttr;
constexpr uint8_t kHintAttr = kGreenPanelAttr;
constexpr uint8_t kWarningAttr = kit::Attr(kit::kWhite, kit::kRed);  // 79
// ShowVerdict writes its heading to this row as a literal 19, so the two must move together.
constexpr int kHintRow = 19;
constexpr int kWorkRow = 15;  // the bars of the pupil's working
constexpr int kMessageRow = 17;
constexpr const char kEnterPrompt[] = "B i t t e   e i n g e b e n   .  .  .  [<┘]";
constexpr const char kLastTry[] = " Letzter Versuch ! ";

// A fraction's terms as one number, so that the three-attempt rule compares fractions
// term by term: 2/4 is not 1/2.
int64_t TermsKey(int64_t num, int64_t den) {
  // The denominator fills the low 32 bits, so different pairs of terms give different keys: 1/2
  // gives 4294967298 and 2/4 gives 8589934596.
  return num * 4294967296LL + static_cast<uint32_t>(den);
}

// The bar character takes several bytes in UTF-8, so it is appended as a string, once per column.
std::string Rule(int length) {
  std::string rule;
  for (int i = 0; i < length; ++i) rule += "─";
  return rule;
}

// Works one problem from left to right along kWorkRow. The constructor gets the first column after
// the problem's own " = "; each finished part moves w_ past itself, so the calls must follow the
// order on screen. Bool methods return false for Esc, and callers pass that up at once. The
// counters are read after Run, which is meant for one call per object because it changes w_ and
// both counters.
class GuidedProblem {
 public:
  GuidedProblem(const FractionProblem& problem, int operation, int workColumn)
      : p_(problem), operation_(operation), w_(workColumn) {}

  // False when the pupil left with Esc.
  bool Run() { return operation_ <= kSubtraction ? AddSubtract() : MultiplyDivide(); }
  int steps() const { return steps_; }
  int failedTries() const { return failed_; }

 private:
  bool AddSubtract();
  bool MultiplyDivide();

  // The hint row blanked from column 9, then text at column.
  void Instruct(int column, const std::string& text) {
    Write(InlineAt(9, kHintRow), InlineAttr(kHintAttr), std::string(62, ' '),
          InlineAt(column, kHintRow), text, InlineAttr(kPanelAttr));
  }

  // Runs one step of three tries; the warning before the last try stands at
  // messageColumn. False for Esc.
  bool Tries(int64_t expected, int messageColumn, std::function<std::optional<int64_t>()> read) {
    // The callbacks capture this flag and the parameters by reference, which holds because the
    // step runs to its end inside this call.
    bool warned = false;
    kit::AttemptStep step;
    step.expected = expected;
    step.read = std::move(read);
    step.showTryAgain = [&](int wrongSoFar) {
      if (wrongSoFar < 2) return;
      Write(InlineAt(messageColumn, kMessageRow), InlineAttr(kWarningAttr), kLastTry,
            InlineAttr(kPanelAttr));
      warned = true;
    };
    step.clearMessages = [&] {
      // Nothing is blanked unless the warning was written. The size less its terminator equals the
      // columns to clear, since the text is plain ASCII.
      if (warned)
        Write(InlineAt(messageColumn, kMessageRow), InlineAttr(kPanelAttr),
              std::string(sizeof(kLastTry) - 1, ' '));
    };
    // Left empty because TryNumber and TryFraction write the expected value themselves once the
    // tries are over.
    step.showFailure = [] {};
    const std::optional<int> counted = kit::RunAttemptStep(step);
    if (!counted) return false;
    // The count includes the final try, so a right first answer adds 0 and a right second answer
    // adds 1.
    failed_ += *counted - 1;
    return true;
  }

  // Three tries at a number in a field three wide; then the number stands there.
  bool TryNumber(int column, int row, int expected) {
    const bool done = Tries(expected, w_, [column, row]() -> std::optional<int64_t> {
      int16_t typed = 0;
      if (kit::ReadNumberField(column, row, 3, typed)) return std::nullopt;
      return typed;
    });
    // Written after a right answer and after three wrong ones alike, so the working goes on with
    // correct numbers whatever the pupil typed.
    Write(InlineAttr(kPanelAttr), InlineAt(column, row), Num(expected, 3));
    return done;
  }

  // Three tries at a fraction typed at column; then the expected fraction stands there and
  // end is the column after its bar.
  bool TryFraction(int column, const Fraction& expected, int& end) {
    const bool done = Tries(TermsKey(expected.num, expected.den), column - 3,
                            [column]() -> std::optional<int64_t> {
                              LongFraction typed;
                              // False means Esc here, whereas ReadNumberField in TryNumber reports
                              // Esc with true.
                              if (!EditFractionEsc(kWorkRow, column, 3, typed)) return std::nullopt;
                              return TermsKey(typed.num, typed.den);
                            });
    if (!done) return false;
    // Clears what was typed above and below the bar, as the expected terms may be shorter.
    Write(InlineAttr(kPanelAttr), InlineAt(column, kWorkRow - 1), "    ",
          InlineAt(column, kWorkRow + 1), "    ");
    end = ShowFraction(column, kWorkRow, 1, expected);
    return true;
  }

  // A fraction of the working at w: asked for when it changed, else just written.
  bool ShowOrTry(const Fraction& f, bool changed, int column, const char* instruction) {
    int end = 0;
    // A fraction that needed no change is written without a question and does not count as a step.
    if (changed) {
      ++steps_;
      Instruct(column, instruction);
      if (!TryFraction(w_, f, end)) return false;
    } else {
      end = ShowFraction(w_, kWorkRow, 1, f);
    }
    w_ = end;
    return true;
  }

  // " op " or " = " after the working so far.
  void Join(const char* text) {
    // The text must be exactly three columns wide, because w_ advances by a fixed 3.
    Write(InlineAt(w_, kWorkRow), text);
    w_ += 3;
  }

  // Rewrites both fractions, asking for those that changed, and leaves w_ just after the closing "
  // = ".
  bool ReducedPair(const Fraction& a, bool changedA, const Fraction& b, bool changedB, int column,
                   char op) {
    if (!ShowOrTry(a, changedA, column, "1. Bruch  kürzen !")) return false;
    const char joint[] = {' ', op, ' ', '\0'};
    Join(joint);
    if (!ShowOrTry(b, changedB, column, "2. Bruch  kürzen !")) return false;
    Join(" = ");
    return true;
  }

  bool AskReducible(int numerator, int denominator);

  FractionProblem p_;
  int operation_;
  int w_;
  int steps_ = 0;
  int failed_ = 0;
};

bool GuidedProblem::AddSubtract() {
  const char op = OperatorCharacter(operation_);
  Fraction a = p_.first, b = p_.second;
  int common = Lcm(a.den, b.den);
  const bool changedA = Reduce(a);
  const bool changedB = Reduce(b);
  // Reducing first is asked for only when it lowers the common denominator. 2/4 + 1/3 drops from
  // 12 to 6, so the pupil goes on with 1/2 + 1/3; 2/4 + 1/4 stays at 4 either way, so the given
  // fractions are kept.
  if (Lcm(a.den, b.den) < common) {
    common = Lcm(a.den, b.den);
    if (!ReducedPair(a, changedA, b, changedB, 32, op)) return false;
    Write(InlineAttr(kit::kWhiteAttr));
    kit::StatusLine(kEnterPrompt);
    Write(InlineAttr(kPanelAttr));
  } else {
    // Reduce has changed a and b in place, so the given terms are put back.
    a = p_.first;
    b = p_.second;
  }

  int x1 = a.num, x2 = b.num;
  if (a.den != b.den) {
    // Nine columns hold both numerators: the first at w_ to w_ + 2, the operator at w_ + 4, the
    // second at w_ + 6 to w_ + 8. The common denominator is centred below at w_ + 3.
    Write(InlineAt(w_, kWorkRow), Rule(9));
    Instruct(17, "Hauptnenner bilden    ==>   kgV( " + std::to_string(a.den) + " ; " +
                     std::to_string(b.den) + " )");
    ++steps_;
    if (!TryNumber(w_ + 3, kWorkRow + 1, common)) return false;
    // The division is exact because common is a multiple of the denominator. For 1/2 + 1/4 common
    // is 4: the first numerator becomes 2 and is asked for, while the second stays 1 and is just
    // written.
    x1 = common / a.den * a.num;
    if (x1 != a.num) {
      ++steps_;
      Instruct(12, "1. Bruch  auf  HN  erweitern   ==>   neuer Zähler ");
      if (!TryNumber(w_, kWorkRow - 1, x1)) return false;
    }
    Write(InlineAt(w_, kWorkRow - 1), Num(x1, 3), ' ', op);
    const int second = w_ + 6;
    x2 = common / b.den * b.num;
    if (x2 != b.num) {
      ++steps_;
      Instruct(12, "2. Bruch  auf  HN  erweitern   ==>   neuer Zähler ");
      if (!TryNumber(second, kWorkRow - 1, x2)) return false;
    }
    Write(InlineAt(second, kWorkRow - 1), Num(x2, 3));
    w_ = second + 3;
    Join(" = ");
  }

  const int numerator = operation_ == kAddition ? x1 + x2 : x1 - x2;
  Write(InlineAt(w_, kWorkRow), Rule(5), InlineAt(w_ + 1, kWorkRow + 1), Num(common, 3));
  Instruct(30, "Zähler   zusammenfassen !");
  ++steps_;
  if (!TryNumber(w_ + 1, kWorkRow - 1, numerator)) return false;
  // Wipes the five-column draft in all three rows before the combined fraction is drawn in its
  // place.
  Write(InlineAt(w_, kWorkRow - 1), "     ", InlineAt(w_, kWorkRow), "     ",
        InlineAt(w_, kWorkRow + 1), "     ");
  Fraction combined;
  combined.num = static_cast<int16_t>(numerator);
  combined.den = static_cast<int16_t>(common);
  w_ = ShowFraction(w_, kWorkRow, 1, combined);
  return AskReducible(numerator, common);
}

// "Kürzen (J/N)" for the combined fraction, then, where it is reducible, three tries at
// the reduced result.
bool GuidedProblem::AskReducible(int numerator, int denominator) {
  Instruct(16, "Falls  ggT ( " + std::to_string(numerator) + " ; " + std::to_string(denominator) +
                   " ) > 1   ==>  Bruch  kürzen");
  Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine("B i t t e   w ä h l e n  . . . ");
  Write(InlineAttr(kPanelAttr), InlineAt(w_, kWorkRow), "  Kürzen (J/N)");
  char answer = 0;
  for (;;) {
    const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
    if (key.Is(kit::kEsc)) return false;
    if (key.Is('J') || key.Is('N')) {
      answer = static_cast<char>(key.code);
      break;
    }
  }
  // Column w_ + 9 is where "(J/N)" begins, so the answer replaces it.
  Write(InlineAt(w_ + 9, kWorkRow), InlineAttr(kHintAttr), answer == 'J' ? " Ja ! " : " Nein ! ",
        InlineAttr(kPanelAttr));
  ++steps_;
  // The problem's result is in lowest terms, so a smaller numerator there shows that the combined
  // fraction can be reduced: 1/6 + 1/3 gives 3/6 against 1/2, and 1 < 3. A numerator of 0 counts
  // as not reducible.
  const bool reducible = p_.result.num < numerator;
  if (answer == 'J' && !reducible) {
    ++failed_;
    Write(InlineAt(12, kMessageRow), '\a', InlineAttr(kWarningAttr),
          " F e h l e r :     Ergebnis-Bruch  ist  nicht  kürzbar! ", InlineAttr(kPanelAttr));
  } else if (answer == 'N' && reducible) {
    ++failed_;
    Write(InlineAt(9, kMessageRow), '\a', InlineAttr(kWarningAttr),
          "    F e h l e r :     ", "Ergebnis-Bruch  ist  doch  kürzbar!     ",
          InlineAttr(kPanelAttr));
  }
  // A wrong J or N costs one failed try but is not asked again; the fraction itself decides
  // whether a reduction step follows.
  if (!reducible) return true;
  ++steps_;
  Instruct(25, "Ergebnis-Bruch  vollständig  kürzen !");
  Write(InlineAt(w_, kWorkRow), " =                 ");
  int end = 0;
  return TryFraction(w_ + 3, p_.result, end);
}

bool GuidedProblem::MultiplyDivide() {
  Fraction a = p_.first, b = p_.second;
  // Division becomes multiplication by the inverted second fraction. Typing that inverse is a step
  // in every division, hence the fixed true.
  if (operation_ == kDivision) {
    Invert(b);
    w_ = ShowFraction(w_, kWorkRow, 1, a);
    Join(" * ");
    if (!ShowOrTry(b, true, 30, "2. Bruch  umkehren !")) return false;
    Join(" = ");
  }

  // Crosswise: numerator 1 with denominator 2, numerator 2 with denominator 1.
  Fraction cross1{a.num, b.den, 0}, cross2{b.num, a.den, 0};
  const bool changed1 = Reduce(cross1);
  const bool changed2 = Reduce(cross2);
  if (changed1 || changed2) {
    // The reduced terms go back to their own fractions. 3/4 * 8/9 pairs 3 with 9 and 8 with 4,
    // giving 1/3 and 2/1, so the working becomes 1/1 * 2/3.
    a.num = cross1.num;
    b.den = cross1.den;
    b.num = cross2.num;
    a.den = cross2.den;
    const int w = w_;
    Write(InlineAt(w, kWorkRow - 1), "    *", InlineAt(w, kWorkRow + 1), "    *",
          InlineAt(w, kWorkRow), "───────── ");
    if (changed1) {
      // Two numbers are typed, each with its own three tries, so this counts as two steps.
      steps_ += 2;
      Instruct(17, "Kürze  diagonal   ==>   Zähler 1  mit  Nenner 2");
      if (!TryNumber(w, kWorkRow - 1, a.num) || !TryNumber(w + 6, kWorkRow + 1, b.den))
        return false;
    } else {
      Write(InlineAt(w, kWorkRow - 1), Num(a.num, 3), InlineAt(w + 6, kWorkRow + 1), Num(b.den, 3));
    }
    if (changed2) {
      steps_ += 2;
      Instruct(17, "Kürze  diagonal   ==>   Zähler 2  mit  Nenner 1");
      if (!TryNumber(w + 6, kWorkRow - 1, b.num) || !TryNumber(w, kWorkRow + 1, a.den))
        return false;
    } else {
      Write(InlineAt(w + 6, kWorkRow - 1), Num(b.num, 3), InlineAt(w, kWorkRow + 1), Num(a.den, 3));
    }
    Write(InlineAt(w + 10, kWorkRow), "= ");
    w_ = w + 12;
  }

  // Each fraction may still be reducible in itself, as in 2/4 * 3/5, where the diagonals share no
  // factor. After this no numerator shares a factor with a denominator, so the product is already
  // in lowest terms and AskReducible is not needed.
  const bool changedA = Reduce(a);
  const bool changedB = Reduce(b);
  if ((changedA || changedB) && !ReducedPair(a, changedA, b, changedB, 35, '*')) return false;

  ++steps_;
  Instruct(12, "Multipliziere  ==>  Zähler * Zähler  /  Nenner * Nenner");
  int end = 0;
  return TryFraction(w_, MultiplyFractions(a, b), end);
}

void ShowVerdict(int steps, int failed) {
  // The trailing blanks cover the rest of the last hint, which stood on this row.
  Write(InlineAt(9, 19), InlineAttr(kPanelAttr), "B e w e r t u n g :", std::string(45, ' '),
        InlineAttr(kVerdictAttr));
  kit::ClearArea(6, 20, 70, 3);
  if (failed == 0) {
    Write(InlineAt(9, 21), "Alle  Bearbeitungsschritte  wurden  fehlerfrei  durchgeführt !");
  } else if (failed == 1) {
    Write(InlineAt(12, 21), "Auf  ", steps, "  Bearbeitungsschritte  ", "kommt  1  Fehlversuch !");
  } else {
    Write(InlineAt(12, 21), "Auf  ", steps, "  Bearbeitungsschritte  ", "kommen  ", failed,
          "  Fehlversuche !");
  }
}

}  // namespace

// Shows the problem, lets GuidedProblem work it from the column after " = ", then gives the
// verdict. Esc during the working returns false without a verdict; otherwise the pupil's choice at
// WaitToGoOn is returned.
bool PracticeWithHints(TeacherState& state) {
  int operation = 0;
  const FractionProblem p = StartPracticeProblem(state, operation);
  int w = ShowFraction(6, kWorkRow, 1, p.first);
  Write(InlineAt(w, kWorkRow), ' ', OperatorCharacter(operation), ' ');
  w = ShowFraction(w + 3, kWorkRow, 1, p.second);
  Write(InlineAt(w, kWorkRow), " = ", InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(kEnterPrompt);
  Write(InlineAttr(kPanelAttr));

  GuidedProblem problem(p, operation, w + 3);
  if (!problem.Run()) return false;
  ShowVerdict(problem.steps(), problem.failedTries());
  // Kept in a variable because the panel attribute must be restored after the wait, ShowVerdict
  // having left its own one set.
  const bool goOn = WaitToGoOn();
  Write(InlineAttr(kPanelAttr));
  return goOn;
}

}  // namespace fractions
