// Digits typed from the units place leftwards at the digit pitch, the way a written result
// is produced: the core that every leftward entry of the suite is built on, and the
// teachers' entry ReadDigitsLeftward.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace teacher {

// The widest leftward entry; a value of 10 digits is built in 64 bits.
constexpr int kMaxLeftwardPlaces = 10;

// One leftward entry at column, row of the current window. Places are counted 1..places
// from the left, so the units place is places; place p stands at
// column - 3 * (places - p). remaining is the number of places not typed yet: a digit goes
// to place remaining, and the cursor then stands one pitch further left while places
// remain. Erasing takes back the last digit typed.
class LeftwardDigits {
 public:
  // places is cut to kMaxLeftwardPlaces and to the places that fit left of column inside
  // the window, so the cursor never leaves it; at least one place.
  LeftwardDigits(int column, int row, int places);

  int places() const { return places_; }
  int remaining() const { return remaining_; }
  int typed() const { return places_ - remaining_; }
  bool empty() const { return remaining_ == places_; }
  // Where the next digit goes; when all places are typed, on the last digit typed.
  int CursorColumn() const;
  void PlaceCursor() const;

  // Writes the digit at the cursor and keeps it; false, with nothing done, when every
  // place is typed.
  bool Type(char digit);
  // Blanks the last digit typed; false when there is none.
  bool Erase();

  // All places from the left; the places not typed show filler.
  std::string Text(char filler) const;
  // The typed digits read from the left, untyped places skipped.
  int64_t Value() const;

 private:
  int PlaceColumn(int place) const;

  int column_, row_;
  int places_;
  int remaining_;
  std::string digits_;  // one character a place, ' ' while untyped
};

// What ReadDigitsLeftward returns when the pupil pressed Esc.
constexpr int64_t kEntryEscaped = -1;

struct LeftwardOptions {
  // The labels " [<─] = Löschen ", "[ Eingabe ... ]" and " [<┘] = Abschluß " on the panel's
  // bottom border (row 19) during the entry, replaced by legendBorderLength '─' from
  // column 13 afterwards.
  bool withLegend = false;
  int legendBorderLength = 55;
  // Drawn before every key with the entry as it stands (a column marker); may be empty.
  std::function<void(const LeftwardDigits&)> marker;
  // Esc ends the entry; otherwise it is ignored like any other key.
  bool escapes = true;
  // Enter ends the entry also before any digit is typed.
  bool enterWhenEmpty = false;
};

// The down-triangle marker in markerRow above the place the next digit goes to, while more
// than one place remains; 0 draws none.
std::function<void(const LeftwardDigits&)> ColumnMarker(int markerRow);

// The multiplicand marker of a partial product: before every key 3 * digits blanks from
// (left, markerRow), then, while more than one place remains, the down-triangle above
// multiplicand digit remaining - 1 (whose digits stand at left + 3j - 1), so it moves left
// with every digit typed.
std::function<void(const LeftwardDigits&)> MultiplicandMarker(int left, int markerRow, int digits);

// The entry's labels on the panel's bottom border, and the border drawn over them again.
void DrawEntryLegend();
void EraseEntryLegend(int borderLength);

// The loop of every leftward entry: reads keys into entry until Enter ends it (with a
// digit typed unless enterWhenEmpty) or Esc does (with escapes): digits fill the places
// (further ones are ignored), Backspace erases the last digit, other keys are ignored.
// False for Esc, the labels then staying on the border.
bool ReadLeftward(LeftwardDigits& entry, const LeftwardOptions& options);

// Reads digits leftwards from column, row until Enter with at least one digit typed:
// digits fill the places (further ones are ignored), Backspace erases the last digit,
// other keys are ignored. Returns the value, or kEntryEscaped for Esc (the labels stay).
int64_t ReadDigitsLeftward(int column, int row, int maxDigits, const LeftwardOptions& options);
int64_t ReadDigitsLeftward(int column, int row, int maxDigits, bool withLegend, int markerRow);

}  // namespace teacher
