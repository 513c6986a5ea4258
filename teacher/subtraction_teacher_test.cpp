/*
 * Plays scripted keys through the subtraction teacher on a test console and compares pieces of the
 * screen with expected rows. Each test queues its keys before SubtractionTeacher runs. The
 * OnKeyRead hook takes snapshots on the way, picked by KeysRead(), the count of keys consumed
 * before the one now wanted. Texts that a later step overwrites are checked from such snapshots,
 * the others on the screen left at the end. KeysLeft() being 0 shows that the teacher asked for
 * the whole script, so an added or dropped prompt shifts every count.
 */
#include "teacher/subtraction_teacher.h"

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

// Mode 2's panel stands at (3, 5); its right column 48 is screen column 50, its entry
// field on panel row 17 screen row 21.
TEST(SubtractionTeacherOwnProblems, ShowsTheDifferenceThenCarriesAndTheFinalForm) {
  TestConsole console;
  // 352, Enter, 269 and Enter make 8 keys, so at count 8 the next subtrahend field is waiting. Two
  // Esc later, at 10, the continue prompt waits for the last one.
  console.Type("352").Key(kEnter).Type("269").Key(kEnter).Key(kEsc).Key(kEsc).Key(kEsc);
  std::vector<std::string> whileTyping;
  std::vector<std::string> finished;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 8)  // the second subtrahend's field
      for (int row = 9; row <= 10; ++row) whileTyping.push_back(t.Text(41, row, 30));
    // Finishing puts a carry row in at row 9, which moves the rule from row 9 to 10 and the
    // difference from row 10 to 11.
    if (t.KeysRead() == 10)  // the continue prompt
      for (int row = 7; row <= 11; ++row) finished.push_back(t.Text(41, row, 30));
  });
  SubtractionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(whileTyping.size(), 2u);
  EXPECT_EQ(whileTyping[0], ExpectedRow(41, 30).Put(41, Repeated("─", 10)).Text());
  EXPECT_EQ(whileTyping[1], Spaced(41, 30, 50, "83").Put(55, "<──  Differenz").Text());
  ASSERT_EQ(finished.size(), 5u);
  EXPECT_EQ(finished[0], Spaced(41, 30, 50, "352").Put(55, "0.").Text());
  // Digits stand three columns apart: units on 50, tens on 47, hundreds on 44. The carries of the
  // next row use the same columns.
  EXPECT_EQ(finished[1], Spaced(41, 30, 50, "269").Put(41, "-").Put(55, "1.").Text());
  // 9 + 3 = 12 and 1 + 6 + 8 = 15 carry on; 1 + 2 + 0 = 3 ends the minuend.
  EXPECT_EQ(finished[2],
            ExpectedRow(41, 30).Put(44, "1").Put(47, "1").Put(56, "<──  Übertrag").Text());
  EXPECT_EQ(finished[3], ExpectedRow(41, 30).Put(41, Repeated("─", 10)).Text());
  EXPECT_EQ(finished[4], Spaced(41, 30, 50, "83").Put(55, "<──  Differenz").Text());
  // Column 44 of row 9 holds the carry into the hundreds; 0x2E is yellow on the green of mode 2.
  EXPECT_EQ(console.Attr(44, 9), 0x2E);
  EXPECT_EQ(console.Text(34, 22, 13), "[  fertig!  ]");
  // Row 23 is the panel's bottom border, panel row 19 plus 4. An unbroken rule there means that
  // the entry legend is gone.
  EXPECT_EQ(console.Text(19, 23, 41), Repeated("─", 41));
}

TEST(SubtractionTeacherOwnProblems, RefusesASmallMinuendAndTooLargeSubtrahends) {
  TestConsole console;
  // The 5 is refused because a minuend needs at least two digits, so count 2 finds the minuend
  // field again. 400 is then refused at count 10, and 300 is accepted at 14.
  console.Type("5").Key(kEnter).Type("352").Key(kEnter);
  console.Type("400").Key(kEnter).Type("300").Key(kEnter).Key(kEsc).Key(kEsc).Key(kEsc);
  std::string refusedField, minuendRow, message, offered, afterFix;
  int messageAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 2) {
      refusedField = t.Text(53, 21, 9);
      minuendRow = t.Text(41, 7, 20);
    }
    if (t.KeysRead() == 10) {
      message = t.Text(24, 10, 40);
      messageAttr = t.Attr(24, 10);
      offered = t.Text(21, 21, 3);
    }
    if (t.KeysRead() == 14) afterFix = t.Text(24, 10, 46);
  });
  SubtractionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(refusedField, ".........");  // the minuend field is offered again
  EXPECT_EQ(minuendRow, std::string(20, ' '));
  // 352 - 400 = -48, and the message names the missing 48.
  EXPECT_EQ(message, ExpectedRow(24, 40).Put(24, "  Minuend ist um  48  zu klein !  ").Text());
  EXPECT_EQ(messageAttr, 78);
  EXPECT_EQ(offered, " 1.");  // the same subtrahend again
  // 352 - 300 = 52 stands on the row the message had covered, so this also proves that the message
  // was taken away.
  EXPECT_EQ(afterFix, Spaced(24, 46, 50, "52").Put(55, "<──  Differenz").Text());
  EXPECT_NE(console.Dump().find("[  fertig!  ]"), std::string::npos);
}

TEST(SubtractionTeacherOwnProblems, ATooSmallReenteredMinuendIsOfferedAgain) {
  TestConsole console;
  // After the first Esc the 0 selects the minuend for correction. The new 200 is 100 short of the
  // 300 already entered, which is seen at count 14; 400 is accepted at 18.
  console.Type("500").Key(kEnter).Type("300").Key(kEnter).Key(kEsc).Type("0");
  console.Type("200").Key(kEnter).Type("400").Key(kEnter).Key(kEsc).Key(kEsc).Key(kEsc);
  std::string offeredAfterShort, message, offeredAfterFix;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 14) {
      offeredAfterShort = t.Text(21, 21, 30);
      message = t.Text(24, 10, 35);
    }
    if (t.KeysRead() == 18) offeredAfterFix = t.Text(21, 21, 30);
  });
  SubtractionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(message, "  Minuend ist um  100  zu klein !  ");
  EXPECT_EQ(offeredAfterShort, "       Minuend (2..9 Stellen):");
  EXPECT_EQ(offeredAfterFix, " 1. Subtrahend (1..8 Stellen):");
  // 400 - 300 = 100: the subtrahend entered before the correction still counts.
  EXPECT_EQ(console.Text(41, 11, 30), Spaced(41, 30, 50, "100").Put(55, "<──  Differenz").Text());
}

TEST(SubtractionTeacherOwnProblems, EscInTheMinuendFieldEndsWithoutLayout) {
  TestConsole console;
  console.Key(kEsc).Key(kEsc);
  SubtractionTeacher(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Dump().find("fertig"), std::string::npos);
  // Row 7 is the minuend's place on the worksheet and must still be blank.
  EXPECT_EQ(console.Text(41, 7, 30), std::string(30, ' '));
}

TEST(SubtractionTeacherPracticeWithHints, HintAddsUpToTheMinuendAndRightAnswersCountNoFailure) {
  TestConsole console;
  // Predicts the problem the teacher will set. The choice screen seeds from the clock again, so
  // this works only while both seedings see the same clock value and nothing else draws a random
  // number before the problem.
  platform::SeedRandomFromClock();
  const SubtractionProblem problem = MakeSubtractionProblem(1, 2);
  const std::vector<ColumnStep> steps = ColumnSteps(SubtractionColumns(
      {std::to_string(problem.subtrahends[0])}, std::to_string(problem.difference), 2, '*'));
  // The keys 1 and 2 choose one subtrahend and two digits, matching the arguments above. Each
  // column's answer is a single key, which makes 4 keys before the x.
  console.Type("12").Type(std::to_string(steps[0].answer)).Type(std::to_string(steps[1].answer));
  console.Type("x").Key(kEsc).Key(kEsc);
  std::string unitsHint, tally, minuendRow, differenceRow;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 2) unitsHint = t.Text(13, 21, 40);
    // Count 5 is the last chance to read the worksheet: the following Esc leads back to the choice
    // screen, which clears the work area.
    if (t.KeysRead() == 5) {
      tally = t.Text(10, 21, 61);
      minuendRow = t.Text(20, 10, 40);
      differenceRow = t.Text(20, 13, 40);
    }
  });
  SubtractionTeacher(3);
  EXPECT_EQ(console.KeysLeft(), 0u);
  const ColumnStep& units = steps[0];
  // The hint asks for the missing summand, as "9 +  ?  =  12" would ask for 3.
  EXPECT_EQ(unitsHint, ExpectedRow(13, 40)
                           .Put(13, std::to_string(units.digits[0]) + " +  ?  =  " +
                                        std::to_string(units.total) + "  ──> Stelle ")
                           .Text());
  EXPECT_EQ(tally, "  Bei  2  Rechenschritten  hattest  Du  0  Fehlversuch(e) !  ");
  // Panel (3, 5): minuend on panel row 6, right column 36 (screen 38); the finished form
  // shows the difference right below the rule, without leading zeros.
  EXPECT_EQ(minuendRow, Spaced(20, 40, 38, std::to_string(problem.minuend)).Text());
  EXPECT_EQ(
      differenceRow,
      Spaced(20, 40, 38, std::to_string(problem.difference)).Put(43, "<──  Differenz").Text());
}

}  // namespace
}  // namespace teacher
