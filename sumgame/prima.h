// The word PRIMA in block letters, shown for an impossible sum.
#pragma once

namespace sumgame {

constexpr int kPrimaRows = 8;
constexpr int kPrimaColumns = 63;

// The rows of the word, kPrimaColumns characters each, in double-line box characters.
extern const char* const kPrima[kPrimaRows];

// Writes the word from column, firstRow of the current window in the current attribute.
void DrawPrima(int column, int firstRow);

}  // namespace sumgame
