// Box lines and frames in code page 437, drawn in the current window and attribute.
// Style 1 is single lines; any other style is double lines.
#pragma once

namespace kit {

// Frame styles.
constexpr int kSingleLines = 1;
constexpr int kDoubleLines = 2;

void VerticalLine(int column, int row, int count, int style);
void HorizontalLine(int column, int row, int count, int style);
// A single-line T: a rule of width centred on column, a stem of height below it.
void DrawTee(int column, int row, int width, int height);
void DrawFrame(int column, int row, int width, int height, int style);
// A frame with a divider across it on row row + offset + 1.
void DrawDividedFrame(int column, int row, int width, int height, int offset, int style);

}  // namespace kit
