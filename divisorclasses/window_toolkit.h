// The assistant's own windows: shaded frames, shadowed windows and panels, block panels,
// titled boxes, key buttons, the warning and message boxes and the wipe. Positions count
// in the current window; colours are the 16 text colours.
#pragma once

#include <cstdint>
#include <string_view>

namespace divisorclasses {

// Frame styles as in the kit: 1 single lines, 2 double lines.
constexpr int kSingleFrame = 1;
constexpr int kDoubleFrame = 2;

// The row of the buttons and prompts under the screens.
constexpr int kStatusRow = 25;

// A colour as foreground and background: cells that show only their background.
constexpr uint8_t SolidAttr(int colour) {
  return static_cast<uint8_t>(colour * 16 + colour);
}

// Sets the colour, then writes the character count times, downwards when vertical.
void DrawRun(int column, int row, int count, bool vertical, int colour, unsigned char character);

// A frame whose top edge, left side and top-left and bottom-left corners are drawn in
// colourTopLeft, the rest in colourBottomRight. With compensate, the scroll caused by
// writing the window's last cell is undone by a blank line inserted at the frame's top.
void DrawShadedFrame(int column, int row, int width, int height, bool compensate, int style,
                     int colourTopLeft, int colourBottomRight);

// With shadow, the rectangle 3 columns right and 1 row down, one column narrower, is
// cleared in black; then the window is the rectangle (screen positions), cleared in the
// background. The window stays set.
void ShadowWindow(int column, int row, int width, int height, bool shadow, int background);

// A shadow window cleared in background on background, with a raised frame on its edge
// (fullFrame) or a sunken one a column inside. The window stays set.
void ShadowPanel(int column, int row, int width, int height, bool shadow, int style, bool fullFrame,
                 int background, int frameColour);

// A panel edged with block characters, lit top-left when raised, bottom-right when sunken.
void BlockPanel(int column, int row, int width, int height, bool raised, int background);

// A one-row box around text (at most 80 characters): styleBits div 2 + 1 is the frame
// style, styleBits mod 2 chooses the full frame. The window is the full screen afterwards.
void TitledBox(int column, int row, int styleBits, int background, int frameColour, int textColour,
               std::string_view text);

// A key button at (column, row): lit on its left edge when raised, on its right edge when
// pressed; edges "[" "]" with squareBrackets, else half blocks.
void Button(int column, int row, bool raised, bool squareBrackets, int background, int foreground,
            std::string_view label);
// A raised white-on-background button on the status row whose key letter stands in yellow
// at keyColumn.
void KeyButton(int column, int background, std::string_view label, char key, int keyColumn);
// The full screen as window; the status row cleared from column in the attribute.
void ClearStatusRow(int column, uint8_t attr);
constexpr bool kRaised = true;
constexpr bool kPressed = false;
constexpr bool kBlocks = false;

// The box width for a text of that length: length + 10, 33 below 30, made odd.
int BoxWidth(int textLength);
// The red warning box with the text; waits for Esc. The window stays set to the box.
void WarningBox(std::string_view text);
// The message box in background; waits for Esc only when waitForEsc.
void MessageBox(bool waitForEsc, int background, int textColour, std::string_view text);

// Full screen, attribute 0; 25 blank rows inserted from the top (downwards) or 25 scrolls
// up, 75 ms apart.
void WipeScreen(bool downwards);

}  // namespace divisorclasses
