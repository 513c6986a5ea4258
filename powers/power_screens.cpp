/*
 * Runs the screens for power tables and power calculations. RunTwoChoices is the common frame: it
 * shows two choices, calls the function chosen and then offers another round, so a table or
 * calculator only has to return, on Esc too, to reach that offer. Layout goes by the cursor: most
 * positions are read back after a write or an entry field, so the order of writes matters. The
 * calculators put each exponent one row above its base and take their results from the checked
 * functions of power_math.
 */
#include "powers/power_screens.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "powers/cursor.h"
#include "powers/power_math.h"

namespace powers {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineColumn;
using kit::InlineRow;
using kit::Write;

// The work area of the calculators: columns 3-78, rows 4-23, cleared in attribute.
void OpenCalculatorWindow(uint8_t attribute) {
  Write(InlineAttr(attribute));
  kit::SetWindow(3, 4, 76, 20);
  platform::Screen().ClearWindow();
  // Starts on row 2 of the window, because the first exponent needs row 1 above its base.
  MoveCursor(3, 2);
}

// Title, the two choices on the status line, "1" or "2" (Esc leaves), then the offer of a
// new calculation.
void RunTwoChoices(const char* title, const char* firstChoice, const char* secondChoice,
                   void (*first)(), void (*second)()) {
  for (;;) {
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, 5, 14, title);
    Write(InlineAttr(kit::kWhite));
    kit::StatusLine(std::string(firstChoice) + secondChoice);
    for (;;) {
      const kit::KeyPress key = kit::ReadKeyPress();
      if (key.Is(kit::kEsc)) return;
      if (key.Is('1') || key.Is('2')) {
        (key.Is('1') ? first : second)();
        break;
      }
    }
    Write(InlineAttr(kit::kWhite));
    if (kit::AskNewCalculation() == kit::kEsc) return;
  }
}

// The digit 2..9 for a table, asked in the task bar at (3, 4); Esc gives 0.
int AskTableDigit(const char* bar, int cursorColumn) {
  Write(InlineAttr(kit::kWhite));
  kit::StatusLine("Bitte  Z a h l  von   2 .. 9  eingeben !");
  Write(InlineAt(3, 4), InlineAttr(kit::kTaskBarAttr), bar);
  const char key = kit::WaitForSettingKey(cursorColumn, 4, '2', '9');
  return key == kit::kEsc ? 0 : key - '0';
}

void ShowCount(int32_t count) {
  Write(InlineAt(63, 4), InlineAttr(kit::kTaskBarAttr), " Anzahl: ", count, " ",
        InlineAttr(kit::kWhite));
}

}  // namespace

void PowerTable() {
  RunTwoChoices("POTENZTABELLE", " [1] =  F E S T E   B A S I S           ",
                "[2] =  F E S T E R   E X P O N E N T", FixedBaseTable, FixedExponentTable);
}

void FixedBaseTable() {
  const int base = AskTableDigit(" Feste Basis:    ", 17);
  if (base == 0) return;
  Write(InlineAttr(kit::kLightCyan));
  int column = 5, row = 7, exponent = 1;
  for (int32_t power : PowersOfBase(base)) {
    // A full column of eight: the next starts 6 columns right of the last value.
    if (row > 22) {
      row = 7;
      // Values grow down the column, so the last one is the widest and its end clears the whole
      // column. For base 2, 256 ends before column 14 and the next column starts at 20.
      column = CursorColumn() + 6;
    }
    Write(InlineAt(column, row), base, InlineRow(row - 1), exponent, InlineAt(column + 4, row),
          "= ", InlineColour(kit::kWhite), power, InlineColour(kit::kLightCyan));
    row += 2;
    ++exponent;
  }
  // No base from 2 to 9 has a multiple of eight powers (30, 19, 15, 13, 11, 11, 10, 9), so this
  // line still finds room in the last column, on row 21 at the lowest.
  Write(InlineAt(column, row), "* *  u s w  * *", InlineColour(kit::kWhite));
}

void FixedExponentTable() {
  const int exponent = AskTableDigit(" Fester Exponent:    ", 21);
  if (exponent == 0) return;
  Write(InlineAttr(kit::kWhite));
  MoveCursor(5, 6);
  const int32_t last = LargestBaseForExponent(exponent);
  for (int32_t n = 1; n <= last; ++n) {
    // Asked before a value is written, so a page that ends exactly with the last value brings no
    // prompt. Leaving here skips the final count and keeps the one shown for the full page.
    if (kit::PageBreakPrompt(70, 22, 5, 6) == kit::PageBreak::kAborted) return;
    if (CursorColumn() > 70) MoveCursor(5, CursorRow() + 1);
    // Six fields of 11 from column 5 end at column 71, which the test for more than 70 detects.
    // Rows 6 to 22 hold 17 * 6 = 102 values a page. The dereference is valid because n never
    // exceeds last.
    Write(kit::Num(*CheckedPower(n, exponent), 11));
    // Six values a row; a full page shows the count so far.
    if (CursorColumn() > 70 && CursorRow() == 22) {
      // ShowCount leaves the cursor on row 4, but the checks at the top of the next pass depend on
      // where the last value ended, so the position is put back.
      const int column = CursorColumn(), row = CursorRow();
      ShowCount(n);
      MoveCursor(column, row);
    }
  }
  ShowCount(last);
}

void PowerCalculator() {
  RunTwoChoices("POTENZRECHNUNG", "[1] =  E I N Z E L - P O T E N Z           ",
                "[2] =  P O T E N Z - P R O D U K T", SinglePowerCalculator,
                PowerProductCalculator);
}

void SinglePowerCalculator() {
  kit::StatusLine("Bitte  eingeben:   B a s i s  [<┘],   E x p o n e n t  [<┘]");
  const kit::WindowScope window;
  OpenCalculatorWindow(kit::Attr(kit::kBlack, kit::kLightGrey));
  for (;;) {
    int16_t base = 0;
    // Bases 0 and 1 are asked again in the same place; four digits fit into 16 bits.
    do {
      if (kit::ReadNumberField(3, CursorRow(), 4, base)) return;
    } while (base <= 1);
    const int x = CursorColumn(), row = CursorRow();
    Write(InlineColumn(3), base, "   ");
    int16_t exponent = 0;
    // Esc in the exponent field leaves before anything is computed.
    if (kit::ReadNumberField(x, row - 1, 2, exponent)) return;
    // The equals sign at column 10 with its two blanks leaves the cursor at column 13, where
    // continuation rows of factors start too.
    Write(InlineAt(x, row - 1), exponent, " ", InlineAt(10, row), "=  ");

    const std::optional<int32_t> power = CheckedPower(base, exponent);
    if (!power) {
      Write("Überlauf durch zu großen Exponenten !");
      LineEnd();
    } else if (exponent == 0) {
      Write(*power);
      LineEnd();
    } else {
      for (int i = 0; i < exponent; ++i) {
        // Tested before each factor, so a row that is exactly full at the end leaves no empty row
        // behind. With base 2 a row takes 15 factors: 13 + 15 * 4 = 73.
        if (CursorColumn() > 70) {
          LineEnd();
          Write(InlineColumn(13));
        }
        Write(base, " * ");
      }
      BlankBack(2, 1);  // the last "*"
      LineEnd();
      // With exponent 1 the single factor is already the value, so a second line would only repeat
      // it.
      if (exponent > 1) {
        Write(InlineColumn(10), "=  ", *power);
        LineEnd();
      }
    }
    LineEnd();
  }
}

void PowerProductCalculator() {
  kit::StatusLine(" B a s i s   [<┘],    E x p o n e n t   [<┘],      ( 1 = Produktende ) !");
  const kit::WindowScope window;
  OpenCalculatorWindow(kit::kTaskBarAttr);
  for (;;) {
    int column = 3;
    int16_t base = 0;
    if (kit::ReadNumberField(column, CursorRow(), 4, base)) return;
    std::vector<int32_t> factors;
    int32_t product = 1;
    bool overflow = false;
    // Each pass reads the exponent for the current base, multiplies the power into the product and
    // asks for the next base. A base of 0 or 1 closes the product; Esc at any field leaves without
    // showing it.
    while (base > 1) {
      const int x = CursorColumn(), row = CursorRow();
      Write(InlineColumn(column), base, "   ");
      int16_t exponent = 0;
      // Esc in an exponent field leaves before anything is computed.
      if (kit::ReadNumberField(x, row - 1, 2, exponent)) return;
      Write(InlineAt(x, row - 1), exponent, " ");
      const std::optional<int32_t> power = CheckedPower(base, exponent);
      // Either a power too large by itself or a product grown too large ends the input at once.
      // 2^20 and 2^11 both fit, but their product 2^31 does not.
      const std::optional<int32_t> next = power ? CheckedProduct(product, *power) : std::nullopt;
      if (!next) {
        overflow = true;
        break;
      }
      factors.push_back(*power);
      product = *next;
      // A full row: the next base goes two rows lower, its exponent on the row between.
      if (CursorColumn() > 70) {
        LineEnd();
        LineFeed();
        Write(InlineColumn(3));
      }
      // The cursor is still on the exponent's row; the line feed takes it down to the row of the
      // bases without changing the column.
      LineFeed();
      Write("*  ");
      column = CursorColumn();
      if (kit::ReadNumberField(column, CursorRow(), 4, base)) return;
    }

    if (overflow) {
      LineFeed();
      Write(" Überlauf durch zu große Potenz !");
      LineFeed();
      LineEnd();
    } else if (factors.empty()) {
      LineEnd();
    } else {
      // column is where the closing base was typed, so column - 3 is the start of the last "*  ",
      // which the equals sign overwrites.
      Write(InlineColumn(column - 3), " =  ");
      for (int32_t factor : factors) Write(factor, " * ");
      BlankBack(2, 1);  // the last "*"
      LineEnd();
      // A single factor is its own product and needs no second line.
      if (factors.size() >= 2) {
        LineFeed();
        Write(InlineColumn(column - 3), " =  ", product);
        LineEnd();
      }
    }
    LineEnd();
  }
}

}  // namespace powers
