// One call that writes a sequence of pieces at the cursor: UTF-8 texts, single
// characters (code page 437 codes, such as a typed key), whole numbers (unpadded; Num
// gives them a width) and inline controls.
//   Write(InlineAt(3, 4), "Schwierigkeitsstufe", InlineColour(11), "J");
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "kit/inline_controls.h"
#include "kit/number_format.h"

namespace kit {

namespace detail {
void WritePiece(std::string_view utf8);
void WritePiece(char character);
void WritePiece(const InlineControl& control);
template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char> &&
                                           !std::is_same_v<T, bool>,
                                       int> = 0>
void WritePiece(T number) {
  WritePiece(std::string_view(Num(static_cast<long long>(number), 0)));
}
}  // namespace detail

template <typename... Pieces>
void Write(const Pieces&... pieces) {
  (detail::WritePiece(pieces), ...);
}

// Writes one code page 437 cell at the cursor as a glyph, never as a control.
void WriteGlyph(unsigned char code);

}  // namespace kit
