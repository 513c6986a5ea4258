/*
 * Plays whole training sessions through a test console and checks the problems, marks and score on
 * the screen. The answers can be queued before a training starts because the clock is fixed: the
 * test seeds the generator from it and draws the series itself, and the training then seeds from
 * the same clock and draws the same problems. This holds only while both make the same draws in
 * the same order. Some sessions contain answers spoilt on purpose to bring up the marks for
 * errors. Tests without a screen cover the drawing rules, the accepted primes and the time
 * allowances.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/number_format.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "platform/test_console.h"
#include "powers/base_conversion.h"
#include "powers/factorisation_training.h"
#include "powers/number_system_training.h"
#include "powers/power_math.h"
#include "powers/power_training.h"
#include "powers/roman_numerals.h"

namespace powers {
namespace {

using platform::TestConsole;

// A training entered from a menu: frame with the Esc hint, a fixed clock.
class TrainingTest : public ::testing::Test {
 protected:
  // The time is fixed because the generator is seeded from the clock; with a running clock the
  // problems drawn in advance need not match those on the screen.
  void SetUp() override {
    console.SetTime(9, 30, 0);
    kit::AppFrame(3, true);
    platform::Screen().SetAttribute(7);
  }
  void Enter(const std::string& typed) { console.Type(typed).Key(kit::kEnter); }
  std::string At(int column, int row, const std::string& text) {
    return console.Text(column, row, static_cast<int>(platform::CountCodePoints(text)));
  }

  TestConsole console;
};

TEST_F(TrainingTest, PowerTrainingAsksValueExponentOrBaseAndMarksAtOnce) {
  platform::SeedRandomFromClock();
  std::vector<PowerProblem> problems;
  for (int i = 0; i < kPowerProblems; ++i) problems.push_back(DrawPowerProblem());

  console.Key('N').Key(kit::kEnter).Key('x');
  for (int i = 0; i < kPowerProblems; ++i) {
    if (i == 0) console.Key(kit::kEsc);  // no way out of a problem
    const int answer = problems[i].ExpectedAnswer() + (i == 5 ? 1 : 0);
    Enter(std::to_string(answer));
  }
  console.Key(kit::kEsc);
  std::string banner;
  console.OnKeyRead([&](TestConsole& t) {
    // No key has been read yet, so this is the opening screen. The expected text fills the bar: 28
    // + 19 + 29 = 76 cells.
    if (t.KeysRead() == 0) banner = t.Text(3, 6, 76);
  });
  PowerTraining();

  EXPECT_EQ(banner, std::string(28, ' ') + "16  A u f g a b e n" + std::string(29, ' '));
  for (int i = 0; i < kPowerProblems; ++i) {
    SCOPED_TRACE(i);
    const PowerProblem& p = problems[i];
    // Problems run down two columns of eight, two rows apart: index 5 stands at column 10, row 18,
    // and index 11 at column 50, row 14.
    const int x = i < 8 ? 10 : 50, y = 8 + 2 * (i % 8);
    const std::string base = std::to_string(p.base), exponent = std::to_string(p.exponent),
                      value = std::to_string(p.Value());
    // The asked part stands in its field, the others as given.
    // The wrong answer stands in the field in place of the asked part.
    const bool typedWrong = i == 5;
    // If the asked base was typed wrongly, its field holds the wrong number, so the right base
    // cannot be expected there. The exponent is handled alike, one row higher.
    if (!(typedWrong && p.asked == PowerAsked::kBase)) {
      EXPECT_EQ(console.Text(x, y, static_cast<int>(base.size())), base);
    }
    if (!(typedWrong && p.asked == PowerAsked::kExponent)) {
      EXPECT_EQ(console.Text(x + 2, y - 1, static_cast<int>(exponent.size())), exponent);
    }
    // An asked value is typed into a field at x + 7 with attribute 112, black on light grey. When
    // the base or exponent is asked, the value belongs to the given text behind the equals sign,
    // so it is expected even in the problem answered wrongly.
    if (p.asked == PowerAsked::kValue && !typedWrong) {
      EXPECT_EQ(console.Text(x + 5, y, 1), "=");
      EXPECT_EQ(console.Text(x + 7, y, static_cast<int>(value.size())), value);
      EXPECT_EQ(console.Attr(x + 7, y), 112);
    } else if (p.asked != PowerAsked::kValue) {
      EXPECT_EQ(console.Text(x + 5, y, 2 + static_cast<int>(value.size())), "= " + value);
    }
    if (typedWrong) {
      // A wrong answer is marked with the right one in brackets, red on light grey (4 + 16 * 7 =
      // 116). A right one is marked in light green on black, which is 10.
      EXPECT_EQ(At(x + 15, y, " f (" + std::to_string(p.ExpectedAnswer()) + ") "),
                " f (" + std::to_string(p.ExpectedAnswer()) + ") ");
      EXPECT_EQ(console.Attr(x + 15, y), 116);
    } else {
      EXPECT_EQ(console.Text(x + 15, y, 7), "Richtig");
      EXPECT_EQ(console.Attr(x + 15, y), 10);
    }
  }
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(TrainingTest, BaseTrainingOffersTheDigitCountsOfTheBase) {
  // Base 2 offers 5 .. 8 digits: 4 and 9 are ignored.
  console.Type("2").Type("49").Type("5").Key('N').Key(kit::kEnter).Key('x');
  std::string digitPrompt;
  console.OnKeyRead([&](TestConsole& t) {
    // The base has been read and the digit count not yet, so the prompt shows the range offered
    // for base 2.
    if (t.KeysRead() == 1) digitPrompt = t.Row(25);
  });
  // The numbers the series will draw once it has seeded from the same clock.
  platform::SeedRandomFromClock();
  // The arguments must match the base and digit count chosen by the queued keys. Five binary
  // digits reach up to 2^5 - 1 = 31, the upper limit checked below.
  const std::vector<int32_t> numbers = DrawBaseNumbers(2, 5);
  for (int i = 0; i < kNumberSystemProblems; ++i)
    Enter(std::to_string(NumeralInBase(numbers[i], 2) + (i == 9 ? 1 : 0)));
  console.Key(kit::kEsc);
  BaseTraining(BaseDirection::kDecimalToBase);

  EXPECT_EQ(digitPrompt.find(" Bitte  Z a h l  von  5 . . 8  eingeben !"), 0u);
  EXPECT_EQ(At(3, 4, "Systembasis   B  =  2"), "Systembasis   B  =  2");
  EXPECT_EQ(At(3, 5, "HöchstStellenzahl:  5"), "HöchstStellenzahl:  5");
  std::set<int32_t> distinct(numbers.begin(), numbers.end());
  EXPECT_EQ(distinct.size(), 16u);
  for (int i = 0; i < kNumberSystemProblems; ++i) {
    SCOPED_TRACE(i);
    const int x = i < 8 ? 3 : 40, y = 8 + 2 * (i % 8);
    EXPECT_GE(numbers[i], 1);
    EXPECT_LE(numbers[i], 31);
    // The number takes five cells and " = " three, so the base stands right behind them at x + 8,
    // one row lower as a subscript.
    EXPECT_EQ(console.Text(x, y, 8), kit::Num(numbers[i], 5) + " = ");
    EXPECT_EQ(console.Text(x + 8, y + 1, 1), "2");
    if (i == 9) {
      const std::string mark = "f (" + std::to_string(NumeralInBase(numbers[i], 2)) + ")";
      EXPECT_EQ(console.Text(x + 22, y, static_cast<int>(mark.size())), mark);
    } else {
      EXPECT_EQ(console.Text(x + 22, y, 7), "Richtig");
    }
  }
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(TrainingTest, BaseTrainingBackToDecimalReadsTheValue) {
  console.Type("8").Type("2").Key('N').Key(kit::kEnter).Key('x');
  platform::SeedRandomFromClock();
  const std::vector<int32_t> numbers = DrawBaseNumbers(8, 2);
  for (int i = 0; i < kNumberSystemProblems; ++i) Enter(std::to_string(numbers[i]));
  console.Key(kit::kEsc);
  BaseTraining(BaseDirection::kBaseToDecimal);

  EXPECT_NE(console.Row(6).find("Umwandlung:  B-System  --->  Dezimal"), std::string::npos);
  std::string digits;
  for (int d : DigitsInBase(numbers[0], 8)) digits += kit::Num(d, 2);
  EXPECT_EQ(console.Text(3, 8, static_cast<int>(digits.size())), digits);
  EXPECT_EQ(console.Text(20, 8, 3), "=  ");
  // Stands for the first of the sixteen problems; the next check takes the last, which is the
  // eighth of the right column on row 8 + 2 * 7 = 22.
  EXPECT_EQ(console.Text(30, 8, 7), "Richtig");
  EXPECT_EQ(console.Text(67, 22, 7), "Richtig");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(BaseTrainingAllowance, GrantsMoreTimeForTheHarderDirection) {
  EXPECT_DOUBLE_EQ(BaseTrainingAllowance(2, 5, BaseDirection::kDecimalToBase), 15.0);
  EXPECT_DOUBLE_EQ(BaseTrainingAllowance(3, 3, BaseDirection::kBaseToDecimal), 7.5);
}

TEST_F(TrainingTest, RomanTrainingShowsSixteenDifferentNumeralsAndKeepsTheLevel) {
  // The levels run from 1 to 3, so the 4 is ignored and the 2 is taken.
  console.Type("4").Type("2").Key('N').Key(kit::kEnter).Key('x');
  platform::SeedRandomFromClock();
  const std::vector<int> numbers = DrawRomanNumbers(2);
  for (int i = 0; i < kNumberSystemProblems; ++i)
    Enter(std::to_string(numbers[i] + (i == 3 ? 10 : 0)));
  // Nothing has been read yet, so the number of keys queued up to here equals KeysRead() at the
  // moment Space is about to be taken. One key later the hook sees the screen after Space and
  // before Esc.
  const int spaceIndex = static_cast<int>(console.KeysLeft());
  console.Key(kit::kSpace).Key(kit::kEsc);
  std::string levelLine, afterSeries, panel;
  platform::ScreenModel series;  // the screen as the series left it
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 0) panel = t.Row(20);
    if (t.KeysRead() == 2) levelLine = t.Text(3, 4, 28);
    // A copy is needed because Space clears the work area before RomanTraining returns, so the
    // console no longer holds the marks afterwards.
    if (t.KeysRead() == spaceIndex) series = t.screen();
    if (t.KeysRead() == spaceIndex + 1) afterSeries = t.Row(4) + t.Row(9);
  });
  RomanTraining();
  // Roman numerals and marks are plain ASCII: one cell a byte.
  const auto text = [&](int column, int row, int count) {
    std::string cells;
    for (int c = column; c < column + count; ++c)
      cells += static_cast<char>(series.At(c, row).code);
    return cells;
  };

  EXPECT_NE(panel.find("Trainiert wird die Umwandlung:  RÖM --> DEZ"), std::string::npos);
  EXPECT_EQ(levelLine, "  S t u f e  ( 2 )          ");
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 16u);
  for (int i = 0; i < kNumberSystemProblems; ++i) {
    SCOPED_TRACE(numbers[i]);
    // Level 2 has offset 100 and range 500, hence 100 to 599.
    EXPECT_GE(numbers[i], 100);
    EXPECT_LE(numbers[i], 599);
    const int x = i < 8 ? 2 : 42, y = 8 + 2 * (i % 8);
    const std::string roman = RomanText(numbers[i]);
    EXPECT_EQ(text(x, y, static_cast<int>(roman.size())), roman);
    if (i == 3) {
      const std::string mark = "f(" + std::to_string(numbers[i]) + ")";
      EXPECT_EQ(text(x + 26, y, static_cast<int>(mark.size())), mark);
      EXPECT_EQ(series.At(x + 26, y).attr, 116);
    } else {
      EXPECT_EQ(text(x + 28, y, 2), "ja");
      EXPECT_EQ(series.At(x + 28, y).attr, 10);
    }
  }
  // Space: the level is asked again on a cleared work area without the explanation.
  EXPECT_NE(afterSeries.find("Schwierigkeitsstufe (1..3):"), std::string::npos);
  EXPECT_EQ(afterSeries.find("E r k l"), std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(DrawFactorisationProblem, FollowsTheLevelsFactorRules) {
  for (int level = 1; level <= 3; ++level) {
    // Collected over all 500 seeds, so the comparison at the end demands that each allowed count
    // turns up at least once, not merely that none lies outside. For level 2 these are 5, 6 and 7.
    std::set<int> counts;
    for (uint64_t seed = 0; seed < 500; ++seed) {
      platform::SeedRandom(seed);
      const std::vector<FactorisationProblem> series = DrawFactorisationSeries(level);
      std::set<int32_t> products;
      for (const FactorisationProblem& p : series) {
        products.insert(p.product);
        counts.insert(p.FactorCount());
        int32_t product = 1;
        for (size_t i = 0; i < p.factors.size(); ++i) {
          product *= p.factors[i];
          EXPECT_TRUE(IsAcceptedPrimeFactor(p.factors[i]));
          // On level 3 the fifth factor must be at least 13 and may be smaller than the fourth.
          // Elsewhere the factors ascend, with equal neighbours allowed, as in 2 * 2 * 3 * 5.
          if (level == 3 && i == 4) {
            EXPECT_GE(p.factors[i], 13);
          } else if (i > 0) {
            EXPECT_LE(p.factors[i - 1], p.factors[i]);
          }
        }
        EXPECT_EQ(product, p.product);
      }
      EXPECT_EQ(products.size(), 4u);
    }
    const std::set<int> expected = level == 1   ? std::set<int>{4}
                                   : level == 2 ? std::set<int>{5, 6, 7}
                                                : std::set<int>{5};
    EXPECT_EQ(counts, expected) << level;
  }
}

TEST(IsAcceptedPrimeFactor, ThePrimesUpToFortySeven) {
  std::vector<int> accepted;
  // The range goes past the limit on purpose: 53 and 59 are prime but must be rejected, as must 0
  // and 1.
  for (int p = 0; p <= 60; ++p)
    if (IsAcceptedPrimeFactor(p)) accepted.push_back(p);
  EXPECT_EQ(accepted, (std::vector<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}));
}

TEST_F(TrainingTest, FactorisationTrainingScoresFactorsAndQuotients) {
  console.Type("1").Key(kit::kEnter).Key('x');  // level 1, graded
  platform::SeedRandomFromClock();
  const std::vector<FactorisationProblem> problems = DrawFactorisationSeries(1);
  // Problem 1: Esc in the factor field is ignored, 4 and 53 are no accepted factors
  // (two wrong entries cost two points), then faultless.
  console.Key(kit::kEsc);
  Enter("4");
  Enter("53");
  int32_t current = problems[0].product;
  // A step is a factor and then the quotient it leaves, down to 1: a product of 60 would be typed
  // as 2, 30, 2, 15, 3, 5, 5, 1.
  for (int factor : problems[0].factors) {
    Enter(std::to_string(factor));
    current /= factor;
    Enter(std::to_string(current));
  }
  // Problem 2: every quotient wrong, so each factor earns one point.
  current = problems[1].product;
  for (int factor : problems[1].factors) {
    Enter(std::to_string(factor));
    current /= factor;
    // The variable keeps the true quotient and just the typed number is one too high, so the next
    // division still comes out even.
    Enter(std::to_string(current + 1));
  }
  // Problems 3 and 4: faultless.
  for (int i = 2; i < 4; ++i) {
    current = problems[i].product;
    for (int factor : problems[i].factors) {
      Enter(std::to_string(factor));
      current /= factor;
      Enter(std::to_string(current));
    }
  }
  console.Key(kit::kEsc);
  std::string firstRows[4];
  console.OnKeyRead([&](TestConsole& t) {
    // The keys so far are level, Enter, x and Esc, then two for "4" and three for "53" with their
    // Enters: 4 + 2 + 3 = 9.
    if (t.KeysRead() == 9) {  // after 53 and Enter
      for (int i = 0; i < 4; ++i) firstRows[i] = t.Text(3, 9 + i, 38);
    }
  });
  FactorisationTraining();

  const std::string product = std::to_string(problems[0].product);
  EXPECT_EQ(firstRows[0].substr(0, 10), product + std::string(8 - product.size(), ' ') + "= ");
  // A refused entry keeps its row: 4 on row 9 is not prime, and 53 on row 10 is prime but above
  // the largest accepted factor, 47.
  EXPECT_NE(firstRows[0].find("= 4     Kein Primfaktor"), std::string::npos) << firstRows[0];
  EXPECT_NE(firstRows[1].find("= 53     Kein Primfaktor"), std::string::npos) << firstRows[1];
  // Problem 4 stands on the right, problem 3 on the left with its result bar two rows
  // below its four steps.
  EXPECT_EQ(console.Text(3, 7, 20), " A u f g a b e  [ 3 ");
  const std::string fourth = std::to_string(problems[3].product);
  EXPECT_EQ(console.Text(41, 9, static_cast<int>(fourth.size()) + 3), fourth + "   ");
  EXPECT_EQ(console.Text(63, 9, 4), "okay");
  std::string result = " " + std::to_string(problems[2].product) + " = ";
  for (size_t i = 0; i < problems[2].factors.size(); ++i)
    result += (i ? " * " : "") + std::to_string(problems[2].factors[i]);
  EXPECT_EQ(console.Text(3, 14, static_cast<int>(result.size())), result);
  // 47 is white on green: 15 + 16 * 2.
  EXPECT_EQ(console.Attr(3, 14), 47);
  // 7 + (7 - 2) + (4 - 1) + 7 + 7 points of 4 * 7.
  EXPECT_NE(console.Row(5).find("22 von 28 Punkten"), std::string::npos) << console.Dump();
  EXPECT_EQ(console.Text(3, 4, 18), " S t u f e  ( 1 ) ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace powers
