// The difficulty level of a training series.
#pragma once

namespace kit {

// "Schwierigkeitsstufe (1..3):" at (3, 4); returns 1, 2 or 3, or 0 for Esc.
int ChooseLevel();

}  // namespace kit
