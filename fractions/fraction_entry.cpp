/*
 * Puts a fraction on the screen as two terms around a bar, and reads one in two ways. ReadFraction
 * takes the terms once, in order, straight into the caller's fraction; the two edit functions
 * share EditFields, which passes control between two field records and writes the caller's
 * fraction when both are finished. The row argument differs: for ReadFraction it is the
 * numerator's row, for the others the bar's.
 */
#include "fractions/fraction_entry.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"

namespace fractions {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::Write;

constexpr int kReadBarLimit = 7;
constexpr int kShowBarLimit = 9;
constexpr int kShownTermLimit = 5;
constexpr int kEditBarLimit = 10;
// Nine digits always fit a 32-bit term.
constexpr int kEditDigitLimit = 9;

// The arrows of the status line, code page 437 glyphs below 32.
constexpr unsigned char kDownArrow = 25;
constexpr unsigned char kUpArrow = 24;

constexpr uint8_t kActiveFieldAttr = kit::Attr(kit::kBlack, kit::kLightGrey);  // 112
constexpr uint8_t kFieldAttr = kit::Attr(kit::kWhite);                         // 15

// Builds the bar by appending, since "─" takes several bytes and does not fit a char. The cursor
// is left right after the bar, which ShowFraction relies on.
void Bar(int column, int row, int length) {
  std::string bar;
  for (int i = 0; i < length; ++i) bar += "─";
  Write(InlineAt(column, row), bar);
}

// One field of EditFraction: the typed digits, or none yet.
struct EditField {
  int row = 0;
  // Kept when an arrow leaves the field, so a return continues with the same digits.
  std::string digits;
  bool stored = false;  // Enter or an arrow has ended it at least once
  int32_t value = 0;
};

// Blanks the whole width first, then leaves the cursor after the last digit, where the next typed
// digit is written without positioning.
void DrawField(const EditField& field, int column, int width, uint8_t attr) {
  Write(InlineAt(column, field.row), InlineAttr(attr), std::string(width, ' '),
        InlineAt(column, field.row), field.digits);
}

// How a field ends.
enum class FieldEnd { kEnter, kArrow, kEsc };

// Edits one field until Enter (with a digit typed), an arrow or, where allowed, Esc;
// the field is left drawn in leftAttr.
FieldEnd EditOneField(EditField& field, int column, int width, bool escAllowed, uint8_t leftAttr) {
  const int digitLimit = std::min(width, kEditDigitLimit);
  DrawField(field, column, width, kActiveFieldAttr);
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    // Where Esc is not allowed it matches none of the branches below and is ignored, as is a digit
    // beyond the limit.
    if (escAllowed && key.Is(kit::kEsc)) return FieldEnd::kEsc;
    if (key.IsDigit() && static_cast<int>(field.digits.size()) < digitLimit) {
      field.digits.push_back(static_cast<char>(key.code));
      Write(static_cast<char>(key.code));
    } else if (key.Is(kit::kBackspace) && !field.digits.empty()) {
      field.digits.pop_back();
      DrawField(field, column, width, kActiveFieldAttr);
    } else if ((key.Is(kit::kEnter) && !field.digits.empty()) || key.IsScan(kit::kScanUp) ||
               key.IsScan(kit::kScanDown)) {
      // An arrow can leave an empty field, and std::stoi throws on an empty string, so empty
      // counts as 0.
      field.value = field.digits.empty() ? 0 : std::stoi(field.digits);
      field.stored = true;
      // Shows the number and not the digits: 007 is left standing as 7, an empty field as 0.
      Write(InlineAt(column, field.row), InlineAttr(leftAttr), std::string(width, ' '),
            InlineAt(column, field.row), field.value);
      return key.extended ? FieldEnd::kArrow : FieldEnd::kEnter;
    }
  }
}

// Numerator and denominator edited by turns; false for Esc (f is then unchanged).
bool EditFields(int row, int column, int width, bool escAllowed, uint8_t leftAttr,
                LongFraction& f) {
  Bar(column, row, std::min(width, kEditBarLimit));
  // Both fields start empty; the terms already in f are not offered for editing.
  EditField fields[2];
  fields[0].row = row - 1;
  fields[1].row = row + 1;
  int active = 0;
  for (;;) {
    const FieldEnd end = EditOneField(fields[active], column, width, escAllowed, leftAttr);
    if (end == FieldEnd::kEsc) {
      Write(InlineAttr(leftAttr));
      return false;
    }
    // An arrow switches without ending the entry. Enter in the numerator moves on until the
    // denominator has been stored once, even as 0 by an arrow; from then on Enter in either field
    // ends it.
    if (end == FieldEnd::kArrow || (active == 0 && !fields[1].stored)) {
      active = 1 - active;
    } else {
      break;
    }
  }
  // Written after the loop so that Esc leaves f as it was. A denominator of 0 is passed on, and
  // value is not brought up to date.
  f.num = fields[0].value;
  f.den = fields[1].value;
  return true;
}

}  // namespace

void ReadFraction(int column, int row, int width, LongFraction& f) {
  // With width 5 the bar is 7 long, one place beyond the field on both sides; wider fields get no
  // longer bar.
  Bar(column, row + 1, std::min(width + 2, kReadBarLimit));
  kit::ReadSignedField(column + 1, row, width, ' ', f.num);
  kit::ReadSignedField(column + 1, row + 2, width, ' ', f.den);
}

int ShowFraction(int column, int row, int margin, const Fraction& f) {
  const int numWidth = std::min(static_cast<int>(std::to_string(f.num).size()), kShownTermLimit);
  const int denWidth = std::min(static_cast<int>(std::to_string(f.den).size()), kShownTermLimit);
  const int width = std::max(numWidth, denWidth);
  Bar(column, row, std::min(2 * margin + width, kShowBarLimit));
  // Read before the terms are written, because writing them moves the cursor.
  const int end = platform::Screen().CursorColumn();
  Write(InlineAt(column + margin, row - 1), kit::Num(f.num, width),
        InlineAt(column + margin, row + 1), kit::Num(f.den, width));
  return end;
}

void EditFraction(int row, int column, int width, LongFraction& f) {
  Write(InlineAttr(kFieldAttr));
  // The return value can be dropped: without Esc the entry cannot return false.
  EditFields(row, column, width, false, kFieldAttr, f);
}

bool EditFractionEsc(int row, int column, int width, LongFraction& f) {
  // Taken before the prompt changes the attribute, and set again at the prompt's end, so that
  // EditFields draws the bar in the caller's colours.
  const uint8_t entryAttr = platform::Screen().attribute();
  Write(InlineAttr(kFieldAttr));
  kit::StatusLine("");
  Write(InlineAt(1, 25), "Bitte   e i n g e b e n  . . .  ");
  kit::WriteGlyph(kDownArrow);
  Write(" ");
  kit::WriteGlyph(kUpArrow);
  Write("  [<┘]", InlineAttr(entryAttr));
  return EditFields(row, column, width, true, entryAttr, f);
}

}  // namespace fractions
