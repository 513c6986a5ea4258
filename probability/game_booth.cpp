/*
 * Runs a wheel-of-fortune booth as a chain of steps: set up the wheel, enter the prizes, enter
 * stake and capitals, play, show the analysis and ask which step to go back to. The steps share
 * one BoothState, and each relies on what the earlier ones put there, so a return to one step runs
 * the later ones again. Stake and capitals are cents in 64-bit integers, while prizes are whole DM
 * and are multiplied by 100 where the two meet. The functions at the end of the file hold the
 * rules of the game and write nothing to the screen.
 */
#include "probability/game_booth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/number_format.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"
#include "probability/frequency_chart.h"
#include "probability/key_choice.h"
#include "probability/text_panel.h"

namespace probability {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineColumn;

constexpr int kChartRoom = 72;
// Holds back charts with few bars: 2 fields in 72 columns would get (72 - 2) / 2 = 35 columns each
// and get 12 instead.
constexpr int kWidestBar = 12;
constexpr int kRelativeAttr = kit::Attr(kit::kLightGreen, kit::kMagenta);  // 90
constexpr int kAnalysisAttr = kit::Attr(kit::kBlue, kit::kLightGrey);      // 113
constexpr int kLossAttr = kit::Attr(kit::kWhite, kit::kRed);               // 79
constexpr int64_t kLowestStake = 10;                                       // cents
constexpr int kBoothCapitalStakes = 20;   // the booth starts with at most 20 top prizes
constexpr int kPlayerCapitalStakes = 50;  // the player with at most 50 stakes

// What the step of the booth ends with.
enum class StepEnd { kGoOn, kAgain, kLeave };

StepEnd WaitStepEnd(std::string_view prompt) {
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(prompt);
  const char key = ReadKeyIn("N\r\x1b");
  // The set holds three keys, so what is neither N nor Return is Esc.
  return key == 'N' ? StepEnd::kAgain : key == '\r' ? StepEnd::kGoOn : StepEnd::kLeave;
}

// Takes cents and shows DM: 1250 becomes 12.50, padded to the width. The division is for display;
// the amounts themselves stay whole cents.
std::string Marks(int64_t cents, int width) {
  return kit::Fixed(static_cast<double>(cents) / 100, width, 2);
}

// Callers put this before each row except the first, not after a row, so that the last row of a
// list leaves no empty line under it.
void NewLine() {
  platform::Screen().Put('\r');
  platform::Screen().Put('\n');
}

void Title() {
  kit::BlankRun(17, 2, 46);
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, " SPIELBUDE ");
}

bool Intro() {
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  Title();
  kit::FullScreenWindow();
  TextPanel({16, 7, 48, 13}, {kit::kSingleLines, kit::kCyan, kit::kWhite, kit::kWhite},
            {{11, 1, "< D i e   S p i e l b u d e >"},
             {4, 3, "In einer  Spielbude  steht ein  Glücksrad "},
             {4, 4, "und zieht die  Besucher durch die  Chance "},
             {4, 5, "zum  Gewinn  von  lukrativen  Geldpreisen "},
             {4, 6, "magisch an.  Der Spieleinsatz  ist  klein"},
             {4, 7, "und die Gewinne sind vielfältig  verteilt."},
             {4, 8, "Wer wird da eigentlich reich? Der Spieler "},
             {4, 9, "oder der Budenbesitzer?"},
             {4, 11, "         Probier`s doch mal aus!"}});
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(" W e i t e r  mit . . . <TASTE>");
  // False means Esc, which ends the booth before a state exists; another key goes on.
  return !kit::ReadKeyPress().Is(kit::kEsc);
}

bool SetUpBoothWheel(BoothState& state) {
  for (;;) {
    kit::Write(kit::InlineNormal());
    kit::ClearWorkArea();
    TextPanel({4, 20, 75, 4}, {kit::kSingleLines, kit::kMagenta, kit::kYellow, kit::kYellow},
              {{21, 1, "< Einrichten des Glücksrades >"},
               {4, 2, kSetUpFirstLine},
               {4, 3, kSetUpSecondLine}});
    std::optional<Wheel> wheel = EnterWheel(7);
    if (!wheel) return false;
    // The wheel is stored before the question, so a new choice with N simply replaces it on the
    // next round. The prizes still belong to the old wheel until DistributePrizes runs.
    state.wheel = *wheel;
    const StepEnd end = WaitStepEnd(
        "<N> = Neue Sektoren-Wahl       <RETURN> = Fortsetzung         <ESC> = Abbruch");
    if (end != StepEnd::kAgain) return end == StepEnd::kGoOn;
  }
}

void EnterPrizes(BoothState& state) {
  // Gives the caller's window back on return; the list of fields needs its own window, in which
  // the columns below are counted.
  const kit::WindowScope keepWindow;
  kit::SetWindow(23, 6, 40, 13);
  kit::Write(InlineAttr(kit::kWhiteAttr));
  platform::Screen().ClearWindow();
  // N brings the user here again with the old prizes still in the state. Without this the new ones
  // would be appended, and the first fields would keep their old values.
  state.prizes.clear();
  for (int field = 1; field <= state.wheel.Fields(); ++field) {
    if (field > 1) NewLine();
    kit::Write(InlineColumn(5), kit::Num(field, 2), InlineColumn(15),
               kit::Fixed(100 * state.wheel.Ideal(field), 4, 1), "%");
    // The input row is taken from the cursor after the line is written, not worked out from the
    // field number, so the field stands beside its own line wherever that ended up in the window.
    const int row = platform::Screen().CursorRow();
    int32_t prize = 0;
    // A negative prize is asked for again; 0 is allowed and marks a field without a win.
    do {
      kit::ReadSignedField(30, row, 3, ' ', prize);
    } while (prize < 0);
    state.prizes.push_back(prize);
  }
}

bool DistributePrizes(BoothState& state) {
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  kit::Write(InlineAt(4, 4), InlineColour(kit::kWhite),
             "Anzahl der Glücksrad-Felder: ", InlineColour(kit::kLightCyan), state.wheel.Fields());
  TextPanel({4, 19, 75, 5}, {kit::kSingleLines, kit::kLightGrey, kit::kBlue, kit::kBlue},
            {{19, 1, "< G e w i n n e  v e r t e i l e n >"},
             {4, 2, "Das Glücksrad ist in Felder eingeteilt. Jetzt müssen die Geldgewinne"},
             {4, 3, "in  DM  verteilt werden. Dabei gehen natürlich einige Felder leer"},
             {4, 4, "aus; d.h. der Gewinn ist gleich  0 DM."}});
  kit::Write(InlineAttr(kit::kTaskBarAttr), InlineAt(3, 5),
             " Gewinnbetrag   für    FeldNr    Chance", "      DM (0..999)                  ");
  for (;;) {
    kit::Write(InlineAttr(kit::kWhiteAttr));
    kit::StatusLine(kit::kChoosePrompt);
    EnterPrizes(state);
    kit::FullScreenWindow();
    // This inner loop asks what to do with the prizes entered. N leaves it for a new entry in the
    // outer loop, while a refused Return stays in it and asks again with the message on the
    // screen.
    for (;;) {
      const StepEnd end = WaitStepEnd(
          "<N> = Neue Gewinn-Eingabe      <RETURN> = Fortsetzung         <ESC> = Abbruch");
      if (end == StepEnd::kLeave) return false;
      if (end == StepEnd::kAgain) break;
      // Without a prize above 0 no stake can be set: the prizes are to be entered anew.
      if (HighestPrize(state) > 0) return true;
      kit::Write(InlineAt(40, 4), InlineAttr(kit::kRefusalAttr),
                 "Ein Gewinn muß über 0 DM liegen !");
    }
    // Clears the 33 columns of the refusal before the new entry; it does no harm when none was
    // shown.
    kit::BlankRun(40, 4, 33);
  }
}

// A decimal amount in cents, read until it lies within lower..upper cents, then shown
// with 2 decimals in 6 columns one column right of the field.
int64_t ReadAmount(int column, int row, int width, int64_t lower, int64_t upper) {
  int64_t cents = 0;
  do {
    double typed = 0;
    kit::ReadDecimalField(column, row, width, typed);
    // Rounding comes before the range check, so the amount that is tested is the amount that is
    // kept: 0.096 counts as 10 cents and meets a lower limit of 10.
    cents = kit::RoundHalfAwayToHundredths(typed);
  } while (cents < lower || cents > upper);
  // Replaces the typed text by the amount as it was understood, with two decimals.
  kit::Write(InlineAt(column + 1, row), Marks(cents, 6));
  return cents;
}

// The three amounts are asked for in this order because the limits depend on one another: the
// highest prize bounds the stake and the booth's capital, and the stake bounds the player's. N
// starts again with the stake.
bool EnterConditions(BoothState& state) {
  for (;;) {
    kit::Write(kit::InlineNormal());
    kit::ClearWorkArea();
    TextPanel({4, 18, 75, 6}, {kit::kSingleLines, kit::kGreen, kit::kDarkGrey, kit::kDarkGrey},
              {{23, 1, "< F a i r e s   S p i e l >"},
               {4, 2, "Ein Glücksspiel heißt >> fair << ,wenn auf lange Sicht keiner der"},
               {4, 3, "Spielpartner einen Verlust erleidet. Natürlich erzielt dann auch "},
               {4, 4, "niemand einen Gewinn. Wovon soll die Spielbude sonst leben?  Der"},
               {4, 5, "Einsatz sollte also über der mittleren Gewinnausschüttung liegen."}});
    const int highest = HighestPrize(state);
    kit::Write(InlineAttr(kit::kTaskBarAttr), InlineAt(15, 5),
               "  Finanzielle Konditionen                    DM  ", InlineAttr(kit::kWhiteAttr),
               InlineAt(15, 7),
               "Mittlere Gewinnausschüttung . . . . . . :  ", kit::Fixed(MeanPrize(state), 6, 2),
               InlineAt(15, 9),
               "Maximaler Gewinn  . . . . . . . . . . . :  ", kit::Fixed(highest, 6, 2),
               InlineAt(15, 11), "Einsatz pro Spiel ( 0.10 ..", kit::Num(highest, 4), " ) DM",
               InlineAt(55, 11), ":");
    state.stake = ReadAmount(57, 11, 5, kLowestStake, int64_t{100} * highest);

    TextPanel({4, 18, 75, 6}, {kit::kSingleLines, kit::kRed, kit::kYellow, kit::kYellow},
              {{23, 1, "< S t a r t k a p i t a l >"},
               {4, 3, "Glück für den Spieler bedeutet Verlust für den Betreiber. Bei leerer"},
               {4, 4, "Kasse muß er seine Spielbude aufgeben. Ohne Startkapital für Spieler"},
               {4, 5, "und Betreiber bleibt das Glücksrad stehen."}});
    // The booth must be able to pay the top prize once, the condition GamesOver tests after each
    // game. A highest prize of 50 DM gives the range 50 to 1000 DM.
    const int64_t boothMost = int64_t{100} * kBoothCapitalStakes * highest;
    kit::Write(InlineAttr(kit::kWhiteAttr), InlineAt(15, 13), "Startkapital", InlineAt(20, 14),
               "Bude    ( ", kit::Num(highest, 4), " ..",
               kit::Num(kBoothCapitalStakes * highest, 6), " ) DM ", InlineAt(55, 14), ":");
    state.boothStart = ReadAmount(57, 14, 6, int64_t{100} * highest, boothMost);
    // The player must be able to pay one stake: at least the stake in whole DM, rounded
    // up.
    const int64_t playerLeast = (state.stake + 99) / 100 * 100;
    // A stake of 1.50 DM gives (150 + 99) / 100 * 100 = 200 cents as the least and 50 * 150 / 100
    // = 75 DM as the most. Even the lowest stake of 10 cents leaves a range, 1 to 5 DM, so the
    // entry can be met.
    const int64_t playerMost = 100 * kit::RoundHalfAway(kPlayerCapitalStakes * state.stake / 100.0);
    kit::Write(InlineAt(20, 15), "Spieler ( ", kit::Num(playerLeast / 100, 4), " ..",
               kit::Num(playerMost / 100, 6), " ) DM ", InlineAt(55, 15), ":");
    state.playerStart = ReadAmount(57, 15, 6, playerLeast, playerMost);
    const StepEnd end = WaitStepEnd(
        "<N> = Neue Geld-Eingabe        <RETURN> = Fortsetzung         <ESC> = Abbruch");
    if (end != StepEnd::kAgain) return end == StepEnd::kGoOn;
  }
}

const char* WinnerText(Winner winner) {
  switch (winner) {
    case Winner::kBooth:
      return "Bude";
    case Winner::kNobody:
      return "----";
    case Winner::kPlayer:
      return "Spieler";
  }
  return "";
}

// Plays one game per key press until Esc or GamesOver. The first game runs before a key is read,
// so there is at least one game when GameAnalysis divides by their number.
void PlayGames(BoothState& state) {
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine("Spieler-Einsatz =  <LEER>");
  kit::Write(InlineAt(63, 25), "Abbruch = <ESC>", InlineAt(4, 4),
             "Einsatz: ", InlineColour(kit::kLightCyan), Marks(state.stake, 5), " DM",
             InlineAt(42, 4), InlineColour(kit::kWhite), "Start: ", InlineColour(kit::kLightCyan),
             Marks(state.boothStart, 6), InlineAt(64, 4), Marks(state.playerStart, 6));
  kit::Write(InlineAttr(kit::kTaskBarAttr), InlineAt(3, 5),
             " SpielNr   Feld     DM       Gewinner        DM-Bude       DM-Spieler    ");
  const kit::WindowScope keepWindow;
  // The game rows get a window of their own, so that heading and status line stay outside it; the
  // columns below count from its left edge.
  kit::SetWindow(5, 6, 72, 18);
  kit::Write(InlineAttr(kit::kWhiteAttr));
  // Resets counts and capitals, so that a repetition without new conditions starts from the same
  // capitals as before.
  StartGames(state);
  for (;;) {
    const Game game = PlayGame(state);
    if (state.games > 1) NewLine();
    kit::Write(InlineColumn(1), kit::Num(state.games, 2), InlineColumn(11), kit::Num(game.field, 2),
               InlineColumn(18), kit::Num(game.prize, 3), InlineColumn(28), WinnerText(game.winner),
               InlineColumn(45), Marks(state.booth, 6), InlineColumn(60), Marks(state.player, 6));
    const char key = ReadKeyIn(" \x1b");
    // The end is tested after the key, so the row of the last game stays on the screen until the
    // player has pressed one.
    if (key == kit::kEsc || GamesOver(state)) break;
  }
  kit::FullScreenWindow();
}

void CapitalLines(int firstRow, int64_t start, int64_t end) {
  kit::Write(InlineAttr(kAnalysisAttr), InlineAt(6, firstRow),
             "Startkapital  . . . . . . . .: ", Marks(start, 6), " DM ", InlineAt(6, firstRow + 1),
             "Endkapital  . . . . . . . . .: ", Marks(end, 6), " DM ", InlineAt(6, firstRow + 2));
  // The first write ends by placing the cursor on the third row, where either branch goes on. The
  // difference is taken the other way round for a loss, so the amount shown is not negative; the
  // wording and the colour tell which it is.
  if (end > start)
    kit::Write(InlineAttr(kit::kWhiteAttr),
               "Gewinn  . . . . . . . . . . .: ", Marks(end - start, 6), " DM ");
  else
    kit::Write(InlineAttr(kLossAttr), "Verlust . . . . . . . . . . .: ", Marks(start - end, 6),
               " DM ");
}

// Shows two pages: the account of the money, left with Return, and the chart of how often the
// wheel stopped at each field against its ideal chance, left with a key press.
void GameAnalysis(const BoothState& state) {
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  kit::TitleBar(5, 2, kit::kBlue, kit::kYellow, " Spiel - Analyse ");
  {
    // The block ends the window before the status line and the second page are written, since
    // those use positions on the whole screen.
    const kit::WindowScope keepWindow;
    kit::SetWindow(14, 6, 51, 16);
    kit::Write(InlineAttr(kAnalysisAttr));
    platform::Screen().ClearWindow();
    kit::Write(InlineAt(6, 2), "Anzahl der Spiele . . . . . .: ", kit::Num(state.games, 4),
               InlineAt(6, 3), "Einsatz pro Spiel . . . . . .: ", Marks(state.stake, 6), " DM ",
               InlineAt(6, 4),
               "Mittlerer Gewinn  . . . . . .: ", kit::Fixed(MeanPrize(state), 6, 2), " DM ",
               InlineAt(6, 6), "B u d e n b e s i t z e r:");
    CapitalLines(7, state.boothStart, state.booth);
    kit::Write(InlineAttr(kAnalysisAttr), InlineAt(6, 11), "S p i e l e r:");
    CapitalLines(12, state.playerStart, state.player);
  }
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(" W e i t e r  mit . . . <RETURN>");
  ReadKeyIn("\r");

  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  kit::TitleBar(5, 2, kit::kBlue, kit::kYellow, " Spiel - Analyse ");
  kit::Write(kit::InlineNormal());
  std::vector<double> relative, ideal;
  for (int field = 1; field <= state.wheel.Fields(); ++field) {
    // PlayGames has played at least one game by now, so the divisor is not 0. Fields count from 1
    // and the hits from 0.
    relative.push_back(static_cast<double>(state.hits[field - 1]) / state.games);
    ideal.push_back(state.wheel.Ideal(field));
  }
  DrawFrequencyChart(relative, ideal, BarWidth(state.wheel.Fields(), kChartRoom, kWidestBar),
                     kit::kLightGreen, "Feld:", kRelativeAttr);
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(" W e i t e r  mit . . . <TASTE>");
  kit::ReadKeyPress();
}

char RepetitionMenu() {
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  TextPanel({12, 6, 58, 14}, {kit::kSingleLines, kit::kBlue, kit::kWhite, kit::kWhite},
            {{16, 1, "< W i e d e r h o l u n g >"},
             {7, 3, "<R>    =    G L Ü C K S R A D   einrichten"},
             {7, 5, "<G>    =    G E W I N N E   verteilen"},
             {7, 7, "<K>    =    K O N D I T I O N E N   eingeben"},
             {7, 9, "<S>    =    S P I E L   durchführen "},
             {7, 12, "<ESC>  =    A B B R U C H"}});
  // Returns the letter of the step to go back to, or Esc; GameBooth turns it into a step.
  return kit::WaitKeyInSet("RGKS\x1b");
}

}  // namespace

// The expected payout per game in DM: prizes of 10 and 0 DM with chances 0.2 and 0.8 give 2.00.
// The player gains in the long run when the stake is below it.
double MeanPrize(const BoothState& state) {
  double mean = 0;
  for (int field = 1; field <= static_cast<int>(state.prizes.size()); ++field)
    mean += state.prizes[field - 1] * state.wheel.Ideal(field);
  return mean;
}

int HighestPrize(const BoothState& state) {
  // Starting at 0 makes the result 0 for an empty list as well as for prizes that are all 0.
  int highest = 0;
  for (int prize : state.prizes) highest = std::max(highest, prize);
  return highest;
}

void StartGames(BoothState& state) {
  // Sized anew from the wheel, because the number of fields may have changed since the last run;
  // PlayGame indexes it by field without a check.
  state.hits.assign(state.wheel.Fields(), 0);
  state.games = 0;
  state.booth = state.boothStart;
  state.player = state.playerStart;
}

// Plays one game and books it. It does not test whether both sides can pay: the limits in
// EnterConditions ensure that for the first game and GamesOver for the later ones.
Game PlayGame(BoothState& state) {
  const int field = SpinWheel(state.wheel);
  const int prize = state.prizes[field - 1];
  const int64_t prizeCents = int64_t{100} * prize;
  ++state.hits[field - 1];
  ++state.games;
  // What one side gains the other loses, so the sum of the two capitals stays constant. With a
  // stake of 1.50 DM and a prize of 5 DM the booth loses 350 cents and the player gains 350.
  state.booth += state.stake - prizeCents;
  state.player += prizeCents - state.stake;
  // The prize is measured against the stake, not against 0: a prize of 1 DM for a stake of 1.50 DM
  // still counts for the booth.
  const Winner winner = prizeCents < state.stake    ? Winner::kBooth
                        : prizeCents == state.stake ? Winner::kNobody
                                                    : Winner::kPlayer;
  return {field, prize, winner};
}

bool GamesOver(const BoothState& state) {
  // Stopping before the player lacks a stake or the booth lacks the top prize keeps both capitals
  // from falling below 0, whichever field comes next. The third condition ends a long run at a
  // fixed number of games.
  return state.player < state.stake || state.booth < int64_t{100} * HighestPrize(state) ||
         state.games >= kMostGames;
}

void GameBooth() {
  platform::SeedRandomFromClock();
  if (!Intro()) return;
  BoothState state;
  // The order of the steps matters, as they are compared below: a step runs when the chosen one is
  // the same or an earlier one. Starting from kPrizes keeps the wheel but asks for prizes and
  // conditions again; kPlay skips the three entries and keeps the state.
  enum class Step { kWheel, kPrizes, kConditions, kPlay } from = Step::kWheel;
  for (;;) {
    if (from == Step::kWheel && !SetUpBoothWheel(state)) return;
    if (from <= Step::kPrizes && !DistributePrizes(state)) return;
    // New prizes also lead through here, because the limits for stake and capitals come from the
    // highest prize and old amounts might no longer fit.
    if (from <= Step::kConditions && !EnterConditions(state)) return;
    PlayGames(state);
    GameAnalysis(state);
    switch (RepetitionMenu()) {
      case 'R':
        from = Step::kWheel;
        break;
      case 'G':
        from = Step::kPrizes;
        break;
      case 'K':
        from = Step::kConditions;
        break;
      case 'S':
        from = Step::kPlay;
        break;
      // Esc in the menu ends the booth, as it does in the three entry steps above.
      default:
        return;
    }
  }
}

}  // namespace probability
