/*
 * Passes texts, single characters and controls on to the current screen, so pieces appear in the
 * order Write gets them.
 */
#include "kit/write.h"

#include "platform/console.h"

namespace kit {

namespace detail {
void WritePiece(std::string_view utf8) {
  platform::Screen().Write(utf8);
}
void WritePiece(char character) {
  platform::Screen().Put(static_cast<uint8_t>(character));
}
void WritePiece(const InlineControl& control) {
  Apply(control);
}
}  // namespace detail

void WriteGlyph(unsigned char code) {
  platform::Screen().PutGlyph(code);
}

}  // namespace kit
