/*
 * Lists the members of one class page by page and lets the user look up single numbers from there.
 * ClassMemberList takes the memory for the lines, gets and formats the members, then alternates
 * between MemberPager and LookUpNumber until Esc ends the pager. The page position and the factor
 * history belong to that one call, so they survive each lookup and end with the list. Panels and
 * pager change the current window, and the full screen must be set again before anything is
 * written at screen positions.
 */
#include "divisorclasses/member_list.h"

#include <algorithm>
#include <new>

#include "divisorclasses/class_screens.h"
#include "divisorclasses/speed.h"
#include "divisorclasses/window_toolkit.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/line_paging.h"
#include "kit/number_format.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"

namespace divisorclasses {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;

// The page display shows only for lists longer than one page of 20 lines.
constexpr int32_t kMembersOnOnePage = kit::kPageLines * kMembersPerLine;
// The magenta of the "Seite" button, so page numbers written into it later blend in.
constexpr uint8_t kPageAttr = kit::Attr(kit::kWhite, kit::kMagenta);  // 95

// 0 means no cap. Any other value makes TakeMemberLines refuse longer lists, so the shortage of
// memory can be tried out without using memory up.
size_t memberLineCap = 0;

void WaitForEnter() {
  while (!kit::ReadKeyPress().Is(kit::kEnter)) {
  }
}

// Enter or Esc.
int WaitForEnterOrEsc() {
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEnter) || key.Is(kit::kEsc)) return key.code;
  }
}

void DrawListFrame(const Interval& shown, int c, int32_t count) {
  ResultHeader(kit::kLightGrey, kit::kWhite, kit::kBlack, shown);
  kit::Write(InlineAt(34, 2), "│", kit::Num(count, 5), " Zahlen mit ", kit::Num(c, 2),
             " Teilern ═>");
  Button(67, 2, kRaised, kBlocks, kit::kCyan, kit::kWhite, " T#   ");
  kit::Write(InlineAt(71, 2), InlineColour(kit::kWhite), c);
  // Up to 180 members fit on one page and need no paging keys. The gaps in "Seite: von" are filled
  // later, the total by MemberPager and the current page by DrawShownLines.
  if (count > kMembersOnOnePage) {
    Button(2, kStatusRow, kRaised, kBlocks, kit::kMagenta, kit::kYellow, "Seite:    von     ");
    Button(23, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, "↑  ↓  Pg↑  Pg↓  Pos1  Ende");
    // The blanks between the key names become the edges of six small keys.
    for (int column : {25, 28, 33, 38, 44}) {
      kit::Write(InlineAt(column, kStatusRow), InlineColour(kit::kBlack), "▐",
                 InlineColour(kit::kLightCyan), "▌");
    }
  }
  KeyButton(61, kit::kMagenta, " -Menge", 'T', 62);
  Button(72, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, "ESC");
}

void DrawShownLines(const std::vector<std::string>& lines, kit::ShownLines shown,
                    bool pageDisplay) {
  platform::ScreenModel& screen = platform::Screen();
  // Row 22 of this window is row 25 of the screen, which is how the page number below reaches its
  // button. The height also leaves room for the line break after the twentieth line.
  kit::SetWindow(2, 4, 77, 22);
  screen.SetAttribute(kit::kTaskBarAttr);
  screen.MoveCursor(1, 1);
  // Shown lines are numbered from 1, the vector from 0.
  for (int number = shown.first; number <= shown.last; ++number)
    kit::Write(lines[number - 1], "\r\n");
  if (pageDisplay) {
    kit::Write(InlineAt(9, 22), InlineAttr(kPageAttr), kit::Num(kit::PagesFor(shown.last), 2));
    // Character 8 is a backspace; it puts the cursor back on the page number.
    screen.Put(8);
  }
}

// Pages through the lines until Esc or "T"; returns that key. The shown lines stay for the
// next call.
int MemberPager(const std::vector<std::string>& lines, int32_t count, kit::ShownLines& shown) {
  const int lineCount = static_cast<int>(lines.size());
  // Recomputed from first on each call, so the pager returns to the same page after a lookup:
  // first 21 gives last 40. A list of up to one page is shown whole.
  shown.last = lineCount <= kit::kPageLines ? lineCount : shown.first + kit::kPageLines - 1;
  const bool pageDisplay = count > kMembersOnOnePage;
  // The total does not change while paging, so it is written once, before ShadowWindow and while
  // screen positions still apply.
  if (pageDisplay)
    kit::Write(InlineAt(17, kStatusRow), InlineAttr(kPageAttr),
               kit::Num(kit::PagesFor(lineCount), 2));
  ShadowWindow(2, 4, 76, 20, true, kit::kBlue);
  bool redraw = true;
  for (;;) {
    if (redraw) DrawShownLines(lines, shown, pageDisplay);
    const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
    if (key.Is(kit::kEsc) || key.Is('T')) return key.code;
    // Only extended keys may move the page, as a plain character can have the same code. If
    // nothing moved, the page is not drawn again.
    redraw = key.extended && kit::MoveShownLines(shown, lineCount, key.code);
  }
}

// Asks for a number on the status row and shows its divisor pairs and, on Enter, its
// prime factorisation.
void LookUpNumber(const Session& session, int c, FactorHistory& history) {
  ClearStatusRow(30, kit::Attr(kit::kWhite, kit::kLightGrey));
  kit::Write("Zahl eingeben:       ");
  int32_t n = 0;
  // Five columns limit the input to 99999, and numbers below 2 are asked for again. The number may
  // lie outside the interval or belong to another class.
  do {
    if (kit::ReadLongField(45, kStatusRow, 5, n)) return;
  } while (n < kLowestNumber);
  ClearStatusRow(1, SolidAttr(kit::kLightGrey));
  DivisorPairsPanel(session, c, n);
  // DivisorPairsPanel leaves its own window behind, while the buttons need screen positions.
  kit::FullScreenWindow();
  Button(40, kStatusRow, kRaised, kBlocks, kit::kMagenta, kit::kWhite, "<─┘ Primfaktor-Zerlegung ");
  Button(69, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, "ESC");
  // Esc here skips the factorisation, so the number does not enter the history.
  if (WaitForEnterOrEsc() == kit::kEsc) return;
  ClearStatusRow(1, SolidAttr(kit::kLightGrey));
  // Clearing the status row also removed the note that DivisorPairsPanel wrote there, so it is
  // written again.
  if (!session.interval.Contains(n))
    kit::Write(InlineAt(2, kStatusRow), InlineColour(kit::kBlack), n,
               " liegt außerhalb des Intervalls !");
  Button(65, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, " <─┘ OK ");
  FactorPanel(c, n, history);
  WaitForEnter();
}

// The members to list: the top list for the highest divisor count, else collected from
// the lower end with the estimate on screen.
std::vector<int32_t> Members(const Session& session, int c, int32_t count) {
  // ComputeClasses has already kept these numbers, which saves a second pass over the interval.
  if (c == session.counts.highest) return session.counts.topList;
  MessageBox(false, kit::kGreen, kit::kYellow, " Ich bestimme alle Klassen-Mitglieder . . . ");
  kit::Write(InlineAt(21, 6), InlineColour(kit::kLightCyan), "Dauer ca.: ");
  platform::ScreenModel& screen = platform::Screen();
  // The time continues where the label ended. Short intervals have no estimate.
  if (session.estimate)
    ShowTimeEstimate(screen.CursorColumn(), screen.CursorRow(), kit::kLightCyan, *session.estimate);
  kit::FullScreenWindow();
  // The message has to be on screen before CollectMembers starts, as that can take long.
  platform::Refresh();
  return CollectMembers(c, count, session.interval);
}

// The title of a factorisation panel and one factorisation on a row of it.
void FactorTitle(int width) {
  // The title is 16 characters long. At width 37 it starts in column (37 - 15) / 2 = 11, with 10
  // columns free on its left and 11 on its right.
  kit::Write(InlineAt((width - 15) / 2, 1), InlineColour(kit::kBlack), "╛ ",
             InlineColour(kit::kLightCyan), "Primfaktoren", InlineColour(kit::kBlack), " ╘");
}

// Uses two rows, with the exponents on the row above the primes; 360 shows 2, 3 and 5 with 3, 2
// and 1 above them. n must be at least 2: without a factor, the closing backspace would wipe the
// "=".
void WriteFactorisation(int row, int32_t n) {
  platform::ScreenModel& screen = platform::Screen();
  kit::Write(InlineAt(5, row), InlineColour(kit::kWhite), n, " =");
  for (const PrimePower& factor : PrimeFactors(n)) {
    kit::Write("  ", factor.prime, kit::InlineRow(row - 1), factor.exponent, kit::InlineRow(row),
               " *");
  }
  // Steps back onto the last "*" and overwrites it with a blank.
  screen.Put(8);
  screen.Put(' ');
}

void OpenFactorPanel(int row, int width, int height) {
  ShadowPanel(2, row, width, height, false, kDoubleFrame, false, kit::kBlue, kit::kLightBlue);
  FactorTitle(width);
}

}  // namespace

// Keeps the newest number first; a repeated number moves to the front instead of appearing twice,
// and the oldest drop out when the room is used up. The width never shrinks, so a new panel is at
// least as wide as the one before it.
void FactorHistory::Add(int32_t n) {
  numbers.erase(std::remove(numbers.begin(), numbers.end(), n), numbers.end());
  numbers.insert(numbers.begin(), n);
  if (numbers.size() > kFactorHistoryRoom) numbers.resize(kFactorHistoryRoom);
  width = std::max(width, FactorPanelWidth(n));
}

// Allows 8 columns for each prime factor and 13 for the rest: three factors ask for 8 * 3 + 13 =
// 37, unless the minimum is larger.
int FactorPanelWidth(int32_t n) {
  return std::max(8 * static_cast<int>(PrimeFactors(n).size()) + 13, kFactorPanelMinWidth);
}

// Takes the memory for the whole list in advance, so a shortage shows before the members are
// collected. 7700 members need 856 lines of 75 characters.
std::optional<std::vector<std::string>> TakeMemberLines(int32_t count) {
  const size_t lineCount = MemberLineCount(count);
  if (memberLineCap > 0 && lineCount > memberLineCap) return std::nullopt;
  try {
    std::vector<std::string> lines(lineCount);
    for (std::string& line : lines) line.reserve(kMemberLineLength);
    // The vector is moved into the result, which keeps the reserved room of its strings; a copy
    // need not.
    return lines;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// The cap stays in force until it is set back to 0.
void SetMemberLineCapForTest(size_t lines) {
  memberLineCap = lines;
}

void ClassMemberList(const Session& session, int c, int32_t count) {
  FactorHistory history;
  std::optional<std::vector<std::string>> lines = TakeMemberLines(count);
  if (!lines) {
    WarningBox(" Z u w e n i g   f r e i e r    S p e i c h e r  !! ");
  } else {
    const std::vector<int32_t> members = Members(session, c, count);
    WriteMemberLines(members, *lines);
    Interval shown = session.interval;
    // A cut list ends before the interval does, so the header names the last listed member as the
    // upper bound. The check for an empty list protects back().
    if (session.counts.members[c] > count && !members.empty()) shown.upper = members.back();
    kit::ShownLines page = kit::FirstPage(static_cast<int>(lines->size()));
    // The frame is drawn anew in each round because the lookup panels and the status row have
    // overwritten parts of it.
    for (;;) {
      DrawListFrame(shown, c, count);
      if (MemberPager(*lines, count, page) == kit::kEsc) break;
      kit::FullScreenWindow();
      LookUpNumber(session, c, history);
    }
  }
  // Reached after the warning too, so the caller gets the full screen and the normal colours back
  // either way.
  kit::FullScreenWindow();
  platform::Screen().SetAttribute(kit::kNormalAttr);
}

void DivisorPairsPanel(const Session& session, int c, int32_t n) {
  const int d = DivisorCount(n);
  if (!session.interval.Contains(n))
    kit::Write(InlineAt(2, kStatusRow), InlineColour(kit::kBlack), n,
               " liegt außerhalb des Intervalls!");
  // A number of another class only causes a warning; its divisor pairs are still shown.
  if (d != c) {
    WarningBox("Zahl gehört nicht zu T#" + std::to_string(c));
    kit::BlankRun(5, 6, 9);
  }
  constexpr int kRowsPerColumn = 18;
  // A square has an odd d, and its root takes a row of its own. d = 128 gives 64 pairs in 4
  // columns, so the width is 68, the height 18, the left edge column 10 and the top row 3.5
  // rounded to 4.
  const int pairs = (d + 1) / 2;
  const int columns = (pairs + kRowsPerColumn - 1) / kRowsPerColumn;
  const int width = 17 * columns;
  const int height = std::min(pairs, kRowsPerColumn);
  ShadowPanel(78 - width, static_cast<int>(kit::RoundHalfAway((25 - height) / 2.0)), width,
              height + 2, true, kSingleFrame, false, kit::kGreen, kit::kLightGreen);
  // Centres the title in a field of 9 characters, enough for "T(99999)" with its 8.
  const int titleColumn = (width - 9) / 2 + 1;
  const std::string title = "T(" + std::to_string(n) + ")";
  kit::Write(InlineAt(titleColumn, 1), InlineAttr(kit::kWhiteAttr), "         ",
             InlineAt(titleColumn + (9 - static_cast<int>(title.size())) / 2, 1), title);
  platform::Screen().SetAttribute(kit::Attr(kit::kWhite, kit::kGreen));
  int column = 3, row = 2;
  // Running up to the root finds each pair once, the smaller divisor first. The 64-bit j keeps j *
  // j from overflowing.
  for (int64_t j = 1; j * j <= n; ++j) {
    if (n % j != 0) continue;
    if (j * j == n)
      kit::Write(InlineAt(column + 5, row), kit::Num(j, 3));
    else
      kit::Write(InlineAt(column, row), kit::Num(j, 5), " │ ", kit::Num(n / j, 4));
    // Rows 2 to height + 1 lie inside the frame; after the last one the next column starts 15
    // places to the right.
    if (++row > height + 1) {
      row = 2;
      column += 15;
    }
  }
}

void FactorPanel(int c, int32_t n, FactorHistory& history) {
  // A number of another class gets a panel of its own and stays out of the history, which
  // therefore holds only numbers with c divisors.
  if (DivisorCount(n) != c) {
    const int width = FactorPanelWidth(n);
    OpenFactorPanel(20, width, 4);
    WriteFactorisation(3, n);
    return;
  }
  history.Add(n);
  const int h = static_cast<int>(history.numbers.size());
  // The panel grows upwards while its bottom stays on row 23: one number gives row 20 and height
  // 4, three give row 16 and height 8. Entry i has its primes on row 2i + 1 and its exponents on
  // row 2i.
  OpenFactorPanel(22 - 2 * h, history.width, 2 * h + 2);
  for (int i = 1; i <= h; ++i) WriteFactorisation(2 * i + 1, history.numbers[i - 1]);
}

}  // namespace divisorclasses
