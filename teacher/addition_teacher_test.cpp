/*
 * Plays whole lessons on a TestConsole: a test queues the keys, runs AdditionTeacher in one mode
 * until the queued Esc keys leave it, and compares screen text and attributes. OnKeyRead callbacks
 * take snapshots just before a key is read, with KeysRead() counting the keys already taken,
 * because later steps overwrite what they look at. For the example and practice modes the tests
 * draw the teacher's random problem beforehand from the same clock and derive the expected digits
 * with the column engine.
 */
#include "teacher/addition_teacher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keys.h"
#include "platform/random.h"
#include "platform/test_console.h"
#include "teacher/column_engine.h"
#include "teacher/problems.h"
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

// Puts a number into the order in which the pupil types it, units first: 137 becomes 731.
std::string Reversed(std::string text) {
  return std::string(text.rbegin(), text.rend());
}

// The problem the teacher draws on its choice screen, which seeds from the console's
// clock as it stands before any pause.
AdditionProblem ProblemOfTheClock(int count, int digits) {
  // Needs a TestConsole already in place and has to run before AdditionTeacher, so that both draw
  // the same summands; count and digits must match the two setting keys the test types.
  platform::SeedRandomFromClock();
  return MakeSummands(count, digits);
}

std::vector<std::string> Texts(const AdditionProblem& problem) {
  std::vector<std::string> texts;
  for (int32_t summand : problem.summands) texts.push_back(std::to_string(summand));
  return texts;
}

// Eight keys enter the two summands. The running sum can be seen just while the third field waits,
// since the final form shifts it down a row.
TEST(AdditionTeacherOwnProblems, ShowsTheSumWhileTypingThenCarriesAndTheFinalForm) {
  TestConsole console;
  console.Type("697").Key(kEnter).Type("193").Key(kEnter).Key(kEsc).Key(kEsc).Key(kEsc);
  std::string choiceMark, sumLine, sumRow;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 0) choiceMark = t.Text(68, 4, 9);
    if (t.KeysRead() == 8) {  // the third summand's field
      sumLine = t.Text(41, 10, 30);
      sumRow = t.Text(41, 11, 30);
    }
  });
  AdditionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(choiceMark, "Teacher 2");
  EXPECT_EQ(console.Text(26, 5, 29), "[ W a h l - A u f g a b e n ]");
  EXPECT_EQ(console.Attr(26, 5), 113);
  EXPECT_EQ(sumLine, ExpectedRow(41, 30).Put(41, Repeated("─", 11)).Text());
  EXPECT_EQ(sumRow, Spaced(41, 30, 50, "890").Put(55, "<──  Summe").Text());

  // Summands, the plus sign and the carries above the rule, the sum below it.
  EXPECT_EQ(console.Text(41, 8, 30), Spaced(41, 30, 50, "697").Put(55, "1.").Text());
  EXPECT_EQ(console.Text(41, 9, 30), Spaced(41, 30, 50, "193").Put(55, "2.").Text());
  // 7 + 3 = 10 carries 1 over the tens at 47, and 1 + 9 + 9 = 19 carries 1 over the hundreds at
  // 44; 1 + 6 + 1 = 8 carries nothing.
  EXPECT_EQ(
      console.Text(41, 10, 30),
      ExpectedRow(41, 30).Put(41, "+").Put(44, "1").Put(47, "1").Put(55, "<──  Übertrag").Text());
  EXPECT_EQ(console.Text(41, 11, 30), ExpectedRow(41, 30).Put(41, Repeated("─", 11)).Text());
  EXPECT_EQ(console.Text(41, 12, 30), Spaced(41, 30, 50, "890").Put(55, "<──  Summe").Text());
  EXPECT_EQ(console.Attr(44, 10), 0x2E);  // carries yellow on green
  EXPECT_EQ(console.Attr(55, 10), 0x2E);
  EXPECT_EQ(console.Attr(55, 8), 113);
  EXPECT_EQ(console.Text(21, 21, 40), std::string(40, ' '));
  EXPECT_EQ(console.Text(34, 22, 13), "[  fertig!  ]");
  EXPECT_EQ(console.Attr(34, 22), 79);
  EXPECT_EQ(console.Text(19, 23, 41), Repeated("─", 41));
  EXPECT_EQ(console.Text(1, 25, 35), "W e i t e r   m i t  . . .  [Taste]");
}

// The queue must come out empty, which shows that the ignored 2 was still read; the 1 picks the
// summand and the 5 is its value.
TEST(AdditionTeacherOwnProblems, FewerThanTwoSummandsShowNoSum) {
  TestConsole console;
  // Esc in the first field offers only summand 1: '2' is ignored.
  console.Key(kEsc).Type("2").Type("1").Type("5").Key(kEnter).Key(kEsc).Key(kEsc).Key(kEsc);
  AdditionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Text(41, 8, 16), Spaced(41, 16, 50, "5").Put(55, "1.").Text());
  EXPECT_EQ(console.Dump().find("fertig"), std::string::npos);
  EXPECT_EQ(console.Dump().find("Summe"), std::string::npos);
}

// Summand 9 is followed by summand 1, so the last entry lands on the first row. With nine summands
// the sum stands on panel row 3 + 9 + 3 = 15, screen row 19.
TEST(AdditionTeacherOwnProblems, TheTenthNumberReplacesSummandOne) {
  TestConsole console;
  for (int i = 1; i <= 10; ++i) console.Type(std::to_string(i)).Key(kEnter);
  console.Key(kEsc).Key(kEsc).Key(kEsc);
  AdditionTeacher(2);
  // 10 + 2 + ... + 9 = 54, typed as summand 1 again.
  EXPECT_EQ(console.Text(41, 8, 16), Spaced(41, 16, 50, "10").Put(55, "1.").Text());
  EXPECT_EQ(console.Text(41, 19, 25), Spaced(41, 25, 50, "54").Put(55, "<──  Summe").Text());
}

TEST(AdditionTeacherExamples, WorksEachColumnThenShowsTheFinishedProblem) {
  TestConsole console;
  const AdditionProblem problem = ProblemOfTheClock(2, 2);
  // The same engine serves teacher and expectation, so this test checks what is drawn; the
  // arithmetic has its own test.
  const std::vector<ColumnStep> steps = ColumnSteps(AdditionColumns(Texts(problem), 2, '*'));
  // Two settings, one pause after the units and one after the tens; the finished form is on the
  // screen when the fifth key is awaited.
  console.Type("22").Type("x").Type("x").Key(kEsc).Key(kEsc);
  std::string unitsHint, keyLabel, fertig, hintRow;
  std::vector<std::string> rows;  // screen rows 11..15 at the continue prompt
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 2) {
      unitsHint = t.Text(11, 21, 30);
      keyLabel = t.Text(34, 23, 13);
    }
    if (t.KeysRead() == 4) {
      for (int row = 11; row <= 15; ++row) rows.push_back(t.Text(30, row, 30));
      fertig = t.Text(34, 21, 13);
      hintRow = t.Text(7, 21, 27);
    }
  });
  AdditionTeacher(1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  const ColumnStep& units = steps[0];
  std::string hint;
  // From the lowest row up, as the hint reads the column; the units have no carry in front. For
  // the digits 7 and 3 the text is "3 + 7  =  10  ──> Stelle 0".
  for (auto d = units.digits.rbegin(); d != units.digits.rend(); ++d)
    hint += std::to_string(*d) + " + ";
  hint = hint.substr(0, hint.size() - 2) + " =  " + std::to_string(units.total) + "  ──> Stelle " +
         std::to_string(units.answer);
  EXPECT_EQ(unitsHint, ExpectedRow(11, 30).Put(11, hint).Text());
  EXPECT_EQ(keyLabel, "[ T A S T E ]");

  // Panel (5, 5): top 6, left 30, right 36; finished: summands on panel rows 7 and 8, the
  // plus sign beside the second, the rule on row 9 and the sum on row 10.
  const std::string sum = std::to_string(problem.sum);
  // Stops here if the snapshot was not taken, as the lines below index rows.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], Spaced(30, 30, 40, Texts(problem)[0]).Text());
  EXPECT_EQ(rows[1], Spaced(30, 30, 40, Texts(problem)[1]).Put(34, "+").Text());
  EXPECT_EQ(rows[2], ExpectedRow(30, 30).Put(33, Repeated("─", 9)).Text());
  EXPECT_EQ(rows[3], Spaced(30, 30, 40, sum).Put(45, "<──  S u m m e").Text());
  EXPECT_EQ(rows[4], std::string(30, ' '));  // no carries, no lower marker
  EXPECT_EQ(fertig, "[  fertig!  ]");
  EXPECT_EQ(hintRow, std::string(27, ' '));  // the hint line is gone
}

TEST(AdditionTeacherPracticeWithHints, ThreeAttemptsPerColumnAndTheTally) {
  TestConsole console;
  const AdditionProblem problem = ProblemOfTheClock(2, 2);
  const std::vector<ColumnStep> steps = ColumnSteps(AdditionColumns(Texts(problem), 2, '*'));
  // A single digit that differs from the right one in each case: 4 gives 5, 9 gives 0.
  const std::string wrong = std::to_string((steps[0].answer + 1) % 10);
  console.Type("22").Type(wrong + wrong + wrong).Type(std::to_string(steps[1].answer));
  console.Type("x").Key(kEsc).Key(kEsc);
  // Panel (3, 5): right 36, result row 11: the units on screen (38, 15).
  std::vector<std::string> messages;  // rows 16 and 17 from column 38 before each key
  std::string unitsAfterFailure, tally;
  int bells = 0, tallyAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    // Entry n shows the screen after n keys: 3 after the first wrong digit, 4 after the second, 5
    // once the column was given up.
    messages.push_back(t.Text(38, 16, 18) + "|" + t.Text(38, 17, 17));
    if (t.KeysRead() == 5) {
      unitsAfterFailure = t.Text(38, 15, 1);
      bells = t.screen().TakeBells();
    }
    if (t.KeysRead() == 7) {
      tally = t.Text(10, 21, 61);
      tallyAttr = t.Attr(10, 21);
    }
  });
  AdditionTeacher(3);
  EXPECT_EQ(console.KeysLeft(), 0u);
  const std::string none = std::string(18, ' ') + "|" + std::string(17, ' ');
  EXPECT_EQ(messages[3], "Rechne nochmal !  |" + std::string(17, ' '));
  EXPECT_EQ(messages[4], "Rechne nochmal !  |Letzter Versuch !");
  EXPECT_EQ(messages[5], none);
  EXPECT_EQ(unitsAfterFailure, std::to_string(steps[0].answer));
  EXPECT_EQ(bells, 1);
  // Three wrong digits in the units and none in the tens; the teacher subtracts one per column, so
  // the two columns' counts have to add up to 5.
  EXPECT_EQ(tally, "  Bei  2  Rechenschritten  hattest  Du  3  Fehlversuch(e) !  ");
  EXPECT_EQ(tallyAttr, 94);
}

// Three keys in, the units are solved and the tens' hint is waiting. A carry leads the hint when
// there is one; the random summands may also give none, so both forms are provided for.
TEST(AdditionTeacherPracticeWithHints, HintSpellsOutTheColumnWithoutItsSum) {
  TestConsole console;
  const AdditionProblem problem = ProblemOfTheClock(3, 2);
  const std::vector<ColumnStep> steps = ColumnSteps(AdditionColumns(Texts(problem), 2, '*'));
  console.Type("32").Type(std::to_string(steps[0].answer)).Key(kEsc).Key(kEsc);
  std::string tensHint;
  int carryMarkAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 3) {
      tensHint = t.Text(13, 21, 55);
      carryMarkAttr = t.Attr(16, 20);
    }
  });
  AdditionTeacher(3);
  const ColumnStep& tens = steps[1];
  std::string hint = tens.carryIn > 0 ? std::to_string(tens.carryIn) + " + " : "";
  for (auto d = tens.digits.rbegin(); d != tens.digits.rend(); ++d)
    hint += std::to_string(*d) + " + ";
  hint = hint.substr(0, hint.size() - 2) + "  ──> Stelle ";
  EXPECT_EQ(tensHint, ExpectedRow(13, 55).Put(16, hint).Text());
  if (tens.carryIn > 0) {
    EXPECT_EQ(carryMarkAttr, 30);
  }
}

TEST(AdditionTeacherPracticeWithoutHints, JudgesTheTypedSumAndCorrectsAWrongOne) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    TestConsole console;
    const AdditionProblem problem = ProblemOfTheClock(2, 2);
    const std::string sum = std::to_string(problem.sum);
    // One too many is wrong by the least amount and may gain a digit, as in 99 + 1 = 100; the
    // field takes three digits here.
    const std::string typed = std::to_string(problem.sum + (right ? 0 : 1));
    console.Type("22").Type(Reversed(typed)).Key(kEnter).Type("x").Key(kEsc).Key(kEsc);
    std::vector<std::string> rows;
    std::string verdict, border;
    console.OnKeyRead([&](TestConsole& t) {
      // Two settings, the digits and Enter have been read; testing for equality makes the snapshot
      // happen once per pass, so rows gets its four lines and no more.
      if (t.KeysRead() == 2 + static_cast<int>(typed.size()) + 1) {  // the continue prompt
        for (int row = 13; row <= 16; ++row) rows.push_back(t.Text(25, row, 40));
        verdict = t.Text(16, 21, 50);
        border = t.Text(34, 23, 13);
      }
    });
    AdditionTeacher(4);
    EXPECT_EQ(console.KeysLeft(), 0u);
    ASSERT_EQ(rows.size(), 4u);
    // Panel rows 9..12: right 36 is screen column 38, the labels at screen column 43.
    if (right) {
      EXPECT_EQ(rows[0], ExpectedRow(25, 40).Put(31, Repeated("─", 9)).Text());
      EXPECT_EQ(rows[1], Spaced(25, 40, 38, sum).Put(43, "<──  S u m m e").Text());
      EXPECT_EQ(verdict,
                ExpectedRow(16, 50).Put(19, "       Du  hast  richtig  gerechnet !       ").Text());
    } else {
      ExpectedRow carries(25, 40);
      // With two places just the units can carry on, into the tens at 38 - 3 = 35; '0' is the
      // filler this mode's sheet uses.
      const std::vector<ColumnStep> steps = ColumnSteps(AdditionColumns(Texts(problem), 2, '0'));
      if (steps[0].carriesOn()) carries.Put(35, std::to_string(steps[0].carryOut));
      EXPECT_EQ(rows[0], carries.Put(43, "<──  Übertrag").Text());
      // The crossing rule starts on the sign column, one further right than the rule above a
      // correct sum, hence 8 instead of 9.
      EXPECT_EQ(rows[1], ExpectedRow(25, 40).Put(32, Repeated("─", 8)).Text());
      EXPECT_EQ(rows[2], Spaced(25, 40, 38, typed).Put(43, "<──  Fehler").Text());
      EXPECT_EQ(rows[3], Spaced(25, 40, 38, sum).Put(43, "<──  S u m m e").Text());
      EXPECT_EQ(
          verdict,
          ExpectedRow(16, 50).Put(16, "        Leider  hast  Du  Dich  verrechnet !      ").Text());
    }
    EXPECT_EQ(border, "[  fertig!  ]");
  }
}

}  // namespace
}  // namespace teacher
