// Turns the screen model into the bytes that show it on a terminal: only the
// cells that changed since the last frame, code page 437 as Unicode glyphs (or,
// where the terminal is not UTF-8, as its line-drawing set and ASCII), the colours
// and blinking as SGR in the terminal's colour mode, the 80x25 screen centred in a
// larger terminal. Pure: it remembers what the terminal shows and returns bytes to write.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen_model.h"
#include "platform/terminal_style.h"

namespace platform {

struct TerminalSize {
  int columns = 0, rows = 0;
  bool operator==(const TerminalSize& o) const { return columns == o.columns && rows == o.rows; }
  bool operator!=(const TerminalSize& o) const { return !(*this == o); }
};

// True when the whole 80x25 screen fits.
bool FitsScreen(TerminalSize size);

// Terminal colour index 0..7 of a colour 0..7 of the screen (their orders differ).
int TerminalColourOf(int screenColour);
// SGR sequence that selects an attribute; it resets everything else first.
std::string SgrOf(uint8_t attr, ColourMode mode = ColourMode::kAnsi16);

class TerminalRenderer {
 public:
  explicit TerminalRenderer(TerminalStyle style = {}) : style_(style) {}

  // Bytes that change the terminal from the last frame to the screen model and
  // put the cursor where the model has it; empty when nothing changed. A new
  // terminal size, or a renderer that forgot the terminal, repaints all.
  std::string Frame(const ScreenModel& screen, TerminalSize size);
  // Forgets what the terminal shows: the next frame repaints everything.
  void Invalidate() { valid_ = false; }
  // The notice shown instead of the screen while the terminal is too small.
  std::string TooSmallNotice(TerminalSize size);

 private:
  void MoveTo(std::string& out, int column, int row) const;
  void AppendCell(std::string& out, const Cell& cell);

  TerminalStyle style_;
  bool valid_ = false;
  TerminalSize size_;
  int left_ = 0, top_ = 0;  // offset of the screen in the terminal
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> shown_{};
  int cursorColumn_ = 0, cursorRow_ = 0;
  int pen_ = -1;              // attribute the terminal writes with, -1 when unknown
  bool lineDrawing_ = false;  // the line-drawing set is selected (only within a frame)
};

}  // namespace platform
