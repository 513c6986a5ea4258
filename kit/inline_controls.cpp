/*
 * Builds small control values and later performs them on the console. The Inline functions only
 * record a kind and up to two numbers; nothing happens on the screen until Apply gets the value.
 * Apply then picks the matching call on the screen model.
 */
#include "kit/inline_controls.h"

#include "kit/colours.h"
#include "platform/console.h"

namespace kit {

// The only kind that uses both numbers; the others leave second at 0.
InlineControl InlineAt(int column, int row) {
  return {InlineControl::Kind::kAt, column, row};
}
InlineControl InlineColumn(int column) {
  return {InlineControl::Kind::kColumn, column};
}
InlineControl InlineRow(int row) {
  return {InlineControl::Kind::kRow, row};
}
InlineControl InlineColour(int colour) {
  return {InlineControl::Kind::kColour, colour};
}
InlineControl InlineBackground(int colour) {
  return {InlineControl::Kind::kBackground, colour};
}
InlineControl InlineAttr(int attribute) {
  return {InlineControl::Kind::kAttr, attribute};
}
InlineControl InlineNormal() {
  return {InlineControl::Kind::kNormal};
}
InlineControl InlineReverse() {
  return {InlineControl::Kind::kReverse};
}
InlineControl InlineBlink() {
  return {InlineControl::Kind::kBlink};
}
InlineControl InlineBright() {
  return {InlineControl::Kind::kBright};
}

void Apply(const InlineControl& control) {
  // Fetched at each call, so a control acts on the console that is current when it is applied, not
  // when it was built.
  platform::ScreenModel& screen = platform::Screen();
  switch (control.kind) {
    case InlineControl::Kind::kAt:
      screen.MoveCursor(control.first, control.second);
      break;
    case InlineControl::Kind::kColumn:
      screen.MoveCursor(control.first, screen.CursorRow());
      break;
    case InlineControl::Kind::kRow:
      screen.MoveCursor(screen.CursorColumn(), control.first);
      break;
    case InlineControl::Kind::kColour:
      screen.SetForeground(control.first);
      break;
    case InlineControl::Kind::kBackground:
      screen.SetBackground(control.first);
      break;
    case InlineControl::Kind::kAttr:
      // The cast keeps the low eight bits: 0x11E would set 0x1E.
      screen.SetAttribute(static_cast<uint8_t>(control.first));
      break;
    case InlineControl::Kind::kNormal:
      screen.SetAttribute(kNormalAttr);
      break;
    case InlineControl::Kind::kReverse:
      screen.SetAttribute(kReverseAttr);
      break;
    case InlineControl::Kind::kBlink:
      // Goes through the foreground setter, so the background stays.
      screen.SetForeground(kWhite + kBlinkBit);
      break;
    case InlineControl::Kind::kBright:
      // With OR instead of addition, a second application changes nothing.
      screen.SetAttribute(static_cast<uint8_t>(screen.attribute() | kBrightBit));
      break;
  }
}

}  // namespace kit
