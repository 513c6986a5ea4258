#include "platform/narrow_glyphs.h"

#include <string_view>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr char32_t kFirstDoubleBox = U'\u2550';  // ═, then ║ and the corners, tees and crosses
// The line-drawing character of each of U+2550..U+256C: double and mixed lines as single ones.
constexpr std::string_view kDoubleBoxLines = "qxlllkkkmmmjjjtttuuuwwwvvvnnn";
// The ASCII form of each line-drawing character ` a b ... ~ (0x60..0x7E).
constexpr std::string_view kLineDrawingAscii = "*#????o+??+++++-----++++|<>p?L.";
// ASCII forms of the letters of code page 437's codes 0x80..0xA7, in that order.
constexpr std::u32string_view kAccentedLetters = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº";
constexpr std::string_view kAccentedAscii = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao";

struct Replacement {
  char32_t glyph;
  char byte;
};

// Single lines, blocks (the shaded block stands for every block) and the signs of the
// line-drawing set; double and mixed lines follow from kDoubleBoxLines.
constexpr Replacement kLineDrawing[] = {
    {U'─', 'q'}, {U'│', 'x'}, {U'┌', 'l'}, {U'┐', 'k'}, {U'└', 'm'}, {U'┘', 'j'},
    {U'├', 't'}, {U'┤', 'u'}, {U'┬', 'w'}, {U'┴', 'v'}, {U'┼', 'n'}, {U'░', 'a'},
    {U'▒', 'a'}, {U'▓', 'a'}, {U'█', 'a'}, {U'▄', 'a'}, {U'▀', 'a'}, {U'▌', 'a'},
    {U'▐', 'a'}, {U'■', 'a'}, {U'♦', '`'}, {U'◆', '`'}, {U'°', 'f'}, {U'±', 'g'},
    {U'≤', 'y'}, {U'≥', 'z'}, {U'π', '{'}, {U'£', '}'}, {U'·', '~'}, {U'∙', '~'},
};

// ASCII forms of glyphs that are neither letters of kAccentedLetters nor line drawing.
constexpr Replacement kAscii[] = {
    {U'\u00A0', ' '}, {U'ß', 's'}, {U'►', '>'}, {U'→', '>'}, {U'»', '>'}, {U'◄', '<'},
    {U'←', '<'},      {U'«', '<'}, {U'▲', '^'}, {U'↑', '^'}, {U'▼', 'v'}, {U'↓', 'v'},
    {U'•', '*'},      {U'÷', '/'}, {U'²', '2'}, {U'µ', 'u'}, {U'√', 'V'}, {U'∞', '8'},
};

template <size_t N>
char Find(const Replacement (&table)[N], char32_t glyph) {
  for (const Replacement& r : table)
    if (r.glyph == glyph) return r.byte;
  return 0;
}

// The line-drawing character that stands for glyph, or 0.
char LineDrawingOf(char32_t glyph) {
  if (glyph >= kFirstDoubleBox && glyph < kFirstDoubleBox + kDoubleBoxLines.size())
    return kDoubleBoxLines[glyph - kFirstDoubleBox];
  return Find(kLineDrawing, glyph);
}

char AsciiOf(char32_t glyph) {
  if (const char ascii = Find(kAscii, glyph)) return ascii;
  const size_t accented = kAccentedLetters.find(glyph);
  if (accented != std::u32string_view::npos) return kAccentedAscii[accented];
  if (const char line = LineDrawingOf(glyph)) return kLineDrawingAscii[line - '`'];
  return '?';
}

}  // namespace

NarrowGlyph NarrowGlyphOf(char32_t glyph, TextEncoding encoding, bool lineDrawing) {
  if (glyph >= 0x20 && glyph < 0x7F) return {static_cast<char>(glyph), false};
  if (encoding == TextEncoding::kLatin1 && glyph >= 0xA0 && glyph <= 0xFF)
    return {static_cast<char>(glyph), false};
  if (lineDrawing)
    if (const char line = LineDrawingOf(glyph)) return {line, true};
  return {AsciiOf(glyph), false};
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) return std::string(utf8);
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = NextCodePoint(utf8, pos);
    out += c < 0x20 ? static_cast<char>(c) : NarrowGlyphOf(c, encoding, false).byte;
  }
  return out;
}

}  // namespace platform
