/*
 * Compares the exact bytes the renderer returns with the escape sequences and text a terminal
 * should get. Most tests change a ScreenModel, ask for a frame and look at the difference from the
 * frame before, so a first frame has to be taken and dropped to get past the full repaint. Others
 * call SgrOf directly with a table of attributes, or take the notice for a small window apart into
 * its lines and cursor moves. Colour, cursor and cell contents persist in the renderer between
 * frames, and several expected strings depend on what an earlier frame left behind.
 */
#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace platform {
namespace {

// Exactly the size of the screen, so the centring offset is 0 and screen coordinates equal
// terminal coordinates.
constexpr TerminalSize kExact{80, 25};

// A renderer that has shown the blank screen once, so frames are differences.
class TerminalRendererTest : public ::testing::Test {
 protected:
  // The dropped frame leaves the pen at the blank cells' attribute and the cursor at 1;1. Without
  // it, each expected string would start with the clearing sequence and hold all 25 rows.
  void SetUp() override { renderer.Frame(screen, kExact); }
  std::string Frame() { return renderer.Frame(screen, kExact); }

  ScreenModel screen;
  TerminalRenderer renderer;
};

TEST_F(TerminalRendererTest, OneChangedCellIsMovedToColouredAndDrawn) {
  screen.MoveCursor(5, 3);
  screen.SetAttribute(0x1E);
  screen.Write("A");
  // In 0x1E the foreground is 14: bright, with low bits 6, which become 3 once red and blue swap,
  // giving 90 + 3 = 93. Background 1 becomes 4, giving 44. The closing move goes to column 6,
  // where the model's cursor stands after the letter.
  EXPECT_EQ(Frame(), "\x1b[3;5H\x1b[0;93;44mA\x1b[3;6H");
}

TEST_F(TerminalRendererTest, NothingChangedSendsNothing) {
  EXPECT_EQ(Frame(), "");
  screen.Write(" ");  // the same cell again
  // Writing moved the model's cursor; putting it back at 1;1 leaves neither a cell nor the cursor
  // different.
  screen.MoveCursor(1, 1);
  EXPECT_EQ(Frame(), "");
}

TEST_F(TerminalRendererTest, CursorMoveAloneSendsOnlyTheMove) {
  screen.MoveCursor(10, 20);
  EXPECT_EQ(Frame(), "\x1b[20;10H");
}

TEST_F(TerminalRendererTest, ColourIsSentOnlyWhenItChanges) {
  screen.SetAttribute(0x1E);
  screen.MoveCursor(5, 3);
  screen.Write("AB");
  screen.MoveCursor(5, 5);
  screen.SetAttribute(0x4E);
  screen.Write("C");
  // A and B form one run and share one colour sequence. Background 4 becomes 1 in the terminal's
  // order, hence 41 for C.
  EXPECT_EQ(Frame(), "\x1b[3;5H\x1b[0;93;44mAB\x1b[5;5H\x1b[0;93;41mC\x1b[5;6H");
  screen.MoveCursor(1, 10);
  screen.Write("D");  // same attribute as the last cell sent
  // The pen outlives the frame: it still holds 0x4E from C, so D needs only a move.
  EXPECT_EQ(Frame(), "\x1b[10;1HD\x1b[10;2H");
}

TEST_F(TerminalRendererTest, SeparateRunsInOneRow) {
  screen.MoveCursor(2, 1);
  screen.Write("ab");
  screen.MoveCursor(70, 1);
  screen.Write("c");
  screen.MoveCursor(1, 1);
  // The unchanged cells 4 to 69 are skipped by a second move. The last move is sent although the
  // model's cursor is where the previous frame had it, because drawing has shifted the terminal's
  // own cursor.
  EXPECT_EQ(Frame(), "\x1b[1;2Hab\x1b[1;70Hc\x1b[1;1H");
}

TEST_F(TerminalRendererTest, ControlCodesAreDrawnAsGlyphs) {
  screen.MoveCursor(1, 1);
  // Sent raw, codes such as 8, 10 or 13 would move the terminal's cursor instead of drawing. Each
  // has to take up one cell, so eight codes end at column 9.
  for (uint8_t code : {1, 7, 8, 10, 13, 27, 127, 255}) screen.PutGlyph(code);
  EXPECT_EQ(Frame(), "\x1b[1;1H☺•◘◙♪←⌂\u00A0\x1b[1;9H");
}

TEST(TerminalRenderer, NoControlByteReachesTheTerminal) {
  ScreenModel screen;
  // Using the code as the attribute too changes the colour with each cell, so the check also
  // covers all 256 colour sequences.
  for (int code = 0; code < 256; ++code) {
    screen.SetAttribute(static_cast<uint8_t>(code));
    screen.PutGlyph(static_cast<uint8_t>(code));
  }
  TerminalRenderer renderer;
  const std::string frame = renderer.Frame(screen, kExact);
  for (char c : frame) {
    const auto byte = static_cast<unsigned char>(c);
    // ESC has to pass because the frame's own sequences start with it. Bytes from 0x80 up belong
    // to glyphs encoded in UTF-8.
    EXPECT_TRUE((byte >= 0x20 && byte != 0x7F) || byte == 0x1B) << "byte " << int{byte};
  }
}

TEST(TerminalRenderer, ColoursInEachColourMode) {
  using M = ColourMode;
  const struct {
    // Bits 0 to 3 hold the foreground, 4 to 6 the background and 7 the blinking. So 0xF9 is
    // blinking, background 7 and foreground 9, which is bright with low bits 1: 5, then 90 + 4 =
    // 94, then 47.
    uint8_t attr;
    ColourMode mode;
    const char* sgr;
  } cases[] = {
      // The 16 ANSI colours, in the terminal's order (red and blue trade places).
      {0x07, M::kAnsi16, "\x1b[0;37;40m"},    // light grey on black
      {0x01, M::kAnsi16, "\x1b[0;34;40m"},    // blue
      {0x03, M::kAnsi16, "\x1b[0;36;40m"},    // cyan
      {0x04, M::kAnsi16, "\x1b[0;31;40m"},    // red
      {0x06, M::kAnsi16, "\x1b[0;33;40m"},    // brown
      {0x08, M::kAnsi16, "\x1b[0;90;40m"},    // dark grey
      {0x0E, M::kAnsi16, "\x1b[0;93;40m"},    // yellow
      {0x0F, M::kAnsi16, "\x1b[0;97;40m"},    // white
      {0x1E, M::kAnsi16, "\x1b[0;93;44m"},    // yellow on blue
      {0x74, M::kAnsi16, "\x1b[0;31;47m"},    // red on grey
      {0x5F, M::kAnsi16, "\x1b[0;97;45m"},    // white on magenta
      {0x8C, M::kAnsi16, "\x1b[0;5;91;40m"},  // blinking light red
      {0xF9, M::kAnsi16, "\x1b[0;5;94;47m"},  // blinking light blue on grey
      // The exact palette: brown is AA5500, not dark yellow.
      {0x06, M::kTrueColour, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},
      {0x1E, M::kTrueColour, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
      {0x74, M::kTrueColour, "\x1b[0;38;2;170;0;0;48;2;170;170;170m"},
      {0x08, M::kTrueColour, "\x1b[0;38;2;85;85;85;48;2;0;0;0m"},
      {0x8C, M::kTrueColour, "\x1b[0;5;38;2;255;85;85;48;2;0;0;0m"},
      {0x6F, M::kTrueColour, "\x1b[0;38;2;255;255;255;48;2;170;85;0m"},  // on brown
      // The nearest of the 256 colours.
      {0x06, M::kPalette256, "\x1b[0;38;5;130;48;5;16m"},
      {0x1E, M::kPalette256, "\x1b[0;38;5;227;48;5;19m"},
      {0x74, M::kPalette256, "\x1b[0;38;5;124;48;5;248m"},
      {0x3A, M::kPalette256, "\x1b[0;38;5;83;48;5;37m"},
      {0xC8, M::kPalette256, "\x1b[0;5;38;5;240;48;5;124m"},
      // The Linux console: bold gives the bright foreground, blinking the bright background.
      {0x07, M::kLinuxConsole, "\x1b[0;37;40m"},
      {0x06, M::kLinuxConsole, "\x1b[0;33;40m"},
      {0x0E, M::kLinuxConsole, "\x1b[0;1;33;40m"},
      {0x1E, M::kLinuxConsole, "\x1b[0;1;33;44m"},
      {0x8C, M::kLinuxConsole, "\x1b[0;1;5;31;40m"},
      {0xF1, M::kLinuxConsole, "\x1b[0;5;34;47m"},
      // No colour: bold for bright text, reverse for any background, hidden text hidden.
      {0x07, M::kNoColour, "\x1b[0m"},
      {0x03, M::kNoColour, "\x1b[0m"},
      {0x08, M::kNoColour, "\x1b[0m"},
      {0x0A, M::kNoColour, "\x1b[0;1m"},
      {0x74, M::kNoColour, "\x1b[0;7m"},
      {0x7C, M::kNoColour, "\x1b[0;1;7m"},
      {0x8C, M::kNoColour, "\x1b[0;1;5m"},
      {0x33, M::kNoColour, "\x1b[0;7;8m"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SgrOf(c.attr, c.mode), c.sgr) << int{c.attr} << " mode " << static_cast<int>(c.mode);
}

TEST(TerminalRenderer, WithoutColourRightWrongMarkerPanelAndTextStayApart) {
  // Screen text, a right answer, a wrong one, a menu item, the menu marker, a task
  // bar, a refusal, an error panel's text: each looks different from the others
  // where it matters (marks from text, the marker from its menu item).
  const uint8_t text = 0x07, right = 0x0A, wrong = 0x74, item = 0x71, marker = 0x7C, bar = 0x1E,
                refusal = 0x8C;
  // Only these pairs have to differ. The marker and the bar, for example, both come out as bold
  // and reverse, which is why that pair is not listed.
  const std::pair<uint8_t, uint8_t> apart[] = {{text, right},   {text, wrong}, {right, wrong},
                                               {item, marker},  {text, bar},   {text, refusal},
                                               {right, refusal}};
  for (const auto& [a, b] : apart)
    EXPECT_NE(SgrOf(a, ColourMode::kNoColour), SgrOf(b, ColourMode::kNoColour))
        << int{a} << " and " << int{b};

  // No attribute brings a colour: every SGR parameter is 0, 1, 5, 7 or 8.
  ScreenModel screen;
  // The 256 cells each carry a different attribute, so each one forces a colour sequence into the
  // frame.
  for (int attr = 0; attr < 256; ++attr) {
    screen.SetAttribute(static_cast<uint8_t>(attr));
    screen.Write("x");
  }
  TerminalRenderer renderer({ColourMode::kNoColour, TextEncoding::kUtf8});
  const std::string frame = renderer.Frame(screen, kExact);
  size_t sgrs = 0;
  for (size_t pos = frame.find("\x1b["); pos != std::string::npos; pos = frame.find("\x1b[", pos)) {
    pos += 2;
    // Finds the letter that ends the sequence. Only m selects attributes; cursor moves (H) and the
    // clearing (J) are passed over, as their numbers may hold other digits.
    const size_t end = frame.find_first_not_of("0123456789;", pos);
    if (frame[end] != 'm') continue;
    ++sgrs;
    const std::string parameters = frame.substr(pos, end - pos);
    EXPECT_EQ(parameters.find_first_not_of("01578;"), std::string::npos) << parameters;
  }
  // Guards the loop above against passing because it found no sequence to check.
  EXPECT_GT(sgrs, 4u);
}

TEST(TerminalRenderer, MarkerMoveSendsOnlyTheChangedCellsInEveryMode) {
  for (const ColourMode mode :
       {ColourMode::kTrueColour, ColourMode::kPalette256, ColourMode::kAnsi16,
        ColourMode::kLinuxConsole, ColourMode::kNoColour}) {
    ScreenModel screen;
    screen.SetAttribute(0x71);
    screen.MoveCursor(20, 5);
    screen.Write("───>  1  E I N S");
    screen.MoveCursor(20, 7);
    screen.Write("───>  2  Z W E I");
    TerminalRenderer renderer({mode, TextEncoding::kUtf8});
    // Ends on blank cells in the default attribute, so the pen is not 0x7C and the next frame has
    // to send exactly one colour sequence.
    renderer.Frame(screen, kExact);
    screen.SetAttribute(0x7C);
    screen.MoveCursor(20, 7);
    screen.Write("═════►");
    screen.MoveCursor(1, 25);
    // The marker's six glyphs cover columns 20 to 25, the old arrow and the two blanks after it.
    // The digit at column 26 keeps its attribute and is not sent again.
    const std::string expected = "\x1b[7;20H" + SgrOf(0x7C, mode) + "═════►\x1b[25;1H";
    EXPECT_EQ(renderer.Frame(screen, kExact), expected) << static_cast<int>(mode);
  }
}

TEST(TerminalRenderer, WithoutUtf8BoxesComeFromTheLineDrawingSet) {
  const struct {
    TextEncoding encoding;
    const char* text;
    // What is expected between the two cursor moves. One literal is split after \xDF because the
    // escape would otherwise take the following "e" as another hex digit.
    const char* bytes;
  } cases[] = {
      // Lines and blocks in the line-drawing set, which is left again in the frame.
      {TextEncoding::kAscii, "╔═╗║│─┼█░", "\x1b(0lqkxxqnaa\x1b(B"},
      {TextEncoding::kAscii, "a─b", "a\x1b(0q\x1b(Bb"},
      // Latin-1 letters as Latin-1 where the locale has them, else the plain letter.
      {TextEncoding::kLatin1, "Größe",
       "Gr\xF6\xDF"
       "e"},
      {TextEncoding::kAscii, "GrößeÄÖÜ", "GroseAOU"},
      // Other glyphs: the nearest ASCII character.
      {TextEncoding::kAscii, "═════►", "\x1b(0qqqqq\x1b(B>"},
      {TextEncoding::kLatin1, "±°", "\xB1\xB0"},
      {TextEncoding::kAscii, "±°", "\x1b(0gf\x1b(B"},
      {TextEncoding::kAscii, "☺", "?"},
  };
  for (const auto& c : cases) {
    ScreenModel screen;
    TerminalRenderer renderer({ColourMode::kAnsi16, c.encoding});
    renderer.Frame(screen, kExact);
    screen.MoveCursor(1, 1);
    screen.Write(c.text);
    // Back to the start, so that the closing move is the same however long the text is. No colour
    // sequence is expected, since the text has the attribute that the first frame left in the pen.
    screen.MoveCursor(1, 1);
    EXPECT_EQ(renderer.Frame(screen, kExact), "\x1b[1;1H" + std::string(c.bytes) + "\x1b[1;1H")
        << c.text;
  }
}

TEST(TerminalRenderer, WithoutUtf8NoByteAbove127ButLatin1Letters) {
  ScreenModel screen;
  for (int code = 0; code < 256; ++code) screen.PutGlyph(static_cast<uint8_t>(code));
  for (const TextEncoding encoding : {TextEncoding::kAscii, TextEncoding::kLatin1}) {
    TerminalRenderer renderer({ColourMode::kAnsi16, encoding});
    const std::string frame = renderer.Frame(screen, kExact);
    for (char c : frame) {
      const auto byte = static_cast<unsigned char>(c);
      // 0x80 to 0x9F stay forbidden in Latin-1 too, because they are control codes there; its
      // printable upper half starts at 0xA0.
      EXPECT_TRUE((byte >= 0x20 && byte < 0x7F) || byte == 0x1B ||
                  (encoding == TextEncoding::kLatin1 && byte >= 0xA0))
          << "byte " << int{byte};
    }
  }
}

TEST(TerminalRenderer, FirstFrameClearsAndPaintsEveryCell) {
  ScreenModel screen;
  TerminalRenderer renderer;
  const std::string frame = renderer.Frame(screen, kExact);
  std::string expected = "\x1b[0m\x1b[2J";
  for (int row = 1; row <= kScreenRows; ++row) {
    expected += "\x1b[" + std::to_string(row) + ";1H";
    // The pen is unknown only before the first cell. All blank cells share one attribute, so later
    // rows need just their move.
    if (row == 1) expected += "\x1b[0;37;40m";
    expected += std::string(kScreenColumns, ' ');
  }
  expected += "\x1b[1;1H";
  EXPECT_EQ(frame, expected);
}

TEST(TerminalRenderer, LargerTerminalShowsTheScreenCentred) {
  // The offset is half of the spare room, rounded down: 100 x 30 leaves 20 columns and 5 rows, so
  // the offset is 10 and 2 and the first cell lands at row 3, column 11. With 81 x 26 the single
  // spare column and row round down to 0.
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
    // Takes the full repaint, so that the second frame starts directly with the move to the
    // changed cell.
    renderer.Frame(screen, c.size);
    screen.Write("x");
    EXPECT_EQ(renderer.Frame(screen, c.size).substr(0, std::string(c.topLeft).size()), c.topLeft)
        << c.size.columns << " x " << c.size.rows;
  }
}

TEST_F(TerminalRendererTest, NewSizeOrForgottenTerminalRepaintsAll) {
  const std::string repaint = "\x1b[0m\x1b[2J";
  EXPECT_EQ(renderer.Frame(screen, {100, 30}).substr(0, repaint.size()), repaint);
  // The same size again: the repaint has recorded both size and cells, so nothing is left to send.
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
    // Adjacent sequences, such as the two that clear the screen, have no text between them and
    // must not yield an empty line.
    if (!piece.empty()) lines.push_back(piece);
    // The skip stops on the letter that ends the sequence, and the loop's own step then moves past
    // it.
    piece.clear();
    while (i < notice.size() && !std::isalpha(static_cast<unsigned char>(notice[i]))) ++i;
  }
  if (!piece.empty()) lines.push_back(piece);
  return lines;
}

TEST(TerminalRenderer, TooSmallNoticeNamesBothSizes) {
  TerminalRenderer renderer;
  // One row short of the 25 needed, yet wide enough that no sentence is wrapped.
  EXPECT_EQ(NoticeLines(renderer.TooSmallNotice({80, 24})),
            std::vector<std::string>({"Das Fenster ist zu klein: 80 x 24.",
                                      "ZORBIX braucht mindestens 80 x 25 Zeichen.",
                                      "Bitte das Fenster vergrößern."}));
}

TEST(TerminalRenderer, TooSmallNoticeInTheTerminalsEncoding) {
  TerminalRenderer renderer({ColourMode::kAnsi16, TextEncoding::kAscii});
  const auto lines = NoticeLines(renderer.TooSmallNotice({80, 24}));
  ASSERT_EQ(lines.size(), 3u);
  // The ASCII fallback puts one letter for each glyph, "o" for "ö" and a single "s" for "ß", so
  // the line keeps the width it was centred with.
  EXPECT_EQ(lines[2], "Bitte das Fenster vergrosern.");
}

TEST(TerminalRenderer, TooSmallNoticeIsWrappedToANarrowTerminal) {
  TerminalRenderer renderer;
  const auto lines = NoticeLines(renderer.TooSmallNotice({20, 12}));
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(line.size(), 20u + 1) << line;  // "ö" takes two bytes
    // Joining the lines with blanks has to give back the full text, which shows that wrapping
    // drops, splits or reorders no word. The text needs 7 lines at this width, so the 12 rows clip
    // nothing.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined,
            "Das Fenster ist zu klein: 20 x 12. ZORBIX braucht mindestens 80 x 25 Zeichen. "
            "Bitte das Fenster vergrößern.");
}

// The row and column of every cursor move of a notice, with the text that follows it.
struct Placed {
  // Both count from 1, as the terminal does.
  int row, column;
  std::string text;
};
std::vector<Placed> PlacedLines(const std::string& notice) {
  std::vector<Placed> placed;
  size_t pos = 0;
  while ((pos = notice.find("\x1b[", pos)) != std::string::npos) {
    // Steps over the two bytes that open the sequence; the search then goes on from its final
    // letter, so the same sequence is not found twice.
    pos += 2;
    size_t end = pos;
    while (end < notice.size() && !std::isalpha(static_cast<unsigned char>(notice[end]))) ++end;
    if (end < notice.size() && notice[end] == 'H') {
      const std::string numbers = notice.substr(pos, end - pos);
      const size_t next = notice.find('\x1b', end);
      // stoi stops at the semicolon, so "3;11" gives row 3, and the part after the semicolon gives
      // column 11. The text runs up to the next ESC, or to the end of the notice for the last
      // line.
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
    // Each of these sizes has fewer rows than the wrapped text needs lines, so the notice has to
    // fill the window exactly. The checks below count on that.
    ASSERT_EQ(static_cast<int>(placed.size()), size.rows) << size.columns;
    for (size_t i = 0; i < placed.size(); ++i) {
      // With no spare rows there is no vertical centring, and the lines start at row 1.
      EXPECT_EQ(placed[i].row, static_cast<int>(i) + 1) << size.columns;
      EXPECT_GE(placed[i].column, 1);
      // Column - 1 cells lie to the left of the text. Counting code points rather than bytes keeps
      // a two-byte letter at one cell.
      EXPECT_LE(placed[i].column - 1 + static_cast<int>(CountCodePoints(placed[i].text)),
                size.columns)
          << placed[i].text;
    }
  }
  TerminalRenderer renderer;
  const auto placed = PlacedLines(renderer.TooSmallNotice({12, 4}));
  EXPECT_EQ(placed[0].text, "Das Fenster");
  // At width 12 the first sentence wraps to "Das Fenster", "ist zu", "klein: 12 x" and "4.", which
  // uses up the four rows; the other two sentences are dropped.
  EXPECT_EQ(placed[3].text, "4.");
}

TEST_F(TerminalRendererTest, ScreenIsRepaintedAfterTheNotice) {
  // The notice overwrites the terminal without touching the remembered cells, so it has to
  // invalidate them. Otherwise this frame, with the same size and the same cells as before, would
  // be empty and the notice would stay on show.
  renderer.TooSmallNotice({80, 24});
  const std::string repaint = "\x1b[0m\x1b[2J";
  EXPECT_EQ(Frame().substr(0, repaint.size()), repaint);
}

}  // namespace
}  // namespace platform
