// Paging through lines 20 at a time with the cursor keys, as the lesson viewer does:
// Pos1, Up, Pg-Up, Ende, Down and Pg-Down.
#pragma once

namespace kit {

constexpr int kPageLines = 20;

// The lines shown, 1-based and inclusive.
struct ShownLines {
  int first = 1;
  int last = 1;
};

// The first page of lineCount lines.
ShownLines FirstPage(int lineCount);
// Pages of 20 lines that lineCount lines need; also the page that shows line lineCount.
int PagesFor(int lineCount);
// Moves the shown lines for a paging key's scan code; false when the key changes nothing.
bool MoveShownLines(ShownLines& shown, int lineCount, int scanCode);

}  // namespace kit
