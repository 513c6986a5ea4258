/*
 * Drives the division teacher through a scripted console and compares the text and colours it
 * leaves on the screen. A test queues its whole key script first, because DivisionTeacher returns
 * only when the pupil leaves it; what shows in between is captured by hooks that run at key reads
 * and pauses, and checked afterwards. Mode 2 works out typed problems, while the tests of modes 3
 * and 4 draw the random problem themselves beforehand, so that the script can hold right and
 * deliberately wrong answers. Each run must use up its script, which shows that the teacher asked
 * for exactly as many keys as expected.
 */
#include "teacher/division_teacher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/number_format.h"
#include "platform/random.h"
#include "platform/test_console.h"
#include "teacher/division.h"
#include "teacher/test_rows.h"

namespace teacher {
namespace {

using kit::kBackspace;
using kit::kEnter;
using kit::kEsc;
using platform::Repeated;
using platform::TestConsole;
using teacher::testing::ExpectedRow;
using teacher::testing::Spaced;

// Mode 2's panel stands at (5, 5), the practice panels at (3, 5).
constexpr int kOwnX = 4, kPracticeX = 2, kY = 4;

// The digits as the pupil types them, from the units place.
std::string Leftward(int64_t value) {
  // The practice modes take a number from its units place leftwards, so 12 has to be typed as 2,
  // then 1.
  const std::string text = std::to_string(value);
  return std::string(text.rbegin(), text.rend());
}

// The problem the teacher draws after its choice screen, which seeds from the clock.
DivisionProblem ProblemOfTheClock(int x, int d) {
  // The seed comes from the console's clock, so the console must exist, with its time set, before
  // this call. The teacher draws the same problem only if it seeds from the same time.
  platform::SeedRandomFromClock();
  return MakeDivision(x, d);
}

// The steps are 54 - 48 = 6, then 67 - 60 = 7, then 72 - 72 = 0, which gives 456. Neighbouring
// digits stand three columns apart, so the quotient digits fall in columns 39, 42 and 45, and each
// product label starts below its own digit.
TEST(DivisionTeacherOwnProblems, WorksEveryStepOf5472By12) {
  TestConsole console;
  console.Type("5472").Key(kEnter).Type("12").Key(kEnter).Key(kEsc);
  DivisionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Panel positions: r = 6, s0 = 15, q1 = 39; steps with units 20, 23, 26.
  const auto row = [&](int panelRow) { return console.Text(3 + kOwnX, panelRow + kY, 62); };
  // Builds the full 62 columns with the given texts at their panel columns, so that a comparison
  // also catches stray characters between and beside them.
  const auto expected = [](std::initializer_list<std::pair<int, std::string>> texts) {
    ExpectedRow row(3 + kOwnX, 62);
    for (const auto& [column, text] : texts) row.Put(column + kOwnX, text);
    return row.Text();
  };
  EXPECT_EQ(row(6), expected({{17, "5  4  7  2  :  1  2 = 4  5  6"}}));
  EXPECT_EQ(row(7), expected({{17, "4  8"}, {36, "<──┘"}}));
  EXPECT_EQ(row(8), expected({{16, Repeated("─", 6)}, {39, "4 mal 12"}}));
  // The remainder 6 of 54 - 48 stays in units column 20 and the next dividend digit, 7, comes down
  // into column 23, so the second step divides 67.
  EXPECT_EQ(row(9), expected({{20, "6  7"}, {26, "<──  Rest"}, {36, "und nächste Stelle"}}));
  EXPECT_EQ(row(10), expected({{20, "6  0"}, {39, "<──┘"}}));
  EXPECT_EQ(row(11), expected({{16, Repeated("─", 9)}, {42, "5 mal 12"}}));
  EXPECT_EQ(row(12), expected({{23, "7  2"}, {29, "<──  Rest"}, {39, "und nächste Stelle"}}));
  EXPECT_EQ(row(13), expected({{23, "7  2"}, {42, "<──┘"}}));
  EXPECT_EQ(row(14), expected({{19, Repeated("─", 9)}, {45, "6 mal 12"}}));
  // No digit is left to bring down after the last step, so the label is the remainder's alone,
  // without the request for the next digit.
  EXPECT_EQ(row(15), expected({{26, "0"}, {32, "<──  Rest"}}));
  EXPECT_EQ(console.Attr(32 + kOwnX, 15 + kY), 0x2E);  // the label yellow on green
  EXPECT_EQ(console.Text(33 + kOwnX, 19 + kY, 11), "[ fertig! ]");
  EXPECT_EQ(console.Text(24 + kOwnX, 19 + kY, 9), Repeated("─", 9));
}

TEST(DivisionTeacherOwnProblems, WritesTheRemainderAsAFraction) {
  const struct {
    const char *dividend, *divisor;
    int row, column;
    const char* fraction;
  } cases[] = {
      // 100 : 7 = 14 remainder 2: r = 7, q2 = 39.
      {"100", "7", 7, 41, "+ 2 : 7"},
      // 12345678 : 999 = 12358 remainder 36: r = 3, q5 = 54.
      {"12345678", "999", 3, 56, "+ 36 : 999"},
      // 99999999 : 1000 = 99999 remainder 999: too near the right edge for the fraction.
      {"99999999", "1000", 3, 59, "+ R : D`sor"},
      // 5472 : 12 leaves nothing.
      {"5472", "12", 6, 47, "       "},
  };
  // The fraction starts two columns right of the last quotient digit: for 100 : 7 that digit is in
  // column 39 and the fraction in 41. Where the remainder is zero, the same place must stay blank.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dividend);
    TestConsole console;
    console.Type(c.dividend).Key(kEnter).Type(c.divisor).Key(kEnter).Key(kEsc);
    DivisionTeacher(2);
    EXPECT_EQ(console.KeysLeft(), 0u);
    // The size counts bytes and serves below as a number of columns, which holds because these
    // texts are plain ASCII. Reading one column more proves that nothing follows the fraction.
    const std::string fraction = c.fraction;
    EXPECT_EQ(console.Text(c.column + kOwnX, c.row + kY, static_cast<int>(fraction.size()) + 1),
              fraction + " ");
    EXPECT_EQ(console.Text(c.column + kOwnX - 1, c.row + kY, 1), " ");
  }
}

// Six quotient digits are one more than the longest quotient worked out above, 99999 for 99999999
// : 1000. The teacher then shows only the problem, its result and the remainder, with a message in
// place of the steps.
TEST(DivisionTeacherOwnProblems, ReportsAQuotientTooLongForTheFrame) {
  TestConsole console;
  // 99999999 : 100 = 999999 remainder 99.
  console.Type("99999999").Key(kEnter).Type("100").Key(kEnter).Key(kEsc);
  DivisionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  const std::string problem = "  9  9  9  9  9  9  9  9  :  1  0  0 =   9  9  9  9  9  9";
  EXPECT_EQ(console.Text(7 + kOwnX, 5 + kY, static_cast<int>(problem.size())), problem);
  EXPECT_EQ(console.Text(46 + kOwnX, 6 + kY, 12), "  Rest  9  9");
  // The width 37 counts screen columns, not bytes; the umlaut takes one column but two bytes in
  // UTF-8.
  EXPECT_EQ(console.Text(20 + kOwnX, 8 + kY, 37), " Ausführung sprengt den Bild-Rahmen! ");
  // 116 is 0x74, red on light grey.
  EXPECT_EQ(console.Attr(20 + kOwnX, 8 + kY), 116);
  EXPECT_EQ(console.Dump().find("fertig"), std::string::npos);
}

TEST(DivisionTeacherOwnProblems, RefusesSmallDividendsAndDivisorsOfZeroOrTooFewDigits) {
  TestConsole console;
  console.Type("99").Key(kEnter).Type("12345678").Key(kEnter);
  console.Type("0").Key(kEnter).Type("99").Key(kEnter).Type("999").Key(kEnter).Key(kEsc);
  std::vector<std::string> divisorFields;
  std::string divisorPrompt;
  // The hook sees the screen after KeysRead() keys have been handled, while the teacher waits for
  // the next one. The entry 99 with Enter makes 3 keys and 12345678 with Enter 9 more, so the
  // divisor prompt stands at 12; 0 with Enter leads to 14 and 99 with Enter to 17.
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 12) divisorPrompt = t.Text(20 + kOwnX, 12 + kY, 27);
    if (t.KeysRead() == 14 || t.KeysRead() == 17)
      divisorFields.push_back(t.Text(48 + kOwnX, 12 + kY, 7));
  });
  DivisionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(divisorPrompt, "Divisor  (3..7 Stellen):   ");
  // The field is offered again, empty, after 0 and after a 2-digit divisor.
  ASSERT_EQ(divisorFields.size(), 2u);
  // A refused entry left in the field would show as a 0 or a 9.
  for (const std::string& field : divisorFields)
    EXPECT_EQ(field.find_first_of("09"), std::string::npos) << field;
  // 12345678 : 999 is worked: r = 3, s0 = 3.
  EXPECT_EQ(console.Text(5 + kOwnX, 3 + kY, 36), "1  2  3  4  5  6  7  8  :  9  9  9 =");
  EXPECT_EQ(console.Text(42 + kOwnX, 3 + kY, 13), "1  2  3  5  8");
}

// A test console that keeps the screen as it stands at every pause.
class PauseWatchingConsole : public TestConsole {
 public:
  // The hook runs before the base class's pause, so it sees just what the pupil looks at during
  // the wait. An unset hook is skipped, since calling an empty std::function throws.
  void Pause(int milliseconds) override {
    if (onPause) onPause(*this, milliseconds);
    TestConsole::Pause(milliseconds);
  }
  std::function<void(TestConsole&, int milliseconds)> onPause;
};

// After the third wrong digit both messages go: " Leider falsch !" stands alone while the
// pupil looks, then the right digit follows.
TEST(DivisionTeacherPractice, ThreeWrongQuotientDigitsCountThreeFailedTries) {
  PauseWatchingConsole console;
  // The keys 13 typed below choose a 1-digit divisor and a 3-digit dividend. That leaves 3 - 1 = 2
  // quotient digits, so the arguments here and in the layout must change together with those keys.
  const DivisionProblem problem = ProblemOfTheClock(2, 1);
  const DivisionSheet sheet = LayOutDivision(problem.dividendText, problem.divisor, 3, 2);
  const DivisionStep& first = sheet.Step(1);
  const DivisionStep& second = sheet.Step(2);
  // Always another single digit than the right one: 4 becomes 5, and 9 wraps round to 0.
  const int wrong = (first.digit + 1) % 10;
  console.Type("13");
  // Mode 3 judges a digit as soon as it is typed, without Enter. After the third miss the teacher
  // fills in the right digit itself, so the script goes straight on to the remainder.
  for (int i = 0; i < 3; ++i) console.Key('0' + wrong);
  console.Type(Leftward(first.remainder)).Key(kEnter);
  console.Key('0' + second.digit).Type(Leftward(second.remainder)).Key(kEnter);
  // Taken before the Esc keys are queued, this is the number of keys up to the end of the work. A
  // hook that finds this KeysRead() sees the finished sheet.
  const int atPrompt = static_cast<int>(console.KeysLeft());
  console.Key(kEsc).Key(kEsc);
  const int r = sheet.problemRow + kY, q1 = sheet.firstQuotient + kPracticeX;
  const int s1 = first.units + kPracticeX;
  std::string shownAtOnce, tryAgain, lastTry, tally, quotient;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 3) {
      shownAtOnce = t.Text(3 + kPracticeX, r + 1, s1 - 4) + "|" + t.Text(q1 - 3, r + 1, 16);
      tryAgain = t.Text(q1, r + 2, 17);
    }
    if (t.KeysRead() == 4) lastTry = t.Text(q1, r + 3, 17);
    if (t.KeysRead() == atPrompt) {
      tally = t.Text(8 + kPracticeX, r - 1, 61);
      quotient = t.Text(q1, r, 4);
    }
  });
  std::string failure, typedDigit, rightDigit;
  console.onPause = [&](TestConsole& t, int milliseconds) {
    // Only the first pause of 2000 ms counts. The text read is never empty, even when blank, so
    // the emptiness test shuts out later pauses.
    if (milliseconds == 2000 && failure.empty()) {
      failure = t.Text(q1, r + 2, 18) + "|" + t.Text(q1, r + 3, 18);
      typedDigit = t.Text(q1, r, 1);
    }
    if (milliseconds == 700 && rightDigit.empty()) rightDigit = t.Text(q1, r, 1);
  };
  DivisionTeacher(3);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The wrong digit's product is shown at once.
  const std::string wrongProduct = std::to_string(wrong * problem.divisor);
  EXPECT_EQ(shownAtOnce,
            Spaced(3 + kPracticeX, s1 - 4, s1, wrongProduct).Text() + "|" +
                ExpectedRow(q1 - 3, 16)
                    .Put(q1 - 3, "<──┘ " + std::to_string(wrong) + "  mal  " + problem.divisorText)
                    .Text());
  EXPECT_EQ(tryAgain, "Überleg nochmal !");
  EXPECT_EQ(lastTry, "Letzter Versuch !");
  // The 18 blanks show that the message of the first miss is gone; the new message has taken the
  // row of the second.
  EXPECT_EQ(failure, std::string(18, ' ') + "| Leider falsch !  ");
  EXPECT_EQ(typedDigit, std::to_string(wrong));
  EXPECT_EQ(rightDigit, std::to_string(first.digit));
  EXPECT_EQ(quotient, problem.quotientText.substr(0, 1) + "  " + problem.quotientText.substr(1));
  // Two steps, each with a quotient digit and a remainder, make the 4 operations; every wrong
  // digit counts as one failed try.
  EXPECT_EQ(tally, "  Bei  4  Rechenschritten  hattest  Du  3  Fehlversuch(e) !  ");
}

// Clock times whose random division by 4 digits takes its first 4 dividend digits and
// whose quotient digit 9 would have a 5-digit product reaching the frame.
bool ReachesTheFrame(const DivisionSheet& sheet) {
  // The digit 9 must be wrong here for the test to type it as a mistake. The product has five
  // digits from divisor 1112 on, as 9 * 1112 = 10008 while 9 * 1111 = 9999.
  return sheet.firstHasDivisorDigits && sheet.Step(1).digit != 9 && 9 * sheet.divisor >= 10000;
}

TEST(DivisionTeacherPractice, AWrongProductReachingTheFrameIsClippedInsideThePanel) {
  TestConsole console;
  DivisionSheet sheet;
  int hundredths = 0;
  // Each pass sets the clock and draws the problem the teacher would draw at that time, until one
  // fits.
  for (;; ++hundredths) {
    console.SetTime(10, 0, 0, hundredths);
    const DivisionProblem problem = ProblemOfTheClock(4, 4);
    sheet = LayOutDivision(problem.dividendText, problem.divisor, 8, 4);
    if (ReachesTheFrame(sheet)) break;
  }
  // Sets the time found once more, so that the teacher seeds from it and not from whatever the
  // clock shows after the search.
  console.SetTime(10, 0, 0, hundredths);
  console.Type("48").Key('9').Key(kEsc).Key(kEsc);
  std::string productRow;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 3) productRow = t.Text(4, sheet.ProductRow(1) + kY, 16);
  });
  DivisionTeacher(3);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The units column 14: the digits from 5 on stand, the first would fall on the frame.
  const std::string product = std::to_string(9 * sheet.divisor);
  // With the units in screen column 16, the five digits would stand in 16, 13, 10, 7 and 4. Column
  // 4 holds the panel's frame, so the frame character replaces the leading digit in the expected
  // row.
  EXPECT_EQ(productRow, Spaced(4, 16, 14 + kPracticeX, product).Put(4, "│").Text());
}

TEST(DivisionTeacherPractice, SteppingBackOverTwoDigitsRedrawsFromTheSteps) {
  TestConsole console;
  const DivisionProblem problem = ProblemOfTheClock(3, 1);
  const DivisionSheet sheet = LayOutDivision(problem.dividendText, problem.divisor, 4, 3);
  const auto step = [&](int k) { return sheet.Step(k); };
  console.Type("14");
  for (int k = 1; k <= 2; ++k)
    console.Key('0' + step(k).digit).Key(kEnter).Type(Leftward(step(k).remainder)).Key(kEnter);
  // Each Backspace takes back one whole step, its quotient digit and its remainder together.
  console.Key(kBackspace).Key(kBackspace);
  // Counts the keys up to the second Backspace: 2 for the settings, then for each of two steps a
  // digit and two Enters besides the remainder's own digits, and the 2 Backspaces. It must follow
  // any change to the script above.
  const int steppedBack =
      2 + 3 * 2 +
      static_cast<int>(Leftward(step(1).remainder).size() + Leftward(step(2).remainder).size()) + 2;
  // Again, with the second remainder one too large.
  console.Key('0' + step(1).digit).Key(kEnter).Type(Leftward(step(1).remainder)).Key(kEnter);
  // In mode 4 a digit counts only once Enter confirms it, so the second digit typed replaces the
  // wrong first one.
  console.Key('0' + (step(2).digit + 1) % 10).Key('0' + step(2).digit).Key(kEnter);
  // The divisor has one digit, so the remainder is at most 8 and the wrong value is still a single
  // digit. Mode 4 takes it without protest and marks it only at the end.
  console.Type(Leftward(step(2).remainder + 1)).Key(kEnter);
  console.Key('0' + step(3).digit).Key(kEnter).Type(Leftward(step(3).remainder)).Key(kEnter);
  const int atPrompt = static_cast<int>(console.KeysLeft());
  console.Key(kEsc).Key(kEsc);
  const int r = sheet.problemRow + kY;
  const int q1 = sheet.firstQuotient + kPracticeX;
  std::string quotientBack, barBack, stepRowsBack, firstProductBack;
  std::string verdict, remainderMark, quotient, lastBar;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == steppedBack) {
      quotientBack = t.Text(q1, r, 7);
      barBack = t.Text(sheet.BarColumn(1) + kPracticeX, r, 1) +
                t.Text(sheet.BarColumn(2) + kPracticeX, r, 1);
      for (int row = sheet.LineRow(1); row <= sheet.RemainderRow(3); ++row)
        stepRowsBack += t.Text(3 + kPracticeX, row + kY, 72);
      firstProductBack = t.Text(q1 - 6, sheet.ProductRow(1) + kY, 16);
    }
    if (t.KeysRead() == atPrompt) {
      verdict = t.Text(14 + kPracticeX, r - 1, 51);
      remainderMark = t.Text(step(2).units + 5 + kPracticeX, sheet.RemainderRow(2) + kY, 10);
      quotient = t.Text(q1, r, 7);
      lastBar = t.Text(sheet.BarColumn(sheet.StepCount()) + kPracticeX, r, 1);
    }
  });
  DivisionTeacher(4);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Back at step 1: both digits and the rows of both steps are gone, the bar stands after
  // step 1 again, and step 1 asks its question anew.
  EXPECT_EQ(quotientBack, std::string(7, ' '));
  EXPECT_EQ(barBack, "│ ");
  EXPECT_EQ(stepRowsBack.find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(firstProductBack, "Wie oft paßt " + problem.divisorText + " ?");
  const std::string q = problem.quotientText;
  EXPECT_EQ(quotient, std::string() + q[0] + "  " + q[1] + "  " + q[2]);
  // The wrong remainder gets its mark, f for false with the right value, yet the verdict still
  // praises the result, because the quotient digits are all right.
  EXPECT_EQ(remainderMark, "f Rest = " + std::to_string(step(2).remainder));
  EXPECT_EQ(verdict, "     Das  Ergebnis  Deiner  Division  stimmt !     ");
  // After the last step the digit bar is gone.
  EXPECT_EQ(lastBar, " ");
}

TEST(DivisionTeacherPractice, AWrongQuotientGetsTheCorrectionColumn) {
  TestConsole console;
  const DivisionProblem problem = ProblemOfTheClock(3, 1);
  const DivisionSheet sheet = LayOutDivision(problem.dividendText, problem.divisor, 4, 3);
  const int wrong = (sheet.Step(1).digit + 1) % 10;
  console.Type("14");
  for (int k = 1; k <= 3; ++k) {
    const DivisionStep& step = sheet.Step(k);
    // Only the first quotient digit is wrong. The remainders typed are those of the correct
    // division, so the correction can be traced to that digit alone.
    console.Key('0' + (k == 1 ? wrong : step.digit)).Key(kEnter);
    console.Type(Leftward(step.remainder)).Key(kEnter);
  }
  const int atPrompt = static_cast<int>(console.KeysLeft());
  console.Key(kEsc).Key(kEsc);
  const int r = sheet.problemRow + kY, q1 = sheet.firstQuotient + kPracticeX;
  // The correction column starts 2 * 3 + 3 columns right of the first step's units.
  const int c1 = sheet.Step(1).units + 9 + kPracticeX;
  std::string verdict, mark, product, rest;
  int markAttr = 0, wrongAttr = 0, rightAttr = 0, productAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() != atPrompt) return;
    verdict = t.Text(17 + kPracticeX, r - 1, 46);
    // Five columns from q1 - 3 put the f in q1 - 2 and the right digit in q1, directly below the
    // pupil's wrong one.
    mark = t.Text(q1 - 3, r + 1, 5);
    markAttr = t.Attr(q1 - 2, r + 1);
    wrongAttr = t.Attr(q1, r + 1);
    rightAttr = t.Attr(q1 + 3, r + 1);
    // The arrow fills c1 - 1 and c1, a blank follows, and the two places of the product start at
    // c1 + 2, where its colour is read.
    product = t.Text(c1 - 1, r + 1, 5);
    productAttr = t.Attr(c1 + 2, r + 1);
    rest = t.Text(c1 + 2 + 4, sheet.RemainderRow(3) + kY, 7);
  });
  DivisionTeacher(4);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(verdict, "     Leider  hast  du  Dich  verrechnet !     ");
  EXPECT_EQ(mark, " f " + std::to_string(sheet.Step(1).digit) + " ");
  EXPECT_EQ(markAttr, 116);
  EXPECT_EQ(wrongAttr, 0x1C);  // light red on blue where the pupil went wrong
  EXPECT_EQ(rightAttr, 0x11);  // hidden where the digit was right
  // The correct product as plain decimal text of divisor digits + 1 places.
  EXPECT_EQ(product, "<- " + kit::Num(sheet.Step(1).product, 2));
  EXPECT_EQ(productAttr, 0x1C);
  EXPECT_EQ(rest, "  Rest ");
}

}  // namespace
}  // namespace teacher
