/*
 * Runs three prime screens: a paged table of the primes in an interval, a sieve struck one prime
 * at a time, and a factorisation written as a product and in powers. Each screen loops, drawing
 * its title, showing its result and asking for another round until Esc. The arithmetic comes from
 * prime_math; the code here places text relative to the shared cursor, so the order of writes and
 * cursor moves decides the layout.
 */
#include "powers/prime_screens.h"

#include <cstdint>
#include <string>

#include "divisors/positive_entry.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "powers/cursor.h"
#include "powers/prime_math.h"

namespace powers {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineColumn;
using kit::InlineRow;
using kit::Num;
using kit::Write;

constexpr const char* kNineDigitPrompt = " Bitte maximal  9-stellige  Z a h l  eingeben !";

// Reads the interval; a lower bound that leaves no upper bound above it within nine digits
// is asked for again after the refusal, so the pupil is never held in the upper field.
void ReadInterval(int32_t& lower, int32_t& upper) {
  for (;;) {
    Write(InlineAttr(kit::Attr(kit::kWhite, kit::kBlue)));
    kit::ReadSignedField(18, 5, 9, lower);
    for (;;) {
      kit::ReadSignedField(42, 5, 9, upper);
      if (upper > lower) return;
      const kit::AttributeScope attribute;
      Write(InlineAt(20, 7), InlineAttr(kit::kRefusalAttr),
            "Die Obergrenze muß gößer als die  1. Zahl sein !");
      if (lower >= kLargestNineDigits) break;
    }
  }
}

void ShowSieve(const Sieve& sieve) {
  Write(InlineAttr(kit::kTaskBarAttr), InlineAt(3, 4));
  for (int i = 2; i <= Sieve::kSize; ++i) {
    // Cells are four columns wide, so the nineteenth of a row starts at column 75 and leaves the
    // cursor at 79, which wraps. A struck cell is as wide as a number, so a redraw covers the
    // previous state exactly.
    if (CursorColumn() > 75) MoveCursor(3, CursorRow() + 1);
    if (sieve.Entry(i) == 0) {
      Write("  ∙ ");
    } else {
      Write(Num(i, 4));
    }
  }
}

// Before a piece of the factorisation: past column 65 it goes on two rows lower, under the
// first factor.
void WrapFactorLine(int firstFactorColumn) {
  if (CursorColumn() > 65) MoveCursor(firstFactorColumn, CursorRow() + 2);
}

}  // namespace

void PrimeTable() {
  do {
    kit::ClearWorkArea();
    kit::BlankRun(15, 2, 64);
    kit::TitleBar(2, 2, 5, 14, " PRIMTABELLE ");
    Write(InlineAttr(kit::kTaskBarAttr), InlineAt(3, 5), std::string(76, ' '), InlineAt(5, 5),
          "Untergrenze:", InlineAt(30, 5), "Obergrenze:", InlineAt(60, 5),
          "Anzahl:", InlineAttr(kit::kWhite));
    kit::StatusLine(kNineDigitPrompt);

    int32_t lower = 0, upper = 0;
    ReadInterval(lower, upper);
    Write(InlineAttr(kit::kWhite));
    kit::BlankRun(20, 7, 50);
    kit::StatusLine(" I c h   r e c h n e  . . .");

    if (upper <= 1) {
      Write(InlineAt(5, 10), "Das angegebene Intervall enthält keine Primzahlen !");
      // In a do loop, continue goes to the condition, so the question for a new calculation is
      // still asked while the count stays unwritten.
      continue;
    }
    MoveCursor(5, 7);
    int32_t count = 0;
    PrimeWalk walk(lower, upper);
    for (int32_t prime = 0; walk.Next(prime);) {
      ++count;
      // 2 and 3 stand at their places on the first row; no page is full before them.
      if (prime == 2) MoveCursor(5, 7);
      if (prime == 3) MoveCursor(15, 7);
      if (prime > 3) {
        // This must come before the wrap below: a full page shows as the cursor past column 65 on
        // row 22, and the wrap would move it to row 23. Seven primes a row on rows 7 to 22 make
        // 112 a page. An abort leaves at once, without the count or the final question.
        if (kit::PageBreakPrompt(65, 22, 5, 7) == kit::PageBreak::kAborted) return;
      }
      if (CursorColumn() > 65) MoveCursor(5, CursorRow() + 1);
      Write(Num(prime, 10));
    }
    Write(InlineAt(69, 5), InlineAttr(kit::Attr(kit::kWhite, kit::kBlue)), count,
          InlineAttr(kit::kWhite));
  } while (kit::AskNewCalculation() != kit::kEsc);
}

void PrimeSieve() {
  do {
    kit::BlankRun(15, 2, 64);
    Write(InlineAttr(kit::kTaskBarAttr));
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, 5, 14, "PRIMZAHLSIEB");
    Sieve sieve;
    ShowSieve(sieve);
    while (!sieve.Finished()) {
      Write(InlineAttr(kit::kWhite));
      // The prompt names the prime whose multiples go next, so it is written before StrikeNext
      // moves on.
      kit::StatusLine(" Vielfache von " + std::to_string(sieve.NextPrime()) +
                      " löschen mit . . . <TASTE>");
      kit::ReadKeyPress();
      sieve.StrikeNext();
      ShowSieve(sieve);
    }
    Write(InlineAttr(kit::kWhite));
    kit::StatusLine("Die  P r i m z a h l e n  sind übrig geblieben.              Weiter mit [<┘]");
    while (!kit::ReadKeyPress().Is(kit::kEnter)) {
    }
  } while (kit::AskNewCalculation() != kit::kEsc);
}

void PrimeFactorisation() {
  const uint8_t workAttr = kit::Attr(kit::kBlack, kit::kLightGrey);
  do {
    kit::BlankRun(15, 2, 64);
    Write(InlineAttr(workAttr));
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, 5, 14, "PRIMFAKTOREN");
    Write(InlineAttr(kit::kWhite));
    kit::StatusLine(kNineDigitPrompt);
    Write(InlineAt(5, 5), InlineAttr(kit::kTaskBarAttr), " Zerlegungszahl: ", InlineAttr(workAttr));

    const int32_t n = divisors::ReadPositiveNumber(
        23, 5, 9,
        divisors::RefusalAt(10, 7, InlineAttr(kit::Attr(kit::kLightRed, kit::kBrown, true)),
                            workAttr));
    kit::BlankRun(10, 7, 35);
    Write(InlineAttr(kit::kWhite));
    kit::StatusLine(" Ich  r e c h n e  . . .");
    Write(InlineAttr(workAttr));

    const std::string number = std::to_string(n);
    // The number starts at column 5 and " = " adds three characters, so the first factor stands at
    // 5 + digits + 3, which is column 17 for nine digits.
    const int firstFactorColumn = static_cast<int>(number.size()) + 8;
    const Factorisation f = Factorise(n);
    Write(InlineAt(5, 8), number, " = ");
    // A factor is written with its own " * ", which leaves one open at the end. A rest above 1
    // completes it, as the 5 does in 360 = 2 * 2 * 2 * 3 * 3 * 5; otherwise it is blanked.
    for (const PrimePower& factor : f.factors)
      for (int i = 0; i < factor.exponent; ++i) {
        WrapFactorLine(firstFactorColumn);
        Write(factor.prime, " * ");
      }
    if (f.rest > 1) {
      WrapFactorLine(firstFactorColumn);
      Write(f.rest);
    } else if (f.factors.empty()) {
      Write("1");  // 1 = 1
    } else {
      BlankBack(3, 3);  // no "* 1" at the end
    }

    // The row is taken from the cursor because the product may have wrapped. Without a wrap the
    // heading lands on row 11 and the powers on row 14.
    Write(InlineAt(5, CursorRow() + 3), InlineAttr(kit::kTaskBarAttr),
          " Potenzschreibweise: ", InlineAttr(kit::Attr(kit::kBlue, kit::kLightGrey)));
    Write(InlineAt(5, CursorRow() + 3), number, " = ");
    for (const PrimePower& factor : f.factors) {
      WrapFactorLine(firstFactorColumn);
      // Read after the wrap, which may have moved the cursor down. The exponent goes one row up,
      // right behind its prime, and the separator continues on the saved row past the exponent's
      // column.
      const int row = CursorRow();
      Write(factor.prime, InlineRow(row - 1), factor.exponent, InlineRow(row), "  *  ");
    }
    if (f.rest > 1) {
      WrapFactorLine(firstFactorColumn);
      const int row = CursorRow();
      Write(f.rest, InlineRow(row - 1), 1, InlineRow(row));
    } else if (f.factors.empty()) {
      Write("1");
    } else {
      // The separator has five characters, but its first is already a blank, so four are enough.
      BlankBack(4, 4);  // the last "  *  "
    }
    Write(InlineAttr(kit::kWhite));
  } while (kit::AskNewCalculation() != kit::kEsc);
}

}  // namespace powers
