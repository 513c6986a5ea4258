/*
 * Plays whole trainings with scripted keys and checks what the screen shows. The test console's
 * clock stands still unless a test advances it, so seeding from it beforehand yields the very
 * problems the training will draw, and the right answers can be queued in advance. Screens that
 * are overwritten later are captured in OnKeyRead callbacks, which pick their moment by the number
 * of keys already read. A queue that ends empty shows that the training took every key and stopped
 * where expected.
 */
#include "quantities/conversion_training.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "platform/test_console.h"
#include "quantities/unit_conversion.h"

namespace quantities {
namespace {

using platform::TestConsole;

// The problems a series will draw: it seeds from the same clock reading.
std::vector<ConversionProblem> ProblemsToCome(const UnitSystem& system, int level) {
  // Must run at the same clock reading as the training's own seeding, and the draws must follow in
  // the same order, or the prediction fails.
  platform::SeedRandomFromClock();
  std::vector<ConversionProblem> problems;
  for (int i = 0; i < kConversionProblems; ++i)
    problems.push_back(DrawConversionProblem(system, level));
  return problems;
}

// The quantity as a problem shows it: the amounts from the largest unit down.
std::string ShownQuantity(const ConversionTrainer& trainer, int level, const ConversionProblem& p) {
  std::string text;
  // Goes through the units just as the training does, so a change to the display there has to be
  // repeated here.
  for (int unit = trainer.system->unitCount; unit >= 1; --unit) {
    if (p.amounts[unit] == 0) continue;
    char amount[16];
    // The star takes the width from the argument and pads on the left: 25 in width 5 becomes three
    // blanks and 25.
    std::snprintf(amount, sizeof amount, "%*d", trainer.places.amountWidth.At(level),
                  p.amounts[unit]);
    text += amount;
    text += trainer.system->unitTexts[unit - 1];
  }
  return text + trainer.places.afterAmounts;
}

// Screen width in characters; the byte count of a UTF-8 text can be larger.
int Length(const std::string& text) {
  return static_cast<int>(platform::CountCodePoints(text));
}

class ConversionTrainingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The time is fixed before anything else happens, so each run of a test draws the same
    // problems.
    console.SetTime(11, 5, 20, 17);
    kit::AppFrame(3, true);
  }

  TestConsole console;
};

TEST_F(ConversionTrainingTest, SettingsScreenShowsTheTitleTheLadderAndAsksLevelAndGrading) {
  const struct {
    const ConversionTrainer* trainer;
    const char* spacedTitle;
  } cases[] = {
      {&kWeightsTrainer, "G E W I C H T E - T R A I N I N G"},
      {&kLengthsTrainer, "L Ä N G E N - T R A I N I N G"},
      {&kAreasTrainer, "F L Ä C H E N - T R A I N I N G"},
      {&kVolumesTrainer, "V O L U M E N - T R A I N I N G"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacedTitle);
    // Hides the fixture's console, so each case starts with an empty screen and a key count of
    // zero.
    TestConsole console;
    std::string statusAtLevel;
    console.OnKeyRead([&](TestConsole& t) {
      // With no key read yet, the level prompt is waiting and the status line still shows its
      // text.
      if (t.KeysRead() == 0) statusAtLevel = t.Row(25);
    });
    // The keys 0, 4 and x are no valid levels and must be passed over; 2 is taken, and Esc then
    // leaves at the grading question.
    console.Type("0").Type("4").Type("x").Type("2").Key(kit::kEsc);
    ConversionTraining(*c.trainer);

    EXPECT_NE(console.Row(2).find(c.spacedTitle), std::string::npos) << console.Row(2);
    EXPECT_EQ(console.Attr(40, 2) >> 4, 5);
    const LadderPanel& panel = c.trainer->panel;
    // The title column counts inside the panel, hence the - 1: for the weights 15 + 16 - 1 = 30.
    EXPECT_EQ(console.Text(panel.place.column + panel.titleColumn - 1, panel.place.row, 21),
              " U m w a n d l u n g ");
    EXPECT_EQ(console.Text(3, 4, 27), "Schwierigkeitsstufe (1..3):");
    EXPECT_EQ(statusAtLevel.find("B i t t e   w ä h l e n  . . ."), 0u);
    EXPECT_EQ(console.Text(31, 4, 1), "2");
    EXPECT_EQ(console.Attr(31, 4), 11);
    EXPECT_EQ(console.Text(60, 4, 18), "Benotung (J/N):  J");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(ConversionTraining, EscLeavesAtEveryPromptBeforeTheProblems) {
  // Each script gets one prompt further than the one before it and ends with Esc there.
  const std::vector<int> scripts[] = {
      {kit::kEsc},                    // level
      {'1', kit::kEsc},               // grading
      {'1', kit::kEnter, kit::kEsc},  // start prompt
  };
  for (const std::vector<int>& keys : scripts) {
    TestConsole console;
    console.Keys(keys);
    ConversionTraining(kVolumesTrainer);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(ConversionTrainingTest, AnswersAreComparedAsExactDecimalTextsAndMarkedBelow) {
  const ConversionTrainer& trainer = kWeightsTrainer;
  const int level = 3;
  const std::vector<ConversionProblem> problems = ProblemsToCome(*trainer.system, level);
  std::vector<std::string> expected;
  for (const ConversionProblem& p : problems)
    expected.push_back(ExpectedConversionText(*trainer.system, p));
  // The first decimal answer is typed with a comma, the first other answer with room in
  // the field with a leading zero and a trailing point, the last one wrongly; the others
  // as expected.
  std::vector<std::string> typed = expected;
  int comma = 0;
  while (comma < kConversionProblems && expected[comma].find('.') == std::string::npos) ++comma;
  // The comma case needs at least one expected answer with a decimal point among the drawn
  // problems.
  ASSERT_LT(comma, kConversionProblems);
  for (char& c : typed[comma])
    if (c == '.') c = ',';
  int padded = 0;
  while (padded == comma || expected[padded].size() > 11) ++padded;
  // Two characters are added, which is why the search above stops at a length of 11: the text
  // grows to 13 at most. So 3.25 is typed as 03.250 and 3250 as 03250. with a point at the end.
  typed[padded] =
      "0" + expected[padded] + (expected[padded].find('.') == std::string::npos ? "." : "0");
  const int wrong = kConversionProblems - 1;
  typed[wrong] = "0";

  // Level, N for no grading, Enter to confirm, and any key at the start prompt: four keys, so the
  // first answer begins when four have been read.
  console.Key('0' + level).Key('N').Key(kit::kEnter).Key('x');
  for (const std::string& answer : typed) console.Type(answer).Key(kit::kEnter);
  console.Key(kit::kEsc);
  std::string banner, status, escHint;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 3) banner = t.Text(3, 6, 76);  // at the start prompt
    if (t.KeysRead() == 4) {                           // the first key of the first answer
      status = t.Row(25);
      escHint = t.Text(65, 2, 14);
    }
  });
  ConversionTraining(trainer);

  EXPECT_EQ(banner, "   16  A u f g a b e n     Verwandle in die angegebene Einheit !" +
                        std::string(12, ' '));
  // 30 is hexadecimal 1E, yellow on blue, checked at both ends of the bar.
  EXPECT_EQ(console.Attr(3, 6), 30);
  EXPECT_EQ(console.Attr(78, 6), 30);
  EXPECT_EQ(
      status.find("Bitte  r e c h n e n                          . . .   die  Z e i t  läuft !"),
      0u);
  EXPECT_EQ(escHint, std::string(14, ' '));

  for (int i = 0; i < kConversionProblems; ++i) {
    SCOPED_TRACE(i + 1);
    const ConversionProblem& p = problems[i];
    // Index 9, the tenth problem, stands at column 41, row 10.
    const int column = i < 8 ? 2 : 41, row = 8 + 2 * (i % 8);
    const std::string shown = ShownQuantity(trainer, level, p);
    EXPECT_EQ(console.Text(column, row, Length(shown)), shown);
    EXPECT_EQ(console.Attr(column, row), 15);
    // The answer field shows the cleaned answer and the target unit in yellow.
    const std::string answer = i == wrong ? "0" : expected[i];
    const std::string unit = trainer.system->unitTexts[p.target - 1];
    // The extra column must be blank, which shows that the rest of the input field was cleared.
    EXPECT_EQ(console.Text(column + 20, row, Length(answer + unit) + 1), answer + unit + " ");
    // The unit text begins with a blank, so the + 1 reaches its first letter.
    EXPECT_EQ(console.Attr(column + 20 + Length(answer) + 1, row), 14);
    if (i == wrong) {
      const std::string mark = " f (" + expected[i] + ") ";
      EXPECT_EQ(console.Text(column + 16, row + 1, Length(mark)), mark);
      // 116 is hexadecimal 74, red on light grey. The check at the mark's last column covers the
      // closing blank as well.
      EXPECT_EQ(console.Attr(column + 16, row + 1), 116);
      EXPECT_EQ(console.Attr(column + 16 + Length(mark) - 1, row + 1), 116);
    } else {
      EXPECT_EQ(console.Text(column + 20, row + 1, 4), "okay");
      EXPECT_EQ(console.Attr(column + 20, row + 1), 10);
    }
  }
  // The evaluation is what pauses; the graded series below pauses for 10000 milliseconds.
  EXPECT_EQ(console.PausedMilliseconds(), 0);  // no evaluation
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(ConversionTrainingTest, AreasGrowWithTheLevelAndAGradedSeriesIsEvaluated) {
  const ConversionTrainer& trainer = kAreasTrainer;
  const int level = 3;
  const std::vector<ConversionProblem> problems = ProblemsToCome(*trainer.system, level);
  // Enter accepts the J already shown at the grading question, so this series is graded.
  console.Key('3').Key(kit::kEnter).Key(' ');
  // Each answer takes 25 s: 400 s against the 320 s that level 3 grants for 16 problems,
  // so round((400 / 20 - 16) / 5) = 1 point is lost.
  std::vector<int> enterIndices;
  for (const ConversionProblem& p : problems) {
    console.Type(ExpectedConversionText(*trainer.system, p)).Key(kit::kEnter);
    // No key has been read yet, so the sum is the number of keys queued, and one less is the index
    // of the Enter just added. With a first answer of four characters the keys 0 to 2 are
    // settings, 3 to 6 the answer and 7 its Enter.
    enterIndices.push_back(console.KeysRead() + static_cast<int>(console.KeysLeft()) - 1);
  }
  const int spaceIndex = enterIndices.back() + 1;
  console.Key(kit::kSpace).Key(kit::kEsc);
  const std::string first = ShownQuantity(trainer, level, problems[0]);
  std::string firstShown, marks, settings, evaluation[3];
  console.OnKeyRead([&](TestConsole& t) {
    for (int index : enterIndices)
      if (t.KeysRead() == index) t.AdvanceClock(25);
    // The evaluation has to be read before the space key is taken, because the new series clears
    // it away.
    if (t.KeysRead() != spaceIndex) return;
    firstShown = t.Text(2, 8, Length(first) + 1);
    marks = t.Text(23, 9, 4) + t.Text(60, 9, 4);  // problems 1 and 9 (column 39)
    settings = t.Text(3, 4, 23);
    for (int r = 0; r < 3; ++r) evaluation[r] = t.Row(5 + r);
  });
  ConversionTraining(trainer);

  // Amounts 5 columns wide (level + 2), the field 21 columns in, the marks below it.
  EXPECT_EQ(firstShown.substr(0, first.size()), first);
  EXPECT_EQ(marks, "okayokay");
  EXPECT_EQ(settings, "  S t u f e  ( 3 )     ");
  // 16 answers of 25 seconds make 400 seconds, shown as 6:40.
  EXPECT_NE(evaluation[0].find("16 von 16 Punkten wurden in  6:40 Minuten erreicht"),
            std::string::npos)
      << evaluation[0];
  EXPECT_NE(evaluation[1].find("abzüglich einer Zeitstrafe von  1 Punkt(en)!"), std::string::npos)
      << evaluation[1];
  EXPECT_NE(evaluation[2].find("Das entspricht der Note:  sehr gut"), std::string::npos)
      << evaluation[2];
  EXPECT_EQ(console.PausedMilliseconds(), 10000);
  // Space began a new series on the ladder screen.
  EXPECT_EQ(console.Text(3, 4, 27), "Schwierigkeitsstufe (1..3):");
  EXPECT_EQ(console.Text(trainer.panel.place.column + trainer.panel.titleColumn - 1, 8, 21),
            " U m w a n d l u n g ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace quantities
