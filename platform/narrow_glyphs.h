// The characters of the screens on a terminal that is not UTF-8: ASCII as it is,
// Latin-1 where the locale has it, box and block characters from the terminal's
// DEC line-drawing set, and the nearest ASCII character for the rest.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal_style.h"

namespace platform {

struct NarrowGlyph {
  char byte;
  bool lineDrawing;  // a character of the line-drawing set (selected by ESC ( 0)
};

// The byte that shows glyph; with lineDrawing allowed, box and block characters
// come from the line-drawing set.
NarrowGlyph NarrowGlyphOf(char32_t glyph, TextEncoding encoding, bool lineDrawing = true);

// UTF-8 text as the encoding shows it, without the line-drawing set: characters
// it lacks become their nearest ASCII form. Controls stay as they are.
std::string EncodeText(std::string_view utf8, TextEncoding encoding);

}  // namespace platform
