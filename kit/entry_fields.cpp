/*
 * Reads numbers key by key: a field collects accepted characters as text and echoes them itself,
 * and the ending key hands that text to a parser. If the parser refuses it, the outer loop of the
 * field starts over with an empty text. The digit and signed fields share TypedText for drawing,
 * while the decimal field draws its own brackets because a sign shifts them. The parsers write
 * their result only on success, and the fields rely on that.
 */
#include "kit/entry_fields.h"

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>

#include "kit/keys.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {
namespace {

// The typed characters of a field shown from its first column on; the cursor stands
// after the last one. Positions are set explicitly, so a field may end at the
// window's edge.
class TypedText {
 public:
  TypedText(int column, int row) : column_(column), row_(row) {}

  const std::string& text() const { return text_; }
  int size() const { return static_cast<int>(text_.size()); }
  bool empty() const { return text_.empty(); }

  // Shows places dots and forgets the typed text.
  void DrawDots(int places) {
    text_.clear();
    MoveTo(column_);
    for (int i = 0; i < places; ++i) platform::Screen().Put('.');
    MoveTo(column_);
  }

  void Append(char character) {
    MoveTo(column_ + size());
    platform::Screen().Put(static_cast<uint8_t>(character));
    text_.push_back(character);
    MoveTo(column_ + size());
  }

  // Drops the last character and shows a dot in its place.
  void DropLast() {
    // The character goes first, so that size() then points at the column it stood in. The text
    // must not be empty; the callers check this before calling.
    text_.pop_back();
    MoveTo(column_ + size());
    platform::Screen().Put('.');
    MoveTo(column_ + size());
  }

  // Blanks the places still showing dots, at least one.
  void BlankRest(int places) {
    int first = column_ + size();
    // A full field that ends at the window's edge has no column after it, so there is nothing to
    // blank.
    if (first > platform::Screen().window().width()) return;
    MoveTo(first);
    // With 1 of 3 places typed this blanks two; with all 3 typed it still blanks the one column
    // after the field, where the cursor stands.
    for (int i = std::max(places - size(), 1); i > 0; --i) platform::Screen().Put(' ');
  }

 private:
  void MoveTo(int column) { platform::Screen().MoveCursor(column, row_); }

  int column_, row_;
  std::string text_;
};

// The field of ReadNumberField and ReadLongField: digits up to width, whole numbers up to max.
bool ReadDigitsField(int column, int row, int width, int64_t max, int64_t& value) {
  TypedText field(column, row);
  for (;;) {
    field.DrawDots(width);
    // Declared outside the key loop because the code after it must still know whether Enter or Esc
    // ended the typing.
    KeyPress key;
    for (;;) {
      key = ReadKeyPress();
      if (key.Is(kEnter) || key.Is(kEsc)) break;
      if (key.Is(kBackspace) && !field.empty()) field.DropLast();
      if (key.IsDigit() && field.size() < width) field.Append(static_cast<char>(key.code));
    }
    // Esc takes the same path as Enter but leaves even when the text is refused. With a max of
    // 32767, "99999" and Esc returns true with 0, while "99999" and Enter draws the dots again.
    bool converted = ParseWholeNumber(field.text(), 0, max, value);
    if (!converted) value = 0;
    if (converted || key.Is(kEsc)) {
      field.BlankRest(width);
      return key.Is(kEsc);
    }
  }
}

// Tests the half-open range first..end. An empty range counts as no digits, which is what makes
// the parsers refuse "", "-", "5." and ".5".
bool IsDigitText(const std::string& text, size_t first, size_t end) {
  if (first >= end) return false;
  for (size_t i = first; i < end; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

bool ParseWholeNumber(const std::string& text, int64_t min, int64_t max, int64_t& value) {
  size_t first = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (!IsDigitText(text, first, text.size())) return false;
  // Reading text[0] is valid here, since the digit check has already refused an empty text.
  bool negative = text[0] == '-';
  constexpr uint64_t kLowestMagnitude = uint64_t{1} << 63;  // of the lowest int64_t
  uint64_t magnitude = 0;
  for (size_t i = first; i < text.size(); ++i) {
    unsigned digit = static_cast<unsigned>(text[i] - '0');
    // Tests before multiplying, so the magnitude can never pass 2^63 = 9223372036854775808. At
    // 922337203685477580 a next digit 8 still fits exactly, while for 9 the bound drops to
    // 922337203685477579 and the text is refused.
    if (magnitude > (kLowestMagnitude - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  // A magnitude of 2^63 exists only with a minus sign; the highest int64_t is one less.
  if (!negative && magnitude == kLowestMagnitude) return false;
  // Negated while still unsigned, because the lowest int64_t has no positive counterpart that
  // could be negated as a signed number.
  int64_t number = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  if (number < min || number > max) return false;
  value = number;
  return true;
}

bool ParseDecimalNumber(const std::string& text, double& value) {
  size_t first = (!text.empty() && text[0] == '-') ? 1 : 0;
  size_t point = text.find('.');
  // With a point, both sides need at least one digit. A second point falls into the right-hand
  // part and fails there as a non-digit, and a leading "+" is refused as well.
  bool wellFormed = point == std::string::npos ? IsDigitText(text, first, text.size())
                                               : IsDigitText(text, first, point) &&
                                                     IsDigitText(text, point + 1, text.size());
  if (!wellFormed) return false;
  // Read in the classic locale, whatever the program's locale says the decimal point is.
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  double number = 0;
  stream >> number;
  // A well-formed text can still be too large for a double, which sets the fail state; the peek
  // makes sure that the whole text was used.
  if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) return false;
  value = number;
  return true;
}

std::string CleanedDecimalText(const std::string& text) {
  // Without a point the zeros at the end belong to the number: 100 must not become 1.
  if (text.find('.') == std::string::npos) return text;
  std::string cleaned = text.substr(0, text.find_last_not_of('0') + 1);
  if (!cleaned.empty() && cleaned.back() == '.') cleaned.pop_back();
  return cleaned;
}

bool ReadNumberField(int column, int row, int width, int16_t& value) {
  int64_t typed = 0;
  bool escaped = ReadDigitsField(column, row, width, std::numeric_limits<int16_t>::max(), typed);
  // The limit passed above keeps typed within 0..32767, so the narrowing loses nothing.
  value = static_cast<int16_t>(typed);
  return escaped;
}

bool ReadLongField(int column, int row, int width, int32_t& value) {
  int64_t typed = 0;
  bool escaped = ReadDigitsField(column, row, width, std::numeric_limits<int32_t>::max(), typed);
  value = static_cast<int32_t>(typed);
  return escaped;
}

void ReadSignedField(int column, int row, int width, char firstChar, int32_t& value) {
  TypedText field(column, row);
  int places = width;
  for (;;) {
    // The extra place for a preset sign is added after this first drawing. With width 2 and "-"
    // the field first shows "-." though two digits fit, and after a refusal "-..".
    field.DrawDots(places);
    if (firstChar != ' ') {
      field.Append(firstChar);
      // A preset sign does not use up a digit place.
      if (firstChar == '+' || firstChar == '-') places = width + 1;
    }
    for (;;) {
      KeyPress key = ReadKeyPress();
      if (key.Is(kEnter)) break;
      if (key.Is(kBackspace) && !field.empty()) field.DropLast();
      // A minus is accepted at any position here; a misplaced one as in "1-2" is refused by the
      // parser after Enter.
      if ((key.IsDigit() || key.Is('-')) && field.size() < places)
        field.Append(static_cast<char>(key.code));
    }
    int64_t typed = 0;
    if (ParseWholeNumber(field.text(), std::numeric_limits<int32_t>::min(),
                         std::numeric_limits<int32_t>::max(), typed)) {
      field.BlankRest(places);
      value = static_cast<int32_t>(typed);
      return;
    }
  }
}

void ReadSignedField(int column, int row, int width, int32_t& value) {
  ReadSignedField(column, row, width, ' ', value);
}

void ReadDecimalField(int column, int row, int width, double& value) {
  platform::ScreenModel& screen = platform::Screen();
  const std::string blanks(width, ' ');
  for (;;) {
    std::string typed;  // without the sign
    bool sign = false;
    bool point = false;
    Write(InlineAt(column, row), ">", blanks, "<");
    screen.MoveCursor(column + 1, row);
    for (;;) {
      KeyPress key = ReadKeyPress();
      // A sign occupies the first place, so the digits start one column further right. Both values
      // describe the field before this key takes effect.
      int firstPlace = column + 1 + (sign ? 1 : 0);
      int count = static_cast<int>(typed.size());
      // Enter with nothing typed, or with a sign alone, matches no branch and is ignored.
      if (key.Is(kEnter) && count > 0) break;
      if (key.Is(kBackspace) && count > 0) {
        if (typed.back() == '.') point = false;
        typed.pop_back();
        // Writing the blank moves the cursor on, so the second position brings it back to the
        // freed place.
        Write(InlineAt(firstPlace + count - 1, row), " ", InlineAt(firstPlace + count - 1, row));
      } else if (key.Is(kBackspace) && sign) {
        // The sign goes and the closing bracket moves back.
        sign = false;
        // At column 10 and width 4 the sign had pushed "<" from column 15 to 16. It is drawn at 15
        // again, and the blank after it wipes the one at 16.
        Write(InlineAt(column + 1, row), blanks, "< ", InlineAt(column + 1, row));
      } else if (key.IsDigit() && count < width) {
        typed.push_back(static_cast<char>(key.code));
        Write(InlineAt(firstPlace + count, row), static_cast<char>(key.code));
      } else if (key.Is('.') && count < width && count > 0 && !point) {
        point = true;
        typed.push_back('.');
        Write(InlineAt(firstPlace + count, row), '.');
      } else if (key.Is('-') && count == 0 && !sign) {
        sign = true;
        Write(InlineAt(column + 1, row), "-", blanks, "<", InlineAt(column + 2, row));
      }
    }
    std::string text = (sign ? "-" : "") + typed;
    double number = 0;
    if (!ParseDecimalNumber(text, number)) continue;
    std::string shown = CleanedDecimalText(text);
    // Blank, text and trailing blanks together cover width + 3 cells, enough for both brackets and
    // the sign's extra place. For "-0.5" at width 5 that is 1 + 4 + 3 = 8.
    int trailing = std::max(width - static_cast<int>(shown.size()) + 2, 0);
    Write(InlineAt(column, row), " ", shown, std::string(trailing, ' '));
    value = number;
    return;
  }
}

}  // namespace kit
