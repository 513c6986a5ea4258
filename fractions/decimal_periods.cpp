/*
 * Runs two screens: one writes out the period of 1/n for a typed n, the other lists the numbers in
 * an interval whose reciprocal has period N - 1. Both show an explanation, read input until it is
 * in range, print page by page and then ask whether to go on. Stopping at a page break leaves the
 * screen at once, without that question. The arithmetic comes from the decimal period functions,
 * whose preconditions the input checks here uphold.
 */
#include "fractions/decimal_periods.h"

#include <cstdint>
#include <string>

#include "fractions/decimal_period.h"
#include "fractions/number_theory.h"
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

constexpr uint8_t kPromptAttr = kit::Attr(kit::kWhite);             // 15
constexpr uint8_t kLabelAttr = kit::Attr(kit::kWhite, kit::kBlue);  // 31
constexpr uint8_t kBlinkingPromptAttr = kit::Attr(kit::kWhite, kit::kBlack, true);
constexpr const char kComputing[] = " I c h   r e c h n e  . . .";

void OpenExplanation() {
  kit::OpenPanel(5, 5, 70, 5, 1, kit::kCyan, kit::kWhite, kit::kWhite);
}

void StartScreen() {
  Write(InlineAttr(kPromptAttr));
  kit::ClearWorkArea();
  kit::ClearEscHint();
}

// The cursor position of the screen, for the checks before each number is written.
int CursorColumn() {
  return platform::Screen().CursorColumn();
}

// Writes the digits of 1/n from (3, 6) on, page by page; false when the pupil stopped.
bool WritePeriodDigits(int32_t n) {
  // The notice goes up first because the whole period is computed before its first digit appears,
  // and that can be tens of thousands of digits.
  Write(InlineAt(1, 25), kComputing);
  platform::Screen().ClearToEndOfRow();
  Write(InlineAt(3, 6), InlineColour(kit::kWhite), "0 ,", InlineColour(kit::kLightCyan));
  for (const char digit : PeriodDigits(n)) {
    // Asked before the line wrap below, so a full row 22 is offered for a page break before the
    // cursor could move on to row 23. Digits fill columns 6 to 77, as "0 ," takes columns 3 to 5.
    if (kit::PageBreakPrompt(77, 22, 6, 6) == kit::PageBreak::kAborted) return false;
    if (CursorColumn() > 77) platform::Screen().MoveCursor(6, platform::Screen().CursorRow() + 1);
    Write(digit);
  }
  return true;
}

// The bounds of the interval: the lower one 1..99998, so that a five-digit upper bound can
// always lie above it; the upper one above it and within the allowed width.
void ReadInterval(int32_t& lower, int32_t& upper) {
  do {
    kit::ReadSignedField(18, 4, 5, lower);
  } while (lower < 1 || lower > kLargestLowerBound);
  // A refusal asks for the upper bound again but keeps the lower one. With 12000 as upper bound
  // the width may be 1000, so the lower bound must be at least 11000; otherwise the message stays
  // on row 25 during the next entry.
  for (;;) {
    kit::ReadSignedField(42, 4, 5, upper);
    const char* refusal = nullptr;
    if (upper <= lower) {
      refusal = " Die Obergrenze muß gößer als die 1. Zahl sein !";
    } else if (upper - lower > AllowedIntervalWidth(upper)) {
      refusal = " Das Intervall ist zu groß !";
    } else {
      return;
    }
    Write(InlineAt(1, 25), InlineAttr(kBlinkingPromptAttr), refusal, InlineAttr(kPromptAttr));
    platform::Screen().ClearToEndOfRow();
  }
}

// Lists the full-period primes from (3, 11), page by page, and returns their number; -1
// when the pupil stopped.
int32_t ListFullPeriodPrimes(int32_t lower, int32_t upper) {
  // One column more than the longest number, so that neighbours stay apart.
  const int width = DigitCount(upper) + 1;
  Write(InlineAttr(kPromptAttr));
  kit::StatusLine(kComputing);
  platform::Screen().MoveCursor(3, 11);
  int32_t found = 0;
  // The smallest full-period prime is 7, so there is nothing to search for below it.
  if (upper <= 6) return found;
  for (const int32_t n : FullPeriodPrimes(lower, upper)) {
    if (kit::PageBreakPrompt(74, 22, 3, 11) == kit::PageBreak::kAborted) return -1;
    // A number may start as late as column 74; with five digits and the blank it then ends at
    // column 79.
    if (CursorColumn() > 74) platform::Screen().MoveCursor(3, platform::Screen().CursorRow() + 1);
    Write(Num(n, width));
    ++found;
  }
  return found;
}

}  // namespace

void PeriodCalculation() {
  do {
    StartScreen();
    kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " PERIODENBERECHNUNG ");
    OpenExplanation();
    Write(InlineAt(7, 2), "Es werden  r e i n p e r i o d i s c h e    D e z i m a l-",
          InlineAt(7, 3), "b r ü c h e  berechnet und die  P e r i o d e n l ä n g e",
          InlineAt(7, 4), "ausgegeben !");
    kit::FullScreenWindow();
    Write(InlineAttr(kPromptAttr));
    kit::StatusLine(" Bitte positive Zahl für den  N e n n e r  eingeben !");
    Write(InlineAt(5, 4), " Bruch:  1 / ");
    int32_t n = 0;
    do {
      // 1 has to be refused as well: its remainder is always 0, so the period loop would never get
      // back to 1.
      kit::ReadSignedField(18, 4, 5, n);
    } while (n < 2);

    kit::ClearWorkArea();
    Write(InlineAt(5, 4), InlineBackground(kit::kBlue), " Bruch  1 / ", n, " ",
          InlineBackground(kit::kBlack));
    // This check must come before the digits are computed, because the period loop does not end
    // for a number with factor 2 or 5.
    if (!IsPurelyPeriodic(n)) {
      Write(InlineAt(22, 4), InlineColour(kit::kLightMagenta), " ist nicht reinperiodisch !",
            InlineColour(kit::kWhite));
    } else {
      if (!WritePeriodDigits(n)) return;
      // The length goes into row 4 beside the fraction, above the digits, which start in row 6.
      Write(InlineAt(55, 4), InlineAttr(kLabelAttr), " Periodenlänge: ", ReciprocalPeriod(n), " ",
            InlineBackground(kit::kBlack));
    }
    Write(InlineAttr(kPromptAttr));
  } while (kit::AskNewCalculation() != kit::kEsc);
}

void PeriodLength() {
  do {
    StartScreen();
    kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "PERIODENLÄNGE");
    OpenExplanation();
    Write(InlineAt(4, 2), "Es werden  Z a h l e n   N   bestimmt, deren K e h r", " b r ü c h e",
          InlineAt(4, 3), "r e i n p e r i o d i s c h e    D e z i m a l b r ü c h e",
          InlineAt(4, 4), "mit  P e r i o d e n l ä n g e   N-1  ergeben.");
    kit::FullScreenWindow();
    Write(InlineAttr(kPromptAttr));
    kit::StatusLine(" Bitte positive  Z a h l  eingeben !");
    Write(InlineAt(5, 4), InlineAttr(kLabelAttr), "Untergrenze: ", InlineAt(30, 4),
          "Obergrenze: ", InlineAt(60, 4), " Anzahl: ");

    int32_t lower = 0, upper = 0;
    ReadInterval(lower, upper);
    const int32_t found = ListFullPeriodPrimes(lower, upper);
    // Negative means that the pupil stopped; 0 is a valid count and is displayed.
    if (found < 0) return;
    // Column 69 directly follows the nine characters of the label written at column 60.
    Write(InlineAt(69, 4), InlineAttr(kLabelAttr), found, " ", InlineAttr(kPromptAttr));
  } while (kit::AskNewCalculation() != kit::kEsc);
}

}  // namespace fractions
