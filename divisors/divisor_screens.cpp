/*
 * Runs three computing screens as loops: clear the work area, read positive numbers, compute, show
 * the result and ask for another round. The two long lists share one way of paging. Before each
 * entry they look at where the previous one left the cursor, and from that decide whether to ask
 * at a full page, start again at the left or open the next block. Other output between two entries
 * would therefore upset the paging. Esc at a page prompt leaves the screen at once, without the
 * question about a new calculation.
 */
#include "divisors/divisor_screens.h"

#include <cstdint>
#include <vector>

#include "divisors/divisor_math.h"
#include "divisors/positive_entry.h"
#include "fractions/number_theory.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/lines_and_frames.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"

namespace divisors {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::Write;

constexpr uint8_t kWhiteAttr = kit::Attr(kit::kWhite);                // 15
constexpr uint8_t kResultAttr = kit::Attr(kit::kWhite, kit::kGreen);  // 47

// A full page asks whether to go on; true when the pupil aborts with Esc. Otherwise the
// page is cleared from restartRow on and the cursor waits at the restart position.
bool PageAborted(int restartColumn, int restartRow) {
  return kit::PageBreakPrompt(65, 22, restartColumn, restartRow) == kit::PageBreak::kAborted;
}

// True only at exactly this position. The lists use it to notice that a page prompt has just
// cleared the page and put the cursor at the restart position.
bool CursorAt(int column, int row) {
  const platform::ScreenModel& screen = platform::Screen();
  return screen.CursorColumn() == column && screen.CursorRow() == row;
}

// The divisor set's tee: a rule on row 6, the stem down to row 22.
void DivisorTee(int column) {
  kit::DrawTee(column, 6, 21, 17);
}

// Sixteen pairs a block left and right of a stem, three blocks a page. False when the
// pupil aborts at a page prompt.
bool ListDivisorPairs(const std::vector<DivisorPair>& pairs) {
  // The tees stand in columns 15, 40 and 65. In each block the smaller divisor starts nine columns
  // left of the stem and its complement two columns right of it.
  constexpr int kPairsPerBlock = 16, kBlockStep = 25;
  constexpr int kFirstTee = 15, kFirstNumberColumn = 6;
  int tee = kFirstTee, numberColumn = kFirstNumberColumn, listed = 0;
  for (const DivisorPair& pair : pairs) {
    // The prompt needs the cursor where the last pair left it. The third block's complements start
    // in column 67, so its row 22 lies beyond column 65; the second block's start in column 42.
    if (PageAborted(5, 6)) return false;
    // After a new page the first tee has been cleared too and is drawn again. For the very first
    // pair neither branch applies, as the caller has drawn that tee.
    if (CursorAt(5, 6)) {
      DivisorTee(kFirstTee);
      tee = kFirstTee;
      numberColumn = kFirstNumberColumn;
    } else if (platform::Screen().CursorRow() == 22) {
      tee += kBlockStep;
      numberColumn += kBlockStep;
      DivisorTee(tee);
    }
    // The rows run from 7 to 22 and start over with each block: the seventeenth pair has listed =
    // 16 and stands in row 7 again.
    const int row = listed % kPairsPerBlock + 7;
    Write(InlineAt(numberColumn, row), pair.divisor, InlineAt(numberColumn + 11, row),
          pair.complement);
    ++listed;
  }
  return true;
}

// Writes one table header of the Euclid screen.
void EuclidHeader(int column) {
  // Ends with the white attribute because the table rows that follow set no colour of their own.
  Write(InlineAt(column, 6), InlineAttr(kit::kTaskBarAttr), "   a           b       Rest    ",
        InlineAttr(kWhiteAttr));
}

void EuclidExplanation() {
  kit::WindowScope window;
  kit::OpenPanel(8, 9, 66, 9, 1, 3, 15, 15);
  Write(InlineAt(22, 1), "< E r k l ä r u n g >", InlineAt(8, 3),
        "Der euklidische Algorithmus ist ein Rechenverfahren", InlineAt(8, 4),
        "nach der \"Division mit Rest\" zur Bestimmung", InlineAt(8, 5),
        "des  G G T  zweier Zahlen  a  und  b.", InlineAt(8, 6),
        "Das Verfahren endet, sobald der Rest  0  auftritt.", InlineAt(8, 7),
        "Der letzte von  0  verschiedene Rest ist der  GGT.");
}

// The table, eight steps a half page; false when the pupil aborts at a page prompt.
bool ShowEuclidTable(const std::vector<EuclidStep>& steps) {
  constexpr int kStepsPerHalf = 8, kHalfStep = 40, kFirstColumn = 4;
  // row lives outside the loop because the result line is placed below the last step.
  int column = kFirstColumn, row = 0, done = 0;
  for (const EuclidStep& step : steps) {
    // Steps stand two rows apart, from 8 to 22: the eighth has 7 * 2 + 8 = 22, and the ninth
    // returns to row 8 in the right half.
    row = (done % kStepsPerHalf) * 2 + 8;
    if (PageAborted(kFirstColumn, 6)) return false;
    // As in ListDivisorPairs, the header is redrawn after a new page. The caller writes it for the
    // first one.
    if (CursorAt(kFirstColumn, 6)) {
      EuclidHeader(kFirstColumn);
      column = kFirstColumn;
    } else if (platform::Screen().CursorRow() == 22) {
      column += kHalfStep;
      EuclidHeader(column);
    }
    Write(InlineAt(column, row), step.dividend, InlineAt(column + 10, row), "= ", step.quotient,
          "*", step.divisor, InlineAt(column + 23, row), "+ ", step.remainder);
    ++done;
  }
  // steps must not be empty, which a positive b ensures. Taking the divisor also serves 84 and 12,
  // where the only remainder is 0.
  const int32_t gcd = steps.back().divisor;
  // The free row under the last step takes the result, at most row 23. The step count stands in
  // row 4, above the part a new page clears, and covers all pages.
  Write(InlineAt(column + 4, row + 1), InlineAttr(kResultAttr), "  GGT =   ", gcd, " ",
        InlineAt(column + 24, row + 1), InlineAttr(kit::kWrongAnswerAttr), " Stop ",
        InlineAttr(kWhiteAttr), InlineAt(44, 4), "  Schrittanzahl = ", done, " ");
  return true;
}

}  // namespace

void DivisorSetScreen() {
  for (;;) {
    kit::ClearWorkArea();
    kit::ClearEscHint();
    kit::TitleBar(2, 2, 5, 14, "TEILERMENGE");
    // The gap between the brackets is the nine-character entry field, columns 13 to 21.
    Write(InlineAt(10, 5), InlineAttr(kWhiteAttr), "T (         )");
    DivisorTee(15);
    kit::StatusLine(" Bitte maximal  9-stellige  Z a h l  eingeben !");
    const int32_t n = ReadPositiveNumber(13, 5, 9, RefuseOnStatusLine);

    // Shown before the trial division, which for nine digits tries up to about 31,600 divisors.
    kit::StatusLine(" I c h   r e c h n e  . . .");
    const std::vector<DivisorPair> pairs = DivisorPairs(n);
    if (!ListDivisorPairs(pairs)) return;
    // Replaces the entry line with the number and its divisor count, so after an abort the entry
    // is still shown as typed.
    Write(InlineAt(10, 5), InlineAttr(kit::kTaskBarAttr), "  T (", n, ")      b e s i t z t   ",
          DivisorCount(pairs), "   T e i l e r  ", InlineAttr(kWhiteAttr));
    if (kit::AskNewCalculation() == kit::kEsc) return;
  }
}

void GcdScreen() {
  for (;;) {
    kit::ClearWorkArea();
    kit::ClearEscHint();
    kit::StatusLine("");
    kit::TitleBar(6, 2, 1, 14, " GGT-BESTIMMUNG ");
    int32_t a = 0, b = 0;
    ReadNumberPair(a, b);

    // Both numbers have to be positive, so that g is at least 1 and the quotients in the proof
    // below exist.
    const int64_t g = fractions::GcdLong(a, b);
    {
      // The block ends the window before the question is asked, as that belongs to the whole
      // screen and not to the panel.
      kit::WindowScope window;
      kit::OpenPanel(14, 13, 52, 9, 2, 3, 15, 15);
      Write(InlineAt(5, 3), "G G T ( ", a, " / ", b, " )  =   ", g, InlineAt(5, 5), "denn    ",
            a / g, " * ", g, "  =  ", a, InlineAt(5, 7), "und     ", b / g, " * ", g, "  =  ", b);
    }
    Write(InlineAttr(kWhiteAttr));
    if (kit::AskNewCalculation() == kit::kEsc) return;
  }
}

void EuclidScreen() {
  for (;;) {
    kit::ClearWorkArea();
    kit::ClearEscHint();
    kit::TitleBar(2, 1, 5, 14, " EUKLID-ALGORITHMUS ");
    EuclidExplanation();
    Write(InlineAt(4, 4), InlineAttr(kWhiteAttr), "a=", InlineAt(19, 4), "b=");
    kit::StatusLine(" Bitte zwei positive maximal  9-stellige  Z a h l e n  eingeben !");
    const int32_t a = ReadPositiveNumber(7, 4, 9, RefusalAt(10, 7, kit::InlineBlink(), kWhiteAttr));
    // Wipes a's refusal before b is read, whether or not one was shown. The 35 blanks cover the 31
    // characters of the message.
    kit::BlankRun(10, 7, 35);
    const int32_t b =
        ReadPositiveNumber(22, 4, 9, RefusalAt(20, 7, kit::InlineBlink(), kWhiteAttr));
    kit::BlankRun(20, 7, 35);

    // Removes the explanation panel, whose rectangle this is. The table writes only its own cells
    // and would leave parts of the panel between them.
    kit::ClearArea(8, 9, 66, 9);
    EuclidHeader(4);
    if (!ShowEuclidTable(EuclidSteps(a, b))) return;
    if (kit::AskNewCalculation() == kit::kEsc) return;
  }
}

}  // namespace divisors
