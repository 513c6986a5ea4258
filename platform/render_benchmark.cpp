// Bytes and time of a menu marker move against a repaint of the whole screen, in
// each colour mode.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/cp437.h"
#include "platform/terminal_renderer.h"

namespace platform {
namespace {

constexpr TerminalSize kSize{kScreenColumns, kScreenRows};
// The items fill rows 7 to 15.
constexpr int kMarkerColumn = 22, kFirstItemRow = 7, kItems = 9;

// A main menu as the programs draw it: frame, header, a grey panel of nine
// items with the marker on the first, a status line.
ScreenModel MenuScreen() {
  ScreenModel screen;
  screen.SetAttribute(3);
  screen.MoveCursor(1, 1);
  screen.Write("╔" + Repeated("═", 78) + "╗");
  for (int row = 2; row <= 23; ++row) {
    screen.MoveCursor(1, row);
    screen.Write(row == 3 ? "╟" + Repeated("─", 78) + "╢" : "║" + std::string(78, ' ') + "║");
  }
  screen.MoveCursor(1, 24);
  screen.Write("╚" + Repeated("═", 78) + "╝");
  screen.SetAttribute(14);
  screen.MoveCursor(3, 2);
  screen.Write("Z O R B I X:");
  screen.SetAttribute(0x71);
  // Rows 6 to 16, one blank panel row above and below the items.
  for (int row = kFirstItemRow - 1; row <= kFirstItemRow + kItems; ++row) {
    screen.MoveCursor(20, row);
    screen.Write(std::string(42, ' '));
  }
  for (int item = 0; item < kItems; ++item) {
    screen.MoveCursor(kMarkerColumn, kFirstItemRow + item);
    screen.Write("───>  " + std::to_string(item + 1) + "  T H E M A");
  }
  // 0x7C keeps the panel's background 7 of 0x71 and changes just the foreground, from 1 to 12.
  screen.SetAttribute(0x7C);
  screen.MoveCursor(kMarkerColumn, kFirstItemRow);
  screen.Write("═════►");
  screen.SetAttribute(7);
  screen.MoveCursor(1, 25);
  screen.Write("Wähle mit den Pfeiltasten oder mit der Ziffer.");
  return screen;
}

// Both texts are six cells wide, so each fully covers the other and no remains of the old marker
// stay behind. The cursor ends on the status line, where MenuScreen also leaves its row.
void MoveMarker(ScreenModel& screen, int fromRow, int toRow) {
  screen.SetAttribute(0x71);
  screen.MoveCursor(kMarkerColumn, fromRow);
  screen.Write("───>  ");
  screen.SetAttribute(0x7C);
  screen.MoveCursor(kMarkerColumn, toRow);
  screen.Write("═════►");
  screen.MoveCursor(1, 25);
}

// Indexed by the benchmark argument together with kModeNames, so both lists must keep the same
// order and length.
constexpr ColourMode kModes[] = {ColourMode::kAnsi16, ColourMode::kPalette256,
                                 ColourMode::kTrueColour, ColourMode::kLinuxConsole,
                                 ColourMode::kNoColour};
constexpr const char* kModeNames[] = {"ansi16", "palette256", "truecolour", "linux", "nocolour"};

TerminalRenderer RendererFor(benchmark::State& state) {
  state.SetLabel(kModeNames[state.range(0)]);
  return TerminalRenderer({kModes[state.range(0)], TextEncoding::kUtf8});
}

void BM_MarkerMove(benchmark::State& state) {
  ScreenModel screen = MenuScreen();
  TerminalRenderer renderer = RendererFor(state);
  // The first frame is drawn outside the timed loop, so its bytes and time do not count towards
  // the marker moves.
  renderer.Frame(screen, kSize);
  int row = kFirstItemRow;
  size_t bytes = 0;
  for (auto _ : state) {
    // From row 15 the next would be 16, which is not below 7 + 9, so the marker wraps to row 7.
    const int next = row + 1 < kFirstItemRow + kItems ? row + 1 : kFirstItemRow;
    MoveMarker(screen, row, next);
    row = next;
    const std::string frame = renderer.Frame(screen, kSize);
    bytes += frame.size();
    // Keeps the compiler from discarding the frame as an unused result.
    benchmark::DoNotOptimize(frame.data());
  }
  // kAvgIterations divides the sum by the iterations: 3000 bytes over 10 moves are reported as
  // 300.
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
// DenseRange includes both ends, so 0 to 4 runs each of the five modes; a mode added to the lists
// needs a higher end here and below.
BENCHMARK(BM_MarkerMove)->DenseRange(0, 4);

void BM_FullRepaint(benchmark::State& state) {
  const ScreenModel screen = MenuScreen();
  TerminalRenderer renderer = RendererFor(state);
  size_t bytes = 0;
  for (auto _ : state) {
    // The screen never changes in this loop, so the repaint has to be asked for before each frame.
    renderer.Invalidate();
    const std::string frame = renderer.Frame(screen, kSize);
    bytes += frame.size();
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRepaint)->DenseRange(0, 4);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
