// The drills on the forms of a fraction: mixed numbers, equivalent fractions, reducing to
// lowest terms and decimal numbers. Each problem's row r is the numerator row, r + 1 the
// bars, r + 2 the denominators.
#include <algorithm>
#include <cmath>
#include <string>

#include "fractions/drill_frame.h"
#include "fractions/drill_problems.h"
#include "fractions/drills.h"
#include "fractions/fraction_entry.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/number_format.h"
#include "kit/write.h"
#include "platform/console.h"

namespace fractions {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Num;
using kit::Write;

constexpr uint8_t kExampleAttr = kit::kExampleAttr;                         // 63
constexpr uint8_t kExampleNoteAttr = kit::Attr(kit::kYellow, kit::kCyan);   // 62
// Marks the terms in the examples that the pupil would have to find.
constexpr uint8_t kAskedTermAttr = kit::Attr(kit::kBlue, kit::kLightGrey);  // 113
// Absolute difference allowed between the typed decimal and the quotient, as most decimals have no
// exact double. For 1/20, 0.05 passes, while 0.05001 is off by 0.00001 and fails.
constexpr double kDecimalTolerance = 1e-8;

const DrillLook kMixedNumbersLook = {" GEMISCHTE ZAHLEN ", 1,     " 8  A u f g a b e n", 28, 8,
                                     {5, 37, 8, 20, 4},    false, {12, 16, 20}};
const DrillLook kReduceExpandLook = {" KÜRZEN / ERWEITERN ",
                                     1,
                                     "12  A u f g a b e n",
                                     28,
                                     12,
                                     {3, 26, 8, 20, 4},
                                     false,
                                     {9, 12, 16}};
const DrillLook kCompleteReducingLook = {" KÜRZE VOLLSTÄNDIG ", 1,    " 8  A u f g a b e n", 3, 8,
                                         {3, 0, 8, 20, 4},      true, {10, 15, 30}};
const DrillLook kDecimalFractionsLook = {
    "DEZIMALBRÜCHE", 2, "12  A u f g a b e n", 3, 12, {3, 25, 8, 20, 4}, false, {8, 10, 12}};

// Asks in both directions: a mixed number to be made improper, or an improper fraction to be split
// into a whole and a proper fraction. Which one comes is decided by the toImproper flag of the
// generated problem.
class MixedNumbers : public FractionDrill {
 public:
  MixedNumbers() : FractionDrill(kMixedNumbersLook) {}

 protected:
  // The examples follow the two directions: 2 * 7 + 6 = 20 gives 20/7, and 43 = 10 * 4 + 3 gives
  // 10 3/4.
  void DrawExample() override {
    const auto yellow = InlineColour(kit::kYellow), white = InlineColour(kit::kWhite);
    Write(InlineAt(7, 3), "   6       20", InlineAt(7, 4), "2 ───  =  ────       ", yellow,
          "Gemischte Zahl  ───>  Unechter Bruch", white, InlineAt(7, 5), "   7        7",
          InlineAt(7, 7), " 43         3", InlineAt(7, 8), "────  = 10 ───       ", yellow,
          "Unechter Bruch  ───>  Gemischte Zahl", white, InlineAt(7, 9), "  4         4");
  }

  kit::Points AskDrillProblem(int number, kit::GridPlace at) override {
    const MixedNumberProblem p = MakeMixedNumberProblem(level(), number);
    // Both directions come from the same whole, p and q; this is the improper form, shown as the
    // question in one direction and expected as the answer in the other.
    const Fraction improper = ImproperFraction(p);
    const int c = at.column, r = at.row;
    if (p.toImproper) {
      Write(InlineAt(c + 3, r), Num(p.p, 2), InlineAt(c + 3, r + 2), Num(p.q, 2),
            InlineAt(c - 1, r + 1), Num(p.whole, 2), " ──── ", InlineAt(c + 10, r + 1), "= ────  ");
      WriteHint(c + 18, r + 1, "Unechter Bruch !");
      const LongFraction answer = ReadTerms(c + 13, r);
      // Compared by value, so for 20/7 an unreduced 40/14 is right as well.
      if (SameValue(answer, Widened(improper))) {
        WriteResultOk(c + 18, r + 1);
        return {2, 2};
      }
      // The bracket below is written without a position of its own and continues where the mark
      // ends. The mark is eight columns wide, so the bars begin at c + 28 and the terms at c + 29
      // sit over and under them; a longer mark text would break this.
      WriteWrongMark(c + 18, r + 1, " falsch ");
      Write("( ──── )", InlineAt(c + 29, r), Num(improper.num, 2), InlineAt(c + 29, r + 2),
            Num(improper.den, 2));
      return {0, 2};
    }
    Write(InlineAt(c, r), Num(improper.num, 2), InlineAt(c, r + 2), Num(improper.den, 2),
          InlineAt(c - 1, r + 1), "──── ", InlineAt(c + 7, r + 1), "=    ────    ");
    WriteHint(c + 20, r + 1, "Ganze !");
    const int32_t whole = ReadTerm(c + 9, r + 1, 2);
    WriteHint(c + 20, r + 1, "Echter Bruch !");
    LongFraction fraction;
    // The pupil types the denominator before the numerator; the order of these two statements is
    // the order of the entry.
    fraction.den = ReadTerm(c + 13, r + 2, 2);
    fraction.num = ReadTerm(c + 13, r, 2);
    const bool wholeRight = whole == p.whole;
    // The whole must match exactly, the fraction only in value. For 43/4, 10 and 6/8 is fully
    // right, but 9 and 7/4 fails on both counts although it adds up to the same number.
    const bool fractionRight = SameValue(fraction, Widened(MakeFraction(p.p, p.q)));
    if (wholeRight && fractionRight) {
      WriteResultOk(c + 18, r + 1);
      return {2, 2};
    }
    WriteWrongMark(c + 18, r + 1, " falsch ");
    Write("(", Num(p.whole, 2), " ──── )", InlineAt(c + 31, r), Num(p.p, 2),
          InlineAt(c + 31, r + 2), Num(p.q, 2));
    // One point if just one part is right, such as 10 and 1/4 for 43/4.
    return {wholeRight || fractionRight ? 1 : 0, 2};
  }
};

// Shows two equal fractions with one term of the second missing; the pupil finds the factor by
// reducing or expanding and types that term.
class ReduceExpand : public FractionDrill {
 public:
  ReduceExpand() : FractionDrill(kReduceExpandLook) {}

 protected:
  // In each example the highlighted term is the one asked for: 12/36 divided by 4 gives 3/9, and
  // 7/8 times 8 gives 56/64.
  void DrawExample() override {
    const auto example = InlineAttr(kExampleAttr), asked = InlineAttr(kAskedTermAttr);
    Write(InlineAt(7, 4), InlineAttr(kExampleNoteAttr), "Kürzen    ───>", example,
          "    ────  =  ─────", InlineAt(48, 4), "────  =  ─────", InlineAt(26, 3), "12       ",
          asked, " 3 ", example, InlineAt(48, 3), " 14        2", InlineAt(26, 5), "36        9",
          InlineAt(48, 5), " 49       ", asked, " 7 ", example);
    Write(InlineAt(7, 8), InlineAttr(kExampleNoteAttr), "Erweitern ───>", example,
          "     ───  =  ────", InlineAt(48, 8), " ───  =  ────", InlineAt(27, 7), "7      ", asked,
          " 56 ", example, InlineAt(48, 7), "  5       35", InlineAt(27, 9), "8       64",
          InlineAt(48, 9), "  3      ", asked, " 21 ", example);
  }

  kit::Points AskDrillProblem(int, kit::GridPlace at) override {
    const EquivalentProblem p = MakeEquivalentProblem(level());
    const int c = at.column, r = at.row;
    int end = ShowFraction(c, r + 1, 1, p.shown);
    Write(InlineAt(end + 1, r + 1), "=");
    // Draws the second fraction complete, the sought term included. The entry field has to be
    // placed over that term before the pupil can read it, so its position is counted back from the
    // end of this fraction.
    end = ShowFraction(end + 3, r + 1, 1, p.asked);
    const int expected = AskedTerm(p);
    // Wide enough to hide every digit of the term: 7 and 56 get two columns, 120 gets three.
    const int width = expected >= 100 ? 3 : 2;
    // The field covers the asked term.
    const int typed = ReadTerm(end - width - 1, p.askDenominator ? r + 2 : r, width);
    // The other three terms are given, so a single number is right and there are no part points.
    if (typed == expected) {
      Write(InlineAt(c + 15, r + 1), InlineColour(kit::kLightGreen), "OK",
            InlineColour(kit::kWhite));
      return {2, 2};
    }
    WriteWrongWithFraction(c + width + 10, r + 1, " f ", p.asked);
    return {0, 2};
  }
};

// Lets the pupil reduce in as many steps as wanted, written as a chain of equal fractions across
// the row. Only the last fraction typed is marked; the steps before it are not compared with
// anything.
class CompleteReducing : public FractionDrill {
 public:
  CompleteReducing() : FractionDrill(kCompleteReducingLook) {}

 protected:
  // 48/120 is reduced by 4, 2 and 3 to 2/5, and 81/297 by 9 and 3 to 3/11.
  void DrawExample() override {
    const auto example = InlineAttr(kExampleAttr), reduced = InlineAttr(kAskedTermAttr);
    Write(InlineAt(5, 11), InlineColour(kit::kYellow),
          "Man  kann  schrittweise  bis  zur  Grunddarstellung  kürzen.", example, InlineAt(12, 4),
          "─────    =    ────    =    ────    =     ───", InlineAt(12, 3), "  48", InlineAt(12, 5),
          " 120", InlineAt(12, 8), "─────    =    ────    =    ────", InlineAt(12, 7), "  81",
          InlineAt(12, 9), " 297", reduced);
    // Relies on the highlight attribute that the previous Write leaves switched on, and switches
    // back to the example attribute at its end.
    Write(InlineAt(26, 3), " 12 ", InlineAt(39, 3), "  6 ", InlineAt(53, 3), " 2 ", InlineAt(26, 5),
          " 30 ", InlineAt(39, 5), " 15 ", InlineAt(53, 5), " 5 ", InlineAt(26, 7), "  9 ",
          InlineAt(39, 7), "  3 ", InlineAt(26, 9), " 33 ", InlineAt(39, 9), " 11 ", example);
  }

  kit::Points AskDrillProblem(int, kit::GridPlace at) override {
    const ReducingProblem p = MakeReducingProblem(level());
    const int r = at.row, w = level() + 2;
    ShowFraction(at.column, r + 1, 1, p.shown);
    // An absolute column, not counted from at.column. At level 1 the fields are 3 wide and the
    // steps start at columns 9, 17, 25 and so on.
    int k = w + 6;
    LongFraction answer;
    for (;;) {
      // The blanks after the equals sign wipe out the question asked at this same column in the
      // turn before.
      Write(InlineAt(k, r + 1), "=             ");
      ReadFraction(k + 2, r, w, answer);
      k += w + 5;
      // From column 60 on there is no room for another step, so the chain ends without asking.
      // That allows at most seven fractions at level 1 and five at level 3.
      if (k >= 60 || !AskReduce(k, r + 1, " Kürzen (J/N)?")) break;
    }
    const LongFraction expected = Widened(p.expected);
    // Needs the exact terms, not just the value: were 2/5 expected, 4/10 would be wrong.
    if (SameFraction(answer, expected)) {
      Write(InlineAt(k, r + 1), InlineColour(kit::kLightGreen), " Ergebnis OK  ",
            InlineColour(kit::kWhite));
      return {2, 2};
    }
    WriteWrongWithFraction(k + 1, r + 1, " falsch ", p.expected);
    // One matching term still earns a point, so 2/6 instead of 2/5 scores 1 and 4/10 scores 0.
    return {answer.num == expected.num || answer.den == expected.den ? 1 : 0, 2};
  }
};

// p/q with five decimals in eight columns, trailing zeros and a trailing point dropped.
std::string DecimalText(const DecimalProblem& p) {
  // The cast avoids integer division: 28/5 must give 5.60000, cut down to 5.6, and not 5.
  return kit::CleanedDecimalText(kit::Fixed(static_cast<double>(p.p) / p.q, 8, 5));
}

// Shows a fraction and asks for its decimal form, typed with a point and compared within
// kDecimalTolerance.
class DecimalFractions : public FractionDrill {
 public:
  DecimalFractions() : FractionDrill(kDecimalFractionsLook) {}

 protected:
  // The right half shows the way to the result: 1/20 expanded by 5 is 5/100, hence 0.05, and 28/5
  // expanded by 2 is 56/10, hence 5.6.
  void DrawExample() override {
    const auto example = InlineAttr(kExampleAttr), decimal = InlineAttr(kAskedTermAttr);
    Write(InlineAt(10, 11), InlineColour(kit::kYellow),
          "Dezimalbrüche  haben  im  Nenner  eine  Zehnerpotenz.", example, InlineAt(12, 4),
          "────    =   ", decimal, " 0.05 ", example, "       da", InlineAt(42, 4),
          "────    =   ─────", InlineAt(12, 3), "  1", InlineAt(42, 3), "  1", InlineAt(55, 3),
          "  5", InlineAt(12, 5), " 20", InlineAt(42, 5), " 20", InlineAt(55, 5), "100");
    Write(InlineAt(12, 8), "────    =   ", decimal, " 5.6  ", example, "       da", InlineAt(42, 8),
          "────    =    ────", InlineAt(12, 7), " 28", InlineAt(42, 7), " 28", InlineAt(55, 7),
          " 56", InlineAt(12, 9), "  5", InlineAt(42, 9), "  5", InlineAt(55, 9), " 10");
  }

  void DrawBannerExtras() override {
    Write(InlineAt(30, 6), InlineAttr(kit::kTaskBarAttr),
          "Dezimalzahl mit Dezimal - P u n k t  eingeben", InlineAttr(kit::kNormalAttr));
  }

  kit::Points AskDrillProblem(int, kit::GridPlace at) override {
    const DecimalProblem p = MakeDecimalProblem(level());
    const int c = at.column, r = at.row;
    // Number of digits in the longer term. The equals sign, field and marks are all placed from
    // it, so 1/20 with w = 2 puts the field at c + 9.
    const int w =
        static_cast<int>(std::max(std::to_string(p.p).size(), std::to_string(p.q).size()));
    ShowFraction(c, r + 1, 1, MakeFraction(p.p, p.q));
    Write(InlineAt(w + c + 4, r + 1), "=");
    double answer = 0;
    kit::ReadDecimalField(w + c + 7, r + 1, 8, answer);
    if (std::abs(static_cast<double>(p.p) / p.q - answer) < kDecimalTolerance) {
      Write(InlineAt(w + c + 8, r + 2), InlineColour(kit::kLightGreen), "Okay ",
            InlineColour(kit::kWhite));
      return {2, 2};
    }
    WriteWrongMark(w + c + 3, r + 2, " f ");
    // Follows directly after the mark, as no position is given, and shows the solution with at
    // most five decimals.
    Write("(", DecimalText(p), " )");
    return {0, 2};
  }
};

}  // namespace

// Like the three functions below, builds a new drill for each call, so the object carries nothing
// over from an earlier run.
void MixedNumbersDrill() {
  MixedNumbers drill;
  RunDrill(drill);
}

void ReduceExpandDrill() {
  ReduceExpand drill;
  RunDrill(drill);
}

void CompleteReducingDrill() {
  CompleteReducing drill;
  RunDrill(drill);
}

void DecimalFractionsDrill() {
  DecimalFractions drill;
  RunDrill(drill);
}

}  // namespace fractions
