// The application frame with its header line, and the work area inside it.
#pragma once

namespace kit {

// Double frame over rows 1-24 with a divider on row 3 in attribute, "Z O R B I X:" at
// (3, 2) in yellow and, withEscHint, "<ESC>= Zurück" at (65, 2) in white.
void AppFrame(int attribute, bool withEscHint);
// "<ESC>= Zurück" at (65, 2) in white.
void WriteEscHint();
// Blanks over the Esc hint (14 columns from (65, 2)) in the current attribute.
void ClearEscHint();
// Clears columns 2-79, rows 4-23 in the current background.
void ClearWorkArea();

}  // namespace kit
