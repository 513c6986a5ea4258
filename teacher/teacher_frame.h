// The frame every teacher runs in: the choice screen with its settings, then one mode on
// its own panel, problem after problem, until Esc.
#pragma once

#include <cstdint>
#include <string_view>

#include "kit/colours.h"

namespace teacher {

enum class Mode { kExamples = 1, kOwnProblems, kPracticeWithHints, kPracticeWithoutHints };

// Colours the teachers share on their panels.
constexpr uint8_t kTitleAttr = kit::Attr(kit::kBlue, kit::kLightGrey);    // 113, titles, legends
constexpr uint8_t kKeyAttr = kit::Attr(kit::kWhite, kit::kBlue);          // 31, keys, fields
constexpr uint8_t kDoneAttr = kit::Attr(kit::kWhite, kit::kRed);          // 79, "[  fertig!  ]"
constexpr uint8_t kVerdictAttr = kit::Attr(kit::kYellow, kit::kMagenta);  // 94, verdicts, tallies
// The panel's bottom border, in window rows.
constexpr int kBorderRow = 19;

// Screen place of a mode's panel and the column of its title on the top border.
struct ModePanel {
  int column, row, width, height;
  int titleColumn;
};

// One teacher: what the frame asks of it.
class Teacher {
 public:
  virtual ~Teacher() = default;

  // The examples or schema box of the choice screen.
  virtual void DrawChoiceBox(Mode mode) = 0;
  // Asks the mode's settings by single keys below the box; false for Esc.
  virtual bool AskSettings(Mode mode) = 0;
  virtual ModePanel Panel(Mode mode) const = 0;
  // Work one problem of their mode on the open panel (window on it, panel attribute set);
  // false when the pupil left the mode with Esc inside the problem.
  virtual bool Examples() = 0;
  virtual bool OwnProblem() = 0;
  virtual bool PracticeWithHints() = 0;
  virtual bool PracticeWithoutHints() = 0;
  // After the continue prompt, before the panel's inside is cleared: restores what the
  // problem left on the frame (screen positions).
  virtual void TidyFrame(Mode /*mode*/) {}
};

// Runs the teacher in mode 1..4 until the pupil leaves it with Esc: at a settings prompt,
// or at the continue prompt of mode 2, which asks no settings and so leaves the teacher
// with the mode. Modes 1, 3 and 4 go back to the choice screen. Afterwards the whole screen
// is the window and the attribute is white on black.
void RunTeacher(Teacher& teacher, int mode);

// The panel's own attribute: white on the mode's background (cyan, green, blue, blue).
uint8_t PanelAttr(Mode mode);

// "[ T A S T E ]" at column, row of the panel in attr, the cursor on its last character,
// then the attribute back to what it was, and one key. False for Esc. The caller redraws
// the border over it.
bool PauseKey(int column, int row, uint8_t attr);

// "W e i t e r   m i t  . . .  [Taste]" on the status line, white on black, and one key;
// false for Esc. The whole screen is the window afterwards.
bool ContinuePrompt();

// Waits for a digit low..high or Esc with the cursor at column, row of the window;
// returns it without echo.
char WaitDigitKey(int column, int row, char low, char high);

// A key 0-9 or Esc with the cursor at column, row, echoed there; the digit, or -1 for Esc.
int ReadDigitKey(int column, int row);

// The entry legend of an own problem on the bottom border, "[ESC]", "[ Eingabe ]" and
// "[<┘]", and caption at the top of the worksheet in yellow on blue; then panelAttr.
// EraseOwnProblemLegend draws the border and blanks over them again.
void WriteOwnProblemLegend(std::string_view caption, uint8_t panelAttr);
void EraseOwnProblemLegend();

// The tally of a practice problem in yellow on magenta: steps and wrong tries.
void WriteTally(int column, int row, int steps, int wrongTries);

}  // namespace teacher
