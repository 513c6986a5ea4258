// The standard prompts on the status line (row 25).
#pragma once

#include <string_view>

namespace kit {

// The status prompt of a choice by key. Some screens add a blank after it; menus take only
// its words, with wider dots.
constexpr std::string_view kChoosePrompt = "B i t t e   w ä h l e n  . . .";
constexpr std::string_view kChooseWords = kChoosePrompt.substr(0, kChoosePrompt.find("  ."));

// Writes text at (1, 25) in the current attribute and clears the rest of the row.
void StatusLine(std::string_view text);

// The status line while a timed series runs, in white on black; the rest of the row stays.
// "Bitte  r e c h n e n   . .  die  Z e i t  läuft !"
void TimeRunningLine();
// "Bitte   r e c h n e n   .  .   die  Z e i t  läuft !"
void WideTimeRunningLine();

// After an error panel: the full screen as window, "W e i t e r    .  .  .   [TASTE]" in
// white on black on the status line, then one key press.
void ContinueAfterError();

// " N e u e  Berechnung mit . . . <LEER>": returns Space (32) or Esc (27).
char AskNewCalculation();

// What PageBreakPrompt found.
enum class PageBreak {
  kNotYet,   // the cursor has not passed the limit: nothing asked
  kGoOn,     // Space: the listing area is cleared for the next page
  kAborted,  // Esc
};

// When the cursor stands right of limitColumn on limitRow: asks whether to go on. Space
// clears the rows from restartRow to 23 and puts the cursor at restartColumn, restartRow.
PageBreak PageBreakPrompt(int limitColumn, int limitRow, int restartColumn, int restartRow);

// "Benotung (J/N):" at column, row with the answer "J" shown; J and N change it, Enter
// returns it, Esc returns 27.
char AskGrading(int column, int row);

// Reads keys, upper-cased, until one of allowed (plain characters) is pressed; returns it.
char WaitKeyInSet(std::string_view allowed);

}  // namespace kit
