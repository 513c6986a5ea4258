/*
 * Reads numbers that must be above 0, asking again at the same place until one is given. How a
 * refusal looks is left to a callback, so screens can use the status line or a spot of their own.
 */
#include "divisors/positive_entry.h"

#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"

namespace divisors {

int32_t ReadPositiveNumber(int column, int row, int width, const std::function<void()>& refuse) {
  int32_t value = 0;
  for (;;) {
    kit::ReadSignedField(column, row, width, ' ', value);
    if (value > 0) return value;
    refuse();
  }
}

void RefuseOnStatusLine() {
  kit::Write(kit::InlineAt(2, 25), kit::InlineBlink(), "Fehler: Eingegebene Zahl muß ",
             "positiv sein !!", kit::InlineAttr(kit::Attr(kit::kWhite)));
  platform::Screen().ClearToEndOfRow();
}

std::function<void()> RefusalAt(int column, int row, kit::InlineControl look, int after) {
  // The lambda copies its arguments, so it can still be called after RefusalAt has returned.
  return [=] {
    kit::Write(kit::InlineAt(column, row), look, "Zahl muß  p o s i t i v  sein !",
               kit::InlineAttr(after));
  };
}

void ReadNumberPair(int32_t& a, int32_t& b) {
  kit::Write(kit::InlineAt(10, 8), kit::InlineAttr(kit::Attr(kit::kWhite)),
             "E i n g a b e  von  zwei  maximal  9-stelligen Zahlen.", kit::InlineAt(10, 10),
             "1. Z a h l :   ", kit::InlineAt(50, 10), "2. Z a h l :   ");
  // Column 25 is directly behind the 15 columns of the label at 10, as 65 is for the label at 50.
  // Clearing the status line afterwards removes a refusal before the next entry.
  a = ReadPositiveNumber(25, 10, 9, RefuseOnStatusLine);
  kit::StatusLine("");
  b = ReadPositiveNumber(65, 10, 9, RefuseOnStatusLine);
  kit::StatusLine("");
}

}  // namespace divisors
