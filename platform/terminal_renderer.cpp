#include "platform/terminal_renderer.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cga_palette.h"
#include "platform/cp437.h"
#include "platform/narrow_glyphs.h"

namespace platform {
namespace {

constexpr std::string_view kClearAll = "\x1b[0m\x1b[2J";
constexpr std::string_view kLineDrawingOn = "\x1b(0", kLineDrawingOff = "\x1b(B";

constexpr int kBrightBit = 8;
constexpr uint8_t kBlinkBit = 0x80;

// ";38;2;r;g;b" for the foreground (48 for the background) in the exact colour.
std::string TrueColour(int selector, int colour) {
  const Rgb rgb = kCgaPalette[static_cast<size_t>(colour)];
  return ';' + std::to_string(selector) + ";2;" + std::to_string(rgb.red) + ';' +
         std::to_string(rgb.green) + ';' + std::to_string(rgb.blue);
}

// ";38;5;n" (48 for the background) with the nearest of the 256 colours.
std::string Colour256(int selector, int colour) {
  static const std::array<int, 16> nearest = [] {
    std::array<int, 16> found{};
    for (size_t i = 0; i < found.size(); ++i) found[i] = Nearest256Colour(kCgaPalette[i]);
    return found;
  }();
  return ';' + std::to_string(selector) + ";5;" +
         std::to_string(nearest[static_cast<size_t>(colour)]);
}

// Without colours a bright foreground (light blue to white; dark grey stays plain)
// shows bold, a background other than black reverse (panels, bars, marks and
// fields), blinking as blinking; text in its own background colour stays hidden.
std::string PlainSgrParameters(int foreground, int background, bool blink) {
  std::string parameters;
  if (foreground > kBrightBit) parameters += ";1";
  if (blink) parameters += ";5";
  if (background != 0) parameters += ";7";
  if (foreground == background) parameters += ";8";
  return parameters;
}

// Splits a text into lines of at most width characters at blanks (a longer
// word keeps a line of its own).
std::vector<std::string> WrapWords(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    // Blanks in a row, or at either end of the text, give empty words, which are dropped.
    if (word.empty()) continue;
    // The 1 is the joining blank: at width 12, "Das Fenster" and "ist" need 11 + 1 + 3 = 15, so
    // "ist" starts a new line.
    if (!line.empty() && CountCodePoints(line) + 1 + CountCodePoints(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The first width code points of a UTF-8 text.
std::string CutToWidth(const std::string& text, size_t width) {
  size_t pos = 0;
  for (size_t count = 0; count < width && pos < text.size(); ++count) NextCodePoint(text, pos);
  return text.substr(0, pos);
}

}  // namespace

bool FitsScreen(TerminalSize size) {
  return size.columns >= kScreenColumns && size.rows >= kScreenRows;
}

// 1 gives 4, 3 gives 6 and the reverse, while 0, 2, 5 and 7 stay as they are.
int TerminalColourOf(int screenColour) {
  // Blue and red trade places: bits 0 and 2 swap.
  return ((screenColour & 1) << 2) | (screenColour & 2) | ((screenColour & 4) >> 2);
}

std::string SgrOf(uint8_t attr, ColourMode mode) {
  const int foreground = attr & 0x0F, background = (attr >> 4) & 0x07;
  const bool blink = (attr & kBlinkBit) != 0, bright = (foreground & kBrightBit) != 0;
  std::string sgr = "\x1b[0";
  switch (mode) {
    case ColourMode::kNoColour:
      sgr += PlainSgrParameters(foreground, background, blink);
      break;
    case ColourMode::kTrueColour:
      if (blink) sgr += ";5";
      sgr += TrueColour(38, foreground) + TrueColour(48, background);
      break;
    case ColourMode::kPalette256:
      if (blink) sgr += ";5";
      sgr += Colour256(38, foreground) + Colour256(48, background);
      break;
    case ColourMode::kLinuxConsole:
      // That console shows bold as the bright foreground and blinking as the
      // bright background; it has no other way to either.
      if (bright) sgr += ";1";
      if (blink) sgr += ";5";
      sgr += ';' + std::to_string(30 + TerminalColourOf(foreground & 7));
      sgr += ';' + std::to_string(40 + TerminalColourOf(background));
      break;
    case ColourMode::kAnsi16:
      if (blink) sgr += ";5";
      sgr += ';' + std::to_string((bright ? 90 : 30) + TerminalColourOf(foreground & 7));
      sgr += ';' + std::to_string(40 + TerminalColourOf(background));
      break;
  }
  sgr += 'm';
  return sgr;
}

void TerminalRenderer::MoveTo(std::string& out, int column, int row) const {
  out += "\x1b[";
  out += std::to_string(top_ + row);
  out += ';';
  out += std::to_string(left_ + column);
  out += 'H';
}

void TerminalRenderer::AppendCell(std::string& out, const Cell& cell) {
  if (cell.attr != pen_) {
    out += SgrOf(cell.attr, style_.colours);
    pen_ = cell.attr;
  }
  if (style_.text == TextEncoding::kUtf8) {
    AppendUtf8(out, GlyphOf(cell.code));
    return;
  }
  const NarrowGlyph glyph = NarrowGlyphOf(GlyphOf(cell.code), style_.text);
  if (glyph.lineDrawing != lineDrawing_) {
    out += glyph.lineDrawing ? kLineDrawingOn : kLineDrawingOff;
    lineDrawing_ = glyph.lineDrawing;
  }
  out += glyph.byte;
}

std::string TerminalRenderer::Frame(const ScreenModel& screen, TerminalSize size) {
  std::string out;
  const bool repaintAll = !valid_ || size != size_;
  if (repaintAll) {
    out += kClearAll;
    pen_ = -1;
    size_ = size;
    left_ = (size.columns - kScreenColumns) / 2;
    top_ = (size.rows - kScreenRows) / 2;
  }
  bool changed = repaintAll;
  for (int row = 1; row <= kScreenRows; ++row) {
    auto& shownRow = shown_[row - 1];
    int column = 1;
    while (column <= kScreenColumns) {
      if (!repaintAll && screen.At(column, row) == shownRow[column - 1]) {
        ++column;
        continue;
      }
      // A run of changed cells (the whole row when repainting) from here.
      MoveTo(out, column, row);
      while (column <= kScreenColumns &&
             (repaintAll || screen.At(column, row) != shownRow[column - 1])) {
        AppendCell(out, screen.At(column, row));
        shownRow[column - 1] = screen.At(column, row);
        ++column;
      }
      changed = true;
    }
  }
  valid_ = true;
  // Between frames the terminal has its usual character set, for whoever writes next.
  if (lineDrawing_) {
    out += kLineDrawingOff;
    lineDrawing_ = false;
  }
  const int cursorColumn = screen.CursorScreenColumn(), cursorRow = screen.CursorScreenRow();
  if (changed || cursorColumn != cursorColumn_ || cursorRow != cursorRow_) {
    MoveTo(out, cursorColumn, cursorRow);
    cursorColumn_ = cursorColumn;
    cursorRow_ = cursorRow;
  }
  return out;
}

std::string TerminalRenderer::TooSmallNotice(TerminalSize size) {
  const std::string sentences[] = {
      "Das Fenster ist zu klein: " + std::to_string(size.columns) + " x " +
          std::to_string(size.rows) + ".",
      "ZORBIX braucht mindestens " + std::to_string(kScreenColumns) + " x " +
          std::to_string(kScreenRows) + " Zeichen.",
      "Bitte das Fenster vergrößern.",
  };
  const int width = size.columns > 0 ? size.columns : 1;
  const int height = size.rows > 0 ? size.rows : 1;
  // Clipped to the window: the lines that fit, each cut to the width.
  std::vector<std::string> lines;
  for (const auto& sentence : sentences)
    for (const auto& line : WrapWords(sentence, static_cast<size_t>(width)))
      if (static_cast<int>(lines.size()) < height)
        lines.push_back(CutToWidth(line, static_cast<size_t>(width)));

  std::string out(kClearAll);
  const int lineCount = static_cast<int>(lines.size());
  const int firstRow = size.rows > lineCount ? (size.rows - lineCount) / 2 + 1 : 1;
  for (int i = 0; i < lineCount; ++i) {
    const int column = (width - static_cast<int>(CountCodePoints(lines[i]))) / 2 + 1;
    out += "\x1b[" + std::to_string(firstRow + i) + ';' + std::to_string(column > 1 ? column : 1) +
           'H';
    out += EncodeText(lines[i], style_.text);
  }
  Invalidate();
  return out;
}

}  // namespace platform
