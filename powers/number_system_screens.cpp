/*
 * Draws three full-screen demonstrations: a decimal number divided down into another base, a
 * numeral of a base summed up by place values, and a running list of Roman numerals. The first two
 * share an opening that asks for the base and draws the place-value table, then refuse entries
 * until one is valid, show the working and start over until Esc is pressed. The third keeps
 * reading numbers inside a scrolling window and is left with Esc in the field. The arithmetic
 * comes from the conversion functions, and the code here mainly keeps columns and rows aligned.
 */
#include "powers/number_system_screens.h"

#include <cstdint>
#include <string>
#include <vector>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/lines_and_frames.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "powers/base_conversion.h"
#include "powers/cursor.h"
#include "powers/roman_numerals.h"

namespace powers {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineColumn;
using kit::InlineRow;
using kit::Num;
using kit::Write;

// Two rows below the table, which StartDemonstration puts on row 7.
constexpr int kPlaceValueDigitRow = 9;

// "Systembasis  B = " and a digit 2..8; no other key counts (Esc neither: the way back is the
// new-calculation prompt).
int EnterBase() {
  Write(InlineAt(3, 5), "Systembasis  B = ");
  kit::StatusLine(" Bitte  Z a h l  von  2 .. 8 eingeben !");
  // The status line has been written in between, so the cursor is set back to just after the 17
  // characters that begin at column 3.
  MoveCursor(20, 5);
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    // Without the test for extended, a special key whose code falls into this range would be taken
    // for a digit.
    if (!key.extended && key.code >= '2' && key.code <= '8') {
      Write(static_cast<char>(key.code));
      return key.code - '0';
    }
  }
}

// The common start of both demonstrations; returns the base.
int StartDemonstration(const char* title) {
  // The explanation panel stays up while the number is typed; both callers clear its rectangle
  // once they have a valid entry.
  kit::ClearWorkArea();
  kit::BlankRun(15, 2, 64);
  kit::TitleBar(2, 1, 5, 14, title);
  BaseExplanationPanel();
  const int base = EnterBase();
  PlaceValueTable(7, base);
  return base;
}

// Digits each right-aligned in 6 columns, the units digit at column 73.
void WriteUnderPlaceValues(const std::vector<int>& digits) {
  // Three digits start at column 56 and end at 61, 67 and 73, under the places 64, 8 and 1 in base
  // 8. Nine digits, the most that are passed, start at column 20, right after the table's label.
  MoveCursor(74 - 6 * static_cast<int>(digits.size()), kPlaceValueDigitRow);
  for (int digit : digits) Write(Num(digit, 6));
}

void WriteSpacedDigits(const std::vector<int>& digits) {
  for (int digit : digits) Write(Num(digit, 2));
}

// A refusal in blinking light red at column, row.
void ShowRefusal(int column, int row, const std::string& text) {
  const kit::AttributeScope attribute;
  Write(InlineAt(column, row), InlineAttr(kit::kRefusalAttr), text);
}

}  // namespace

// Rows and columns count from the panel's corner: row 6 in here is screen row 13. The full-screen
// window must be restored, as the callers go on with screen positions.
void BaseExplanationPanel() {
  kit::OpenPanel(6, 8, 70, 15, 1, 3, 15, 15);
  Write(InlineAt(24, 1), "< E r k l ä r u n g >", InlineAt(5, 3),
        "Die Stellenwerte einer Systemzahl entsprechen den Potenzwerten", InlineAt(5, 4),
        "der gewählten  System-Basis:", InlineAt(5, 6),
        "2er-System    1,  2,   4,    8,    16,    32,    64,  128, ...", InlineAt(5, 8),
        "3er-System    1,  3,   9,   27,    81,   243,   729, ...", InlineAt(5, 10),
        "4er-System    1,  4,  16,   64,   256,  1024, ...", InlineAt(5, 12),
        "5er-System    1,  5,  25,  125,   625,  3125, ...", InlineAt(5, 14),
        "8er-System    1,  8,  64,  512,  4096, ...");
  kit::FullScreenWindow();
  Write(InlineAttr(kit::kWhite));
}

void PlaceValueTable(int row, int base) {
  Write(InlineAt(3, row), InlineAttr(kit::kTaskBarAttr), " Stellentafel:   ");
  // Bases 6..8 show six places, the smaller ones eight, each right-aligned in 6 columns.
  const int places = base >= 6 ? 6 : 8;
  // Stands in for the two missing places, so the units end at column 73 for each base. Eight
  // places would not fit the larger bases: 8^7 = 2097152 has seven digits, while 5^8 = 390625 just
  // fits.
  if (places == 6) Write(std::string(12, ' '));
  for (int exponent = places; exponent >= 1; --exponent) {
    int32_t placeValue = 1;
    for (int i = 0; i < exponent; ++i) placeValue *= base;
    Write(Num(placeValue, 6));
  }
  // The units place is written out because the loop stops at exponent 1.
  Write("     1    ", InlineAttr(kit::kWhite));
}

void WriteRoman(int n) {
  Write(RomanText(n));
}

// The entry limit of the base keeps the number within the table: below 512 in base 2 it has at
// most nine digits, below 262144 in base 8 at most six. The same nine bound the rows of the
// division table.
void DecimalToBase() {
  do {
    const int base = StartDemonstration(" DEZIMAL => SYSTEM ");
    const DecimalEntryLimit limit = DecimalToBaseLimit(base);
    Write(InlineAt(40, 5), "Dezimalzahl:");
    kit::StatusLine(" Bitte maximal " + std::to_string(limit.digits) +
                    "-stellige positive  Z a h l  eingeben !");
    int32_t value = 0;
    // Only a value from 1 up to just under the limit leaves the loop. The field's width is not
    // enough, since three digits in base 2 would let 999 through.
    for (;;) {
      kit::ReadSignedField(53, 5, limit.digits, value);
      if (value <= 0)
        ShowRefusal(45, 6, "Falsche Eingabe !           ");
      else if (value >= limit.below)
        ShowRefusal(45, 6, "Eingabe kleiner als " + std::to_string(limit.below) + " !");
      else
        break;
    }
    // Covers the longest refusal, the 29 characters that name 1953125.
    kit::BlankRun(45, 6, 30);

    // Removes the explanation panel. It must come before the digits are written, because row 9
    // lies inside this area.
    kit::ClearArea(6, 8, 70, 15);
    Write(InlineAt(10, 11), "Div ", base, InlineColumn(18), "Rest");
    kit::DrawTee(12, 12, 17, 10);
    const std::vector<DivisionStep> steps = DivisionSteps(value, base);
    // Raised before each use, so the first step lands on row 13, below the tee's bar. Nine steps
    // reach row 21, where the stem ends.
    int row = 12;
    for (const DivisionStep& step : steps)
      Write(InlineAt(4, ++row), Num(step.value, 7), InlineColumn(14), step.quotient,
            InlineColumn(20), step.remainder);
    const std::vector<int> digits = DigitsInBase(value, base);
    WriteUnderPlaceValues(digits);

    kit::OpenPanel(35, 14, 40, 7, 2, 3, 14, 14);
    Write(InlineAt(8, 3), "U m w a n d l u n g :", InlineAt(8, 5), value, " =");
    WriteSpacedDigits(digits);
    // Changes just the row, so the base lands right behind the last digit and one row lower, as a
    // subscript.
    Write(InlineRow(6), Num(base, 2), InlineAttr(kit::kWhite));
    kit::FullScreenWindow();
  } while (kit::AskNewCalculation() != kit::kEsc);
}

// The numeral is read as an ordinary decimal integer and taken apart by its decimal digits: 1201
// in base 3 becomes 1, 2, 0, 1. Nine digits always fit into int32_t.
void BaseToDecimal() {
  do {
    const int base = StartDemonstration(" SYSTEM => DEZIMAL ");
    Write(InlineAt(40, 5), "Systemzahl:");
    kit::StatusLine(" Bitte maximal 9 Ziffern von  0.." + std::to_string(base - 1) + " eingeben !");
    int32_t typed = 0;
    for (;;) {
      kit::ReadSignedField(53, 5, 9, typed);
      if (IsNumeralOfBase(typed, base)) break;
      ShowRefusal(50, 6, "Falsche Eingabe !");
    }
    kit::BlankRun(50, 6, 20);

    kit::ClearArea(6, 8, 70, 15);
    const std::vector<int> digits = DecimalDigits(typed);
    WriteUnderPlaceValues(digits);
    Write(InlineAt(3, 14), InlineAttr(kit::kExampleAttr),
          " A u s w e r t u n g : ", InlineAttr(kit::kLightCyan), InlineAt(3, 16));
    WriteSpacedDigits(digits);
    // The base goes one row down as a subscript, then the row is set back for the equals sign.
    Write(InlineRow(17), base, InlineRow(16), "  =  ");
    // The column of the equals sign, which is followed by two blanks. Terms on a new row start at
    // column + 3, under the first term, and the total's own sign stands under this one.
    const int column = CursorColumn() - 3;
    int64_t total = 0;
    // Zero digits give no term, so 1201 in base 3 reads 27 + 18 + 1. There is at least one term,
    // as IsNumeralOfBase refuses 0, and hence always a last plus sign to blank out.
    for (const PlaceValueTerm& term : PlaceValueTerms(digits, base)) {
      if (CursorColumn() > 72) MoveCursor(column + 3, CursorRow() + 2);
      Write(term.value, " + ");
      total += term.value;
    }
    BlankBack(3, 2);  // the last " +"
    Write(InlineAt(column, CursorRow() + 2), "=  ", total, InlineAttr(kit::kWhite));
  } while (kit::AskNewCalculation() != kit::kEsc);
}

void DecimalToRoman() {
  kit::ClearWorkArea();
  // Shorter than in the other demonstrations: it ends at column 61 and so keeps the Esc hint at
  // column 65.
  kit::BlankRun(15, 2, 47);
  kit::TitleBar(2, 1, 5, 14, " DEZIMAL => RÖMISCH ");
  Write(InlineAttr(kit::kWhite));
  kit::StatusLine(
      " Bitte  maximal  4-stellige   Z a h l  eingeben  oder  . . .    Abbruch = <ESC>");
  Write(InlineAt(17, 9), InlineAttr(kit::kTaskBarAttr), " Dezimalzahl ", InlineColumn(40),
        " Römische Darstellung ");
  kit::OpenPanel(17, 4, 45, 4, 1, 3, 15, 15);
  Write(InlineAt(13, 1), "< E r k l ä r u n g >", InlineAt(4, 2),
        "  M  │   D  │   C  │   L │  X │  V │  I ", InlineAt(4, 3),
        "1000 │  500 │  100 │  50 │ 10 │  5 │  1 ");
  kit::FullScreenWindow();

  // Must be created before SetWindow, since it puts the earlier window back when the function
  // returns.
  const kit::WindowScope window;
  // Positions now count from (2, 11), so the field at column 20 stands at screen column 21. Once
  // the twelve rows are full the list scrolls, while the headings above stay.
  kit::SetWindow(2, 11, 78, 12);
  Write(InlineAttr(kit::kYellow));
  for (;;) {
    int16_t value = 0;
    // An entry of 0 has no Roman form and is read again on the same row.
    do {
      if (kit::ReadNumberField(20, CursorRow(), 4, value)) {
        Write(InlineAttr(kit::kWhite));
        return;
      }
    } while (value == 0);
    Write(InlineColumn(33), "=", InlineColumn(38));
    WriteRoman(value);
    // Together with LineEnd this moves two rows down, which leaves a blank row between entries.
    LineFeed();
    LineEnd();
  }
}

}  // namespace powers
