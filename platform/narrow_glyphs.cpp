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

// The line-drawing character that stands for glyph, or 0.
char LineDrawingOf(char32_t glyph) {
  switch (glyph) {
    case U'─':
      return 'q';
    case U'│':
      return 'x';
    case U'┌':
      return 'l';
    case U'┐':
      return 'k';
    case U'└':
      return 'm';
    case U'┘':
      return 'j';
    case U'├':
      return 't';
    case U'┤':
      return 'u';
    case U'┬':
      return 'w';
    case U'┴':
      return 'v';
    case U'┼':
      return 'n';
    case U'░':
    case U'▒':
    case U'▓':
    case U'█':
    case U'▄':
    case U'▀':
    case U'▌':
    case U'▐':
    case U'■':
      return 'a';  // the shaded block stands for every block
    case U'♦':
    case U'◆':
      return '`';
    case U'°':
      return 'f';
    case U'±':
      return 'g';
    case U'≤':
      return 'y';
    case U'≥':
      return 'z';
    case U'π':
      return '{';
    case U'£':
      return '}';
    case U'·':
    case U'∙':
      return '~';
    default:
      break;
  }
  if (glyph >= kFirstDoubleBox && glyph < kFirstDoubleBox + kDoubleBoxLines.size())
    return kDoubleBoxLines[glyph - kFirstDoubleBox];
  return 0;
}

char AsciiOf(char32_t glyph) {
  switch (glyph) {
    case U'\u00A0':
      return ' ';
    case U'ß':
      return 's';
    case U'►':
    case U'→':
    case U'»':
      return '>';
    case U'◄':
    case U'←':
    case U'«':
      return '<';
    case U'▲':
    case U'↑':
      return '^';
    case U'▼':
    case U'↓':
      return 'v';
    case U'•':
      return '*';
    case U'÷':
      return '/';
    case U'²':
      return '2';
    case U'µ':
      return 'u';
    case U'√':
      return 'V';
    case U'∞':
      return '8';
    default:
      break;
  }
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
