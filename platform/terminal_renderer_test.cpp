/*
 * Compares the renderer's output byte for byte. The fixture's SetUp() has already sent one full
 * frame of the blank screen, so its tests see only differences, with the pen at 0x07 and the
 * cursor at row 1, column 1. The plain tests build their own renderer and so start with a full
 * repaint or a notice. NoticeLines() and PlacedLines() take a notice apart again, the first into
 * its texts, the second into texts with their positions.
 */
#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr TerminalSize kExact{80, 25};

// A renderer that has shown the blank screen once, so frames are differences.
class TerminalRendererTest : public ::testing::Test {
 protected:
  void SetUp() override { renderer.Frame(screen, kExact); }
  std::string Frame() { return renderer.Frame(screen, kExact); }

  ScreenModel screen;
  TerminalRenderer renderer;
};

TEST_F(TerminalRendererTest, OneChangedCellIsMovedToColouredAndDrawn) {
  screen.MoveCursor(5, 3);
  screen.SetAttribute(0x1E);
  screen.Write("A");
  // 0x1E is foreground 14 on background 1: 90 + 3 and 40 + 4 once blue and red have traded places.
  // The closing move follows the model's cursor, which the write took to column 6.
  EXPECT_EQ(Frame(), "\x1b[3;5H\x1b[0;93;44mA\x1b[3;6H");
}

TEST_F(TerminalRendererTest, NothingChangedSendsNothing) {
  EXPECT_EQ(Frame(), "");
  screen.Write(" ");  // the same cell again
  // Writing took the model's cursor to column 2; without this the frame would hold a cursor move.
  screen.MoveCursor(1, 1);
  EXPECT_EQ(Frame(), "");
}

TEST_F(TerminalRendererTest, CursorMoveAloneSendsOnlyTheMove) {
  screen.MoveCursor(10, 20);
  // MoveCursor takes the column first, the escape sequence the row.
  EXPECT_EQ(Frame(), "\x1b[20;10H");
}

TEST_F(TerminalRendererTest, ColourIsSentOnlyWhenItChanges) {
  screen.SetAttribute(0x1E);
  screen.MoveCursor(5, 3);
  screen.Write("AB");
  screen.MoveCursor(5, 5);
  screen.SetAttribute(0x4E);
  screen.Write("C");
  // "B" needs neither a move nor a colour, being in the same run with the same attribute. Rows are
  // sent from top to bottom.
  EXPECT_EQ(Frame(), "\x1b[3;5H\x1b[0;93;44mAB\x1b[5;5H\x1b[0;93;41mC\x1b[5;6H");
  screen.MoveCursor(1, 10);
  screen.Write("D");  // same attribute as the last cell sent
  // The pen carries over from one frame to the next, so no colour sequence stands before "D".
  EXPECT_EQ(Frame(), "\x1b[10;1HD\x1b[10;2H");
}

TEST_F(TerminalRendererTest, SeparateRunsInOneRow) {
  screen.MoveCursor(2, 1);
  screen.Write("ab");
  screen.MoveCursor(70, 1);
  screen.Write("c");
  screen.MoveCursor(1, 1);
  // The unchanged cells between the runs are jumped over by a second move. The cursor ends where
  // the last frame left it, yet its move is sent because drawing displaced it.
  EXPECT_EQ(Frame(), "\x1b[1;2Hab\x1b[1;70Hc\x1b[1;1H");
}

TEST_F(TerminalRendererTest, ControlCodesAreDrawnAsGlyphs) {
  screen.MoveCursor(1, 1);
  for (uint8_t code : {1, 7, 8, 10, 13, 27, 127, 255}) screen.PutGlyph(code);
  // Eight codes fill columns 1 to 8, which leaves the cursor in column 9.
  EXPECT_EQ(Frame(), "\x1b[1;1H☺•◘◙♪←⌂\u00A0\x1b[1;9H");
}

TEST(TerminalRenderer, NoControlByteReachesTheTerminal) {
  ScreenModel screen;
  for (int code = 0; code < 256; ++code) {
    // Each value serves as attribute and as glyph, so the colour sequences are checked along with
    // the characters.
    screen.SetAttribute(static_cast<uint8_t>(code));
    screen.PutGlyph(static_cast<uint8_t>(code));
  }
  TerminalRenderer renderer;
  const std::string frame = renderer.Frame(screen, kExact);
  for (char c : frame) {
    // Where char is signed, the UTF-8 bytes from 0x80 up would be negative and fail the comparison
    // with 0x20.
    const auto byte = static_cast<unsigned char>(c);
    // ESC has to pass, since the renderer's own sequences begin with it; the glyph of code 27 is
    // checked in ControlCodesAreDrawnAsGlyphs.
    EXPECT_TRUE((byte >= 0x20 && byte != 0x7F) || byte == 0x1B) << "byte " << int{byte};
  }
}

TEST(TerminalRenderer, ColoursInScreenOrder) {
  const struct {
    uint8_t attr;
    const char* sgr;
  } cases[] = {
      {0x07, "\x1b[0;37;40m"},    // light grey on black
      {0x01, "\x1b[0;34;40m"},    // blue
      {0x03, "\x1b[0;36;40m"},    // cyan
      {0x04, "\x1b[0;31;40m"},    // red
      {0x06, "\x1b[0;33;40m"},    // brown
      {0x08, "\x1b[0;90;40m"},    // dark grey
      {0x0E, "\x1b[0;93;40m"},    // yellow
      {0x0F, "\x1b[0;97;40m"},    // white
      {0x1E, "\x1b[0;93;44m"},    // yellow on blue
      {0x74, "\x1b[0;31;47m"},    // red on grey
      {0x5F, "\x1b[0;97;45m"},    // white on magenta
      {0x8C, "\x1b[0;5;91;40m"},  // blinking light red
      {0xF9, "\x1b[0;5;94;47m"},  // blinking light blue on grey
  };
  // The cases cover dark and bright foregrounds, several backgrounds and the blink bit. 0xF9, for
  // example, splits into blinking, background 7 and foreground 9, which gives 5, 94 and 47.
  for (const auto& c : cases) EXPECT_EQ(SgrOf(c.attr), c.sgr) << int{c.attr};
}

TEST(TerminalRenderer, FirstFrameClearsAndPaintsEveryCell) {
  ScreenModel screen;
  TerminalRenderer renderer;
  const std::string frame = renderer.Frame(screen, kExact);
  std::string expected = "\x1b[0m\x1b[2J";
  for (int row = 1; row <= kScreenRows; ++row) {
    expected += "\x1b[" + std::to_string(row) + ";1H";
    // All blank cells share attribute 0x07, so one colour sequence serves the whole frame.
    if (row == 1) expected += "\x1b[0;37;40m";
    // A repaint sends blanks as well, although the screen has just been cleared.
    expected += std::string(kScreenColumns, ' ');
  }
  expected += "\x1b[1;1H";
  EXPECT_EQ(frame, expected);
}

TEST(TerminalRenderer, LargerTerminalShowsTheScreenCentred) {
  const struct {
    TerminalSize size;
    const char* topLeft;
  } cases[] = {
      {{100, 30}, "\x1b[3;11H"},
      {{81, 26}, "\x1b[1;1H"},
      {{120, 50}, "\x1b[13;21H"},
  };
  for (const auto& c : cases) {
    ScreenModel screen;
    TerminalRenderer renderer;
    renderer.Frame(screen, c.size);
    // The first frame used up the repaint, so the next one begins with the move to this single
    // cell. At 100 x 30 the offsets are 10 and 2, which puts it at row 3, column 11.
    screen.Write("x");
    EXPECT_EQ(renderer.Frame(screen, c.size).substr(0, std::string(c.topLeft).size()), c.topLeft)
        << c.size.columns << " x " << c.size.rows;
  }
}

TEST_F(TerminalRendererTest, NewSizeOrForgottenTerminalRepaintsAll) {
  const std::string repaint = "\x1b[0m\x1b[2J";
  EXPECT_EQ(renderer.Frame(screen, {100, 30}).substr(0, repaint.size()), repaint);
  // An empty frame shows that the new size was remembered and the cells were recorded.
  EXPECT_EQ(renderer.Frame(screen, {100, 30}), "");
  renderer.Invalidate();
  EXPECT_EQ(renderer.Frame(screen, {100, 30}).substr(0, repaint.size()), repaint);
}

// The lines of text a notice draws: the pieces between its escape sequences.
std::vector<std::string> NoticeLines(const std::string& notice) {
  std::vector<std::string> lines;
  std::string piece;
  for (size_t i = 0; i < notice.size(); ++i) {
    if (notice[i] != '\x1b') {
      piece += notice[i];
      continue;
    }
    // Sequences that follow each other directly leave the piece empty, which is no line. The loop
    // below stops on the final letter, and the outer ++i steps over it.
    if (!piece.empty()) lines.push_back(piece);
    piece.clear();
    while (i < notice.size() && !std::isalpha(static_cast<unsigned char>(notice[i]))) ++i;
  }
  if (!piece.empty()) lines.push_back(piece);
  return lines;
}

TEST(TerminalRenderer, TooSmallNoticeNamesBothSizes) {
  TerminalRenderer renderer;
  // One row short is enough for the notice; at 80 columns each sentence keeps to one line.
  EXPECT_EQ(NoticeLines(renderer.TooSmallNotice({80, 24})),
            std::vector<std::string>({"Das Fenster ist zu klein: 80 x 24.",
                                      "ZORBIX braucht mindestens 80 x 25 Zeichen.",
                                      "Bitte das Fenster vergrößern."}));
}

TEST(TerminalRenderer, TooSmallNoticeIsWrappedToANarrowTerminal) {
  TerminalRenderer renderer;
  const auto lines = NoticeLines(renderer.TooSmallNotice({20, 12}));
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(line.size(), 20u + 1) << line;  // "ö" takes two bytes
    joined += (joined.empty() ? "" : " ") + line;
  }
  // Joining the lines with blanks gives back the full sentences, so no word was cut or lost. The
  // text wraps to seven lines, which fit into the 12 rows.
  EXPECT_EQ(joined,
            "Das Fenster ist zu klein: 20 x 12. ZORBIX braucht mindestens 80 x 25 Zeichen. "
            "Bitte das Fenster vergrößern.");
}

// The row and column of every cursor move of a notice, with the text that follows it.
struct Placed {
  int row, column;
  std::string text;
};
std::vector<Placed> PlacedLines(const std::string& notice) {
  std::vector<Placed> placed;
  size_t pos = 0;
  while ((pos = notice.find("\x1b[", pos)) != std::string::npos) {
    pos += 2;
    size_t end = pos;
    while (end < notice.size() && !std::isalpha(static_cast<unsigned char>(notice[end]))) ++end;
    // Only cursor moves are kept; the reset and the clearing end in other letters.
    if (end < notice.size() && notice[end] == 'H') {
      const std::string numbers = notice.substr(pos, end - pos);
      const size_t next = notice.find('\x1b', end);
      // stoi stops at the semicolon, so the whole string yields the row and the part behind it the
      // column. After the last move there is no further ESC, and npos takes the rest of the
      // notice.
      placed.push_back({std::stoi(numbers), std::stoi(numbers.substr(numbers.find(';') + 1)),
                        notice.substr(end + 1, next == std::string::npos ? next : next - end - 1)});
    }
    pos = end;
  }
  return placed;
}

TEST(TerminalRenderer, TooSmallNoticeIsClippedToATinyTerminal) {
  for (const TerminalSize size : {TerminalSize{12, 4}, TerminalSize{5, 2}, TerminalSize{1, 1}}) {
    TerminalRenderer renderer;
    const auto placed = PlacedLines(renderer.TooSmallNotice(size));
    // The wrapped text has more lines than any of these windows has rows, so every row must be
    // used.
    ASSERT_EQ(static_cast<int>(placed.size()), size.rows) << size.columns;
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].row, static_cast<int>(i) + 1) << size.columns;
      EXPECT_GE(placed[i].column, 1);
      // The sum is the last column the text occupies.
      EXPECT_LE(placed[i].column - 1 + static_cast<int>(CountCodePoints(placed[i].text)),
                size.columns)
          << placed[i].text;
    }
  }
  TerminalRenderer renderer;
  const auto placed = PlacedLines(renderer.TooSmallNotice({12, 4}));
  EXPECT_EQ(placed[0].text, "Das Fenster");
  // At width 12 the first sentence wraps to "Das Fenster", "ist zu", "klein: 12 x" and "4.", which
  // uses up the four rows.
  EXPECT_EQ(placed[3].text, "4.");
}

TEST_F(TerminalRendererTest, ScreenIsRepaintedAfterTheNotice) {
  renderer.TooSmallNotice({80, 24});
  const std::string repaint = "\x1b[0m\x1b[2J";
  // Without the notice this frame would be empty, as neither the screen nor the size has changed.
  EXPECT_EQ(Frame().substr(0, repaint.size()), repaint);
}

}  // namespace
}  // namespace platform
