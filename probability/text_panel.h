// Framed panels of fixed text, the information panels of the simulations.
#pragma once

#include <initializer_list>
#include <string_view>

#include "kit/panels.h"

namespace probability {

// A text at a position of the panel (its own columns and rows, 1 the frame's).
struct PanelLine {
  int column, row;
  std::string_view text;
};

// Opens the panel and writes the lines in its text colour; the caller's window stays.
void TextPanel(const kit::PanelPlace& place, const kit::PanelLook& look,
               std::initializer_list<PanelLine> lines);

}  // namespace probability
