/*
 * Drives a teacher through its screens: RunTeacher draws the choice screen, has the teacher ask
 * its settings, then RunMode opens the mode's panel and works problem after problem on it. The
 * Teacher object supplies the content, and its false results, like Esc at the continue prompt,
 * unwind one loop at a time. Window and text attribute are shared console state, so each step sets
 * up what the next one relies on. The remaining functions are prompts, key readers and legends for
 * the teachers to use on their panels.
 */
#include "teacher/teacher_frame.h"

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"
#include "teacher/worksheet.h"

namespace teacher {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

// Indexed by ModeIndex, as is kModeBackgrounds, so both must keep the order of Mode.
constexpr const char* kModeTitles[] = {
    "[ B e i s p i e l - A u f g a b e n ]",
    "[ W a h l - A u f g a b e n ]",
    " Ü b u n g s - A u f g a b e n  I ",
    " Ü b u n g s - A u f g a b e n  II ",
};
constexpr kit::Colour kModeBackgrounds[] = {kit::kCyan, kit::kGreen, kit::kBlue, kit::kBlue};
constexpr uint8_t kPromptAttr = kit::Attr(kit::kWhite);
constexpr const char kContinueText[] = "W e i t e r   m i t  . . .  [Taste]";

int ModeIndex(Mode mode) {
  return static_cast<int>(mode) - 1;
}

void DrawChoiceScreen(Teacher& teacher, Mode mode) {
  // Seeds once per choice screen; RunMode does not seed again, so the problems of one stay on the
  // panel continue one random sequence.
  platform::SeedRandomFromClock();
  platform::Screen().SetAttribute(kPromptAttr);
  kit::ClearWorkArea();
  Write(InlineAt(68, 4), "Teacher ", InlineColour(kit::kLightCyan), static_cast<int>(mode),
        InlineColour(kit::kWhite));
  teacher.DrawChoiceBox(mode);
  kit::FullScreenWindow();
  kit::StatusLine(kit::kChoosePrompt);
}

void OpenModePanel(const ModePanel& panel, Mode mode) {
  // Row 25 is the status line only while the whole screen is the window. Clearing it removes the
  // choice prompt.
  kit::FullScreenWindow();
  platform::Screen().MoveCursor(1, 25);
  platform::Screen().ClearToEndOfRow();
  kit::OpenPanel(panel.column, panel.row, panel.width, panel.height, 1,
                 kModeBackgrounds[ModeIndex(mode)], kit::kWhite, kit::kWhite);
  // The closing InlineAttr leaves the panel's attribute set, which the teacher's problem methods
  // expect.
  Write(InlineAt(panel.titleColumn, 1), InlineAttr(kTitleAttr), kModeTitles[ModeIndex(mode)],
        InlineAttr(PanelAttr(mode)));
}

// The inside of the panel's frame, which one column in from each side.
void ClearPanelInside(const ModePanel& panel) {
  // Leaves two columns at each side and one row at top and bottom: a panel 40 wide at column 3
  // covers 3..42, and 5..40 are cleared.
  kit::ClearArea(panel.column + 2, panel.row + 1, panel.width - 4, panel.height - 2);
}

bool RunProblem(Teacher& teacher, Mode mode) {
  switch (mode) {
    case Mode::kExamples:
      return teacher.Examples();
    case Mode::kOwnProblems:
      return teacher.OwnProblem();
    case Mode::kPracticeWithHints:
      return teacher.PracticeWithHints();
    case Mode::kPracticeWithoutHints:
      return teacher.PracticeWithoutHints();
  }
  // Reached only with a value outside the enum; false then ends the mode.
  return false;
}

void RunMode(Teacher& teacher, Mode mode) {
  const ModePanel panel = teacher.Panel(mode);
  OpenModePanel(panel, mode);
  for (;;) {
    if (!RunProblem(teacher, mode)) return;
    if (!ContinuePrompt()) return;
    // ContinuePrompt has left the full-screen window and white on black. TidyFrame and
    // ClearPanelInside use screen positions, so they must run before SetWindow goes back to the
    // panel, and the panel attribute must be set again before the clearing.
    teacher.TidyFrame(mode);
    platform::Screen().SetAttribute(PanelAttr(mode));
    ClearPanelInside(panel);
    kit::SetWindow(panel.column, panel.row, panel.width, panel.height);
  }
}

}  // namespace

uint8_t PanelAttr(Mode mode) {
  return kit::Attr(kit::kWhite, kModeBackgrounds[ModeIndex(mode)]);
}

void RunTeacher(Teacher& teacher, int mode) {
  if (mode >= 1 && mode <= 4) {
    const Mode chosen = static_cast<Mode>(mode);
    for (;;) {
      DrawChoiceScreen(teacher, chosen);
      if (!teacher.AskSettings(chosen)) break;
      RunMode(teacher, chosen);
      // Mode 2 has no settings prompt to leave at, so looping would reopen its panel after every
      // Esc.
      if (chosen == Mode::kOwnProblems) break;
    }
  }
  kit::FullScreenWindow();
  platform::Screen().SetAttribute(kPromptAttr);
}

bool PauseKey(int column, int row, uint8_t attr) {
  const uint8_t panelAttr = platform::Screen().attribute();
  Write(InlineAt(column, row), InlineAttr(attr), "[ T A S T E ]", InlineAttr(panelAttr),
        InlineAt(column + 12, row));
  return !kit::ReadKeyPress().Is(kit::kEsc);
}

bool ContinuePrompt() {
  kit::FullScreenWindow();
  Write(InlineAttr(kPromptAttr));
  kit::StatusLine(kContinueText);
  // sizeof counts the closing zero, so this is column 35, the "]" of the text. It holds only while
  // kContinueText is an array of plain ASCII; an umlaut would count as two.
  platform::Screen().MoveCursor(sizeof(kContinueText) - 1, 25);
  const bool goOn = !kit::ReadKeyPress().Is(kit::kEsc);
  // After Esc the text stays until the next screen writes the status line.
  if (goOn) kit::StatusLine("");
  return goOn;
}

char WaitDigitKey(int column, int row, char low, char high) {
  platform::Screen().MoveCursor(column, row);
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    // Esc cannot be mistaken for an answer, as the accepted keys are digits; other keys are
    // ignored.
    if (key.Is(kit::kEsc)) return kit::kEsc;
    if (key.IsDigit() && key.code >= low && key.code <= high) return static_cast<char>(key.code);
  }
}

int ReadDigitKey(int column, int row) {
  const char key = WaitDigitKey(column, row, '0', '9');
  if (key == kit::kEsc) return -1;
  Write(InlineAt(column, row), key);
  return key - '0';
}

void WriteTally(int column, int row, int steps, int wrongTries) {
  const kit::AttributeScope keep;
  // The counts take two places each, as in "  Bei  2  Rechenschritten", so the text keeps its
  // length up to 99.
  Write(InlineAt(column, row), InlineAttr(kVerdictAttr), "  Bei ", kit::Num(steps, 2),
        "  Rechenschritten  ", "hattest  Du ", kit::Num(wrongTries, 2), "  Fehlversuch(e) !  ");
}

void WriteOwnProblemLegend(std::string_view caption, uint8_t panelAttr) {
  Write(InlineAt(24, kBorderRow), InlineAttr(kTitleAttr), "[ESC]", InlineAt(33, kBorderRow),
        InlineAttr(kKeyAttr), "[ Eingabe ]", InlineAt(48, kBorderRow), InlineAttr(kTitleAttr),
        "[<┘]", InlineAt(18, 5), InlineAttr(kit::kTaskBarAttr), caption, InlineAttr(panelAttr));
}

void EraseOwnProblemLegend() {
  // The legend runs from column 24 to the end of "[<┘]" at 51, which is 28 cells. The blanks cover
  // a caption of up to 40 characters. No attribute is set here, so the panel's must be current.
  Write(InlineAt(24, kBorderRow), Rule(28), InlineAt(18, 5), Blanks(40));
}

}  // namespace teacher
