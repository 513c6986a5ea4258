#include "teacher/multiplication_teacher.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.h"
#include "platform/random.h"
#include "platform/test_console.h"
#include "teacher/multiplication.h"
#include "teacher/test_rows.h"

namespace teacher {
namespace {

using kit::kEnter;
using kit::kEsc;
using platform::Repeated;
using platform::TestConsole;
using teacher::testing::ExpectedRow;
using teacher::testing::Spaced;

// The panels of modes 2-4 stand at (3, 5): panel column c is screen column c + 2, panel
// row r screen row r + 4.
constexpr int kX = 2, kY = 4;

// The problem the teacher draws after its choice screen, which seeds from the clock.
MultiplicationProblem ProblemOfTheClock(int a, int b) {
  platform::SeedRandomFromClock();
  return MakeMultiplication(a, b);
}

TEST(MultiplicationTeacherOwnProblems, WorksThePartialProductsAndTheirSum) {
  TestConsole console;
  console.Type("1").Type("345").Key(kEnter).Type("123").Key(kEnter).Key(kEsc);
  MultiplicationTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Text(5, 4, 6), "Typ: 1");
  // Type 1, width 5: left = (50 - 15) / 2 + 5 = 22, the problem on panel row 6.
  const int left = 22 + kX, T0 = 6 + kY;
  EXPECT_EQ(console.Text(left, T0, 21), "  3  4  5  *  1  2  3");
  EXPECT_EQ(console.Text(left, T0 + 1, 21), Repeated("─", 21));
  // Each partial product one place further right, under the multiplicand's units first.
  const int uM = left + 8;
  EXPECT_EQ(console.Text(left, T0 + 2, 30),
            Spaced(left, 30, uM, "345").Put(uM + 5, "<─ 345 * 1").Text());
  EXPECT_EQ(console.Text(left, T0 + 3, 30),
            Spaced(left, 30, uM + 3, "690").Put(uM + 8, "<─ 345 * 2").Text());
  EXPECT_EQ(console.Text(left, T0 + 4, 30),
            Spaced(left, 30, uM + 6, "1035").Put(uM + 11, "<─ 345 * 3").Text());
  EXPECT_EQ(console.Text(left - 2, T0 + 5, 20),
            ExpectedRow(left - 2, 20).Put(left - 1, Repeated("─", 18)).Text());
  // The sum without its label.
  EXPECT_EQ(console.Text(left, T0 + 6, 30), Spaced(left, 30, uM + 6, "42435").Text());
  EXPECT_EQ(console.Attr(uM, T0 + 2), 0x2E);  // yellow on green
  EXPECT_EQ(console.Text(26, 5, 28), "[ W a h l - A u f g a b e n ");
  EXPECT_EQ(console.Text(26, 23, 28), Repeated("─", 28));  // the border under the legend
  EXPECT_EQ(console.Text(34, 22, 13), "[  fertig!  ]");
  EXPECT_EQ(console.Text(20, 5 + kY, 40), std::string(40, ' '));
}

TEST(MultiplicationTeacherOwnProblems, ShowsTheExactSixteenDigitProduct) {
  TestConsole console;
  console.Type("2").Type("99999999").Key(kEnter).Type("99999999").Key(kEnter).Key(kEsc);
  MultiplicationTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Type 2, width 16: left = (50 - 48) / 2 + 6 - 2 = 5; T0 = (16 - 8) / 2 = 4; the product
  // on T1 + 10 right-aligned on left + 48 - 4 + 6.
  const int left = 5 + kX, productRow = 4 + 11 + kY, column = left + 50;
  EXPECT_EQ(console.Text(left, 4 + kY, 51), "  9  9  9  9  9  9  9  9  *  9  9  9  9  9  9  9  9");
  EXPECT_EQ(console.Text(left, productRow, 60),
            Spaced(left, 60, column, "9999999800000001").Text());
  // Partial products 1 and 8, each 899999991, with their units under the multiplier digit.
  EXPECT_EQ(console.Text(left, 4 + 2 + kY, 36),
            Spaced(left, 36, left + 29, "899999991").Put(left + 34, "<─").Text());
  EXPECT_EQ(console.Text(left + 24, 4 + 9 + kY, 46),
            Spaced(left + 24, 27, left + 50, "899999991").Text() + "    <─ 99999999 * 9");
  EXPECT_EQ(console.Text(77, 4 + 9 + kY, 1), "│");  // the frame stays
}

TEST(MultiplicationTeacherOwnProblems, RefusesAOneDigitFirstFactorAndASecondFactorOfZero) {
  TestConsole console;
  console.Type("3").Type("7").Key(kEnter).Type("25").Key(kEnter);
  console.Type("0").Key(kEnter).Type("4").Key(kEnter).Key(kEsc);
  std::string firstAgain, secondAgain;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 3) firstAgain = t.Text(50, 14, 8);   // the first field offered again
    if (t.KeysRead() == 8) secondAgain = t.Text(50, 16, 8);  // the second field again
  });
  MultiplicationTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(firstAgain.find('7'), std::string::npos);
  EXPECT_EQ(secondAgain.find('0'), std::string::npos);
  // 25 * 4 = 100 with a one-digit multiplier: the product on panel row 6.
  EXPECT_NE(console.Row(6 + kY).find("1  0  0"), std::string::npos);
  EXPECT_NE(console.Row(10 + kY).find("4 * 5 = 20"), std::string::npos);
  EXPECT_EQ(console.Text(34, 22, 13), "[  fertig!  ]");
}

TEST(MultiplicationTeacherPractice, ThreeWrongPartialProductsCountThreeFailedTries) {
  TestConsole console;
  const MultiplicationProblem problem = ProblemOfTheClock(2, 2);
  const int q1 = problem.multiplicand * (problem.multiplierText[0] - '0');
  const int q2 = problem.multiplicand * (problem.multiplierText[1] - '0');
  const std::string wrong = std::to_string(q1 + 1);
  console.Type("221");
  for (int i = 0; i < 3; ++i) console.Type(std::string(wrong.rbegin(), wrong.rend())).Key(kEnter);
  const std::string right2 = std::to_string(q2), product = problem.productText;
  console.Type(std::string(right2.rbegin(), right2.rend())).Key(kEnter);
  console.Type(std::string(product.rbegin(), product.rend())).Key(kEnter);
  console.Key(kEsc).Key(kEsc);
  // 2 x 2 digits, type 1: left = (40 - 12) / 2 + 15 = 29, T0 = 6; partial 1 on row 8 with
  // its units under the multiplicand's (column 34), the messages from column 40.
  const int T0 = 6 + kY, units = 34 + kX;
  const int firstWrongDone = 3 + static_cast<int>(wrong.size()) + 1;
  const int atPrompt = static_cast<int>(console.KeysLeft()) - 2;
  std::string tryAgain, lastTry, marker, firstPartial, tally;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 3) marker = t.Text(29 + kX, T0 - 1, 20);
    if (t.KeysRead() == atPrompt) {
      firstPartial = t.Text(units - 9, T0 + 2, 12);
      tally = t.Text(8 + kX, T0 - 2, 61);
    }
    if (t.KeysRead() == firstWrongDone) tryAgain = t.Text(units + 6, T0 + 3, 16);
    if (t.KeysRead() == firstWrongDone + static_cast<int>(wrong.size()) + 1)
      lastTry = t.Text(units + 6, T0 + 4, 17);
  });
  MultiplicationTeacher(3);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The multiplicand marker above its units digit, the multiplier marker above digit 1.
  EXPECT_EQ(
      marker,
      ExpectedRow(29 + kX, 20).Put(units, "▼").Put(units + 6, "▼").Put(units + 13, "mu").Text());
  EXPECT_EQ(tryAgain, "Rechne nochmal !");
  EXPECT_EQ(lastTry, "Letzter Versuch !");
  // After the third wrong value the right one stands in its place.
  EXPECT_EQ(firstPartial, Spaced(units - 9, 12, units, std::to_string(q1)).Text());
  EXPECT_EQ(tally, "  Bei  3  Rechenschritten  hattest  Du  3  Fehlversuch(e) !  ");
  EXPECT_GE(console.screen().TakeBells(), 1);
}

TEST(MultiplicationTeacherPractice, AWrongPartialProductMakesARightProductWrong) {
  TestConsole console;
  const MultiplicationProblem problem = ProblemOfTheClock(3, 2);
  const int q1 = problem.multiplicand * (problem.multiplierText[1] - '0');
  const int q2 = problem.multiplicand * (problem.multiplierText[0] - '0');
  const auto typed = [](int64_t value) {
    const std::string text = std::to_string(value);
    return std::string(text.rbegin(), text.rend());
  };
  // Type 3: the units digit's partial product first, typed one too large.
  console.Type("323").Type(typed(q1 + 1)).Key(kEnter).Type(typed(q2)).Key(kEnter);
  console.Type(typed(problem.product)).Key(kEnter).Key(kEsc).Key(kEsc);
  // 3 x 2 digits: left = (40 - 15) / 2 + 15 = 27, T0 = 6, T1 = 7; multiplier units 44.
  const int T1 = 7 + kY, units = 44 + kX;
  const int atPrompt = static_cast<int>(console.KeysLeft()) - 2;
  std::string correction, secondRow, productCorrection, verdict;
  int correctionAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() != atPrompt) return;
    correction = t.Text(units + 3, T1 + 1, 12);
    correctionAttr = t.Attr(units + 3, T1 + 1);
    secondRow = t.Text(units + 3, T1 + 2, 12);
    productCorrection = t.Text(units - 12, T1 + 5, 15);
    verdict = t.Text(14 + kX, T1 - 3, 50);
  });
  MultiplicationTeacher(4);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(correction,
            ExpectedRow(units + 3, 12).Put(units + 3, "<─ " + std::to_string(q1)).Text());
  EXPECT_EQ(correctionAttr, 0x1C);  // light red on blue
  EXPECT_EQ(secondRow, std::string(12, ' '));
  EXPECT_EQ(productCorrection, std::string(15, ' '));  // the product was right
  EXPECT_EQ(verdict, "        Leider  hast  Du  Dich  verrechnet !      ");
}

}  // namespace
}  // namespace teacher
