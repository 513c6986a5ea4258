/*
 * Reads one decimal number key by key in a coloured field, then redraws the field with the
 * normalised text, which is also returned.
 */
#include "quantities/measure_answer.h"

#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/write.h"
#include "platform/console.h"
#include "quantities/decimal_text.h"

namespace quantities {

std::string ReadMeasureAnswer(int column, int row, int width, std::string_view unitText) {
  using kit::Attr;
  kit::Write(kit::InlineAt(column, row), kit::InlineReverse(), std::string(width, ' '),
             kit::InlineAttr(Attr(kit::kYellow)), unitText,
             kit::InlineAttr(Attr(kit::kBlack, kit::kLightGrey)), kit::InlineAt(column, row));
  std::string typed;
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    // Extended keys are dropped before their code can be mistaken for a character.
    if (key.extended) continue;
    if (key.Is(kit::kEnter) && !typed.empty()) break;
    const bool point = key.Is('.') || key.Is(',');
    const bool room = static_cast<int>(typed.size()) < width;
    // A comma is stored as a point, so looking for one character finds either; deleting it allows
    // a new one.
    if ((key.IsDigit() || (point && typed.find('.') == std::string::npos)) && room) {
      typed.push_back(point ? '.' : static_cast<char>(key.code));
      kit::Write(typed.back());
    } else if (key.Is(kit::kBackspace) && !typed.empty()) {
      typed.pop_back();
      kit::Write(kit::InlineAt(column + static_cast<int>(typed.size()), row), ' ',
                 kit::InlineAt(column + static_cast<int>(typed.size()), row));
    }
  }
  const std::string answer = NormalizeDecimalText(typed);
  // The five extra blanks also wipe the old unit text, which would otherwise remain behind a short
  // answer.
  kit::Write(kit::InlineAt(column, row), kit::InlineNormal(), std::string(width + 5, ' '),
             kit::InlineAt(column, row), answer, kit::InlineColour(kit::kYellow), unitText);
  return answer;
}

}  // namespace quantities
