/*
 * Asks for the nail rows and the balls, lets the balls fall by coin tosses and shows the outcome,
 * again and again until Esc is pressed at a question. DropBalls and BinomialShares do the
 * arithmetic without touching the screen; ShowDistribution joins them and turns the counts into
 * shares of the balls. Both vectors have rows + 1 entries in the same bin order, so measured and
 * ideal labels stand under the same bar. The ranges are checked in GaltonBoard, and the functions
 * it calls rely on that.
 */
#include "probability/galton_board.h"

#include <cstdint>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/random.h"
#include "probability/frequency_chart.h"
#include "probability/text_panel.h"

namespace probability {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;

constexpr int kChartRoom = 70;
constexpr int kRelativeAttr = kit::Attr(kit::kLightGreen, kit::kMagenta);  // 90

struct SchematicLine {
  int row;
  const char* text;
};
constexpr SchematicLine kSchematic[] = {
    {7, "KUGEL-            \\     /"},
    {8, "EINLASS             \\ /"},
    {9, "                     o"},
    {10, "NAGEL-             o   o"},
    {11, "                 o   o   o"},
    {12, "REIHEN         o   o   o   o"},
    {13, "             o   o   o   o   o"},
    {15, "         │   │   │   │   │   │   │"},
    {16, "FÄCHER   └───┴───┴───┴───┴───┴───┘"},
};

void DrawOpening() {
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  kit::BlankRun(17, 2, 46);
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "GALTON-BRETT");
  kit::FullScreenWindow();
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(kit::kChoosePrompt);
  TextPanel({3, 20, 76, 4}, {kit::kSingleLines, kit::kMagenta, kit::kYellow, kit::kYellow},
            {{27, 1, "< G A L T O N - B R E T T >"},
             {3, 2, "Die schematische Abbildung zeigt ein von dem englischen Arzt und Natur-"},
             {3, 3, "forscher  F r a n c i s  G a l t o n  (1822..1911)  konstruiertes Gerät."}});
  TextPanel({6, 7, 30, 10}, {kit::kSingleLines, kit::kCyan, kit::kWhite, kit::kWhite},
            {{9, 1, "< Verfahren >"},
             {3, 2, "Durch  den  Kugel-Einlass "},
             {3, 3, "fallen die  Kugeln  durch"},
             {3, 4, "die Nagelreihen  -  wobei"},
             {3, 5, "sie an jedem auftreffenden"},
             {3, 6, "Nagel zu  50%  nach links"},
             {3, 7, "oder   rechts   abgelenkt "},
             {3, 8, "werden - und sammeln sich"},
             {3, 9, "dann in den Fächern an."}});
  kit::Write(InlineAttr(kit::kWhiteAttr));
  for (const SchematicLine& line : kSchematic) kit::Write(InlineAt(42, line.row), line.text);
}

void ShowDistribution(int rows, int balls) {
  const std::vector<int> counts = DropBalls(rows, balls);
  std::vector<double> relative;
  // GaltonBoard lets no ball count below 1 through, so the division is defined; the cast keeps it
  // from being an integer division.
  for (int count : counts) relative.push_back(static_cast<double>(count) / balls);
  kit::ClearArea(2, 5, 78, 19);
  kit::Write(InlineAttr(kit::kTaskBarAttr), InlineAt(3, 5), " V E R T E I L U N G  D E R  ",
             kit::Num(balls, 5), "  K U G E L N   A U F  ", kit::Num(rows + 1, 2), "  F Ä C H E R ",
             kit::InlineNormal());
  // With no widest bar given, the width follows from the rows alone: 2 rows make 3 bars of 22
  // columns, 16 rows make 17 bars of 3.
  DrawFrequencyChart(relative, BinomialShares(rows), BarWidth(rows + 1, kChartRoom, 0),
                     kit::kLightGreen, "Fach:", kRelativeAttr);
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine("N e u e   E i n g a b e  .  .  .    oder   <ESC>");
}

}  // namespace

std::vector<int> DropBalls(int rows, int balls) {
  std::vector<int> counts(rows + 1, 0);
  for (int ball = 0; ball < balls; ++ball) {
    int right = 0;
    // Each toss adds 0 or 1, so the sum lies in 0..rows and is a valid index into the rows + 1
    // counts.
    for (int row = 0; row < rows; ++row) right += platform::Random(2);
    ++counts[right];
  }
  return counts;
}

std::vector<double> BinomialShares(int rows) {
  std::vector<double> shares(rows + 1);
  double share = 1;
  for (int i = 0; i < rows; ++i) share /= 2;
  shares[0] = share;
  // Each share follows from the one before without factorials. For 3 rows: 1/8, then 1/8 * 3 / 1 =
  // 3/8, 3/8 * 2 / 2 = 3/8 and 3/8 * 1 / 3 = 1/8.
  for (int k = 1; k <= rows; ++k) shares[k] = shares[k - 1] * (rows - k + 1) / k;
  return shares;
}

void GaltonBoard() {
  platform::SeedRandomFromClock();
  DrawOpening();
  for (;;) {
    kit::Write(InlineAt(3, 4), InlineColour(kit::kWhite),
               "Anzahl der Nagelreihen (2..16): ", InlineColour(kit::kLightCyan));
    // Clears the second question and its field, columns 42 to 76, left from the round before,
    // while the last chart stays visible during the new entry.
    kit::BlankRun(42, 4, 35);
    int16_t rows = 0;
    // A number out of range is asked for again in the same field without a message; Esc ends the
    // board from here as well as from the second question.
    do {
      if (kit::ReadNumberField(35, 4, 2, rows)) return;
    } while (rows < kFewestNailRows || rows > kMostNailRows);
    kit::Write(InlineAt(42, 4), InlineColour(kit::kWhite),
               "Anzahl der Kugeln (1..20000):", InlineColour(kit::kLightCyan));
    int16_t balls = 0;
    do {
      if (kit::ReadNumberField(72, 4, 5, balls)) return;
    } while (balls < 1 || balls > kMostBalls);
    kit::Write(InlineColour(kit::kWhite));
    kit::StatusLine("D i e   K u g e l n   l a u f e n . . .");
    ShowDistribution(rows, balls);
  }
}

}  // namespace probability
