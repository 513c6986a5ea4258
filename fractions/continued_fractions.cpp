/*
 * Runs the screen on which the pupil expands a fraction, or types the terms of a continued
 * fraction, and sees the convergents. After the explanation a loop waits for 1, 2 or Esc and calls
 * the matching entry function. Both open the output window, collect their input and hand a list of
 * terms to ShowConvergents. A shared Output row moves down from result to result, so earlier
 * blocks stay visible until the window scrolls. The loop goes back to the full screen before it
 * prompts again.
 */
#include "fractions/continued_fractions.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fractions/continued_fraction.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"

namespace fractions {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineBackground;
using kit::InlineColour;
using kit::Num;
using kit::Write;

constexpr uint8_t kPromptAttr = kit::Attr(kit::kWhite);                       // 15
constexpr uint8_t kWorkAttr = kit::Attr(kit::kWhite, kit::kLightGrey);        // 127
constexpr uint8_t kTermAttr = kit::Attr(kit::kWhite, kit::kBlue);             // 31
constexpr uint8_t kNumeratorAttr = kit::Attr(kit::kYellow, kit::kLightGrey);  // 126

// The output window: columns 2-79, rows 7-23; results stand in blocks four rows apart.
constexpr int kOutputLeft = 2, kOutputTop = 7, kOutputWidth = 78, kOutputHeight = 17;
// A block reaches from the row above its numerators to two rows below them, so one at row 14 fills
// rows 13 to 16 of the 17-row window.
constexpr int kLastBlockRow = 14;
constexpr int kBlockRows = 4;
// A convergent takes seven columns, so ten starting at column 7 end at column 76 and leave column
// 77 for the closing bracket.
constexpr int kConvergentsPerBlock = 10;
constexpr int kFirstTermColumn = 13, kLastTermColumn = 75, kTermStep = 4;

// The explanation panel with the example 43/19; false for Esc.
bool ShowExplanation() {
  kit::OpenPanel(5, 4, 72, 19, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  Write(InlineAt(22, 1), "  E  r  k  l  ä  r  u  n  g  ", InlineAt(4, 2),
        "Ein Bruch wie  43/19  läßt sich nicht mehr kürzen. Sucht man nun ", InlineAt(4, 3),
        "nach einem  Bruch  mit  kleinerem  Zähler  und  Nenner, der sich ", InlineAt(4, 4),
        "möglichst  wenig von  43/19  unterscheidet, so findet man solche ", InlineAt(4, 5),
        "Näherungsbrüche mit Hilfe sogenannter  K e t t e n b r ü c h e: ", InlineAt(4, 7),
        "43             1                1                     1", InlineAt(4, 8),
        "──   =   2 + ─────   =   2 + ──────────   =   2 + ────────────", InlineAt(4, 9),
        "19            19                   1                     1", InlineAt(4, 10),
        "              ───             3 + ────             3 + ─────── ", InlineAt(4, 11),
        "               5                    5                       1", InlineAt(4, 12),
        "                                    ─                   1 + ─ ", InlineAt(4, 13),
        "                                    4                       4 ", InlineAt(4, 15),
        "Man schreibt abkürzend:   43 / 19   =  [  2,  3,  1,  4 ] ", InlineAt(4, 17),
        "Die Näherungsbrüche erhält man schrittweise durch Abbrechen des", InlineAt(4, 18),
        "Kettenbruches nach jedem Teilnenner.");
  kit::FullScreenWindow();
  Write(InlineAttr(kPromptAttr));
  kit::StatusLine("W e i t e r   mit  .  .  .  <TASTE>");
  return !kit::ReadKeyPress().Is(kit::kEsc);
}

// Where the next result block goes, row of its numerators inside the output window.
struct Output {
  // Starts at 2 because the bracketed terms stand one row above the numerators.
  int row = 2;
};

// Before a block: below row 14 the window scrolls up four rows to make room.
void MakeRoom(Output& out) {
  // Rows advance 2, 6, 10, 14, 18. At 18 the scroll by four moves the block at 14 up to 10, and 14
  // is free for the new one.
  if (out.row > kLastBlockRow) {
    out.row = kLastBlockRow;
    platform::Screen().ScrollWindowUp(kBlockRows);
  }
}

// The prompt on the status line, then the output window in white on light grey.
void OpenOutput(Output& out, const char* prompt) {
  Write(InlineAttr(kPromptAttr));
  kit::StatusLine(prompt);
  kit::ClearEscHint();
  kit::SetWindow(kOutputLeft, kOutputTop, kOutputWidth, kOutputHeight);
  Write(InlineAttr(kWorkAttr));
  // MakeRoom may scroll, so it has to come after the output window is set.
  MakeRoom(out);
}

// The terms in brackets over the convergents, ten to a block.
void ShowConvergents(const std::vector<int32_t>& terms, Output& out) {
  const std::vector<Convergent> convergents = Convergents(terms);
  platform::ScreenModel& screen = platform::Screen();
  Write(InlineAt(7, out.row - 1), InlineAttr(kTermAttr), "[ ", InlineAttr(kWorkAttr));
  int column = 7;
  // Runs over the convergents, not the terms: terms past the last convergent within the size limit
  // are not shown.
  for (size_t k = 0; k < convergents.size(); ++k) {
    if (k > 0 && k % kConvergentsPerBlock == 0) {
      out.row += kBlockRows;
      MakeRoom(out);
      column = 7;
    }
    Write(InlineAt(column + 1, out.row - 1), InlineAttr(kTermAttr), Num(terms[k], 6), ",",
          InlineAt(column, out.row), InlineAttr(kNumeratorAttr), Num(convergents[k].p, 7),
          InlineAt(column, out.row + 1), " ≈ ────", InlineAt(column, out.row + 2),
          Num(convergents[k].q, 7), InlineAttr(kWorkAttr));
    // The cursor now stands behind the seven-column denominator, which is where the next
    // convergent begins. The comma after the current term lies in this same column one line
    // higher, so after the last term the closing bracket replaces it.
    column = screen.CursorColumn();
  }
  Write(InlineAt(column, out.row - 1), InlineAttr(kTermAttr), "]", InlineAttr(kWorkAttr));
  screen.ClearToEndOfRow();
  out.row += kBlockRows;
}

void EnterFractionForExpansion(Output& out) {
  OpenOutput(out, "Bitte   Z ä h l e r   und   N e n n e r   mit  <RET>  eingeben!");
  int32_t numerator = 0, denominator = 0;
  for (;;) {
    Write(InlineAt(1, out.row + 1), "──────");
    kit::ReadSignedField(1, out.row, 6, numerator);
    kit::ReadSignedField(1, out.row + 2, 6, denominator);
    // Zero, one and negative entries are asked for again, which also gives ExpandFraction the
    // positive denominator it needs.
    if (numerator >= 2 && denominator >= 2) break;
    Write(InlineAt(1, out.row + 2), std::string(6, ' '));
  }
  ShowConvergents(ExpandFraction(numerator, denominator), out);
}

void EnterTerms(Output& out) {
  OpenOutput(out, "Bitte  Kettenbruch  stellenweise mit  <RET> eingeben  . . . Ende mit <ESC>");
  Write(InlineAt(7, out.row - 1), InlineAttr(kTermAttr), "[ ");
  int16_t term = 0;
  // Esc at the first term leaves without a result and with out.row unchanged. This term may be 0,
  // for a fraction below 1.
  if (kit::ReadNumberField(9, out.row - 1, 3, term)) return;
  std::vector<int32_t> terms{term};
  Write(InlineAt(12, out.row - 1), ",");
  bool newLine = false;
  int column = kFirstTermColumn;
  while (static_cast<int>(terms.size()) < kMaxTerms) {
    // The first line holds the opening term and 16 more, at columns 13 to 73. The second starts at
    // column 9 and has room for 17, so 30 terms never need a third line.
    if (column > kLastTermColumn) {
      column = 9;
      ++out.row;
      newLine = true;
    }
    bool escape = false;
    // A later term must be at least 1; a 0 in second place would make the denominator of the
    // second convergent 0.
    do {
      escape = kit::ReadNumberField(column, out.row - 1, 3, term);
    } while (!escape && term < 1);
    if (escape) break;
    terms.push_back(term);
    Write(InlineAt(column + 3, out.row - 1), ",");
    column += kTermStep;
  }
  // Done before the output, so the terms shown are the canonical ones: typing 2, 3, 1, 3, 1
  // displays 2, 3, 1, 4.
  MakeCanonical(terms);
  if (newLine) {
    // The second line of terms goes; the convergents take the rows from the first.
    Write(InlineAttr(kWorkAttr), InlineAt(7, out.row - 1));
    platform::Screen().ClearToEndOfRow();
    // One step back is enough, since the entry can have moved down by one line at most.
    --out.row;
  }
  ShowConvergents(terms, out);
}

}  // namespace

void ContinuedFractions() {
  Write(InlineAttr(kPromptAttr));
  kit::ClearWorkArea();
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "KETTENBRÜCHE");
  if (!ShowExplanation()) return;

  Write(InlineAttr(kit::kReverseAttr));
  kit::ClearWorkArea();
  Write(InlineAt(3, 5), InlineColour(kit::kWhite), "Bruch", InlineAt(15, 5), InlineAttr(kTermAttr),
        " K e t t e n b r u c h ", InlineBackground(kit::kLightGrey), "  mit ",
        InlineColour(kit::kYellow), "  N ä h e r u n g s b r ü c h e n");
  // Lives outside the loop so that the next result goes below the previous one.
  Output out;
  for (;;) {
    Write(InlineAttr(kPromptAttr));
    kit::StatusLine("E i n g a b e  als  Bruch = <1>   als  Kettenbruch = <2>");
    platform::Screen().MoveCursor(55, 25);
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEsc)) break;
    if (key.Is('1')) {
      EnterFractionForExpansion(out);
    } else if (key.Is('2')) {
      EnterTerms(out);
    } else {
      // An unknown key changed neither window nor hint, so the restoring steps below are skipped.
      continue;
    }
    // The entry functions return with the output window still set and the Esc hint cleared; both
    // are put back here before the next prompt.
    kit::FullScreenWindow();
    Write(InlineAttr(kPromptAttr));
    kit::WriteEscHint();
  }
  kit::FullScreenWindow();
  Write(InlineAttr(kPromptAttr));
}

}  // namespace fractions
