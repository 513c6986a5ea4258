/*
 * Runs a text-screen game in which the player names sums that the shown numbers should be unable
 * to form. SumGame seeds the random numbers, shows the rules and asks for the risk; PlaySumGame
 * then sets up one Game and hands it to PlayMoves. A move reads a sum, records it, searches for
 * representations, lists them and books gain or loss. Coordinates count from the current window,
 * so functions that open a smaller one return to the full screen before anything is written
 * elsewhere.
 */
#include "sumgame/sum_game.h"

#include <algorithm>
#include <cstdint>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"
#include "sumgame/prima.h"
#include "sumgame/sum_game_math.h"

namespace sumgame {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Num;
using kit::Write;

// An attribute is background * 16 + foreground, plus 128 for blinking: 7 * 16 + 11 + 128 = 251 for
// kPrimaAttr.
constexpr uint8_t kFieldAttr = kit::Attr(kit::kWhite, kit::kBlue);                 // 31
constexpr uint8_t kLossAttr = kit::Attr(kit::kLightRed, kit::kBlue);               // 28
constexpr uint8_t kListAttr = kit::Attr(kit::kBlue, kit::kLightGrey);              // 113
constexpr uint8_t kBoardAttr = kit::Attr(kit::kWhite, kit::kLightGrey);            // 127
constexpr uint8_t kRepeatedAttr = kit::Attr(kit::kWhite, kit::kBlue, true);        // 159
constexpr uint8_t kPrimaAttr = kit::Attr(kit::kLightCyan, kit::kLightGrey, true);  // 251

// The proposed sums stand in two rows of 18 below the board.
constexpr int kSumsPerRow = 18;

struct Game {
  int risk;
  std::vector<int> numbers;
  SumRange allowed;
  int moves;  // the moves the game lasts at most
  int points = kStartPoints;
  // In order of play, so its size is also the number of the current move.
  std::vector<int> proposed;
};

// Waits for a key and uses it up; a key other than Esc means going on.
bool EscPressed() {
  return kit::ReadKeyPress().Is(kit::kEsc);
}

// Starts at the cursor, so it has to follow directly on the text that may be shorter than what
// stood there before.
void ClearRestOfRow() {
  platform::Screen().ClearToEndOfRow();
}

// The frame, the title and the rules; false when the player leaves with Esc.
bool ShowRules() {
  Write(kit::InlineNormal());
  kit::FullScreenWindow();
  platform::Screen().ClearWindow();
  kit::AppFrame(kit::kFrameAttr, true);
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, " SUMMENSPIEL ");
  kit::OpenPanel(6, 5, 70, 19, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  Write(InlineAt(23, 1), "< S p i e l r e g e l n >", InlineAt(4, 3),
        "Der Computer zeigt Dir bis zu 10  verschiedene zufällige Zahlen", InlineAt(4, 4),
        "zwischen  1  und  100  an.   Durch  Addition  einer  beliebigen", InlineAt(4, 5),
        "Auswahl von ihnen lassen sich  verschiedene Summen bilden.  Das", InlineAt(4, 6),
        "ist leicht!  Knifflig  wird  die Sache erst, wenn man einen be-", InlineAt(4, 7),
        "stimmten Summenwert erzielen möchte. Geht`s oder geht`s nicht? ", InlineAt(4, 9),
        "Für  diese  Knobelarbeit  ist  der  Computer  zuständig.  Deine", InlineAt(4, 10),
        "Aufgabe  besteht  lediglich  darin, ihm  solche  >> unmöglichen", InlineAt(4, 11),
        "Summenwerte << vorzuschlagen. ", InlineAt(4, 13),
        "Hast Du Recht, so erhälst  Du Treffer-Punkte.  Für jede Summen-", InlineAt(4, 14),
        "darstellung, die  der  Computer  findet, werden  Dir allerdings", InlineAt(4, 15),
        "wieder  Punkte abgezogen.  Sei also vorsichtig! ", InlineAt(4, 17),
        "Das Spiel endet, wenn Dein Punkte-Konto ( Start mit 100 Punkten)", InlineAt(4, 18),
        "verbraucht ist oder spätestens nach 36 Versuchen.", kit::InlineNormal());
  kit::FullScreenWindow();
  Write(InlineColour(kit::kWhite));
  kit::StatusLine(" W e i t e r  mit  .  .  .  <TASTE>");
  return !EscPressed();
}

// The risk read in the red panel, 6 to 10; 0 when the player leaves with Esc at the
// confirmation that shows what the risk gains and loses.
int RiskChoice() {
  kit::ClearWorkArea();
  // Blanks the place of the Esc hint, since the loop below ends only with a valid risk; the hint
  // appears with the confirmation.
  kit::BlankRun(65, 2, 14);
  Write(InlineAt(1, 25), " Bitte  Z a h l  von ", kit::InlineReverse(), " 6  bis  10 ",
        kit::InlineNormal(), InlineColour(kit::kWhite), " eingeben !");
  ClearRestOfRow();

  kit::OpenPanel(15, 7, 50, 13, 1, kit::kRed, kit::kYellow, kit::kYellow);
  Write(InlineAt(18, 1), "< R i s i k o >", InlineAt(5, 3),
        "Das  Risiko  steigt  mit  der Anzahl der", InlineAt(5, 4),
        "zur  Auswahl  stehenden  Zahlen.", InlineAt(5, 5),
        "Mit wieviel Zahlen möchtest Du spielen? ", InlineAt(21, 6), InlineColour(kit::kLightCyan),
        "Anzahl:", InlineColour(kit::kWhite));
  int32_t risk = 0;
  do {
    kit::ReadSignedField(30, 6, 2, risk);
  } while (risk < kLowestRisk || risk > kHighestRisk);

  const RiskPoints points = PointsForRisk(risk);
  Write(InlineAt(5, 7), InlineColour(kit::kLightCyan),
        "Punktgewinn für jede unmögliche Summe : ", InlineColour(kit::kWhite), points.gain,
        InlineAt(5, 8), InlineColour(kit::kLightCyan),
        "Punktverlust für jede gefundene Summe : ", InlineColour(kit::kWhite), points.loss);
  kit::BlankRun(5, 9, 39);
  Write(InlineColour(kit::kYellow), InlineAt(5, 10), "Ist Dein  Punkte-Konto  nach 36 Spielzügen",
        InlineAt(5, 11), "noch positiv, so wirst Du zum  S u m m e n -", InlineAt(5, 12),
        "K ö n i g  erklärt!                        ", kit::InlineNormal());
  kit::FullScreenWindow();

  Write(InlineAt(65, 2), kit::InlineBright(), "<ESC>= Zurück", InlineAt(1, 25), kit::InlineBlink(),
        " W e i t e r  mit  . . .  <TASTE>", kit::InlineNormal(), InlineColour(kit::kWhite));
  ClearRestOfRow();
  // 0 can stand for leaving because the loop lets no risk below 6 through.
  return EscPressed() ? 0 : risk;
}

// The numbers in yellow on magenta boxes, 8 columns apart and centred.
void ShowGameNumbers(const std::vector<int>& numbers) {
  kit::ClearWorkArea();
  const int n = static_cast<int>(numbers.size());
  // j counts from 1. Six numbers put the boxes at columns 19 to 59, ten at columns 3 to 75, where
  // the last box ends in column 78.
  const auto boxColumn = [n](int j) { return 8 * j - 4 * n + 35; };
  Write(kit::InlineBackground(kit::kMagenta));
  for (int row = 4; row <= 6; ++row)
    for (int j = 1; j <= n; ++j) kit::BlankRun(boxColumn(j), row, 4);
  Write(InlineColour(kit::kYellow));
  for (int j = 1; j <= n; ++j) Write(InlineAt(boxColumn(j) + 1, 5), Num(numbers[j - 1], 2));
}

// The grey board for the representations, the bar above it with the entry field and
// the points, and the message bar below it.
void ShowPlayingField(const Game& game) {
  kit::OpenPanel(3, 9, 76, 12, 1, kit::kLightGrey, kit::kBlue, kit::kBlue);
  // The panel takes rows 9 to 20; the bars in rows 8 and 21 lie outside its window.
  kit::FullScreenWindow();
  Write(InlineAttr(kFieldAttr));
  kit::BlankRun(3, 21, 76);
  kit::BlankRun(3, 8, 76);
  Write(InlineAt(3, 8), InlineColour(kit::kYellow), " Unmögliche Summe: ", InlineAt(58, 8),
        " Spielpunkte: ", InlineColour(kit::kWhite), " ", Num(game.points, 4));
}

// Reads the next sum: an allowed one, not proposed before (a repeated one is refused
// with its message). While moves are left there is always such a sum, since a game
// has at most as many moves as allowed sums.
int AskSum(const Game& game) {
  Write(InlineAttr(kit::kWhiteAttr));
  kit::BlankRun(65, 2, 14);
  Write(InlineAt(1, 25), " Bitte  Z a h l  von  ", InlineAttr(kit::kTaskBarAttr), " ",
        game.allowed.lowest, " bis  ", game.allowed.highest, " ", kit::InlineNormal(),
        InlineColour(kit::kWhite), " eingeben !");
  ClearRestOfRow();
  Write(InlineAttr(kFieldAttr));
  kit::BlankRun(3, 21, 76);
  for (;;) {
    int32_t sum = 0;
    // Three digits are enough: ten drawn numbers average at most 89, which allows sums up to 89 *
    // 8 - 1 = 711.
    kit::ReadSignedField(24, 8, 3, sum);
    if (!game.allowed.Contains(sum)) continue;
    if (std::find(game.proposed.begin(), game.proposed.end(), sum) == game.proposed.end())
      return sum;
    // Stays visible during the next entry, until the longer booking message covers it. Switching
    // back to kFieldAttr keeps the blinking out of later output.
    Write(InlineAt(25, 21), InlineAttr(kRepeatedAttr), "Jede  S u m m e  nur  e i n m a l ! ",
          InlineAttr(kFieldAttr));
  }
}

// The representations of the sum on the board, a line each; the board scrolls when
// they are more than its rows.
void ListRepresentations(int sum, const std::vector<Representation>& representations) {
  Write(InlineAttr(kListAttr));
  // With its own window the list scrolls in columns 24 to 76 and leaves the words to its left in
  // place.
  kit::SetWindow(24, 10, 53, 10);
  // Needed for an empty list too, or lines of the previous sum would remain around the block
  // letters.
  platform::Screen().ClearWindow();
  for (const Representation& representation : representations) {
    Write("\r\n", InlineColour(kit::kBlue), sum, " = ");
    for (int number : representation) Write(number, " + ");
    // For 5 + 7 + 8 the loop ends with one more "+" and a blank; two steps back reach that "+",
    // and the blank replaces it.
    Write('\b', '\b', " ");  // over the last "+"
  }
  kit::FullScreenWindow();
}

// Where the p-th proposed sum (1..36) stands below the board.
void AtProposal(int p) {
  // The first 18 sums fill row 23, later ones the row above: p = 18 stands at column 73, p = 19 at
  // column 5 of row 22.
  Write(InlineAt(5 + 4 * ((p - 1) % kSumsPerRow), p <= kSumsPerRow ? 23 : 22));
}

// The sum must already be in proposed, whose size gives its place below the board.
void BookRepresentations(Game& game, int sum, int representations) {
  Write(InlineAttr(kFieldAttr), InlineAt(8, 11), " D i e s e ", InlineAt(8, 13), " S u m m e ",
        InlineAt(8, 15), "  g i b t  ", InlineAt(8, 17), "    e s    ");
  const int before = game.points;
  // At risk 6 two representations cost 2 * 20 points, so 100 becomes 60. The result may be
  // negative, which PlayMoves treats as used up.
  game.points = PointsAfterMove(game.points, game.risk, representations);
  Write(InlineAttr(kLossAttr), InlineAt(5, 21),
        "L e i d e r   P e c h  g e h a b t,  D u  v e r l i e r s t  ", InlineColour(kit::kYellow),
        Num(before - game.points, 3), " Punkte! ");
  Write(InlineAt(74, 8), InlineColour(kit::kWhite), Num(game.points, 4));
  AtProposal(static_cast<int>(game.proposed.size()));
  Write(InlineColour(kit::kLightRed), Num(sum, 3));
}

void BookHit(Game& game, int sum) {
  const int gain = PointsForRisk(game.risk).gain;
  game.points = PointsAfterMove(game.points, game.risk, 0);
  Write(InlineAttr(kit::kTaskBarAttr), InlineAt(5, 21),
        "T r e f f e r , dieser Summenwert ist unmöglich!  ", InlineColour(kit::kWhite),
        Num(gain, 4), "  Punkte für Dich! ");
  Write(InlineAt(74, 8), Num(game.points, 4));
  AtProposal(static_cast<int>(game.proposed.size()));
  // Ends by switching to the colours of the block letters, because DrawPrima writes in the current
  // attribute.
  Write(kit::InlineReverse(), InlineColour(kit::kLightGreen), Num(sum, 3), InlineAttr(kPrimaAttr));
  DrawPrima(8, 11);
}

// Honours a player who kept a positive account through every move.
void HonourPanel(const Game& game) {
  kit::OpenPanel(30, 13, 49, 9, 1, kit::kCyan, kit::kYellow, kit::kYellow);
  const auto number = InlineColour(kit::kYellow);
  const auto text = InlineColour(kit::kWhite);
  Write(InlineAt(14, 1), "<  E  h  r  u  n  g  >", text, InlineAt(4, 3),
        "Herzlichen  Glückwunsch !", InlineAt(4, 4), "Du  hast  Dich  ", number, game.moves, text,
        " Spielzüge", " lang super ge-", InlineAt(4, 5), "schlagen.  Für die  Auswahl von ", number,
        game.risk, text, " Zahlen", InlineAt(4, 6), "wirst Du hiermit zum", number,
        "  Summen-König", text, "  erklärt.", InlineAt(4, 7), "Du besteigst den Thron mit ", number,
        game.points, text, " Punkten.", kit::InlineNormal());
  kit::FullScreenWindow();
}

// The moves until the account is used up, the last move is played or the player
// leaves with Esc.
void PlayMoves(Game& game) {
  bool found = false;
  for (;;) {
    // After a hit the block letters have to go before the next entry, and the first pass clears
    // the board as well. After a miss the list stays readable while the player thinks.
    if (!found) {
      Write(InlineAttr(kBoardAttr));
      kit::ClearArea(8, 11, 68, 8);
    }
    const int sum = AskSum(game);
    game.proposed.push_back(sum);

    // Relies on ascending numbers: the search drops a branch as soon as the next number is too
    // large.
    const std::vector<Representation> representations = FindRepresentations(game.numbers, sum);
    ListRepresentations(sum, representations);
    found = !representations.empty();
    if (found)
      BookRepresentations(game, sum, static_cast<int>(representations.size()));
    else
      BookHit(game, sum);

    Write(InlineAttr(kit::kWhiteAttr));
    // An account of exactly 0 ends the game, as does move number game.moves.
    if (game.points > 0 && static_cast<int>(game.proposed.size()) < game.moves) {
      kit::WriteEscHint();
      kit::StatusLine("N e u e r   V e r s u c h       ==>      <TASTE>");
      if (EscPressed()) return;
      continue;
    }
    // Tested first, so that losing the account on the last move brings no honour.
    if (game.points <= 0) {
      Write(InlineAt(1, 25), "Du hast alle Punkte verloren.");
    } else {
      HonourPanel(game);
      // Puts the cursor in the bottom row, where the clearing below has to start.
      Write(InlineAt(1, 25));
    }
    ClearRestOfRow();
    Write(InlineAt(40, 25), "Das Spiel ist zu Ende! . . . <TASTE>");
    kit::ReadKeyPress();
    return;
  }
}

}  // namespace

void PlaySumGame(int risk, const std::vector<int>& numbers) {
  // The values follow the order of the fields. Six numbers averaging 12 allow the sums 25 to 47,
  // so that game lasts at most 23 moves.
  Game game{risk, numbers, AllowedSums(numbers), MoveCount(numbers), kStartPoints, {}};
  ShowGameNumbers(game.numbers);
  // Has to come after ShowGameNumbers, which clears the work area.
  ShowPlayingField(game);
  PlayMoves(game);
}

void SumGame() {
  // Must precede DrawGameNumbers, whose numbers depend on the seed.
  platform::SeedRandomFromClock();
  if (!ShowRules()) return;
  const int risk = RiskChoice();
  if (risk == 0) return;
  PlaySumGame(risk, DrawGameNumbers(risk));
}

}  // namespace sumgame
