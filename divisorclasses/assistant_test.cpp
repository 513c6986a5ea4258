/*
 * Drives the dialogs and the whole assistant with a scripted keyboard and compares the screen
 * cells, the state left in the Session and the pauses. The keys are queued up front; a callback
 * looks at the screen before a key is taken, and KeysRead() there tells how many were consumed so
 * far, which is how a moment in the run is picked. KeysLeft() at 0 shows that the code used up the
 * whole script.
 */
#include "divisorclasses/assistant.h"

#include <gtest/gtest.h>

#include "divisorclasses/intro_screens.h"
#include "divisorclasses/member_list.h"
#include "divisorclasses/session.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace divisorclasses {
namespace {

using kit::testing::ExpectCells;
using platform::TestConsole;

// The lower bound 99999 is refused because the upper bound must be greater and cannot pass 99999;
// an upper bound equal to the lower one is refused too.
TEST(RangeDialog, RefusesBoundsOutsideTheRangeAndReadsThemAgain) {
  TestConsole console;
  Session session;
  // Lower bounds 1 and 99999 are refused, then 5; the upper bound 5 is refused, then 9.
  console.Type("1").Key(kit::kEnter).Type("99999").Key(kit::kEnter).Type("5").Key(kit::kEnter);
  console.Type("5").Key(kit::kEnter).Type("9").Key(kit::kEnter).Key(kit::kEnter);
  console.OnKeyRead([&](TestConsole& t) {
    // The bounds take 2 + 6 + 2 + 2 + 2 = 14 keys with their Enters, so this is the moment before
    // the last Enter presses OK.
    if (t.KeysRead() != 14) return;
    // Both bounds read; the first two buttons labelled.
    ExpectCells(t, {{16, 7, "Welcher  Zahlenbereich   von  2  bis  99999  soll", 63},
                    {25, 11, "Untere Grenze:        5", 48},
                    {25, 13, " Obere Grenze:        9"},
                    {47, 11, "5", 11},
                    {39, 22, "▌ N_eu ▐▌<─┘OK ▐▌ ESC ▐"},
                    {41, 22, "N", 7 * 16 + 14},
                    {42, 22, "_eu", 7 * 16 + 15}});
  });
  EXPECT_EQ(RangeDialog(session), kit::kEnter);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(session.interval.lower, 5);
  EXPECT_EQ(session.interval.upper, 9);
  EXPECT_FALSE(session.estimate.has_value());
  ExpectCells(console, {{20, 12, " Ich bestimme alle Teiler-Klassen . . .", 7 * 16 + 1},
                        {39, 22, "▌      ▐▌      ▐▌      ▐"}});
  EXPECT_EQ(console.PausedMilliseconds(), 700);
}

TEST(RangeDialog, EstimatesLongIntervalsAndNeuClearsTheEstimate) {
  TestConsole console;
  Session session;
  // Five samples make 1000, and upper minus lower is what counts: 1003 - 2 = 1001 gives an
  // estimate, 1002 - 2 = 1000 does not.
  session.sampleSize = 200;
  // 2..1003 is longer than five samples, 2..1002 is not.
  console.Type("2").Key(kit::kEnter).Type("1003").Key(kit::kEnter).Type("n");
  console.Type("2").Key(kit::kEnter).Type("1002").Key(kit::kEnter).Key(kit::kEsc);
  std::vector<std::string> estimateRow;
  console.OnKeyRead([&](TestConsole& t) { estimateRow.push_back(t.Text(30, 18, 17)); });
  EXPECT_EQ(RangeDialog(session), kit::kEsc);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Sixteen keys give sixteen looks: entry 7 is taken before n, with the first interval complete,
  // and entry 15 before Esc, with the second one complete.
  ASSERT_EQ(estimateRow.size(), 16u);
  EXPECT_EQ(estimateRow[7], " Rechenzeit ca.: ");
  EXPECT_EQ(console.Attr(30, 18), 51);
  EXPECT_EQ(estimateRow[15], std::string(17, ' '));
  EXPECT_FALSE(session.estimate.has_value());
  // Esc pressed: its button drawn pressed.
  ExpectCells(console, {{55, 22, "▌ ESC ▐", 7 * 16}});
}

TEST(RangeDialog, EscInTheFirstFieldLeaves) {
  TestConsole console;
  Session session;
  console.Type("12").Key(kit::kEsc);
  EXPECT_EQ(RangeDialog(session), kit::kEsc);
  EXPECT_EQ(console.PausedMilliseconds(), 700);
}

TEST(IntroScreen, MeasuresTheSpeedThenWaitsForEnterOrEsc) {
  TestConsole console;
  Session session;
  // Starts at 0 so that the value checked below must come from the calibration.
  session.sampleSize = 0;
  console.Type("x").Key(kit::kEsc);
  EXPECT_EQ(IntroScreen(session), kit::kEsc);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The test console's clock stands still: the calibration ends at its cap.
  EXPECT_EQ(session.sampleSize, kMaxSampleSize);
  ExpectCells(console,
              {{4, 2, "ZORBIX - ASSISTENT", 16 + 14},
               {23, 6, "   K  L  A  S  S  O  M  A  T    ", 5 * 16 + 11},
               {12, 10, "Klassomat untersucht alle Zahlen in einem auszuwählenden", 5 * 16 + 15},
               {24, 12, " Anzahl-Klassen  T#n", 5 * 16 + 14},
               {12, 15, "mit  2  Teilern.  Es gilt:  4 ε T#3,  6 ε T#4, ..."},
               {12, 19, "Zusammenhang aufdecken.   "},
               {47, 22, "▌ <─┘ Weiter ▐", 16 + 9},
               {65, 22, "▌ ESC ▐", 16}});
}

TEST(RunAssistant, AnIntervalItsResultsAndTheWayOut) {
  TestConsole console;
  // Intro; 2..10 and OK; the table: "S", the chart (Enter), the table (Enter), Esc;
  // "Nochmal": 2..100 and OK; the table sorted by class again, Esc; Esc; the farewell box
  // ignores Enter and goes with Esc.
  console.Key(kit::kEnter).Type("2").Key(kit::kEnter).Type("10").Key(kit::kEnter).Key(kit::kEnter);
  console.Type("s").Key(kit::kEnter).Key(kit::kEnter).Key(kit::kEsc).Key(kit::kEnter);
  console.Type("2").Key(kit::kEnter).Type("100").Key(kit::kEnter).Key(kit::kEnter);
  console.Key(kit::kEsc).Key(kit::kEsc).Key(kit::kEnter).Key(kit::kEsc);
  std::vector<std::string> headers;
  std::string again, farewell;
  console.OnKeyRead([&](TestConsole& t) {
    std::string header = t.Text(34, 2, 42);
    header.erase(header.find_last_not_of(' ') + 1);
    headers.push_back(header);
    // After 11 keys the Esc on the table has been taken and the Nochmal row waits; after 21 the
    // farewell box is up and about to ignore Enter.
    if (t.KeysRead() == 11) again = t.Row(25);
    if (t.KeysRead() == 21) farewell = t.Row(12);
  });
  RunAssistant();
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(headers.size(), 23u);
  // The index equals the number of keys read before the look: 7 is the first table, 8 follows s, 9
  // and 10 follow the two Enters, and 19 is the table of the second interval, back in class order.
  EXPECT_EQ(headers[7], "│ 3  TeilerKlassen nach Klassen sortiert");
  EXPECT_EQ(headers[8], "│ 3  TeilerKlassen nach Anzahl sortiert");
  EXPECT_EQ(headers[9], "│     Die  Top - 3  der TeilerKlassen");
  EXPECT_EQ(headers[10], "│ 3  TeilerKlassen nach Anzahl sortiert");
  EXPECT_NE(again.find("▌ <─┘ Nochmal ▐     ▌ ESC ▐"), std::string::npos);
  EXPECT_EQ(headers[19], "│ 10  TeilerKlassen nach Klassen sortiert");
  EXPECT_NE(farewell.find("Der  T e i l e r - A s s i s t e n t   verschwindet jetzt."),
            std::string::npos);
  // The wipe leaves a black screen, then everything is cleared grey on black.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(console.Row(row), std::string(80, ' '));
  EXPECT_EQ(console.Attr(1, 1), 7);
  EXPECT_EQ(console.screen().attribute(), 7);
}

TEST(RunAssistant, EscAtTheIntroLeadsToTheFarewell) {
  TestConsole console;
  console.Key(kit::kEsc).Key(kit::kEsc);
  RunAssistant();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.PausedMilliseconds(), 700 + 25 * 75);
}

TEST(RunAssistant, ALargeClassIsCutWithItsShareShown) {
  TestConsole console;
  SetMemberLineCapForTest(1);  // the memory warning holds the screen
  console.Key(kit::kEnter).Type("2").Key(kit::kEnter).Type("99999").Key(kit::kEnter);
  console.Key(kit::kEnter).Type("k4").Key(kit::kEnter).Key(kit::kEsc);
  console.Key(kit::kEsc).Key(kit::kEsc).Key(kit::kEsc);
  std::string status;
  console.OnKeyRead([&](TestConsole& t) {
    // 13 keys bring the run past the class number 4 and its Enter, with the share still on the
    // status row.
    if (t.KeysRead() == 13) status = t.Text(10, 25, 60);
  });
  RunAssistant();
  // The cap outlives the test, so it is put back for those that run after it.
  SetMemberLineCapForTest(0);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Class 4 has 23327 members here, and 7700 * 100 / 23327 is 33.0.
  EXPECT_EQ(status, "  Klasse ist zu groß!   Anzeige wird beschränkt auf:  33 %  ");
}

}  // namespace
}  // namespace divisorclasses
