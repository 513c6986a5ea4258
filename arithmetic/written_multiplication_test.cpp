/*
 * Checks the scoring, the marks on the worksheet and whole series of the written multiplication
 * against a simulated console. Single problems run from fixed key scripts and are compared cell by
 * cell. The series tests instead install a hook that supplies keys whenever the queue is empty,
 * choosing them by what the screen shows, so they hold for whatever factors the random generator
 * yields. Entries are typed from the units leftwards, as the worksheet expects them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arithmetic/written_layout.h"
#include "arithmetic/written_training.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"
#include "teacher/worksheet.h"

namespace arithmetic {
namespace {

using kit::kEnter;
using kit::kEsc;
using kit::testing::Cell;
using kit::testing::ExpectCells;
using kit::testing::Script;
using platform::TestConsole;

// Joins the digits and skips everything else, so the spaced "  4  7  " reads as 47. Text without a
// digit gives -1, a value no product can have.
long long NumberIn(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits.empty() ? -1 : std::stoll(digits);
}

// The digits in typing order, units first: 329 becomes "923".
std::string Leftwards(long long value) {
  std::string text = std::to_string(value);
  std::reverse(text.begin(), text.end());
  return text;
}

// The values follow the member order of MultiplicationProblem. The product is computed as int,
// which holds the largest case of the training, 99999 * 9999.
teacher::MultiplicationProblem Problem(int multiplicand, int multiplier) {
  return {multiplicand,
          multiplier,
          multiplicand * multiplier,
          std::to_string(multiplicand),
          std::to_string(multiplier),
          std::to_string(multiplicand * multiplier)};
}

// The cap applies to the sum of both kinds of error: 4 + 9 = 13 becomes 9 with nine places and 6
// with six.
TEST(MultiplicationErrors, CappedAtTheProductPlacesInTotal) {
  EXPECT_EQ(MultiplicationErrors(0, 0, 5), 0);
  EXPECT_EQ(MultiplicationErrors(1, 0, 5), 1);
  EXPECT_EQ(MultiplicationErrors(0, 3, 5), 3);
  EXPECT_EQ(MultiplicationErrors(2, 3, 5), 5);
  EXPECT_EQ(MultiplicationErrors(4, 9, 9), 9);
  EXPECT_EQ(MultiplicationErrors(4, 9, 6), 6);
  EXPECT_EQ(MultiplicationAllowance(1), 8.0);
  EXPECT_EQ(MultiplicationAllowance(4), 20.0);
}

// One problem with its first factor from column 5 on row 6 and the rule on row 7.
TEST(AskMultiplicationProblem, EntriesAndMarksBySchemaType) {
  const struct {
    const char* name;
    teacher::MultiplicationProblem problem;
    int type;
    // One entry after another, each units first and closed by Enter: with a two-digit multiplier
    // the two partial products, then the product.
    std::vector<int> keys;
    int points, possible;
    std::string factors;  // columns 5.. of row 6
    // Column, row, text and attribute. Attribute 15 is white entry text, 10 the green praise, 12
    // the red f of a partial product and 116 the mark and correction of a wrong product. A blank
    // with attribute 7 shows that nothing was written there.
    std::vector<Cell> cells;
  } cases[] = {
      {"2 x 1, type 1, right",
       Problem(47, 7),
       1,
       Script({"923", kEnter}),
       3,
       3,
       "  4  7  *  7",
       {{4, 8, "3  2  9", 15}, {2, 9, " Richtig ", 10}}},
      // 36 has a place less than the entry: 360 is one surplus digit.
      {"2 x 1, type 2, a surplus digit",
       Problem(12, 3),
       2,
       Script({"063", kEnter}),
       2,
       3,
       "  1  2  *  3",
       {{10, 8, "3  6  0", 15}, {4, 8, " f ", 116}, {11, 9, "  3  6", 116}}},
      {"3 x 2, type 1, right",
       Problem(345, 12),
       1,
       Script({"543", kEnter, "096", kEnter, "0414", kEnter}),
       5,
       5,
       "  3  4  5  *  1  2",
       {{7, 8, "3  4  5", 15},
        {10, 9, "6  9  0", 15},
        {2, 10, teacher::Rule(15), 15},
        {7, 11, "4  1  4  0", 15},
        {6, 12, " Richtig ", 10}}},
      {"3 x 2, type 1, a wrong partial product",
       Problem(345, 12),
       1,
       Script({"643", kEnter, "096", kEnter, "0414", kEnter}),
       4,
       5,
       "  3  4  5  *  1  2",
       {{19, 8, "f", 12}, {19, 9, " ", 7}, {6, 12, "Produkt ok", 10}}},
      // Two wrong partial products and five product mismatches cost 5, not 7.
      {"3 x 2, type 1, everything wrong",
       Problem(345, 12),
       1,
       Script({kEnter, kEnter, "99999", kEnter}),
       0,
       5,
       "  3  4  5  *  1  2",
       {{19, 8, "f", 12},
        {19, 9, "f", 12},
        {19, 11, " f ", 116},
        {5, 12, "  4  1  4  0", 116},
        {17, 12, " ", 7}}},
      // The multiplier digits from the units: 690 first, under the 2.
      {"3 x 2, type 3, right",
       Problem(345, 12),
       3,
       Script({"096", kEnter, "543", kEnter, "0414", kEnter}),
       5,
       5,
       "  3  4  5  *  1  2",
       {{16, 8, "6  9  0", 15},
        {13, 9, "3  4  5", 15},
        {8, 10, teacher::Rule(15), 15},
        {13, 11, "4  1  4  0", 15},
        {12, 12, " Richtig ", 10}}},
      {"3 x 2, type 4, the multiplier first",
       Problem(345, 12),
       4,
       Script({"096", kEnter, "544", kEnter, "0414", kEnter}),
       4,
       5,
       "  1  2  *  3  4  5",
       {{16, 8, "6  9  0", 15},
        {13, 9, "4  4  5", 15},
        {7, 8, " ", 7},
        {7, 9, "f", 12},
        {12, 12, "Produkt ok", 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new console for each case, so the untouched cells are those of this problem and not left
    // over from the one before.
    TestConsole console;
    console.Keys(c.keys);
    // Row 7 is the rule's row, which puts the factors on row 6 and the first entry on row 8.
    const kit::Points points = AskMultiplicationProblem(c.problem, c.type, 5, 7);
    EXPECT_EQ(points.earned, c.points);
    EXPECT_EQ(points.possible, c.possible);
    EXPECT_EQ(console.Text(5, 6, static_cast<int>(c.factors.size())), c.factors);
    const int places =
        static_cast<int>(c.problem.multiplicandText.size() + c.problem.multiplierText.size());
    // The rule is one digit pitch longer than the product's places: 18 columns for 3 x 2 digits.
    EXPECT_EQ(console.Text(5, 7, 3 * places + 3), teacher::Rule(3 * places + 3));
    ExpectCells(console, c.cells);
    // Whatever marks were drawn, the problem has to leave white behind for the text that follows.
    EXPECT_EQ(console.screen().attribute(), 15);
    // No key may remain: a skipped or shortened entry would leave some in the queue.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

class WrittenMultiplicationTest : public ::testing::Test {
 protected:
  // The clock is set before the training starts; the graded series expects 0:00 minutes on it.
  void SetUp() override { console.SetTime(14, 3, 27, 8); }
  TestConsole console;
};

TEST_F(WrittenMultiplicationTest, ChoiceScreenOffersTheFourthType) {
  // 6 lies outside the multiplicand digits, 5 outside the multiplier digits and the types.
  console.Keys(Script({"6", "3", "5", "2", "5", "4", "N", kEnter, kEsc}));
  std::string settingsRow;
  console.OnKeyRead([&](TestConsole& c) {
    // Eight keys read means that the confirming Enter has been taken and Esc has not. The refused
    // 6, 5 and 5 count as keys read too.
    if (c.KeysRead() == 8) settingsRow = c.Text(1, 4, 78);
  });
  WrittenMultiplicationTraining();
  EXPECT_NE(console.Row(2).find("S C H R I F T L - M U L T I P L I K A T I O N"),
            std::string::npos);
  EXPECT_EQ(settingsRow,
            "  Stellen Multiplikand 2..5:3  Multiplikator 1..4:2  Typ:4  Benotung (J/N):  N");
  // The box is still complete at the end because Esc leaves before BeginProblems clears the area
  // for the first problem.
  ExpectCells(console, {{28, 6, "< S c h e m a - W a h l >", 63},
                        {15, 11, "Typ (1)", 0x3E},
                        {59, 11, "Typ (3)", 0x3E},
                        {13, 20, "Typ (4)", 0x3E},
                        {20, 20, " -->", 63},
                        {25, 20, " Multiplikator  *  Multiplikand ", 30},
                        {9, 22, "Bitte den bevorzugten  Typ  bei den  Einstellungen  angeben!", 63},
                        {7, 23, "└", 63}});  // the box of 18 rows
  // The correction legend is already drawn at this point, so the settings were accepted before Esc
  // ended the training.
  EXPECT_EQ(console.Text(3, 5, 18), " Korrektur mit  [←");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// 2 x 1 digits of type 1: twelve problems in three bands of four, each read from the
// screen; one product is answered with Enter only.
TEST_F(WrittenMultiplicationTest, GradedSeriesOfTwelveInThreeBands) {
  // The expected places come from the same layout functions the series uses, so this test checks
  // that problems appear there in order; the columns and rows themselves are tested with the
  // layout.
  const std::vector<ProblemPlace> places = ProblemPlaces(MultiplicationLayout(2, 1));
  ASSERT_EQ(places.size(), 12u);
  size_t asked = 0;
  std::string settings;
  // Multiplicand digits, multiplier digits and type, Enter to keep the grading on, and a key to
  // start the problems.
  console.Keys(Script({"2", "1", "1", kEnter, "x"}));
  console.OnKeyRead([&](TestConsole& t) {
    // The scripted keys, and those queued for an earlier problem, must be used up first. Only an
    // empty queue means that the program waits for a new decision.
    if (t.KeysLeft() > 0) return;
    // The prompt on the bottom row shows that the evaluation is up. The settings line is copied
    // now, while it is still on the screen, and Esc then ends the training.
    if (t.Row(25).find(" N e u e  Berechnung") == 0) {
      settings = t.Text(3, 4, 22);
      t.Key(kEsc);
      return;
    }
    ASSERT_LT(asked, places.size());
    const ProblemPlace& at = places[asked++];
    // The cursor waits on the units place: two digit cells of three columns each put the
    // multiplicand's units 5 columns right of the start, and the answer stands one row below the
    // rule.
    EXPECT_EQ(t.screen().CursorColumn(), at.column + 5);
    EXPECT_EQ(t.screen().CursorScreenRow(), at.row + 1);
    // Twelve columns hold both factors: six for two digits, three for the sign and three for the
    // multiplier digit.
    const std::string factors = t.Text(at.column, at.row - 1, 12);
    const long long product = NumberIn(factors.substr(0, factors.find('*'))) *
                              NumberIn(factors.substr(factors.find('*')));
    // asked has already been advanced, so 7 is the seventh problem. It gets Enter alone and loses
    // all 3 of its points.
    if (asked != 7) t.Type(Leftwards(product));
    t.Key(kEnter);
  });
  WrittenMultiplicationTraining();

  EXPECT_EQ(asked, 12u);
  EXPECT_EQ(settings, " Stellen ( 2 x 1 )    ");
  // Eleven right products of 3 points; the Enter-only one earns nothing.
  EXPECT_NE(console.Row(5).find("33 von 36 Punkten wurden in  0:00 Minuten erreicht"),
            std::string::npos)
      << console.Dump();
  EXPECT_NE(console.Row(7).find("Das entspricht der Note:  sehr gut  ( minus )"),
            std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// 3 x 2 digits of type 4 answered with Enter only: six problems that earn nothing, none
// below nothing; the evaluation names the factors in the order shown.
TEST_F(WrittenMultiplicationTest, EveryEntryEmptyEarnsNothingAndNoLess) {
  int entries = 0;
  std::string settings;
  console.Keys(Script({"3", "2", "4", kEnter, "x"}));
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysLeft() > 0) return;
    if (t.Row(25).find(" N e u e  Berechnung") == 0) {
      settings = t.Text(3, 4, 22);
      t.Key(kEsc);
      return;
    }
    // Counts entries, not problems: with a two-digit multiplier the hook is asked three times per
    // problem.
    ++entries;
    t.Key(kEnter);
  });
  WrittenMultiplicationTraining();
  // Six problems, three in each of two bands, with two partial products and one product each.
  EXPECT_EQ(entries, 6 * 3);
  // The keys chose 3 digits for the multiplicand and 2 for the multiplier; type 4 shows the
  // multiplier first, hence 2 x 3.
  EXPECT_EQ(settings, " Stellen ( 2 x 3 )    ");
  // Six problems of 5 places make 30. The blank before the 0 matters: without it "10 von 30" would
  // match as well.
  EXPECT_NE(console.Row(5).find(" 0 von 30 Punkten"), std::string::npos) << console.Dump();
  EXPECT_NE(console.Row(7).find("ungenügend"), std::string::npos);
}

}  // namespace
}  // namespace arithmetic
