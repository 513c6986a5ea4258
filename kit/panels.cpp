/*
 * Draws windows, bars, framed panels and title bars through the shared console screen. SetWindow
 * and ClearArea take screen positions, while runs, frames and titles are placed in the window set
 * at that moment. Colours set here stay set for whatever is written next. TitleBar also keeps its
 * text for CurrentTitle, from which the results journal names a series.
 */
#include "kit/panels.h"

#include <algorithm>
#include <string>

#include "kit/lines_and_frames.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace kit {
namespace {
std::string& RememberedTitle() {
  static std::string title;
  return title;
}
void RememberTitle(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  // A title of nothing but blanks leaves the earlier one in place.
  if (start == std::string_view::npos) return;
  RememberedTitle() = text.substr(start, text.find_last_not_of(' ') - start + 1);
}
}  // namespace

const std::string& CurrentTitle() {
  return RememberedTitle();
}

void SetWindow(int column, int row, int width, int height) {
  // The corners are inclusive: column 20 with width 40 ends at column 59.
  platform::Screen().SetWindow(column, row, column + width - 1, row + height - 1);
}

void FullScreenWindow() {
  SetWindow(1, 1, platform::kScreenColumns, platform::kScreenRows);
}

void BlankRun(int column, int row, int count) {
  platform::Screen().MoveCursor(column, row);
  for (int i = 0; i < count; ++i) platform::Screen().Put(' ');
}

void ClearArea(int column, int row, int width, int height) {
  // Only the part on the screen is cleared; an empty rectangle clears nothing (a window
  // that cannot be set would leave the previous window to be cleared instead).
  int left = std::max(column, 1);
  int top = std::max(row, 1);
  // Counted from the column asked for, not the clipped one: column -3 with width 10 ends at 6, so
  // columns 1 to 6 are cleared.
  int right = std::min(column + width - 1, platform::kScreenColumns);
  int bottom = std::min(row + height - 1, platform::kScreenRows);
  if (left <= right && top <= bottom) {
    platform::Screen().SetWindow(left, top, right, bottom);
    platform::Screen().ClearWindow();
  }
  FullScreenWindow();
}

void FillBar(int column, int row, int width, int background) {
  platform::Screen().SetBackground(background);
  BlankRun(column, row, width);
}

void OpenPanel(const PanelPlace& place, const PanelLook& look) {
  OpenPanel(place.column, place.row, place.width, place.height, look.frameStyle, look.background,
            look.frame, look.text);
}

void OpenPanel(int column, int row, int width, int height, int style, int background,
               int frameColour, int textColour) {
  platform::ScreenModel& screen = platform::Screen();
  SetWindow(column, row, width, height);
  // Set before clearing, which fills the panel with the current background.
  screen.SetBackground(background);
  screen.ClearWindow();
  screen.SetForeground(frameColour);
  DrawFrame(2, 1, width - 2, height, style);
  screen.SetForeground(textColour);
}

void TitleBar(int row, int spacing, int background, int colour, std::string_view text) {
  constexpr int kMaxLength = 78;
  // Cut after the conversion, where a character is one byte, so no UTF-8 sequence is split.
  std::string codes = platform::ToCp437(text).substr(0, kMaxLength);
  if (codes.empty()) return;
  RememberTitle(text);
  platform::ScreenModel& screen = platform::Screen();
  int length = static_cast<int>(codes.size());
  // The blanks between the letters plus one at each end: 3 letters with spacing 1 take 3 + 2 + 2 =
  // 7 columns, 36 to 42, with the letters at 37, 39 and 41.
  int width = length + spacing * (length - 1) + 2;
  int first = std::max((platform::kScreenColumns - width) / 2, 1);
  // Nothing is drawn right of the window: a bar too wide for it is cut there.
  int last = std::min(first + width - 1, screen.window().width());
  FillBar(first, row, last - first + 1, background);
  screen.SetForeground(colour);
  for (int i = 0; i < length; ++i) {
    int at = first + 1 + i * (spacing + 1);
    if (at >= last) break;
    screen.MoveCursor(at, row);
    screen.PutGlyph(static_cast<uint8_t>(codes[i]));
  }
}

}  // namespace kit
