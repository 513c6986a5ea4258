#include "probability/text_panel.h"

#include "kit/screen_state.h"
#include "kit/write.h"

namespace probability {

void TextPanel(const kit::PanelPlace& place, const kit::PanelLook& look,
               std::initializer_list<PanelLine> lines) {
  const kit::WindowScope keepWindow;
  kit::OpenPanel(place, look);
  for (const PanelLine& line : lines) kit::Write(kit::InlineAt(line.column, line.row), line.text);
}

}  // namespace probability
