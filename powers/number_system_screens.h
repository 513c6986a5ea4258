// The number-systems demonstrations: decimal to base 2..8 and back, and decimal to Roman
// numerals, with the panels and tables they share with the training series.
#pragma once

namespace powers {

void DecimalToBase();
void BaseToDecimal();
void DecimalToRoman();

// The cyan panel with the place values of the 2-, 3-, 4-, 5- and 8-system (rows 8-22).
void BaseExplanationPanel();
// " Stellentafel:   " and the place values of base at (3, row).
void PlaceValueTable(int row, int base);
// Writes RomanText(n) at the cursor.
void WriteRoman(int n);

}  // namespace powers
