// Code page 437: the character set of every screen cell.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Thrown when a text holds a character that code page 437 cannot show.
class NoCp437Code : public std::invalid_argument {
 public:
  explicit NoCp437Code(char32_t codePoint);
  char32_t codePoint() const { return codePoint_; }

 private:
  char32_t codePoint_;
};

// The glyph a cell with this code shows (codes 0 and 255 show as blanks).
char32_t GlyphOf(uint8_t code);

// The code of a Unicode character; ASCII stands for itself, controls included.
// Returns false when the character has no code.
bool Cp437CodeOf(char32_t codePoint, uint8_t& code);

// Converts UTF-8 text to code page 437 bytes; throws NoCp437Code.
std::string ToCp437(std::string_view utf8);

// Converts code page 437 bytes to UTF-8, every byte shown as its glyph.
std::string GlyphsToUtf8(std::string_view cp437);

// The number of characters (code points) of a UTF-8 text.
size_t CountCodePoints(std::string_view utf8);

// The piece count times in a row (UTF-8 pieces such as "═" included).
std::string Repeated(std::string_view piece, int count);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the next code point of a UTF-8 text; malformed bytes decode as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& pos);

}  // namespace platform
