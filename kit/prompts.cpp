/*
 * Writes the status-line prompts and turns key presses into answers. A question draws its text
 * first and then reads keys in a loop that drops whatever it does not accept, so callers can
 * compare the returned character directly. Positions count from the current window, and colours
 * carry over from the caller unless a prompt sets its own.
 */
#include "kit/prompts.h"

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {
namespace {

// Blocks until Space or Esc and returns it.
char WaitSpaceOrEsc() {
  for (;;) {
    KeyPress key = ReadKeyPress();
    if (key.Is(kSpace) || key.Is(kEsc)) return static_cast<char>(key.code);
  }
}

}  // namespace

// The clearing starts at the cursor, so it has to follow the text. The blanks take the current
// attribute as well, which gives the row one background.
void StatusLine(std::string_view text) {
  Write(InlineAt(1, 25), text);
  platform::Screen().ClearToEndOfRow();
}

void TimeRunningLine() {
  Write(InlineAt(1, 25), InlineAttr(kWhiteAttr),
        "Bitte  r e c h n e n   . .  die  Z e i t  läuft !");
}

void WideTimeRunningLine() {
  Write(InlineAt(1, 25), InlineAttr(kWhiteAttr),
        "Bitte   r e c h n e n   .  .   die  Z e i t  läuft !");
}

void ContinueAfterError() {
  // Without this, row 25 would be counted inside the window the error panel left set.
  FullScreenWindow();
  Write(InlineAttr(kWhiteAttr));
  StatusLine("W e i t e r    .  .  .   [TASTE]");
  ReadKeyPress();
}

char AskNewCalculation() {
  WriteEscHint();
  Write(InlineAt(1, 25), " N e u e  Berechnung mit . . . <LEER>", InlineNormal());
  // The attribute is back to normal by now, so only the text stands out and the cleared rest is
  // light grey.
  platform::Screen().ClearToEndOfRow();
  return WaitSpaceOrEsc();
}

PageBreak PageBreakPrompt(int limitColumn, int limitRow, int restartColumn, int restartRow) {
  const platform::ScreenModel& screen = platform::Screen();
  // The row has to match exactly: with limits 70 and 22, column 71 of row 22 asks, while column 70
  // or row 23 does not. A listing must therefore call this before it leaves limitRow.
  if (screen.CursorColumn() <= limitColumn || screen.CursorRow() != limitRow)
    return PageBreak::kNotYet;
  Write(InlineAt(1, 25), " <LEER>=  F o r t s e t z u n g                       ",
        "<ESC>=  A b b r u c h");
  if (WaitSpaceOrEsc() == kEsc) return PageBreak::kAborted;
  StatusLine(" I c h   r e c h n e  . . .");
  // Columns 2 to 78; a restartRow of 5 gives 24 - 5 = 19 rows, 5 to 23. The cells at both sides
  // and row 24 stay.
  ClearArea(2, restartRow, 77, 24 - restartRow);
  platform::Screen().MoveCursor(restartColumn, restartRow);
  return PageBreak::kGoOn;
}

char AskGrading(int column, int row) {
  Write(InlineColour(kWhite));
  StatusLine("W e i t e r   m i t  . . .  <RET>");
  Write(InlineAt(column, row), "Benotung (J/N):  ", InlineColour(kLightCyan));
  const int answerColumn = platform::Screen().CursorColumn();
  char answer = 'J';
  // Puts the cursor back on the answer, so the next letter replaces it instead of following it.
  Write(answer, InlineAt(answerColumn, row));
  for (;;) {
    KeyPress key = UpperCased(ReadKeyPress());
    if (key.Is(kEsc)) return kEsc;
    if (key.Is(kEnter)) return answer;
    if (key.Is('J') || key.Is('N')) {
      answer = static_cast<char>(key.code);
      Write(answer, InlineAt(answerColumn, row));
    }
  }
}

char WaitKeyInSet(std::string_view allowed) {
  FullScreenWindow();
  Write(InlineAt(1, 25), InlineNormal(), kChoosePrompt, " ");
  for (;;) {
    KeyPress pressed = UpperCased(ReadKeyPress());
    // The code of an extended key can equal an allowed character, so those are ruled out first.
    // Letters in allowed must be upper case, as the key is compared after upper-casing.
    if (!pressed.extended && allowed.find(static_cast<char>(pressed.code)) != allowed.npos)
      return static_cast<char>(pressed.code);
  }
}

}  // namespace kit
