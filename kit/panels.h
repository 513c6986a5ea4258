// Windows, blank runs, cleared areas, bars, framed panels and the centred title bar.
#pragma once

#include <string>
#include <string_view>

#include "kit/colours.h"
#include "kit/lines_and_frames.h"

namespace kit {

// Where a panel stands: screen column and row of its top-left cell, width and height.
struct PanelPlace {
  int column, row, width, height;
};

// How a panel looks: its frame style (kSingleLines or kDoubleLines) and colours.
struct PanelLook {
  int frameStyle;
  Colour background, frame, text;
};

// The error panel: red, single yellow frame, yellow text.
constexpr PanelLook kErrorPanelLook{kSingleLines, kRed, kYellow, kYellow};

// Makes the window columns column..column+width-1, rows row..row+height-1 (screen
// positions); the cursor goes to its top-left cell.
void SetWindow(int column, int row, int width, int height);
// The whole 80x25 screen as window.
void FullScreenWindow();
void BlankRun(int column, int row, int count);
// Clears the rectangle (screen positions) in the current background; the window is the
// full screen afterwards.
void ClearArea(int column, int row, int width, int height);
// Sets the background, then writes width blanks from column, row.
void FillBar(int column, int row, int width, int background);
// A cleared panel with a frame one column in from each side; the window stays on the
// panel (panel-relative positions) and the foreground is the text colour. A WindowScope
// around it gives the caller's window back.
void OpenPanel(const PanelPlace& place, const PanelLook& look);
// The same with place and look spelled out.
void OpenPanel(int column, int row, int width, int height, int style, int background,
               int frameColour, int textColour);
// A bar centred on the row with the text letter-spaced by spacing blanks.
void TitleBar(int row, int spacing, int background, int colour, std::string_view text);
// The text of the last title bar drawn, without blanks around it: what the pupil sees
// the current screen called ("EINMALEINS"). Empty before the first.
const std::string& CurrentTitle();

}  // namespace kit
