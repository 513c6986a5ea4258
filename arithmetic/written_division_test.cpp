#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arithmetic/written_layout.h"
#include "arithmetic/written_training.h"
#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/random.h"
#include "platform/test_console.h"
#include "teacher/worksheet.h"

namespace arithmetic {
namespace {

using kit::kBackspace;
using kit::kEnter;
using kit::kEsc;
using kit::testing::Script;
using platform::TestConsole;

constexpr std::string_view kCaption = "  Dividend   :   Divisor   =   Quotient  ";

long long NumberIn(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits.empty() ? -1 : std::stoll(digits);
}

// The dividend digits of the first partial dividend, worked as on paper: the divisor's
// digits, one more when they make a smaller number.
int FirstTaken(const std::string& dividend, long long divisor) {
  const int v = static_cast<int>(std::to_string(divisor).size());
  return std::stoll(dividend.substr(0, v)) >= divisor ? v : v + 1;
}

// The keys of a pupil who works dividend : divisor on paper: each quotient digit and
// Enter, the difference leftwards and Enter, and while digits remain the next one brought
// down and Enter.
std::vector<int> WorkedKeys(const std::string& dividend, long long divisor) {
  std::vector<int> keys;
  size_t taken = FirstTaken(dividend, divisor);
  long long partial = std::stoll(dividend.substr(0, taken));
  for (;;) {
    const long long digit = partial / divisor;
    const long long difference = partial - digit * divisor;
    keys.push_back('0' + static_cast<int>(digit));
    keys.push_back(kEnter);
    std::string typed = std::to_string(difference);
    std::reverse(typed.begin(), typed.end());
    for (char c : typed) keys.push_back(c);
    keys.push_back(kEnter);
    if (taken == dividend.size()) return keys;
    keys.push_back(dividend[taken]);
    keys.push_back(kEnter);
    partial = difference * 10 + (dividend[taken] - '0');
    ++taken;
  }
}

TEST(DivisionPoints, TwoAQuotientDigitLessCorrectionsAndWrongDigits) {
  const struct {
    const char* typed;
    const char* quotient;
    int keystrokes, points;
  } cases[] = {
      {"456", "456", 3, 6}, {"456", "456", 4, 5},   // one digit typed over
      {"456", "456", 9, 0}, {"456", "456", 12, 0},  // never below 0
      {"457", "456", 3, 4},                         // a wrong digit costs 2
      {"457", "456", 5, 2},                         // and each surplus keystroke 1
      {"789", "456", 3, 0}, {"99999", "12345", 5, 0}, {"12", "12", 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.typed << " for " << c.quotient << ", " << c.keystrokes);
    const kit::Points points = DivisionPoints(c.typed, c.quotient, c.keystrokes);
    EXPECT_EQ(points.earned, c.points);
    EXPECT_EQ(points.possible, 2 * static_cast<int>(std::string(c.quotient).size()));
  }
  EXPECT_EQ(DivisionAllowance(1), 5.0);
  EXPECT_EQ(DivisionAllowance(4), 11.0);
}

// Every setting over many problems: the quotient is typed on paper's way, each product
// stands right-aligned on the dividend digit it belongs to, and the problem is complete
// exactly after the last digit's difference.
TEST(AskDivisionProblem, TheRightQuotientIsAlwaysEnterableAndCompleteAfterItsLastDigit) {
  constexpr int kColumn = 26, kRow = 6;
  for (int v = 1; v <= 4; ++v) {
    const int largest = v <= 3 ? v + 5 : 8;
    for (int n = v + 2; n <= largest; ++n) {
      for (int seed = 1; seed <= 60; ++seed) {
        platform::SeedRandom(seed * 7919 + n * 31 + v);
        const teacher::DivisionProblem problem = teacher::MakeDivision(n - v, v);
        SCOPED_TRACE(problem.dividendText + " : " + problem.divisorText);
        TestConsole console;
        console.Keys(WorkedKeys(problem.dividendText, problem.divisor));
        const kit::Points points = AskDivisionProblem(problem, n, kColumn, kRow);
        ASSERT_EQ(console.KeysLeft(), 0u);
        const int q = n - v;
        EXPECT_EQ(points.earned, 2 * q);
        EXPECT_EQ(points.possible, 2 * q);
        EXPECT_EQ(console.Text(kColumn + 3 * (v + n + 2), kRow + 1, 7), "Richtig");
        const int first = FirstTaken(problem.dividendText, problem.divisor);
        for (int k = 1; k <= q; ++k) {
          // Quotient digit k at its place; its product ends under dividend digit i1 + k - 1.
          EXPECT_EQ(console.Text(kColumn + 3 * (v + n + k + 1), kRow, 1),
                    problem.quotientText.substr(k - 1, 1));
          const int units = kColumn + 3 * (first + k - 1) - 1;
          const int row = kRow + 3 * k - 2;
          const long long product = (problem.quotientText[k - 1] - '0') * problem.divisor;
          EXPECT_EQ(NumberIn(console.Text(units - 3 * v - 2, row, 3 * v + 3)), product) << k;
          EXPECT_EQ(console.Text(units + 1, row, 2), "  ");
        }
        // The last product under the dividend's last digit.
        EXPECT_EQ(kColumn + 3 * (first + q - 1) - 1,
                  kColumn + 3 * static_cast<int>(problem.dividendText.size()) - 1);
      }
    }
  }
}

// 175 : 7 = 25, the case the first product of two digits must not end one place too far
// right: the whole worksheet as it stands.
TEST(AskDivisionProblem, WorksheetOfATwoDigitFirstProduct) {
  TestConsole console;
  console.Keys(Script({"2", kEnter, "3", kEnter, "5", kEnter, "5", kEnter, "0", kEnter}));
  const kit::Points points = AskDivisionProblem({25, 7, 175, "25", "7", "175"}, 3, 5, 6);
  EXPECT_EQ(points.earned, 4);
  EXPECT_EQ(console.KeysLeft(), 0u);
  const char* const rows[] = {
      "      1  7  5  :  7 = 2  5",  // row 6 from column 1
      "      1  4            Richtig",
      "     ──────",
      "         3  5",
      "         3  5",
      "        ──────",
      "            0",
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(6 + i);
    const std::string row = console.Row(6 + i);
    EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1),
              std::string(rows[i]).substr(0, std::string(rows[i]).find_last_not_of(' ') + 1));
  }
  EXPECT_EQ(console.Attr(23, 7), 10);
  EXPECT_EQ(console.screen().attribute(), 15);
}

// 954 : 3 = 318: a 0 at the first place is refused, a digit typed over replaces its
// product entirely, Backspace on an empty place goes back one place; a wrong quotient is
// marked with the right one.
TEST(AskDivisionProblem, CorrectionsCountAsKeystrokes) {
  TestConsole console;
  std::string afterOverType;
  console.Keys(
      Script({"0", "9",        "3",        kEnter, kEnter, "5", kEnter,  // place 1: 9, then 3
              "1", kEnter,     kEnter,     "4",    kEnter,               // place 2
              "7", kBackspace, kBackspace,                               // back to place 2
              "1", kEnter,     kEnter,     "4",    kEnter, "7", kEnter, kEnter}));
  console.OnKeyRead([&](TestConsole& c) {
    if (c.KeysRead() == 3) afterOverType = c.Text(1, 7, 12);
  });
  const kit::Points points = AskDivisionProblem({318, 3, 954, "318", "3", "954"}, 3, 5, 6);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Keystrokes 9, 3, 1, 7, 1, 7: e = 2 * 1 + 6 - 3 = 5 of 6.
  EXPECT_EQ(points.earned, 1);
  EXPECT_EQ(points.possible, 6);
  // 9 * 3 = 27 stood from column 4; typed over, only 9 is left.
  EXPECT_EQ(afterOverType, std::string(6, ' ') + "9" + std::string(5, ' '));
  EXPECT_EQ(console.Text(5, 6, 25), "  9  5  4  :  3 = 3  1  7");
  EXPECT_EQ(console.Text(17, 7, 14), " f (  3  1  8)");
  EXPECT_EQ(console.Attr(17, 7), 116);
  EXPECT_EQ(console.Attr(30, 7), 116);
  EXPECT_EQ(console.Row(7).find("Richtig"), std::string::npos);
  // The last product, of the wrong digit 7.
  EXPECT_EQ(console.Text(10, 13, 4), "2  1");
}

TEST(AskDivisionProblem, ADividendOfOneDigitLessKeepsTheQuotientPlaces) {
  // 77 : 7 = 11 in a setting of 3 dividend digits: the quotient places stand where a
  // 3-digit dividend puts them.
  TestConsole console;
  console.Keys(Script({"1", kEnter, "0", kEnter, "7", kEnter, "1", kEnter, "0", kEnter}));
  const kit::Points points = AskDivisionProblem({11, 7, 77, "11", "7", "77"}, 3, 5, 6);
  EXPECT_EQ(points.earned, 4);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Text(5, 6, 25), std::string("  7  7  :  7 = ") + "   1  1   ");
}

class WrittenDivisionTest : public ::testing::Test {
 protected:
  void SetUp() override { console.SetTime(9, 41, 12, 50); }
  TestConsole console;
};

TEST_F(WrittenDivisionTest, ChoiceScreenShowsTheExampleAndTheDividendRange) {
  console.Keys(Script({"5", "2", "3", "9", "8", kEsc}));
  WrittenDivisionTraining();
  EXPECT_NE(console.Row(2).find("S C H R I F T L - D I V I S I O N"), std::string::npos);
  EXPECT_EQ(console.Text(3, 4, 26), "Stellen Divisor (1..4): 2 ");
  // The dividend keys 3, 9 and 8 lie outside 4..7 and are not echoed.
  EXPECT_EQ(console.Text(35, 4, 19), "Dividend (4..7):   ");
  EXPECT_EQ(console.Attr(35, 4), 15);
  EXPECT_EQ(console.Text(31, 7, 19), "< B e i s p i e l >");
  EXPECT_EQ(console.Text(12, 9, 32), " 5  4  7  2  :  1  2  =  4  5  6");
  // The caption of the training, five blanks after the rule.
  EXPECT_EQ(console.Text(12, 11, 54), "────────     " + std::string(kCaption));
  EXPECT_EQ(console.Attr(25, 11), 30);
  EXPECT_EQ(console.Attr(24, 11), 63);
  EXPECT_EQ(console.Attr(65, 11), 30);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// v = 1, n = 3: eight problems on two pages of four, each read from the screen and worked
// right, the page prompt between the pages only.
TEST_F(WrittenDivisionTest, GradedSeriesOfEightOnTwoPages) {
  const std::vector<DivisionPlace> places = DivisionPlaces(3, 1);
  int solved = 0;
  std::vector<int> promptsAfter;
  std::string legend, settings;
  console.Keys(Script({"1", "3", kEnter, "x"}));
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysLeft() > 0) return;
    if (t.Row(25).find(" N e u e  Berechnung") == 0) {
      settings = t.Text(3, 4, 21);
      t.Key(kEsc);
      return;
    }
    if (t.Text(60, 7, 19) == "Weiter mit .. <RET>") {
      promptsAfter.push_back(solved);
      t.Key('x');
      return;
    }
    ASSERT_LT(solved, 8);
    const DivisionPlace& at = places[solved++];
    if (solved == 1) legend = t.Text(3, 5, 76);
    // The cursor waits on the first quotient place of this problem.
    EXPECT_EQ(t.screen().CursorColumn(), at.column + 18);
    EXPECT_EQ(t.screen().CursorScreenRow(), at.row);
    const std::string shown = t.Text(at.column, at.row, 18);
    const std::string dividend = std::to_string(NumberIn(shown.substr(0, shown.find(':'))));
    const long long divisor = NumberIn(shown.substr(shown.find(':')));
    t.Keys(WorkedKeys(dividend, divisor));
  });
  WrittenDivisionTraining();

  EXPECT_EQ(solved, 8);
  EXPECT_EQ(promptsAfter, std::vector<int>{4});
  EXPECT_EQ(legend, " Korrektur  mit  [←]  oder  [Ziffer]       ===>      Abschluß  m i t  <RET> ");
  EXPECT_EQ(settings, " Stellen ( 3 : 1 )   ");
  EXPECT_NE(console.Row(5).find("32 von 32 Punkten wurden in  0:00 Minuten erreicht"),
            std::string::npos)
      << console.Dump();
  EXPECT_NE(console.Row(7).find("Das entspricht der Note:  sehr gut"), std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace arithmetic
