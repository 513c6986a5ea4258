/*
 * Collects digits typed from the units place leftwards and turns them into a number.
 * ReadDigitsLeftward builds a LeftwardDigits, hands it to the key loop in ReadLeftward and takes
 * its value once Enter ends the loop. Type and Erase change the screen and digits_ together, with
 * remaining_ as the index for both, so the untyped places are the blanks on the left. The marker
 * functions run before a key is read and draw from the entry's current state.
 */
#include "teacher/leftward_entry.h"

#include <algorithm>
#include <string>

#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "teacher/spaced_digits.h"
#include "teacher/worksheet.h"

namespace teacher {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

LeftwardDigits::LeftwardDigits(int column, int row, int places) : column_(column), row_(row) {
  // Column 1 is the leftmost place: column 4 gives (4 - 1) / 3 + 1 = 2 places, at columns 1 and 4.
  const int fitting = (column - 1) / kDigitPitch + 1;
  places_ = std::max(1, std::min({places, kMaxLeftwardPlaces, fitting}));
  remaining_ = places_;
  digits_.assign(places_, ' ');
}

int LeftwardDigits::PlaceColumn(int place) const {
  return column_ - kDigitPitch * (places_ - place);
}

int LeftwardDigits::CursorColumn() const {
  // Three places at column 30 put the cursor on 30, 27 and 24; when remaining_ reaches 0 the lower
  // bound of 1 holds it at 24.
  return PlaceColumn(std::max(remaining_, 1));
}

void LeftwardDigits::PlaceCursor() const {
  platform::Screen().MoveCursor(CursorColumn(), row_);
}

bool LeftwardDigits::Type(char digit) {
  if (remaining_ < 1) return false;
  PlaceCursor();
  platform::Screen().Put(static_cast<uint8_t>(digit));
  digits_[remaining_ - 1] = digit;
  --remaining_;
  PlaceCursor();
  return true;
}

bool LeftwardDigits::Erase() {
  if (empty()) return false;
  // Counting up first makes the cursor and the index below both point at the digit typed last.
  ++remaining_;
  PlaceCursor();
  platform::Screen().Put(' ');
  digits_[remaining_ - 1] = ' ';
  PlaceCursor();
  return true;
}

std::string LeftwardDigits::Text(char filler) const {
  std::string text = digits_;
  std::replace(text.begin(), text.end(), ' ', filler);
  return text;
}

int64_t LeftwardDigits::Value() const {
  int64_t value = 0;
  // Blanks stand left of the typed digits, so skipping them shifts nothing: blank, 2, 1 gives 21.
  for (char digit : digits_)
    if (digit != ' ') value = value * 10 + (digit - '0');
  return value;
}

std::function<void(const LeftwardDigits&)> ColumnMarker(int markerRow) {
  // ReadLeftward tests for an empty function and then skips the marker step.
  if (markerRow <= 0) return {};
  return [markerRow](const LeftwardDigits& entry) {
    // Returning before the blanks are written leaves the previous marker standing.
    if (entry.remaining() <= 1) return;
    const int column = entry.CursorColumn();
    // The blanks take away the marker one pitch to either side.
    Write(InlineAt(column - kDigitPitch, markerRow), std::string(2 * kDigitPitch + 1, ' '),
          InlineAt(column, markerRow), InlineColour(kit::kYellow), "▼", InlineColour(kit::kWhite));
  };
}

std::function<void(const LeftwardDigits&)> MultiplicandMarker(int left, int markerRow, int digits) {
  return [left, markerRow, digits](const LeftwardDigits& entry) {
    Write(InlineAt(left, markerRow), std::string(kDigitPitch * digits, ' '));
    // For a two-digit multiplicand with three places, remaining 3 marks digit 2 and remaining 2
    // marks digit 1; the place for the last carry has no marker.
    if (entry.remaining() > 1)
      Write(InlineAt(left + kDigitPitch * (entry.remaining() - 1) - 1, markerRow),
            InlineColour(kit::kYellow), "▼", InlineColour(kit::kWhite));
  };
}

namespace {

constexpr int kLegendRow = 19;

}  // namespace

void DrawEntryLegend() {
  const uint8_t panelAttr = platform::Screen().attribute();
  Write(InlineAt(13, kLegendRow), " [<─] = Löschen ", InlineAt(32, kLegendRow),
        InlineAttr(kit::Attr(kit::kWhite, kit::kGreen)), "[ Eingabe ... ]", InlineAttr(panelAttr),
        InlineAt(50, kLegendRow), " [<┘] = Abschluß ");
}

void EraseEntryLegend(int borderLength) {
  Write(InlineAt(13, kLegendRow), Rule(borderLength));
}

bool ReadLeftward(LeftwardDigits& entry, const LeftwardOptions& options) {
  if (options.withLegend) DrawEntryLegend();
  for (;;) {
    if (options.marker) {
      kit::AttributeScope keep;
      options.marker(entry);
    }
    // The marker has moved the cursor, so it is put back before the wait for a key.
    entry.PlaceCursor();
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEsc) && options.escapes) return false;
    if (key.Is(kit::kEnter) && (options.enterWhenEmpty || !entry.empty())) break;
    if (key.Is(kit::kBackspace)) entry.Erase();
    if (key.IsDigit()) entry.Type(static_cast<char>(key.code));
  }
  if (options.withLegend) EraseEntryLegend(options.legendBorderLength);
  return true;
}

int64_t ReadDigitsLeftward(int column, int row, int maxDigits, const LeftwardOptions& options) {
  LeftwardDigits entry(column, row, maxDigits);
  // Value() is not negative for typed digits, so -1 cannot be mistaken for an entry.
  if (!ReadLeftward(entry, options)) return kEntryEscaped;
  return entry.Value();
}

int64_t ReadDigitsLeftward(int column, int row, int maxDigits, bool withLegend, int markerRow) {
  LeftwardOptions options;
  options.withLegend = withLegend;
  options.marker = ColumnMarker(markerRow);
  return ReadDigitsLeftward(column, row, maxDigits, options);
}

}  // namespace teacher
