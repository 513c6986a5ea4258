/*
 * Draws the introduction and the range dialogue and runs their key loops. IntroScreen measures the
 * sample size that RangeDialog later needs for its time estimate, so it has to run first.
 * RangeDialog repeats reading, estimating and asking until Enter or Esc; both screens pass their
 * results on through the Session. Positions count from the current window, so each step depends on
 * the window the step before it left behind.
 */
#include "divisorclasses/intro_screens.h"

#include "divisorclasses/speed.h"
#include "divisorclasses/window_toolkit.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"

namespace divisorclasses {
namespace {

// How long a pressed button stays visible before the program goes on.
constexpr int kButtonPauseMs = 700;

// The inner panel of the range dialogue, in screen positions.
constexpr int kInnerColumn = 11, kInnerRow = 5, kInnerWidth = 58, kInnerHeight = 16;
// Screen positions below the inner panel, which ends at row 5 + 16 - 1 = 20; they hold only while
// the window is the full screen.
constexpr int kButtonRow = 22;
constexpr int kNeuColumn = 39, kOkColumn = 47, kEscColumn = 55;

// Code page 437 has no element sign; its epsilon (238) stands for it.
void IntroText() {
  using kit::InlineAt;
  using kit::InlineColour;
  kit::Write(InlineColour(kit::kWhite), InlineAt(1, 1),
             "Klassomat untersucht alle Zahlen in einem auszuwählenden", InlineAt(1, 2),
             "Intervall auf ihre  Teiler-Anzahl  und faßt sie in ent-", InlineAt(1, 3),
             "sprechenden ", InlineColour(kit::kYellow), " Anzahl-Klassen  T#n",
             InlineColour(kit::kWhite), "  zusammen.", InlineAt(1, 5),
             "Zum Beispiel bilden die Primzahlen genau die Klasse T#2", InlineAt(1, 6),
             "mit  2  Teilern.  Es gilt:  4 ε T#3,  6 ε T#4, ...", InlineAt(1, 8),
             "Ferner gibt es eine Beziehung zwischen Teiler-Anzahl und", InlineAt(1, 9),
             "PrimFaktorZerlegung.  Mit  Klassomat  kannst Du diesen", InlineAt(1, 10),
             "Zusammenhang aufdecken.");
}

void DrawIntro() {
  platform::ScreenModel& screen = platform::Screen();
  kit::FullScreenWindow();
  screen.SetAttribute(kit::Attr(kit::kMagenta, kit::kBlue));
  screen.ClearWindow();
  kit::Write(kit::InlineAt(4, 2), kit::InlineColour(kit::kYellow), "ZORBIX - ASSISTENT",
             kit::InlineColour(kit::kMagenta));
  BlockPanel(4, 3, 74, 21, kRaised, kit::kMagenta);
  TitledBox(21, 5, 3, kit::kMagenta, kit::kLightMagenta, kit::kLightCyan,
            "   K  L  A  S  S  O  M  A  T    ");
  ShadowPanel(9, 9, 64, 12, false, kSingleFrame, false, kit::kMagenta, kit::kLightMagenta);
  // The positions in IntroText count from this corner, so its (1, 1) is column 12, row 10 of the
  // screen. The ten rows are just enough for the text.
  kit::SetWindow(12, 10, 58, 10);
  IntroText();
}

// With raised true both buttons stand out, whatever the key. With false only the button of the
// given key is drawn pressed: for Enter, "Weiter" sinks and "ESC" stays raised.
void IntroButtons(bool raised, int key) {
  const bool weiter = key == kit::kEnter;
  const bool esc = key == kit::kEsc;
  Button(44, 20, raised || !weiter, kBlocks, kit::kBlue, kit::kYellow, " <─┘ Weiter ");
  Button(62, 20, raised || !esc, kBlocks, kit::kBlue, kit::kYellow, " ESC ");
}

// The three buttons under the dialogue, all blank and grey.
void BlankButton(int column) {
  Button(column, kButtonRow, kRaised, kBlocks, kit::kLightGrey, kit::kLightGrey, "      ");
}

// Leaves the full screen as the window, so a caller that goes on in the inner panel must set that
// window again.
void PressAndPause(int column, std::string_view label) {
  kit::FullScreenWindow();
  Button(column, kButtonRow, kPressed, kBlocks, kit::kLightGrey, kit::kWhite, label);
  platform::Screen().MoveCursor(65, kButtonRow);
  platform::Pause(kButtonPauseMs);
}

void DrawDialogue() {
  platform::ScreenModel& screen = platform::Screen();
  kit::FullScreenWindow();
  screen.SetAttribute(kit::Attr(kit::kBlue, kit::kBlue));
  screen.ClearWindow();
  ShadowPanel(6, 3, 68, 21, true, kDoubleFrame, true, kit::kCyan, kit::kLightCyan);
  kit::Write(kit::InlineAt(22, 2), kit::InlineAttr(kit::Attr(kit::kLightCyan)),
             "   E  i  n  g  a  b  e   ");
  kit::FullScreenWindow();
  // "Neu" and "OK" stay blank while the bounds are being typed, since only Esc is on offer then;
  // ReadDialogueKey labels them later.
  BlankButton(kNeuColumn);
  BlankButton(kOkColumn);
  Button(kEscColumn, kButtonRow, kRaised, kBlocks, kit::kLightGrey, kit::kWhite, " ESC ");
  // Drawn last because the panel stays the current window: the text below and the first ReadBounds
  // use positions inside it.
  ShadowPanel(kInnerColumn, kInnerRow, kInnerWidth, kInnerHeight, false, kDoubleFrame, false,
              kit::kCyan, kit::kLightCyan);
  kit::Write(kit::InlineAt(6, 3), kit::InlineAttr(kit::kExampleAttr),
             "Welcher  Zahlenbereich   von  2  bis  99999  soll", kit::InlineAt(6, 4),
             "nach  Teiler-Klassen  untersucht werden?", kit::InlineAt(15, 7),
             kit::InlineColour(kit::kBlack), "Untere Grenze:", kit::InlineAt(15, 9),
             " Obere Grenze:");
}

// Reads both bounds in the inner panel; false for Esc.
bool ReadBounds(Interval& interval) {
  // Wipes both fields first, as they still show the old numbers after "Neu".
  platform::Screen().SetAttribute(kit::Attr(kit::kLightCyan));
  kit::BlankRun(36, 7, 8);
  kit::BlankRun(36, 9, 8);
  int32_t lower = 0;
  // 99999 is refused as the lower bound because no greater upper bound would be left.
  do {
    if (kit::ReadLongField(37, 7, 5, lower)) return false;
  } while (lower < kLowestNumber || lower >= kHighestNumber);
  int32_t upper = 0;
  do {
    if (kit::ReadLongField(37, 9, 5, upper)) return false;
  } while (upper <= lower || upper > kHighestNumber);
  // Stored only once both bounds are valid, so Esc in either field leaves the previous interval as
  // it was.
  interval = {lower, upper};
  return true;
}

void ShowEstimate(Session& session) {
  const Interval& interval = session.interval;
  // A short interval gets no estimate: with a sample size of 200, 2..1002 (difference 1000) is
  // skipped and 2..1003 is timed.
  if (interval.upper - interval.lower <= 5 * session.sampleSize) return;
  constexpr int32_t kLowestSampleStart = 1000;
  // A lower bound of 2 is sampled from 1000 instead. Trial division of very small numbers ends
  // after a few steps and would pull the estimate down.
  const double t1 =
      TimeSample(interval.lower <= kLowestSampleStart ? kLowestSampleStart : interval.lower,
                 session.sampleSize);
  const double t2 = TimeSample(interval.upper, session.sampleSize);
  session.estimate = EstimateSeconds(t1, t2, session.sampleSize, interval);
  kit::Write(kit::InlineAt(20, 14), kit::InlineAttr(kit::Attr(kit::kLightRed)),
             " Rechenzeit ca.: ");
  ShowTimeEstimate(36, 14, kit::kLightRed, *session.estimate);
}

// Waits for Enter, Esc or "N" under the dialogue.
int ReadDialogueKey() {
  kit::FullScreenWindow();
  // Writes the labels into the two blank buttons, which tells the user that these keys now work.
  kit::Write(kit::InlineAt(41, kButtonRow),
             kit::InlineAttr(kit::Attr(kit::kYellow, kit::kLightGrey)), "N",
             kit::InlineColour(kit::kWhite), "_eu", kit::InlineAt(48, kButtonRow), "<─┘OK");
  for (;;) {
    // Upper-casing makes "n" count as "N"; other keys are ignored.
    const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
    if (key.Is(kit::kEnter) || key.Is(kit::kEsc) || key.Is('N')) return key.code;
  }
}

}  // namespace

int IntroScreen(Session& session) {
  DrawIntro();
  // The positions in IntroButtons count from this window: column 44, row 20 lies at column 47, row
  // 22 of the screen.
  kit::SetWindow(4, 3, 74, 21);
  IntroButtons(true, 0);
  // Brings the finished picture to the terminal before the measurement keeps the program busy.
  platform::Refresh();
  session.sampleSize = CalibrateSpeed();
  kit::KeyPress key;
  do {
    key = kit::ReadKeyPress();
  } while (!key.Is(kit::kEnter) && !key.Is(kit::kEsc));
  IntroButtons(false, key.code);
  platform::Pause(kButtonPauseMs);
  return key.code;
}

int RangeDialog(Session& session) {
  DrawDialogue();
  for (;;) {
    // ShowEstimate returns early for a short interval, so without this reset the time of the
    // previous round would remain in the session.
    session.estimate.reset();
    if (!ReadBounds(session.interval)) {
      PressAndPause(kEscColumn, " ESC ");
      return kit::kEsc;
    }
    ShowEstimate(session);
    const int key = ReadDialogueKey();
    // The session already holds the new interval at this point, so the caller must go by the
    // returned key.
    if (key == kit::kEsc) {
      PressAndPause(kEscColumn, " ESC ");
      return kit::kEsc;
    }
    if (key == kit::kEnter) {
      PressAndPause(kOkColumn, " <─┘OK");
      // No key is accepted any more, so all three labels go. The refresh below shows the message
      // before the caller starts its work.
      BlankButton(kNeuColumn);
      BlankButton(kOkColumn);
      BlankButton(kEscColumn);
      MessageBox(false, kit::kLightGrey, kit::kBlue, " Ich bestimme alle Teiler-Klassen . . .");
      platform::Refresh();
      return kit::kEnter;
    }
    PressAndPause(kNeuColumn, " N_eu ");
    BlankButton(kNeuColumn);
    BlankButton(kOkColumn);
    // PressAndPause left the full screen as the window, but the erasing below and the next
    // ReadBounds need positions inside the panel.
    kit::SetWindow(kInnerColumn, kInnerRow, kInnerWidth, kInnerHeight);
    // Cyan on cyan blanks cover columns 20 to 49 of the row where ShowEstimate writes.
    kit::Write(kit::InlineAt(20, 14), kit::InlineAttr(kit::Attr(kit::kCyan, kit::kCyan)),
               std::string(30, ' '));
  }
}

}  // namespace divisorclasses
