#include "probability/wheel_of_fortune.h"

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

constexpr int kChartRoom = 72;
constexpr int kWidestBar = 12;
constexpr int kRelativeAttr = kit::Attr(kit::kYellow, kit::kMagenta);  // 94

void InformationPanel(kit::Colour background, kit::Colour colour,
                      std::initializer_list<PanelLine> lines) {
  TextPanel({5, 20, 73, 4}, {kit::kSingleLines, background, colour, colour}, lines);
  kit::Write(kit::InlineNormal());
}

void ShowSpins(const Wheel& wheel, int spins) {
  kit::ClearEscHint();
  kit::ClearArea(2, 5, 78, 19);
  kit::Write(InlineAttr(kit::kTaskBarAttr), InlineAt(3, 5), "  H ä u f i g k e i t s t a b e l l e",
             "   als   B a l k e n d i a g r a m m  ", kit::InlineNormal());
  kit::Write(InlineAttr(kit::kWhiteAttr));
  kit::StatusLine("I c h   d r e h e   a m   G l ü c k s r a d  . . .");
  const std::vector<int> hits = SpinCounts(wheel, spins);
  std::vector<double> relative, ideal;
  for (int field = 1; field <= wheel.Fields(); ++field) {
    relative.push_back(static_cast<double>(hits[field - 1]) / spins);
    ideal.push_back(wheel.Ideal(field));
  }
  const int width = BarWidth(wheel.Fields(), kChartRoom, kWidestBar);
  DrawFrequencyChart(relative, ideal, width, kit::kYellow, "Feld:", kRelativeAttr);
  kit::Write(InlineAttr(kit::kWhiteAttr), InlineAt(50, 4),
             "Letzte  Drehanzahl:      ", InlineAt(70, 4), InlineColour(kit::kLightCyan), spins);
  kit::Write(InlineColour(kit::kWhite));
  kit::StatusLine("N e u e   E i n g a b e  .  .  .     oder   <ESC>");
}

}  // namespace

std::vector<int> SpinCounts(const Wheel& wheel, int spins) {
  std::vector<int> hits(wheel.Fields(), 0);
  for (int i = 0; i < spins; ++i) ++hits[SpinWheel(wheel) - 1];
  return hits;
}

void WheelOfFortune() {
  platform::SeedRandomFromClock();
  kit::Write(kit::InlineNormal());
  kit::ClearWorkArea();
  kit::BlankRun(17, 2, 46);
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "GLÜCKSRAD");
  kit::FullScreenWindow();
  InformationPanel(
      kit::kMagenta, kit::kYellow,
      {{22, 1, " Einrichten des Glücksrades "}, {4, 2, kSetUpFirstLine}, {4, 3, kSetUpSecondLine}});
  const std::optional<Wheel> wheel = EnterWheel(10);
  if (!wheel) return;
  InformationPanel(kit::kCyan, kit::kWhite,
                   {{26, 1, " S i m u l a t i o n "},
                    {4, 2, "Durch mehrfaches Drehen des fertigen Glücksrades wird eine Häufig-"},
                    {4, 3, "keitstabelle erstellt, die dann als Balkendiagramm ausgegeben wird."}});
  kit::Write(InlineAt(50, 4), InlineColour(kit::kWhite),
             "Anzahl der Felder: ", InlineColour(kit::kLightCyan), wheel->Fields());
  for (;;) {
    kit::Write(InlineAt(3, 4), InlineColour(kit::kWhite), "Glücksrad-Drehungen (1..30000):       ");
    kit::WriteEscHint();
    kit::Write(InlineColour(kit::kLightCyan));
    int16_t spins = 0;
    do {
      if (kit::ReadNumberField(36, 4, 5, spins)) return;
    } while (spins < 1 || spins > kMostSpins);
    ShowSpins(*wheel, spins);
  }
}

}  // namespace probability
