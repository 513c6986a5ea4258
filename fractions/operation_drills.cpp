// The operation drills: multiplication and division of fractions, whole numbers by
// fractions, addition and subtraction. Each problem's row r is the numerator row, r + 1
// the bars, r + 2 the denominators; the step entries are not judged, only the result.
#include <initializer_list>
#include <string>

#include "fractions/drill_frame.h"
#include "fractions/drill_problems.h"
#include "fractions/drills.h"
#include "fractions/fraction_entry.h"
#include "kit/colours.h"
#include "kit/write.h"
#include "platform/cp437.h"

namespace fractions {
namespace {

using kit::InlineAt;
using kit::InlineColour;
using kit::Num;
using kit::Write;

// Counted from the drill's start column, this places each intermediate product and the result. A
// multiplication at column 5 has its result at 17 when nothing is reduced, at 29 after one reduced
// product and at 41 after two.
constexpr int kStep = 12;  // columns a step shifts the later output
// Four problems a half, in rows 8, 12, 16 and 20 of column 5.
constexpr kit::GridLayout kHalvesGrid = {5, 0, 8, 20, 4};

// Step fields that are read but not judged.
void ReadUnjudged(std::initializer_list<kit::GridPlace> fields) {
  // The order in the braces is the order in which the pupil visits the fields. Whatever ReadTerm
  // yields is dropped, so these entries can't reach the judged answer.
  for (const kit::GridPlace& field : fields) ReadTerm(field.column, field.row);
}

const DrillLook kMultiplicationLook = {
    " BRUCHMULTIPLIKATION ", 1, " 8  A u f g a b e n", 8, 8, kHalvesGrid, true, {9, 12, 16}};
const DrillLook kDivisionLook = {
    " DIVISION BR & BR ", 1, " 8  A u f g a b e n", 8, 8, kHalvesGrid, true, {9, 12, 16}};
const DrillLook kWholeByFractionLook = {
    " DIVISION GA & BR ", 1, " 8  A u f g a b e n", 8, 8, kHalvesGrid, true, {9, 12, 16}};
const DrillLook kAdditionLook = {"BRUCHADDITION", 2,    " 8  A u f g a b e n", 3, 8,
                                 kHalvesGrid,     true, {10, 14, 18}};
const DrillLook kSubtractionLook = {" BRUCHSUBTRAKTION ", 1,    " 8  A u f g a b e n", 3, 8,
                                    kHalvesGrid,          true, {10, 14, 18}};

// The values double as the loop limit in AskDrillProblem, which runs from j = 1 while j < kind_:
// multiplication has room for two reduced products before the result, division for one. They are
// separate from the Operation enum of teacher_problems.h, where division is 4.
constexpr int kMultiplication = 3, kDivision = 2;

class MultiplyDivide : public FractionDrill {
 public:
  // kind has to be one of the two constants above. The look is chosen by testing for kDivision,
  // but the example and the problem by testing for kMultiplication, so another value would mix the
  // two drills.
  explicit MultiplyDivide(int kind)
      : FractionDrill(kind == kDivision ? kDivisionLook : kMultiplicationLook), kind_(kind) {}

 protected:
  void DrawExample() override {
    if (kind_ == kMultiplication) {
      // 5 and 10 cancel to 1 and 2, as do 3 and 6, which leaves 1 * 1 over 2 * 2.
      Write(InlineAt(15, 4), " 5        3           1  *  1          1", InlineAt(15, 5),
            "───  *  ────    =    ─────────    =   ───", InlineAt(15, 6),
            " 6       10           2  *  2          4", InlineColour(kit::kYellow), InlineAt(31, 8),
            " Zähler  *  Zähler", InlineAt(5, 9), "Erst  kürzen (!), dann", InlineAt(31, 9),
            platform::Repeated("─", 19), InlineAt(31, 10), " Nenner  *  Nenner");
    } else {
      // The divisor 2/9 is turned, then 9 and 6 lose their common 3, leaving 5 * 3 over 2 * 2 =
      // 15/4.
      Write(InlineAt(8, 4), " 5       2         5  *  9         5  *  3         15", InlineAt(8, 5),
            "───  :  ───   =   ─────────   =   ─────────   =   ────", InlineAt(8, 6),
            " 6       9         6  *  2         2  *  2          4", InlineColour(kit::kYellow),
            InlineAt(8, 9), " Division     =    Multiplikation  mit dem  Kehrbruch");
    }
  }

  // Every output right of the problem is placed from c and j, the number of steps taken so far.
  // Each reduced product and each reduced result raises j by one, which moves what follows twelve
  // columns on. Only the fraction read last is compared with ProductResult(p).
  kit::Points AskDrillProblem(int, kit::GridPlace at) override {
    const ProductProblem p = MakeProductProblem(level());
    int c = at.column;
    const int r = at.row;
    bool reduce = false;
    if (kind_ == kMultiplication) {
      Write(InlineAt(c, r), Num(p.p1, 2), InlineAt(c + 9, r), Num(p.p2, 2), InlineAt(c, r + 2),
            Num(p.q1, 2), InlineAt(c + 9, r + 2), Num(p.q2, 2), InlineAt(c - 1, r + 1),
            "────  *  ────   ");
      reduce = AskReduce(c + 15, r + 1);
    } else {
      // The divisor q2/p2 is shown inverted at once: the product with its inverse.
      Write(InlineAt(c, r), Num(p.p1, 2), InlineAt(c + 9, r), Num(p.q2, 2), InlineAt(c + 19, r),
            "*", InlineAt(c, r + 2), Num(p.q1, 2), InlineAt(c + 9, r + 2), Num(p.p2, 2),
            InlineAt(c + 19, r + 2), "*", InlineAt(c - 1, r + 1), "────  :  ──── = ─────────  ");
      // The hint stands where AskReduce asks afterwards, so the pupil sees it while filling in the
      // four factors.
      WriteHint(c + 26, r + 1, "Kürzen?");
      ReadUnjudged({{c + 15, r}, {c + 15, r + 2}, {c + 21, r}, {c + 21, r + 2}});
      reduce = AskReduce(c + 26, r + 1);
      // The product already drawn takes up one more step, so the base moves from 5 to 5 + kStep.
      // The column formulas below then serve both kinds.
      c = 17;
    }
    int j = 1;
    while (reduce && j < kind_) {
      const int s = j * kStep + c + 1;
      ++j;
      Write(InlineAt(s, r + 1), "= ─────────    ", InlineAt(s, r), "      *", InlineAt(s, r + 2),
            "      * ");
      // The fields are visited along the diagonals, upper left with lower right, then lower left
      // with upper right: the pairs that crosswise reduction changes together.
      ReadUnjudged({{s + 2, r}, {s + 8, r + 2}, {s + 2, r + 2}, {s + 8, r}});
      // After the last permitted round no question is put; reduce stays true and the limit on j
      // ends the loop.
      if (kind_ > j) reduce = AskReduce(s + 13, r + 1);
    }
    const int e = j * kStep + c;
    Write(InlineAt(e, r + 1), " = ─────  ");
    WriteHint(e + 10, r + 1, "Ergebnis");
    LongFraction answer = ReadTerms(e + 4, r);
    // A further reduction replaces the answer, so a pupil who reduces is judged by the second
    // entry and not by the first.
    if (AskReduce(e + 10, r + 1)) {
      ++j;
      Write(InlineAt(e + 8, r + 1), " = ─────        ");
      answer = ReadTerms(e + 12, r);
    }
    // This can't reuse e, because j may have grown since: the verdict has to stand to the right of
    // the fraction entered last.
    const int v = j * kStep + c;
    return {JudgeResult(answer, ProductResult(p), r, v + 8, v + 10), 3};
  }

 private:
  int kind_;
};

class WholeByFraction : public FractionDrill {
 public:
  WholeByFraction() : FractionDrill(kWholeByFractionLook) {}

 protected:
  void DrawExample() override {
    // Both forms are shown: 12/9 : 48 puts the whole number below as 9 * 48, while 20 : 28/9 puts
    // it above as 20 * 9 over 28.
    Write(InlineAt(8, 3), " 12                   12              1             1", InlineAt(8, 4),
          "────  :  48   =   ─────────   =   ─────────   =   ────", InlineAt(8, 5),
          "  9                9  *  48        9  *  4         36", InlineAt(8, 7),
          "        28        20  *  9         5  *  9         45", InlineAt(8, 8),
          "20  :  ────   =   ─────────   =   ─────────   =   ────", InlineAt(8, 9),
          "         9            28              7             7", InlineColour(kit::kYellow),
          InlineAt(8, 11), " Division     =    Multiplikation  mit dem  Kehrbruch");
  }

  // The whole number decides which row gets two factors. With the fraction first, a/b : w becomes
  // a over b * w; otherwise w : a/b becomes w * b over a. The flag a picks the row of the star and
  // the matching fields in both the first and the reduced product.
  kit::Points AskDrillProblem(int number, kit::GridPlace at) override {
    const WholeByFractionProblem p = MakeWholeByFractionProblem(level(), number);
    const int c = at.column, r = at.row;
    const bool a = p.fractionFirst;
    if (a) {
      Write(InlineAt(c, r), Num(p.a, 2), InlineAt(c, r + 2), Num(p.b, 2), InlineAt(c - 1, r + 1),
            "────  : ", Num(p.w, 2));
    } else {
      Write(InlineAt(c + 7, r), Num(p.a, 2), InlineAt(c + 7, r + 2), Num(p.b, 2),
            InlineAt(c, r + 1), Num(p.w, 2), " :  ──── ");
    }
    // The product with the inverse; its star on the row with two factors.
    const int s = c + 13;
    Write(InlineAt(s, r + 1), "= ─────────    ", InlineAt(s, a ? r + 2 : r), "      *");
    if (a) {
      // The single term is centred at s + 5, and the two factors stand either side of the star at
      // s + 2 and s + 8.
      ReadUnjudged({{s + 5, r}, {s + 2, r + 2}, {s + 8, r + 2}});
    } else {
      ReadUnjudged({{s + 2, r}, {s + 8, r}, {s + 5, r + 2}});
    }
    // k counts steps as j does in MultiplyDivide, but starts at 2 because the unreduced product is
    // always drawn. The result column is 29 without a reduced product and 41 with one, for c = 5.
    int k = 2;
    if (AskReduce(s + 13, r + 1)) {
      k = 3;
      const int t = c + 25;
      Write(InlineAt(t, r + 1), "= ─────────    ", InlineAt(t, a ? r + 2 : r), "      *");
      if (a) {
        ReadUnjudged({{t + 5, r}, {t + 8, r + 2}, {t + 2, r + 2}});
      } else {
        ReadUnjudged({{t + 2, r}, {t + 5, r + 2}, {t + 8, r}});
      }
    }
    const int e = k * kStep + c;
    Write(InlineAt(e, r + 1), " =        ");
    WriteHint(e + 10, r + 1, "Ergebnis");
    LongFraction answer;
    ReadFraction(e + 3, r, 3, answer);
    if (AskReduce(e + 10, r + 1)) {
      Write(InlineAt(e + 9, r + 1), "=               ");
      ReadFraction(e + 11, r, 3, answer);
      // Raised only after the second entry, whose columns are still counted from e; v then points
      // one step further for the verdict.
      ++k;
    }
    const int v = k * kStep + c;
    return {JudgeResult(answer, WholeByFractionResult(p), r, v + 8, v + 10), 3};
  }
};

class AddSubtract : public FractionDrill {
 public:
  explicit AddSubtract(bool addition)
      : FractionDrill(addition ? kAdditionLook : kSubtractionLook), addition_(addition) {}

 protected:
  void DrawExample() override {
    const char* op = addition_ ? "+" : "-";
    // Both operations share the expanded terms 25/30 and 9/30, so only the sign and the two
    // numerators differ: 34/30 = 17/15 for the sum, 16/30 = 8/15 for the difference.
    Write(InlineAt(10, 4), " 5        3         25  ", op, "  9", InlineAt(47, 4),
          addition_ ? "34         17" : "16          8", InlineAt(10, 5), "───  ", op,
          "  ────   =   ──────────   =   ────    =  ────", InlineAt(10, 6),
          " 6       10            30            30         15", InlineColour(kit::kYellow),
          InlineAt(10, 8), " Hauptnenner   │   Erweitern    │ Zusammen- │  Kürzen", InlineAt(9, 9),
          "kgV(6/10) = 30  │    auf 30      │  fassen   │");
  }

  // The pupil is led through a fixed order: common denominator, expanded numerators, then the
  // combined fraction with up to two reductions. Each later entry overwrites answer, so the last
  // one counts.
  kit::Points AskDrillProblem(int number, kit::GridPlace at) override {
    const SumProblem p = MakeSumProblem(level(), number, addition_);
    const int c = at.column, r = at.row;
    const char* op = addition_ ? "+" : "-";
    Write(InlineAt(c, r), Num(p.first.num, 2), InlineAt(c + 9, r), Num(p.second.num, 2),
          InlineAt(c + 19, r), op, InlineAt(c, r + 2), Num(p.first.den, 2), InlineAt(c + 9, r + 2),
          Num(p.second.den, 2), InlineAt(c - 1, r + 1), "────  ", op, "  ──── = ───────── ");
    WriteHint(c + 26, r + 2, "<--  Hauptnenner !");
    ReadUnjudged({{c + 18, r + 2}});
    // The blanks are exactly as long as the hint. It has to go because the terms of the next
    // fraction are entered in this area, at c + 28; the same holds for the 16 blanks on the
    // numerator row.
    Write(InlineAt(c + 26, r + 2), std::string(18, ' '));
    WriteHint(c + 26, r, "<--  Erweitern !");
    ReadUnjudged({{c + 15, r}, {c + 21, r}});
    Write(InlineAt(c + 26, r), std::string(16, ' '));

    const int s = c + 25;
    Write(InlineAt(s, r + 1), "= ─────    ");
    WriteHint(s + 11, r + 1, addition_ ? "Summe !" : "Diffferenz !");
    LongFraction answer = ReadTerms(s + 3, r);
    bool reduce = AskReduce(s + 10, r + 1);
    int k = 0;
    // Each round draws ten columns further on, at c + 35 and then c + 45. The question is repeated
    // only after the first, so a third reduction is never offered.
    while (reduce && k < 2) {
      const int t = c + 35 + 10 * k;
      ++k;
      Write(InlineAt(t, r + 1), "=  ─────        ");
      answer = ReadTerms(t + 4, r);
      if (k == 1) reduce = AskReduce(t + 10, r + 1);
    }
    // The verdict columns follow k: with c = 5 they are 40 and 40 without a reduction, 49 and 50
    // after one, 58 and 60 after two.
    return {JudgeResult(answer, SumResult(p, addition_), r, c + 35 + 9 * k, c + 35 + 10 * k, true),
            3};
  }

 private:
  bool addition_;
};

}  // namespace

// The drill object is built anew for each call, so nothing it holds carries over from an earlier
// run.
void MultiplyDivideDrill(int kind) {
  MultiplyDivide drill(kind);
  RunDrill(drill);
}

void WholeByFractionDrill() {
  WholeByFraction drill;
  RunDrill(drill);
}

void AddSubtractDrill(bool addition) {
  AddSubtract drill(addition);
  RunDrill(drill);
}

}  // namespace fractions
