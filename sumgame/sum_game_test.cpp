/*
 * Plays the sum game on a scripted console and compares the screen with the expected cells. A test
 * queues keys, runs the game and then looks at the final screen, or at copies taken just before
 * chosen keys were read. When the queue runs dry the console throws ScriptExhausted, so a test
 * either uses up its keys exactly or expects that exception. SumGame goes through the rules, the
 * risk and drawn numbers, while PlaySumGame takes risk and numbers directly, which makes points
 * and representations predictable.
 */
#include "sumgame/sum_game.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/screen_model.h"
#include "platform/test_console.h"
#include "sumgame/prima.h"

namespace sumgame {
namespace {

using kit::testing::Cell;
using kit::testing::ExpectCells;
using platform::TestConsole;

// An attribute is 16 times the background plus the foreground, plus 128 for blinking: 159 = 128 +
// 16 + 15 and 251 = 128 + 112 + 11.
constexpr int kWhite = 15;
constexpr int kBlinkingWhite = 143;
constexpr int kFieldAttr = 31;  // white on blue
constexpr int kYellowOnBlue = 30;
constexpr int kLossAttr = 28;       // light red on blue
constexpr int kHitAttr = 122;       // light green on grey
constexpr int kListAttr = 113;      // blue on grey
constexpr int kRepeatedAttr = 159;  // blinking white on blue
constexpr int kPrimaAttr = 251;     // blinking light cyan on grey

// Sums used below: 43 can be formed in one way, 44 in none, 45 in two and 56 in three.
const std::vector<int> kRiskSixExample = {5, 9, 14, 20, 31, 42};  // sums 41..79, 36 moves

// A console with the screen kept as it stood before chosen keys were read.
class SumGameTest : public ::testing::Test {
 protected:
  void SetUp() override { console.SetTime(9, 30, 0); }

  // Keeps the screen before the key of index (0-based) is read, under that index.
  void KeepBeforeKeys(std::vector<int> indexes) {
    // The hook runs later, so it takes its own copy of indexes. KeysRead counts the keys already
    // taken, which equals the 0-based index of the key about to be read.
    console.OnKeyRead([this, indexes](TestConsole& c) {
      for (int index : indexes)
        if (c.KeysRead() == index) kept[index] = c.screen();
    });
  }
  std::string Kept(int index, int column, int row, int count) {
    // count is in screen cells, not bytes: "<ESC>= Zurück" is 13 cells, though its UTF-8 text is
    // longer. An index that was never kept gives a default-made screen instead of an error,
    // because the map creates the missing entry.
    std::string codes;
    for (int i = 0; i < count; ++i)
      codes.push_back(static_cast<char>(kept[index].At(column + i, row).code));
    return platform::GlyphsToUtf8(codes);
  }
  int KeptAttr(int index, int column, int row) { return kept[index].At(column, row).attr; }
  // A sum typed and Enter.
  void Propose(int sum) { console.Type(std::to_string(sum)).Key(kit::kEnter); }

  TestConsole console;
  std::map<int, platform::ScreenModel> kept;
};

TEST_F(SumGameTest, RulesAndEscEndTheGame) {
  console.Key(kit::kEsc);
  SumGame();
  EXPECT_EQ(console.KeysLeft(), 0u);
  ExpectCells(console,
              {
                  {3, 2, "Z O R B I X:", 14},
                  {65, 2, "<ESC>= Zurück", kWhite},
                  {28, 5, "< S p i e l r e g e l n >", 63},
                  {9, 7, "Der Computer zeigt Dir bis zu 10  verschiedene zufällige Zahlen", 63},
                  {9, 11, "stimmten Summenwert erzielen möchte. Geht`s oder geht`s nicht? "},
                  {9, 15, "Summenwerte << vorzuschlagen. "},
                  {9, 21, "Das Spiel endet, wenn Dein Punkte-Konto ( Start mit 100 Punkten)"},
                  {9, 22, "verbraucht ist oder spätestens nach 36 Versuchen."},
                  {1, 25, " W e i t e r  mit  .  .  .  <TASTE>", kWhite},
              });
  EXPECT_NE(console.Row(2).find("S  U  M  M  E  N  S  P  I  E  L"), std::string::npos);
  EXPECT_EQ(console.Attr(80, 25), kWhite);
  EXPECT_EQ(console.Text(37, 25, 44), std::string(44, ' '));
}

TEST_F(SumGameTest, RiskIsReadAgainUntilSixToTenAndShowsItsPoints) {
  console.Key(kit::kSpace);
  // 5 and 11 lie just outside both ends of the range. The space is key 0, so the first entry
  // starts at key 1, and after 5 and Enter the second starts at key 3.
  console.Type("5").Key(kit::kEnter).Type("11").Key(kit::kEnter).Type("7").Key(kit::kEnter);
  console.Key(kit::kEsc);
  KeepBeforeKeys({1, 3});  // at the first entry, and after the refused 5
  SumGame();
  EXPECT_EQ(console.KeysLeft(), 0u);

  EXPECT_EQ(Kept(1, 1, 25, 46), " Bitte  Z a h l  von  6  bis  10  eingeben !  ");
  EXPECT_EQ(KeptAttr(1, 22, 25), 112);
  EXPECT_EQ(KeptAttr(1, 34, 25), kWhite);
  EXPECT_EQ(Kept(1, 65, 2, 14), std::string(14, ' '));
  EXPECT_EQ(Kept(1, 32, 7, 15), "< R i s i k o >");
  EXPECT_EQ(KeptAttr(1, 32, 7), 0x4E);
  EXPECT_EQ(Kept(1, 35, 12, 11), "Anzahl:  ..");
  EXPECT_EQ(KeptAttr(1, 35, 12), 0x4B);
  EXPECT_EQ(Kept(3, 44, 12, 2), "..");

  ExpectCells(console, {
                           {44, 12, "7 ", 0x4F},
                           {19, 13, "Punktgewinn für jede unmögliche Summe : ", 0x4B},
                           {59, 13, "10", 0x4F},
                           {19, 14, "Punktverlust für jede gefundene Summe : 15"},
                           {19, 16, "Ist Dein  Punkte-Konto  nach 36 Spielzügen", 0x4E},
                           {19, 18, "K ö n i g  erklärt!                        "},
                           {65, 2, "<ESC>= Zurück", kWhite},
                           {1, 25, " W e i t e r  mit  . . .  <TASTE>", kBlinkingWhite},
                       });
  EXPECT_EQ(console.Attr(40, 25), kWhite);
}

// The numbers as the game shows them on row 5, in their magenta boxes.
std::vector<int> ShownNumbers(const TestConsole& console, int risk) {
  // The boxes are 8 columns apart and centred: risk 10 puts the numbers at columns 4 to 76, risk 6
  // at 20 to 60. stoi skips the blank before a one-digit number and throws if a box holds no
  // number.
  std::vector<int> numbers;
  for (int j = 1; j <= risk; ++j)
    numbers.push_back(std::stoi(console.Text(8 * j - 4 * risk + 36, 5, 2)));
  return numbers;
}

TEST_F(SumGameTest, DrawsTheNumbersOfTheRiskAndAsksForAnAllowedSum) {
  console.Key(kit::kSpace).Type("10").Key(kit::kEnter).Key(kit::kSpace);
  std::vector<int> numbers;
  std::string prompt;
  // Space, 1, 0, Enter and space are keys 0 to 4, so at 5 the game is about to read the sum for
  // the first time. The further keys are queued inside the hook, after the random numbers and the
  // prompt have been noted.
  console.OnKeyRead([&](TestConsole& c) {
    if (c.KeysRead() != 5) return;
    numbers = ShownNumbers(c, 10);
    prompt = c.Row(25);
    // Below every allowed sum, and Esc, which the sum's field does not take: it
    // keeps waiting.
    c.Type("1").Key(kit::kEnter).Key(kit::kEsc);
  });
  // If Esc were taken here, the game would return; the exception shows that it still waits for a
  // sum.
  EXPECT_THROW(SumGame(), platform::ScriptExhausted);
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(numbers.size(), 10u);
  int total = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_GE(numbers[i], 5);
    EXPECT_LE(numbers[i], 94);
    if (i > 0) {
      EXPECT_LT(numbers[i - 1], numbers[i]);
    }
    total += numbers[i];
  }
  // For ten numbers the prompt runs from 2a + 1 to 8a - 1 with the average cut to a whole number:
  // a total of 95 gives a = 9 and 19 to 71.
  const int a = total / 10;
  std::string expected = " Bitte  Z a h l  von   " + std::to_string(2 * a + 1) + " bis  " +
                         std::to_string(8 * a - 1) + "  eingeben !";
  // Padding to the full row makes leftovers behind the prompt count as a failure.
  expected.resize(80, ' ');
  EXPECT_EQ(prompt, expected);
  EXPECT_EQ(console.Text(24, 8, 3), "...");
  EXPECT_EQ(console.Attr(4, 5), 0x5E);
}

TEST_F(SumGameTest, BoardAndFirstPrompt) {
  KeepBeforeKeys({0});
  // With no keys queued the first read throws, which leaves the board and the first prompt on the
  // screen.
  EXPECT_THROW(PlaySumGame(6, kRiskSixExample), platform::ScriptExhausted);
  ExpectCells(console, {
                           {19, 4, "    ", 0x57},
                           {19, 5, " ", 0x57},
                           {20, 5, " 5", 0x5E},
                           {27, 5, "  9      14      20      31      42 "},
                           {59, 6, "    ", 0x57},
                           {3, 8, " Unmögliche Summe:   ...", kYellowOnBlue},
                           {24, 8, "...", kFieldAttr},
                           {58, 8, " Spielpunkte:   100  ", kYellowOnBlue},
                           {74, 8, "100", kFieldAttr},
                           {4, 9, "┌", 0x71},
                           {8, 11, "        ", 127},
                           {3, 21, std::string(76, ' '), kFieldAttr},
                           {1, 25, " Bitte  Z a h l  von   41 bis  79  eingeben !", kWhite},
                           {65, 2, "              "},
                       });
  EXPECT_EQ(console.Attr(23, 25), kYellowOnBlue);
  EXPECT_EQ(console.Attr(34, 25), kYellowOnBlue);
  EXPECT_EQ(console.Attr(35, 25), kWhite);
}

TEST_F(SumGameTest, ARepresentedSumCostsPointsAndAnImpossibleOneWinsThem) {
  // A two-digit sum and Enter take three keys: 30 is keys 0 to 2, 43 is 3 to 5, x is 6, the second
  // 43 is 7 to 9, 44 is 10 to 12 and the space is 13.
  Propose(30);  // not allowed: read again
  Propose(43);  // 9 + 14 + 20
  console.Key('x');
  Propose(43);  // once only
  Propose(44);  // impossible
  console.Key(' ');
  Propose(45);
  // 45 costs 2 * 20 points and leaves 50 of 90, so it is Esc and not an empty account that ends
  // this game.
  console.Key(kit::kEsc);
  KeepBeforeKeys({6, 10, 13, 14});  // after 43, after the repeated 43, after 44
  PlaySumGame(6, kRiskSixExample);
  EXPECT_EQ(console.KeysLeft(), 0u);

  EXPECT_EQ(Kept(6, 24, 11, 17), "43 = 9 + 14 + 20 ");
  EXPECT_EQ(KeptAttr(6, 24, 11), kListAttr);
  EXPECT_EQ(Kept(6, 24, 12, 10), "          ");
  EXPECT_EQ(Kept(6, 8, 11, 11), " D i e s e ");
  EXPECT_EQ(Kept(6, 8, 17, 11), "    e s    ");
  EXPECT_EQ(KeptAttr(6, 8, 13), kFieldAttr);
  EXPECT_EQ(Kept(6, 5, 21, 73),
            "L e i d e r   P e c h  g e h a b t,  D u  v e r l i e r s t   20 Punkte! ");
  EXPECT_EQ(KeptAttr(6, 5, 21), kLossAttr);
  EXPECT_EQ(KeptAttr(6, 67, 21), 0x1E);
  // The points move one column to the right after the first move.
  EXPECT_EQ(Kept(6, 72, 8, 6), "    80");
  EXPECT_EQ(Kept(6, 5, 23, 3), " 43");
  EXPECT_EQ(KeptAttr(6, 6, 23), kLossAttr);
  EXPECT_EQ(Kept(6, 1, 25, 48), "N e u e r   V e r s u c h       ==>      <TASTE>");
  EXPECT_EQ(Kept(6, 65, 2, 13), "<ESC>= Zurück");

  // The repeated 43 waits for no extra key: key 10 is already the first digit of 44, and the
  // message stands while the field is open again.
  EXPECT_EQ(Kept(10, 25, 21, 36), "Jede  S u m m e  nur  e i n m a l ! ");
  EXPECT_EQ(KeptAttr(10, 25, 21), kRepeatedAttr);
  EXPECT_EQ(Kept(10, 24, 8, 3), "...");

  EXPECT_EQ(Kept(13, 5, 21, 73),
            "T r e f f e r , dieser Summenwert ist unmöglich!    10  Punkte für Dich! ");
  EXPECT_EQ(KeptAttr(13, 5, 21), kYellowOnBlue);
  EXPECT_EQ(KeptAttr(13, 58, 21), kFieldAttr);
  EXPECT_EQ(Kept(13, 72, 8, 6), "    90");
  // The repeated sum was no move: 44 is the second proposal.
  EXPECT_EQ(Kept(13, 5, 23, 8), " 43  44 ");
  EXPECT_EQ(KeptAttr(13, 10, 23), kHitAttr);
  for (int row = 0; row < kPrimaRows; ++row) {
    EXPECT_EQ(Kept(13, 8, 11 + row, kPrimaColumns), kPrima[row]);
    EXPECT_EQ(KeptAttr(13, 8, 11 + row), kPrimaAttr);
    EXPECT_EQ(KeptAttr(13, 70, 11 + row), kPrimaAttr);
  }
  // The next move starts on a cleared board.
  EXPECT_EQ(Kept(14, 8, 11, 68), std::string(68, ' '));
  EXPECT_EQ(KeptAttr(14, 8, 11), 127);
  EXPECT_EQ(KeptAttr(14, 75, 18), 127);
  EXPECT_EQ(Kept(14, 5, 21, 20), std::string(20, ' '));
}

TEST_F(SumGameTest, ReachingZeroPointsEndsTheGameWithMovesLeft) {
  Propose(56);  // three ways: 40 points left
  console.Key(' ');
  Propose(45);  // two ways: 0 points
  console.Key('x');
  KeepBeforeKeys({3});
  PlaySumGame(6, kRiskSixExample);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(Kept(3, 24, 11, 17), "56 = 5 + 9 + 42  ");
  EXPECT_EQ(Kept(3, 24, 12, 17), "56 = 5 + 20 + 31 ");
  EXPECT_EQ(Kept(3, 24, 13, 17), "56 = 14 + 42     ");
  EXPECT_EQ(Kept(3, 66, 21, 12), " 60 Punkte! ");
  EXPECT_EQ(Kept(3, 74, 8, 4), "  40");

  ExpectCells(console, {
                           {24, 11, "45 = 5 + 9 + 31 "},
                           {24, 12, "45 = 14 + 31 "},
                           {66, 21, " 40 Punkte! "},
                           {73, 8, "    0", kFieldAttr},
                           {1, 25, "Du hast alle Punkte verloren.", kWhite},
                           {30, 25, "          Das Spiel ist zu Ende! . . . <TASTE>    "},
                       });
  EXPECT_EQ(console.Attr(40, 25), kWhite);
  EXPECT_EQ(console.Row(16).find("E  h  r  u  n  g"), std::string::npos);
}

TEST_F(SumGameTest, ManyRepresentationsScrollTheBoard) {
  // 23 ways to form 40 from 5 .. 14; the board keeps the last ten.
  Propose(40);
  console.Key('x');
  PlaySumGame(10, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  EXPECT_EQ(console.KeysLeft(), 0u);
  // At risk 10 the 23 representations cost 23 * 5 = 115 points, so the account drops to 100 - 115
  // = -15 and is not held at zero. The list runs in ascending order, so the last representation
  // stands at the bottom on row 19.
  ExpectCells(console, {
                           {24, 10, "40 = 6 + 9 + 11 + 14 ", kListAttr},
                           {24, 19, "40 = 8 + 9 + 11 + 12 ", kListAttr},
                           {66, 21, "115 Punkte! "},
                           {73, 8, "  -15"},
                           {1, 25, "Du hast alle Punkte verloren."},
                       });
}

TEST_F(SumGameTest, APositiveAccountAfterTheLastMoveIsHonoured) {
  // 27 allowed sums 29..55; only 29, 30, 35 and 54 can be formed, once each.
  const std::vector<int> numbers = {5, 6, 7, 8, 9, 54};
  // Of the 27 proposals four cost 20 and 23 win 10: 100 - 80 + 230 = 250. The account is lowest
  // after 30, at 60 points, so the game runs through all moves. One space per proposal is enough,
  // the last one included: its result and the honour do not each wait for a key.
  for (int sum = 29; sum <= 55; ++sum) {
    Propose(sum);
    console.Key(' ');
  }
  PlaySumGame(6, numbers);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Proposal n stands at column 5 + 4 * (n - 1) of row 23 up to the 18th, at column 73. The 19th,
  // 47, starts row 22 at column 5 again, and 55 as the 27th is at 5 + 4 * 8 = 37.
  ExpectCells(console, {
                           {43, 13, "<  E  h  r  u  n  g  >", 0x3E},
                           {33, 15, "Herzlichen  Glückwunsch !", 0x3F},
                           {33, 16, "Du  hast  Dich  27 Spielzüge lang super ge-"},
                           {49, 16, "27", 0x3E},
                           {51, 16, " Spielzüge", 0x3F},
                           {33, 17, "schlagen.  Für die  Auswahl von 6 Zahlen"},
                           {33, 18, "wirst Du hiermit zum  Summen-König  erklärt."},
                           {55, 18, "Summen-König", 0x3E},
                           {33, 19, "Du besteigst den Thron mit 250 Punkten."},
                           {60, 19, "250", 0x3E},
                           {1, 25, std::string(39, ' ')},
                           {40, 25, "Das Spiel ist zu Ende! . . . <TASTE>", 7},
                           // Proposals 19 to 27 stand on row 22.
                           {5, 23, " 29  30  31"},
                           {69, 23, " 45"},
                           {73, 23, " 46"},
                           {5, 22, " 47"},
                           {33, 22, " 54  55", kLossAttr},
                           {37, 22, " 55", kHitAttr},
                           {74, 8, " 250"},
                       });
}

}  // namespace
}  // namespace sumgame
