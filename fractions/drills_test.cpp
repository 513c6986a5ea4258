/*
 * Plays complete series on a test console and checks the screens and points they leave. A test
 * first creates a DrillSession, which fixes the clock and seeds the generator, then draws the
 * problems in the order the drill will draw them, and queues the start keys and answers. Run adds
 * the final Esc, plays the drill and keeps screen copies at chosen prompts for the checks. Drawing
 * in another order, or before the session exists, would give answers that belong to other
 * problems.
 */
#include "fractions/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "fractions/drill_frame.h"
#include "fractions/drill_problems.h"
#include "kit/keys.h"
#include "kit/number_format.h"
#include "kit/test_screen.h"
#include "platform/random.h"
#include "platform/screen_model.h"
#include "platform/test_console.h"

namespace fractions {
namespace {

using kit::testing::ExpectCells;
using kit::testing::Text;
using platform::ScreenModel;
using platform::TestConsole;

// Text attributes hold the background times 16 plus the foreground: 116 = 7 * 16 + 4 is red on
// light grey, and 10 is light green on black.
constexpr int kOkAttr = 10, kWrongAttr = 116;
const char* const kPause = "W e i t e r   m i t   <TASTE>";
const char* const kNewCalculation = " N e u e  Berechnung mit . . . <LEER>";

// One series of a drill at a fixed clock: the test draws the same problems beforehand
// (the drill seeds from the clock when it is entered), scripts the answers, and keeps the
// screen at the pause between the halves and at the final question.
class DrillSession {
 public:
  DrillSession() {
    // The time must be set before seeding. The clock stays fixed, so the drill seeds itself with
    // the same value when it is entered and repeats the problems drawn by the test.
    console_.SetTime(9, 41, 17, 23);
    platform::SeedRandomFromClock();
  }

  // The level, the grading answer (Enter keeps J) and the start key.
  void Start(int level, bool graded) {
    // Turns the level into its digit key. Without grading, N replaces the preset answer before
    // Enter; x then serves as the start key.
    console_.Key('0' + level);
    if (!graded) console_.Key('N');
    console_.Key(kit::kEnter).Key('x');
  }
  void Number(long value) { console_.Type(std::to_string(value)).Key(kit::kEnter); }
  void Numbers(std::initializer_list<long> values) {
    // One Enter per value, in the order the drill asks for its fields; for a fraction that is the
    // numerator first.
    for (long value : values) Number(value);
  }
  void Key(int key) { console_.Key(key); }
  void Typed(const std::string& text) { console_.Type(text).Key(kit::kEnter); }

  void Run(const std::function<void()>& drill) {
    // Queued behind the keys already scripted, so the answers have to be complete before Run is
    // called.
    console_.Key(kit::kEsc);  // at the question after the series
    // The callback looks at the screen whenever a key is read, when the prompt in question is
    // showing. The widths 29, 37 and 21 are the lengths of the compared texts and must change with
    // them.
    console_.OnKeyRead([this](TestConsole& t) {
      if (t.Text(30, 23, 29) == kPause) atPause = t.screen();
      if (t.Text(1, 25, 37) == kNewCalculation) atEnd = t.screen();
      // begun_ limits this copy to the first match; the running line would otherwise match again
      // at later keys and replace it.
      if (!begun_ && t.Text(1, 25, 21) == "Bitte   r e c h n e n") {
        atFirstProblem = t.screen();
        begun_ = true;
      }
    });
    drill();
    // Keys left over mean that the drill asked fewer questions than were scripted.
    EXPECT_EQ(console_.KeysLeft(), 0u);
  }

  // Points shown by the evaluation, -1 without it.
  int PointsShown() const {
    // Takes the number just before " von ": in a row with "21 von 24" the search backwards finds
    // the blank before 21, and stoi stops at the blank after it.
    const std::string row = atEnd.RowText(5);
    const size_t at = row.find(" von ");
    if (at == std::string::npos) return -1;
    return std::stoi(row.substr(row.rfind(' ', at - 1) + 1, at));
  }

  // Copies taken during Run. One whose prompt never appeared stays as constructed, which the test
  // of a drill without a pause relies on.
  ScreenModel atFirstProblem, atPause, atEnd;

 private:
  TestConsole console_;
  bool begun_ = false;
};

LongFraction Doubled(const LongFraction& f) {
  // Terms above 999 do not fit the three-character answer field, so such a fraction is returned
  // unchanged. Callers must therefore allow for an answer that is still reduced.
  if (2 * f.num > 999 || 2 * f.den > 999) return f;
  LongFraction d = f;
  d.num *= 2;
  d.den *= 2;
  return d;
}

// Answers the odd problems in lowest terms and the even ones doubled, without crosswise steps or a
// reduced form, so the points depend on the result alone.
TEST(MultiplyDivideDrill, ReducedAnswersScoreThreeUnreducedTwo) {
  DrillSession session;
  std::vector<LongFraction> results;
  for (int i = 1; i <= 8; ++i) results.push_back(ProductResult(MakeProductProblem(1)));
  session.Start(1, true);
  int expected = 0;
  for (int i = 1; i <= 8; ++i) {
    // The pause before problem 5 takes a key of its own; without it the first key of the answer
    // would be used up there.
    if (i == 5) session.Key('x');  // the pause
    const LongFraction& r = results[i - 1];
    const LongFraction answer = i % 2 == 1 ? r : Doubled(r);
    // Compares instead of going by the parity, because Doubled can return the reduced fraction
    // itself, which then earns 3.
    expected += SameFraction(answer, r) ? 3 : 2;
    // Lower and upper case are both used for the two questions, as either must be accepted.
    session.Key('n');
    session.Numbers({answer.num, answer.den});
    session.Key('N');
  }
  session.Run([] { MultiplyDivideDrill(3); });
  ExpectCells(session.atPause,
              {
                  {3, 6, "         8  A u f g a b e n", 30},
                  {35, 6, "1. Hälfte", 30},
                  {30, 23, kPause, 140},
                  {4, 9, "────  *  ──── "},
                  // Problem 1, no crosswise step: the result at column 17, the verdict at 25.
                  {17, 9, " = ─────  "},
                  {25, 9, "  Ergebnis OK   ", kOkAttr},
              });
  const LongFraction& fourth = results[3];
  // Only a doubled answer leaves a mark to check. It stands at 27, so the bracket is at 27 + 8 =
  // 35 and the reduced terms at 27 + 11 = 38, in the rows above and below.
  if (!SameFraction(Doubled(fourth), fourth)) {
    ExpectCells(session.atPause, {
                                     {27, 21, " Kürzen ", kWrongAttr},
                                     {35, 21, "( ──── )", 15},
                                     {38, 20, kit::Num(fourth.num, 2)},
                                     {38, 22, kit::Num(fourth.den, 2)},
                                 });
  }
  // Row 9 now holds problem 5, since the second half starts again at the top; its answer was the
  // reduced one.
  ExpectCells(session.atEnd, {
                                 {3, 4, "  S t u f e  ( 1 )"},
                                 {25, 9, "  Ergebnis OK   ", kOkAttr},
                             });
  EXPECT_EQ(session.PointsShown(), expected);
}

// The keys of one problem of MultiplyDivideDrill(kind): the product with the inverse
// (division), crosswise steps of ones, the result and, with reduce, then its reduced form.
void ProductKeys(DrillSession& session, int kind, int steps, const LongFraction& result,
                 bool reduce) {
  if (kind == 2) session.Numbers({1, 1, 1, 1});
  // The first question decides on a crosswise step; the entries of a step are plain ones, because
  // these tests look at the layout and the final result.
  session.Key(steps > 0 ? 'j' : 'n');
  for (int step = 1; step <= steps; ++step) {
    session.Numbers({1, 1, 1, 1});
    // Only kind 3 is asked whether a second step follows, and nothing is asked after that one. So
    // the script covers two steps for kind 3 and one for kind 2.
    if (kind == 3 && step == 1) session.Key(steps > 1 ? 'j' : 'n');
  }
  // With reduce, the doubled result comes first, J asks for another entry, and the reduced terms
  // end the problem without a further question.
  const LongFraction first = reduce ? Doubled(result) : result;
  session.Numbers({first.num, first.den});
  session.Key(reduce ? 'J' : 'N');
  if (reduce) session.Numbers({result.num, result.den});
}

TEST(MultiplyDivideDrill, StepsShiftTheResultToTheRight) {
  // Each step and the reduced form move the verdict 12 columns. Multiplication starts at 25, so
  // two steps and a reduced form give 25 + 36 = 61; division starts at 37 because of the product
  // with the inverse, and one step gives 49.
  const struct {
    int kind, steps;
    bool reduce;
    int okColumn;
  } cases[] = {
      {3, 2, true, 61},   // two crosswise steps and the reduced form
      {3, 1, false, 37},  // one step
      {2, 1, false, 49},  // division from column 17, one step
      {2, 0, true, 49},   // no step, the reduced form
      {2, 0, false, 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.okColumn);
    // A new session per case sets the same time again, so the five cases meet the same eight
    // problems.
    DrillSession session;
    std::vector<LongFraction> results;
    for (int i = 1; i <= 8; ++i) results.push_back(ProductResult(MakeProductProblem(2)));
    session.Start(2, false);
    for (int i = 1; i <= 8; ++i) {
      if (i == 5) session.Key('x');
      // Only problem 1 follows the case being tested; the others take the shortest way to a
      // correct result, which keeps the pause and the end reachable.
      if (i == 1) {
        ProductKeys(session, c.kind, c.steps, results[0], c.reduce);
      } else {
        ProductKeys(session, c.kind, 0, results[i - 1], false);
      }
    }
    session.Run([&c] { MultiplyDivideDrill(c.kind); });
    ExpectCells(session.atPause, {{c.okColumn, 9, "  Ergebnis OK   ", kOkAttr}});
    // Problem 2 occupies rows 12 to 14; the two signs belong to the product with the inverse,
    // which multiplication does not show.
    if (c.kind == 2) {
      ExpectCells(session.atPause,
                  {{4, 13, "────  :  ──── = ─────────"}, {24, 12, "*"}, {24, 14, "*"}});
    }
    // Without grading: the computing time instead of the evaluation.
    ExpectCells(session.atEnd, {{3, 5, "Rechenzeit: "}, {35, 6, "2. Hälfte", 30}});
    // Ungraded series have no " von " in the evaluation row, for which PointsShown returns -1.
    EXPECT_EQ(session.PointsShown(), -1);
  }
}

TEST(WholeByFractionDrill, KindsAlternateAndStepsShiftTheResult) {
  DrillSession session;
  std::vector<WholeByFractionProblem> problems;
  // The number is passed on because its parity selects the kind, so the problems must be made with
  // the numbers the drill will use.
  for (int i = 1; i <= 8; ++i) problems.push_back(MakeWholeByFractionProblem(1, i));
  session.Start(1, true);
  for (int i = 1; i <= 8; ++i) {
    if (i == 5) session.Key('x');
    const LongFraction r = WholeByFractionResult(problems[i - 1]);
    // Problem 2 takes a step and a reduced form, problem 3 a step only; the rest go straight to
    // the result, which gives three different verdict columns.
    const bool step = i == 2 || i == 3, reduce = i == 2;
    // The terms of the product with the inverse, entered as ones. They do not affect the points,
    // as the total at the end shows.
    session.Numbers({1, 1, 1});
    session.Key(step ? 'j' : 'n');
    if (step) session.Numbers({1, 1, 1});
    if (reduce) {
      session.Numbers({Doubled(r).num, Doubled(r).den});
      session.Key('j');
    }
    // Problem 3 is answered wrong.
    session.Numbers({i == 3 ? r.num + 1 : r.num, r.den});
    // After a reduced form the drill goes on without asking again, so N is queued only for the
    // other problems.
    if (!reduce) session.Key('n');
  }
  session.Run(WholeByFractionDrill);
  const WholeByFractionProblem& a = problems[0];
  const WholeByFractionProblem& b = problems[1];
  // The verdict stands at 37 without extras and at 61 with two. After one step a correct result
  // would be at 49; the wrong mark is two columns further, at 51.
  ExpectCells(session.atPause,
              {
                  // Kind A: a/b : w; the verdict after no step at 37.
                  {5, 8, kit::Num(a.a, 2)},
                  {4, 9, "────  : " + kit::Num(a.w, 2)},
                  {5, 10, kit::Num(a.b, 2)},
                  {37, 9, "  Ergebnis OK   ", kOkAttr},
                  // Kind B: w : a/b; a step and the reduced form put the verdict at 61.
                  {5, 13, kit::Num(b.w, 2) + " :  ──── "},
                  {12, 12, kit::Num(b.a, 2)},
                  {12, 14, kit::Num(b.b, 2)},
                  {61, 13, "  Ergebnis OK   ", kOkAttr},
                  // A step, then a wrong result.
                  {51, 17, " falsch ", kWrongAttr},
              });
  // Seven correct results at 3 points and none for problem 3. Problem 2 gets its full 3 although
  // its first entry was unreduced, because the last entry counts.
  EXPECT_EQ(session.PointsShown(), 21);
}

TEST(AddSubtractDrill, ReducingStepsAndThePointForTheDenominator) {
  DrillSession session;
  std::vector<SumProblem> problems;
  for (int i = 1; i <= 8; ++i) problems.push_back(MakeSumProblem(1, i, false));
  session.Start(1, true);
  int expected = 0;
  for (int i = 1; i <= 8; ++i) {
    if (i == 5) session.Key('x');
    const LongFraction r = SumResult(problems[i - 1], false);
    session.Numbers({1, 1, 1});  // common denominator and expanded numerators
    if (i == 1) {                // wrong numerator, right denominator
      // Adding 1 to the numerator changes the value while the denominator still equals the reduced
      // one, which is worth the single point.
      session.Numbers({r.num + 1, r.den});
      session.Key('n');
      expected += 1;
    } else if (i == 2) {  // one reducing step
      // The doubled fraction is only an intermediate entry; the reduced one after J is judged and
      // earns the full points.
      session.Numbers({Doubled(r).num, Doubled(r).den});
      session.Key('j');
      session.Numbers({r.num, r.den});
      session.Key('n');
      expected += 3;
    } else if (i == 3) {  // two reducing steps
      session.Numbers({Doubled(r).num, Doubled(r).den});
      session.Key('j');
      // Entering the same fraction twice is accepted, as intermediate entries are not judged.
      // After the second step no question follows, so no N is queued.
      session.Numbers({Doubled(r).num, Doubled(r).den});
      session.Key('j');
      session.Numbers({r.num, r.den});
      expected += 3;
    } else if (i == 4) {  // wrong in both terms
      // Adding 1 to both terms keeps the value only for a fraction equal to 1. A difference of two
      // proper fractions is below 1, so this is wrong in value and denominator.
      session.Numbers({r.num + 1, r.den + 1});
      session.Key('n');
    } else {
      session.Numbers({r.num, r.den});
      session.Key('n');
      expected += 3;
    }
  }
  session.Run([] { AddSubtractDrill(false); });
  const SumProblem& first = problems[0];
  const LongFraction r1 = SumResult(first, false);
  // Each reducing step moves the verdict nine columns: 40 without one, 49 after one and 58 after
  // two.
  ExpectCells(session.atPause, {
                                   {5, 8, kit::Num(first.first.num, 2)},
                                   {14, 8, kit::Num(first.second.num, 2)},
                                   {24, 8, "-"},
                                   {4, 9, "────  -  ──── = ───────── "},
                                   {30, 9, "= ─────    "},
                                   {40, 9, " falsch ", kWrongAttr},
                                   {48, 9, "( ──── )"},
                                   {51, 8, kit::Num(r1.num, 2)},
                                   {51, 10, kit::Num(r1.den, 2)},
                                   {49, 13, "  Ergebnis OK   ", kOkAttr},
                                   {58, 17, "  Ergebnis OK   ", kOkAttr},
                                   {40, 21, " falsch ", kWrongAttr},
                               });
  // Differences are never negative and their operands are reduced.
  EXPECT_GE(r1.num, 0);
  // The first half gives 1 + 3 + 3 + 0 and the second 4 * 3, together 19.
  EXPECT_EQ(session.PointsShown(), expected);
}

TEST(MixedNumbersDrill, BothDirectionsInTwoColumnsWithoutAPause) {
  // No pause key is queued here: the eight problems stay on the screen together, so the checks can
  // use the final screen for the first problems too.
  DrillSession session;
  std::vector<MixedNumberProblem> problems;
  for (int i = 1; i <= 8; ++i) problems.push_back(MakeMixedNumberProblem(3, i));
  session.Start(3, true);
  int expected = 0;
  for (int i = 1; i <= 8; ++i) {
    const MixedNumberProblem& p = problems[i - 1];
    const Fraction improper = ImproperFraction(p);
    if (p.toImproper) {
      // Problem 1 with an equivalent unreduced answer, problem 3 wrong.
      const int factor = i == 1 && improper.num * 2 <= 999 ? 2 : 1;
      // At level 3 the largest improper fraction is 379/19, so doubling it still fits three
      // digits. The unreduced answer to problem 1 must earn the full 2 points.
      session.Numbers({factor * improper.num + (i == 3 ? 1 : 0), factor * improper.den});
      expected += i == 3 ? 0 : 2;
    } else {
      // Problem 2 with the right whole part and a wrong fraction; denominator first.
      session.Numbers({p.whole, p.q, i == 2 ? (p.p == 1 ? 2 : 1) : p.p});
      expected += i == 2 ? 1 : 2;
    }
  }
  session.Run(MixedNumbersDrill);
  const MixedNumberProblem& second = problems[1];
  const MixedNumberProblem& third = problems[2];
  // Rows 9, 13 and 17 hold problems 1 to 3; problem 5 opens the second column at row 9, where its
  // verdict stands at 60 instead of 23.
  ExpectCells(session.atEnd, {
                                 {23, 9, "  Ergebnis OK   ", kOkAttr},
                                 {5, 12, kit::Num(ImproperFraction(second).num, 2)},
                                 {23, 13, " falsch ", kWrongAttr},
                                 {31, 13, "(" + kit::Num(second.whole, 2) + " ──── )"},
                                 {36, 12, kit::Num(second.p, 2)},
                                 {36, 14, kit::Num(second.q, 2)},
                                 {23, 17, " falsch ", kWrongAttr},
                                 {34, 16, kit::Num(ImproperFraction(third).num, 2)},
                                 {60, 9, "  Ergebnis OK   ", kOkAttr},
                             });
  EXPECT_NE(Text(session.atPause, 30, 23, 29), kPause);  // never paused
  ExpectCells(session.atFirstProblem,
              {{3, 6, std::string(28, ' ') + " 8  A u f g a b e n" + std::string(29, ' '), 30},
               {1, 25, "Bitte   r e c h n e n   .  .   die  Z e i t  läuft !", 15}});
  // 2 + 1 + 0 for the first three problems and 5 * 2 for the others make 13.
  EXPECT_EQ(session.PointsShown(), expected);
}

TEST(ReduceExpandDrill, TheMissingTermInThreeColumns) {
  DrillSession session;
  std::vector<EquivalentProblem> problems;
  for (int i = 1; i <= 12; ++i) problems.push_back(MakeEquivalentProblem(2));
  session.Start(2, true);
  // Even problems are answered one too high, which must earn nothing.
  for (int i = 1; i <= 12; ++i) session.Number(AskedTerm(problems[i - 1]) + (i % 2 == 0 ? 1 : 0));
  session.Run(ReduceExpandDrill);
  // The wrong mark follows the width of the correct term, so its column is 15 for two digits and
  // 16 for three.
  const int width2 = AskedTerm(problems[1]) >= 100 ? 3 : 2;
  ExpectCells(session.atEnd, {
                                 {18, 9, "OK", kOkAttr},
                                 {3 + width2 + 10, 13, " f ", kWrongAttr},
                                 {44, 9, "OK", kOkAttr},  // problem 5, column 29
                                 {70, 9, "OK", kOkAttr},  // problem 9, column 55
                             });
  // The mark " f " fills three cells, so the bracket with the correct term opens right after it.
  EXPECT_EQ(Text(session.atEnd, 3 + width2 + 13, 13, 1), "(");
  // Six correct terms at 2 points each.
  EXPECT_EQ(session.PointsShown(), 12);
}

TEST(CompleteReducingDrill, StepsUntilNoOrTheEdgeThenTheLastEntryCounts) {
  DrillSession session;
  std::vector<ReducingProblem> problems;
  for (int i = 1; i <= 8; ++i) problems.push_back(MakeReducingProblem(1));
  session.Start(1, true);
  for (int i = 1; i <= 8; ++i) {
    if (i == 5) session.Key('x');
    const ReducingProblem& p = problems[i - 1];
    if (i == 2) {  // the right numerator only: 1 point
      // The last entry keeps the expected numerator but has a different denominator, so only one
      // term matches.
      session.Numbers({p.expected.num, p.expected.den + 1});
      session.Key('n');
    } else if (i == 3) {  // six steps with J, the seventh entry ends at the edge
      // Each J opens another entry eight columns further right. Six of them move the verdict from
      // 17 to 17 + 6 * 8 = 65, and at that edge the drill stops asking, so no N follows the
      // seventh entry.
      for (int step = 1; step <= 6; ++step) {
        session.Numbers({p.shown.num, p.shown.den});
        session.Key('j');
      }
      session.Numbers({p.expected.num, p.expected.den});
    } else if (i == 4) {  // the fraction as shown: equivalent, not reduced, no term matches
      // The factor is at least 2, so both shown terms are larger than the expected ones. Equal
      // value alone earns nothing in this drill.
      session.Numbers({p.shown.num, p.shown.den});
      session.Key('n');
    } else {
      session.Numbers({p.expected.num, p.expected.den});
      session.Key('n');
    }
  }
  session.Run(CompleteReducingDrill);
  ExpectCells(session.atPause, {
                                   {35, 6, "1. Hälfte", 30},
                                   {9, 9, "= ─"},
                                   {17, 9, " Ergebnis OK  ", kOkAttr},
                                   {18, 13, " falsch ", kWrongAttr},
                                   {65, 17, " Ergebnis OK  ", kOkAttr},
                                   {18, 21, " falsch ", kWrongAttr},
                               });
  // In problem order: correct, one term, correct after six steps, unreduced, then four correct
  // answers at 2 points.
  EXPECT_EQ(session.PointsShown(), 2 + 1 + 2 + 0 + 8);
}

TEST(DecimalFractionsDrill, AnswersWithinTheToleranceAndTheCorrectText) {
  DrillSession session;
  std::vector<DecimalProblem> problems;
  for (int i = 1; i <= 12; ++i) problems.push_back(MakeDecimalProblem(2));
  session.Start(2, true);
  for (int i = 1; i <= 12; ++i) {
    const DecimalProblem& p = problems[i - 1];
    // Every second answer is one too large.
    char text[32];
    // Four decimals are enough to write the value exactly, because at level 2 the denominator
    // divides 1000.
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(p.p) / p.q + (i % 2 == 0 ? 1 : 0));
    session.Typed(text);
  }
  session.Run(DecimalFractionsDrill);
  // The longer of the two terms sets the width of the drawn fraction, and the columns of the sign
  // and the verdict move with it: for 7/40 the width is 2 and "=" stands at 2 + 3 + 4 = 9.
  const auto width = [](const DecimalProblem& p) {
    return static_cast<int>(std::max(std::to_string(p.p).size(), std::to_string(p.q).size()));
  };
  const int w1 = width(problems[0]), w2 = width(problems[1]);
  ExpectCells(session.atEnd, {
                                 {w1 + 3 + 4, 9, "="},
                                 {w1 + 3 + 8, 10, "Okay ", kOkAttr},
                                 {w2 + 3 + 3, 14, " f ", kWrongAttr},
                                 {w2 + 3 + 6, 14, "(", 15},
                             });
  ExpectCells(session.atFirstProblem,
              {{3, 6, "   12  A u f g a b e n", 30},
               {30, 6, "Dezimalzahl mit Dezimal - P u n k t  eingeben", 30}});
  // The correct value, its zeros dropped, in the brackets.
  const std::string row = Text(session.atEnd, w2 + 3 + 7, 14, 10);
  // The value has no fixed length, so the closing bracket marks its end; without it substr would
  // take in the cells behind.
  const size_t close = row.find(" )");
  ASSERT_NE(close, std::string::npos) << row;
  const std::string shown = row.substr(0, close);
  // 0.1750 must be shown as 0.175, and a decimal point must not be left standing after its zeros
  // are dropped.
  EXPECT_NE(shown.back(), '0');
  EXPECT_NE(shown.back(), '.');
  EXPECT_NEAR(std::stod(shown), static_cast<double>(problems[1].p) / problems[1].q, 1e-9);
  // Six correct answers at 2 points; an answer that is 1 too large lies outside the tolerance.
  EXPECT_EQ(session.PointsShown(), 12);
}

TEST(JudgeResult, ComparesTheTypedTermsInThirtyTwoBits) {
  // The answers carry 0 in value, so the verdict has to come from the terms. 65537/131074 is
  // exactly 1/2 and only unreduced, while 1/0 must be judged wrong like an ordinary answer.
  const struct {
    LongFraction answer;
    int points;
    const char* mark;
  } cases[] = {
      {{1, 2, 0}, 3, "  Ergebnis OK   "},
      {{2, 4, 0}, 2, " Kürzen "},
      {{65537, 131074, 0}, 2, " Kürzen "},
      // 65537/65538 would be 1/2 in 16-bit terms.
      {{65537, 65538, 0}, 0, " falsch "},
      {{3, 2, 0}, 1, " falsch "},  // the denominator point, where it is given
      {{1, 0, 0}, 0, " falsch "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.num);
    // A new console per case, so a mark from the case before cannot satisfy the checks.
    TestConsole console;
    const LongFraction half{1, 2, 0.5};
    EXPECT_EQ(JudgeResult(c.answer, half, 8, 20, 30, true), c.points);
    const bool ok = c.points == 3;
    const int column = ok ? 20 : 30;
    // Counts code points, not bytes: the ü in " Kürzen " takes two bytes in UTF-8 but one cell.
    // The verdict is on row 9, one below the row passed in.
    EXPECT_EQ(console.Text(column, 9, static_cast<int>(platform::CountCodePoints(c.mark))), c.mark);
    EXPECT_EQ(console.Attr(column, 9), ok ? kOkAttr : kWrongAttr);
    if (!ok) {
      // The mark starts at 30, so the bracket is at 30 + 8 and the terms of 1/2 are at 30 + 11, in
      // rows 8 and 10 around the verdict.
      EXPECT_EQ(console.Text(38, 9, 8), "( ──── )");
      EXPECT_EQ(console.Text(41, 8, 2), " 1");
      EXPECT_EQ(console.Text(41, 10, 2), " 2");
    }
  }
}

}  // namespace
}  // namespace fractions
