/*
 * Simulates the lottery "6 aus 49" on a text screen, so the user can compare hits, chances and
 * money. After the opening panel the counter is timed, and that rate feeds the run time estimates.
 * Then the rows question, the money question, the count and the result panels repeat until Esc; at
 * the run time warning Esc leads back to the rows question instead. One LottoState carries the
 * rate, the money answer and the amounts from run to run. Panels share fixed screen areas, so
 * later steps overdraw or clear earlier ones.
 */
#include "probability/lotto.h"

#include <algorithm>
#include <string>

#include "kit/app_frame.h"
#include "kit/clock.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/number_format.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/processors.h"
#include "platform/random.h"
#include "probability/duration.h"
#include "probability/key_choice.h"
#include "probability/lotto_rows.h"
#include "probability/text_panel.h"

namespace probability {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;

constexpr int kPanelTitleAttr = kit::Attr(kit::kBlue, kit::kLightGrey);  // 113
constexpr int kWarningAttr = kit::Attr(kit::kWhite, kit::kRed);          // 79
constexpr int kNumbersAttr = kit::Attr(kit::kWhite, kit::kBlue);         // 31
constexpr int kLeftFieldAttr = kit::Attr(kit::kWhite, kit::kGreen);      // 47
constexpr int kActiveAttr = kit::kWrongAnswerAttr;                       // 116
// Runs estimated longer than this need a confirmation.
constexpr double kWarnAboveSeconds = 300;
// The unit of the measured rate: secondsPer10000 and the first line of the run time table rely on
// its being 10,000.
constexpr double kRowsPerEstimate = 10000;

// What the simulation keeps from run to run.
struct LottoState {
  char moneyAnswer = 'J';
  double secondsPer10000 = 0;
  // The most rows timed so far. Only a larger run replaces the rate, because a longer run measures
  // it more exactly.
  int64_t timedRows = 0;
  LottoMoney money;
};

// The rows counted and the seconds they took on the monotonic clock.
struct TimedCount {
  MatchCounts counts;
  double seconds;
};

TimedCount CountTimed(const RowCounter& countRows, int64_t rows) {
  const double start = kit::MonotonicSeconds();
  MatchCounts counts = countRows(rows);
  return {counts, kit::SecondsSince(start)};
}

// Scales the measured rate with the rows: at 0.02 seconds per 10,000 rows, 1,000,000 rows give 100
// * 0.02 = 2 seconds.
double Estimate(const LottoState& state, int64_t rows) {
  return static_cast<double>(rows) / kRowsPerEstimate * state.secondsPer10000;
}

void WhiteStatus(std::string_view text) {
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(text);
}

void ShowRunTimeTable(double secondsPer10000) {
  // Positions inside the panel count from its corner; the scope restores the former window, since
  // the callers go on writing in screen positions.
  const kit::WindowScope keepWindow;
  kit::OpenPanel(3, 7, 39, 11, kit::kSingleLines, kit::kRed, kit::kYellow, kit::kYellow);
  kit::Write(InlineAt(12, 1), "< W a r n u n g >", InlineAt(4, 3),
             " Tippreihen:     Laufzeit (ca):");
  const char* labels[] = {"     10.000", "    100.000", "  1.000.000", " 10.000.000",
                          "100.000.000"};
  double seconds = secondsPer10000;
  // Each line stands for ten times the rows of the one before, so 0.02 seconds on the first line
  // become 200 on the fifth.
  for (int i = 1; i <= 5; ++i, seconds *= 10) {
    kit::Write(InlineColour(kit::kYellow), InlineAt(4, 4 + i), labels[i - 1]);
    ShowDuration(15, 4 + i, seconds);
  }
}

void RandomExperimentPanel() {
  TextPanel({3, 19, 76, 5}, {kit::kSingleLines, kit::kCyan, kit::kWhite, kit::kWhite},
            {{25, 1, "< Lotto als Zufallsversuch >"},
             {5, 2, "Die relativen Häufigkeiten stabilisieren sich mit wachsender Anzahl"},
             {5, 3, "der Versuche bei den Chancen der Ereignisse für  0 bis 6  Richtige."},
             {5, 4, "Wähle zuerst kleine, dann größere Anzahlen und beobachte die %-Zahlen!"}});
}

// The opening panel; false for Esc.
bool Opening() {
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  kit::BlankRun(17, 2, 46);
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "LOTTO-SIMULATION");
  kit::FullScreenWindow();
  {
    const kit::WindowScope keepWindow;
    kit::OpenPanel(10, 7, 60, 13, kit::kDoubleLines, kit::kCyan, kit::kBlue, kit::kWhite);
    kit::Write(InlineAttr(kPanelTitleAttr), InlineAt(10, 1),
               "<  C h a n c e n   b e i m   L o t t o  >", InlineAttr(kit::kExampleAttr),
               InlineAt(7, 3), "Beim Lottospiel \"6 aus 49\" werden aus einer", InlineAt(7, 4),
               "Urne mit 49 Kugeln, die von 1 bis 49 numeriert", InlineAt(7, 5),
               "sind, 6 Kugeln als Gewinnzahlen gezogen. ", InlineAt(7, 6),
               "Jeder Lottospieler versucht in Form von Tipps", InlineAt(7, 7),
               "genau diese Gewinnzahlen vorherzusagen.", InlineAt(7, 8),
               "Wie groß sind seine Chancen für 1 bis 6 Richtige?", InlineColour(kit::kYellow),
               InlineAt(7, 10), "Du kannst einmal Lottogesellschaft spielen und", InlineAt(7, 11),
               "die Tippscheine einer Spielrunde kontrollieren!");
  }
  WhiteStatus("W e i t e r   mit  .  .  .  [TASTE]");
  if (kit::ReadKeyPress().Is(kit::kEsc)) return false;
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  RandomExperimentPanel();
  return true;
}

// Times runs of growing size until the clock shows a difference, then a run of about a
// second; the row counts stay within the most rows a run checks.
void SpeedTest(const RowCounter& countRows, LottoState& state) {
  WhiteStatus("Ich teste meine Rechengeschwindigkeit . . .");
  // Multiplied before the first count, so the runs start at 1,000 rows, then 5,000, then 25,000.
  int64_t rows = 200;
  double seconds = 0;
  // Stops at kMostRows too; otherwise a clock that shows no difference would keep the loop
  // running.
  do {
    rows = std::min(rows * 5, kMostRows);
    seconds = CountTimed(countRows, rows).seconds;
  } while (seconds <= 0.01 && rows < kMostRows);
  // Aims at a run of one second: 25,000 rows in 0.05 seconds lead to 25,000 / 0.05 = 500,000 rows.
  // A time of 0 is excluded because it is the divisor.
  if (seconds > 0 && seconds < 1) {
    // The cap is applied while the number is still a double, so a tiny time cannot give a value
    // too large for the cast.
    const int64_t secondRows = static_cast<int64_t>(
        std::min(static_cast<double>(rows) / seconds, static_cast<double>(kMostRows)));
    if (secondRows > rows) {
      rows = secondRows;
      seconds = CountTimed(countRows, rows).seconds;
    }
  }
  state.secondsPer10000 = kRowsPerEstimate * seconds / static_cast<double>(rows);
  state.timedRows = rows;
  ShowRunTimeTable(state.secondsPer10000);
}

// The rows question until a number of rows is accepted; false for Esc.
bool AskRows(const LottoState& state, int64_t& rows) {
  // Leaves rows above 0 on success, which Run and ShowEvaluation need because they divide by it.
  for (;;) {
    kit::Write(InlineAttr(kit::kWhiteAttr), InlineAt(3, 4),
               "Anzahl der Tippreihen:", InlineColour(kit::kLightCyan));
    int32_t typed = 0;
    if (kit::ReadLongField(27, 4, 9, typed)) return false;
    // No rows make no evaluation: the question is asked again.
    if (typed <= 0) continue;
    // Row 5 still shows the number of rows from the previous run.
    kit::BlankRun(3, 5, 40);
    kit::Write(InlineAttr(kit::kWhiteAttr), InlineAt(3, 6), "Laufzeit:                    ");
    const double estimate = Estimate(state, typed);
    ShowDuration(13, 6, estimate);
    if (estimate <= kWarnAboveSeconds) {
      rows = typed;
      return true;
    }
    kit::Write(InlineAttr(kWarningAttr), InlineAt(1, 25), " Warnung !!!  ===>",
               std::string(32, ' '), "OK= [<┘]      Abbruch= [ESC] ");
    ShowDuration(20, 25, estimate);
    // ShowDuration wrote further left, so the cursor is put back on the Enter sign, with a beep
    // for the warning.
    kit::Write(InlineAt(57, 25), "\a", InlineAttr(kit::kWhiteAttr));
    const char key = ReadKeyIn("\r\x1b");
    kit::StatusLine("");
    // Esc drops just this number: the loop asks for another one instead of leaving.
    if (key == '\r') {
      rows = typed;
      return true;
    }
  }
}

// "Geldangaben (J/N):" and, for J, the money editor; false for Esc.
bool AskMoney(LottoState& state) {
  TextPanel({3, 19, 76, 5}, {kit::kSingleLines, kit::kLightGrey, kit::kBlack, kit::kBlack},
            {{25, 1, "< G e l d a n g a b e n >"},
             {4, 2, "Hier kannst Du die Kosten für eine Tippreihe und die Höhe der Gewinne"},
             {4, 3, "festlegen. Versuche die Geldbeträge so zu verteilen, daß die Bilanz"},
             {4, 4, "von Einnahmen und Ausgaben ausgeglichen ist.  Wann ist Lotto fair ?"}});
  kit::Write(InlineColour(kit::kWhite));
  kit::StatusLine("W e i t e r   m i t  . . .  [<┘]");
  kit::Write(InlineAt(55, 4), "Geldangaben (J/N):  ", InlineColour(kit::kLightCyan));
  for (;;) {
    // Redrawn after each key with the cursor set back on it, so the answer can change until Enter
    // confirms it.
    kit::Write(InlineAt(75, 4), state.moneyAnswer, InlineAt(75, 4));
    const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
    if (key.Is(kit::kEsc)) return false;
    if (key.Is('J') || key.Is('N')) state.moneyAnswer = static_cast<char>(key.code);
    if (key.Is(kit::kEnter)) break;
  }
  if (state.moneyAnswer == 'J') return MoneyEditor(state.money);
  kit::ClearArea(3, 19, 76, 5);
  return true;
}

void ShowWinningRow(const LottoRow& winning) {
  const kit::WindowScope keepWindow;
  kit::OpenPanel(43, 5, 35, 3, kit::kDoubleLines, kit::kLightGrey, kit::kBlue, kit::kBlue);
  kit::Write(InlineAt(11, 1), "< Gewinnzahlen >", InlineAttr(kNumbersAttr));
  for (int i = 1; i <= kRowNumbers; ++i)
    kit::Write(InlineAt(5 * i - 1, 2), " ", kit::Num(winning[i - 1], 2), " ");
}

// Entry i of counts is the number of rows with i correct. With 1,765 such rows out of 100,000 the
// line shows 1.765 %.
void ShowEvaluation(const MatchCounts& counts, int64_t rows) {
  const kit::WindowScope keepWindow;
  kit::OpenPanel(43, 8, 35, 11, kit::kSingleLines, kit::kBlue, kit::kYellow, kit::kYellow);
  kit::Write(InlineAt(7, 1), "< A u s w e r t u n g >", InlineAt(3, 2),
             " Richtige   Anzahl   Chance", InlineAt(3, 3), " ", platform::Repeated("─", 28));
  for (int i = 0; i <= 6; ++i)
    kit::Write(InlineAt(3, 4 + i), kit::Num(i, 5), kit::Num(counts[i], 12),
               kit::Fixed(100.0 * static_cast<double>(counts[i]) / static_cast<double>(rows), 9, 3),
               " %");
}

void RulesOfThumb() {
  const kit::WindowScope keepWindow;
  kit::OpenPanel(3, 19, 76, 5, kit::kSingleLines, kit::kCyan, kit::kWhite, kit::kWhite);
  const auto white = InlineColour(kit::kWhite);
  const auto yellow = InlineColour(kit::kYellow);
  kit::Write(InlineAt(25, 1), "<  F a u s t r e g e l n  >");
  kit::Write(InlineAt(4, 2), white, "Von ", yellow, "100 Tippreihen", white, " enthalten  ", yellow,
             "ca 85", white, "  fast zur Hälfte 0 oder 1 Richtige.");
  kit::Write(InlineAt(4, 3), white, "In der Gewinnzone ( ", yellow, "3 Richtige aufwärts", white,
             " ) liegen knapp  2  Tippreihen,");
  kit::Write(InlineAt(4, 4), white, "jedoch fast ausschließlich ", yellow, "\"3er\"", white,
             ". Jede 1000-ste ist dann ein ", yellow, "\"4er\".");
}

// One run: the winning row, the rows counted (timed when more than ever before), the
// evaluation and, with money, the balance.
void Run(const RowCounter& countRows, LottoState& state, int64_t rows) {
  // This row is for display, hence the sorting; the counter is not given it and receives just the
  // number of rows.
  LottoRow winning = DrawLottoRow();
  SortRow(winning);
  ShowWinningRow(winning);
  WhiteStatus("N e u e   A u s z ä h l u n g   l ä u f t  . . .");
  kit::ClearEscHint();
  platform::Screen().MoveCursor(80, 24);
  const bool timed = rows > state.timedRows;
  const TimedCount run = CountTimed(countRows, rows);
  // A run larger than any timed before renews the rate, so the run time shown below equals the
  // time just measured. After a smaller run it is an estimate from the older rate.
  if (timed) {
    state.timedRows = rows;
    state.secondsPer10000 = kRowsPerEstimate * run.seconds / static_cast<double>(rows);
  }
  ShowEvaluation(run.counts, rows);
  if (state.moneyAnswer == 'J') ShowBalance(state.money, run.counts, rows);
  kit::Write(InlineAttr(kit::kWhiteAttr), InlineAt(3, 5),
             "Ausgewertete Versuche:            ", InlineAt(27, 5), InlineColour(kit::kLightCyan),
             rows);
  kit::Write(InlineAttr(kit::kWhiteAttr), InlineAt(3, 6), "Laufzeit:                    ");
  ShowDuration(13, 6, Estimate(state, rows));
  RulesOfThumb();
}

// The money editor's fields: 1 stake, 2..5 the prizes for 3..6 correct.
struct MoneyField {
  const char* label;
  int64_t lower, upper;  // cents
  int characters;
  int row;
};
// Indexed by position - 1. The labels repeat the limits in DM, so both must change together.
// characters also bounds how much can be typed.
constexpr MoneyField kMoneyFields[] = {
    {"    (0.10  ...  5.00) DM:", 10, 500, 4, 4},
    {"3          (1 .. 100) DM:", 100, 10000, 5, 7},
    {"4        (10 .. 1000) DM:", 1000, 100000, 7, 8},
    {"5     (100 .. 100000) DM:", 10000, 10000000, 9, 9},
    {"6  (1000 .. 10000000) DM:", 100000, 1000000000, 11, 10},
};
constexpr int kOkay = 6;

// Returns a reference, so assigning to it changes money at once. Position 2 is prizes[0], for 3
// correct; kOkay has no amount and must not be passed.
int64_t& FieldValue(LottoMoney& money, int position) {
  return position == 1 ? money.stake : money.prizes[position - 2];
}

std::string Marks(int64_t cents, int width) {
  return kit::Fixed(static_cast<double>(cents) / 100, width, 2);
}

// Repaints a position without its marks: 13 characters from column 29 cover the ">" and the blank
// after them covers the "<" in column 42.
void DrawLeftPosition(LottoMoney& money, int position) {
  kit::Write(InlineAttr(kLeftFieldAttr));
  if (position == kOkay) {
    kit::Write(InlineAt(31, 11), "  O K A Y  ");
    return;
  }
  kit::Write(InlineAt(29, kMoneyFields[position - 1].row), Marks(FieldValue(money, position), 13),
             " ");
}

// Leaves the cursor on the first column of the value, 42 - characters, where MoneyEditor puts the
// first typed character.
void DrawActivePosition(LottoMoney& money, int position) {
  kit::Write(InlineAttr(kActiveAttr));
  if (position == kOkay) {
    kit::Write(InlineAt(31, 11), "> O K A Y <");
    return;
  }
  const MoneyField& field = kMoneyFields[position - 1];
  kit::Write(InlineAt(41 - field.characters, field.row), ">",
             Marks(FieldValue(money, position), field.characters), "<",
             InlineAt(42 - field.characters, field.row));
}

// The typed amount when it lies within the field's limits, in cents.
bool TypedAmount(const std::string& typed, const MoneyField& field, int64_t& cents) {
  double value = 0;
  if (!kit::ParseDecimalNumber(typed, value)) return false;
  // The limits are tested before rounding: with a lower limit of 1.00, 0.999 is refused although
  // it would round to 1.00, while 1.234 is accepted as 123 cents.
  if (value < static_cast<double>(field.lower) / 100 ||
      value > static_cast<double>(field.upper) / 100)
    return false;
  cents = kit::RoundHalfAwayToHundredths(value);
  return true;
}

}  // namespace

int64_t WholeMarks(int64_t cents) {
  // Integer division cuts towards zero, so 50 is added first: 149 gives 1 and 150 gives 2.
  // Negative amounts mirror this, so -150 gives -2.
  return cents >= 0 ? (cents + 50) / 100 : -((-cents + 50) / 100);
}

MatchCounts CountRandomRows(int64_t rows) {
  // Two draws supply the upper and lower half of the seed; LottoSimulation seeds their generator
  // from the clock beforehand.
  const uint64_t seed = (static_cast<uint64_t>(platform::Random(1 << 30)) << 32) ^
                        static_cast<uint64_t>(platform::Random(1 << 30));
  return SimulateRows(rows, seed, platform::ProcessorCount(), [] { platform::Refresh(); });
}

// Edits money in place and returns true for Enter on OKAY. Esc returns false but undoes nothing:
// amounts taken over on leaving a field stay changed.
bool MoneyEditor(LottoMoney& money) {
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine("B i t t e   w ä h l e n  . . .   [↑] [↓]");
  kit::Write(InlineAt(55, 25), "E n d e =>  O K A Y  [<┘]");
  const kit::WindowScope keepWindow;
  kit::OpenPanel(3, 7, 45, 12, kit::kSingleLines, kit::kGreen, kit::kWhite, kit::kWhite);
  kit::Write(InlineAt(15, 1), "< Geldeingabe >", InlineColour(kit::kYellow), InlineAt(4, 3),
             "Einsatz pro Tippreihe", InlineColour(kit::kWhite), InlineAt(4, 4),
             kMoneyFields[0].label, Marks(money.stake, 12), InlineColour(kit::kYellow),
             InlineAt(4, 6), "Richtige           Gewinn", InlineColour(kit::kWhite));
  for (int i = 2; i <= 5; ++i)
    kit::Write(InlineAt(4, kMoneyFields[i - 1].row), kMoneyFields[i - 1].label,
               Marks(money.prizes[i - 2], 13));
  kit::Write(InlineAt(18, 11), "W e r t e : ");
  int position = kOkay;
  std::string typed;
  DrawActivePosition(money, position);
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    const bool inField = position != kOkay;
    const int characters = inField ? kMoneyFields[position - 1].characters : 0;
    const int firstColumn = 42 - characters;
    const bool room = static_cast<int>(typed.size()) < characters;
    if (key.Is(kit::kEsc)) {
      kit::FullScreenWindow();
      kit::Write(InlineAttr(kit::kWhiteAttr));
      return false;
    }
    const bool point = key.Is(',') || key.Is('.');
    if (inField && room && (key.IsDigit() || (point && typed.find('.') == std::string::npos))) {
      // The first character typed blanks the field.
      if (typed.empty())
        kit::Write(InlineAt(firstColumn, kMoneyFields[position - 1].row),
                   std::string(characters, ' '));
      // A comma is stored as a point, so the check above finds either kind and TypedAmount parses
      // one form.
      const char shown = point ? '.' : static_cast<char>(key.code);
      kit::Write(
          InlineAt(firstColumn + static_cast<int>(typed.size()), kMoneyFields[position - 1].row),
          shown);
      typed += shown;
      continue;
    }
    if (key.Is(kit::kBackspace) && !typed.empty()) {
      // Deleting the last character leaves the field blank, but the amount is untouched and
      // reappears when the field is left.
      typed.pop_back();
      const int column = firstColumn + static_cast<int>(typed.size());
      kit::Write(InlineAt(column, kMoneyFields[position - 1].row), " ",
                 InlineAt(column, kMoneyFields[position - 1].row));
      continue;
    }
    // Must come before the moves below, where Enter acts like Down and takes over the typed amount
    // of a field.
    if (key.Is(kit::kEnter) && position == kOkay) break;
    const bool up = key.IsScan(kit::kScanUp);
    if (!key.Is(kit::kEnter) && !up && !key.IsScan(kit::kScanDown)) continue;
    int64_t cents = 0;
    // Text that does not parse or lies outside the limits is dropped, and the redraw below shows
    // the old amount again.
    if (inField && !typed.empty() && TypedAmount(typed, kMoneyFields[position - 1], cents))
      FieldValue(money, position) = cents;
    typed.clear();
    DrawLeftPosition(money, position);
    // The positions form a ring: Up from 1 goes to OKAY, and Down from OKAY goes to 1.
    position = up ? (position == 1 ? kOkay : position - 1) : (position == kOkay ? 1 : position + 1);
    DrawActivePosition(money, position);
  }
  kit::FullScreenWindow();
  kit::Write(InlineAttr(kit::kWhiteAttr));
  return true;
}

void ShowBalance(const LottoMoney& money, const MatchCounts& counts, int64_t rows) {
  const kit::WindowScope keepWindow;
  kit::OpenPanel(3, 7, 40, 12, kit::kSingleLines, kit::kLightGrey, kit::kBlue, kit::kBlue);
  const std::string rule(29, '-');
  kit::Write(InlineAt(13, 1), "< B i l a n z >", InlineColour(kit::kRed), InlineAt(6, 3),
             "Einsatz:", InlineAt(22, 3), kit::Num(WholeMarks(rows * money.stake), 10), " DM",
             InlineColour(kit::kBlue), InlineAt(6, 4), rule, InlineColour(kit::kBlack),
             InlineAt(6, 5), "R      Gewinn           Summe", InlineColour(kit::kBlue));
  // Summed in cents and rounded once at the end, so the total can differ from the lines: 1.50 and
  // 10.50 show as 2 and 11, their total as 12.
  int64_t paid = 0;
  for (int i = 3; i <= 6; ++i) {
    const int64_t prize = money.prizes[i - 3];
    const int64_t sum = counts[i] * prize;
    paid += sum;
    kit::Write(InlineAt(6, 3 + i), i, Marks(prize, 12), kit::Num(WholeMarks(sum), 13), " DM");
  }
  kit::Write(InlineAt(6, 10), rule, InlineColour(kit::kBlack), InlineAt(9, 11),
             "insgesamt:", kit::Num(WholeMarks(paid), 13), " DM");
}

void LottoSimulation(const RowCounter& countRows) {
  // Comes before the speed test, which already counts rows and, with CountRandomRows, draws a
  // seed.
  platform::SeedRandomFromClock();
  if (!Opening()) return;
  LottoState state;
  SpeedTest(countRows, state);
  for (;;) {
    WhiteStatus("B i t t e   e i n g e b e n  . . .");
    int64_t rows = 0;
    if (!AskRows(state, rows)) return;
    if (!AskMoney(state)) return;
    Run(countRows, state, rows);
    kit::Write(kit::InlineAttr(kit::kWhiteAttr));
    kit::WriteEscHint();
    kit::StatusLine("N e u e   E i n g a b e    .  .  .   [<┘]");
    if (ReadKeyIn("\r\x1b") == kit::kEsc) return;
    // The first area removes the winning row, the second the evaluation and most of the balance.
    // The rest of the balance, its top row up to column 39, is covered by the run time table drawn
    // next.
    kit::ClearArea(40, 5, 38, 3);
    kit::ClearArea(3, 8, 75, 11);
    ShowRunTimeTable(state.secondsPer10000);
    RandomExperimentPanel();
  }
}

void LottoSimulation() {
  LottoSimulation(CountRandomRows);
}

}  // namespace probability
