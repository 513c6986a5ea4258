#include "kit/series_settings.h"

#include <string_view>

#include "platform/console.h"
#include "platform/cp437.h"

namespace kit {
namespace {

// A code no screen text uses: cells still holding it were not drawn.
constexpr uint8_t kUndrawn = 0;

// "S t u f e" (every other character a blank) closes up to "Stufe"; others stay.
std::string ClosedUp(std::string_view word) {
  if (word.size() < 3 || word.size() % 2 == 0) return std::string(word);
  std::string closed;
  for (size_t i = 0; i < word.size(); ++i) {
    if ((i % 2 == 1) != (word[i] == ' ')) return std::string(word);
    if (i % 2 == 0) closed += word[i];
  }
  return closed;
}

// "( 2 )" and "( 50)" become "(2)" and "(50)".
std::string WithoutBlanksInBrackets(std::string text) {
  for (size_t at; (at = text.find("( ")) != std::string::npos;) text.erase(at + 1, 1);
  for (size_t at; (at = text.find(" )")) != std::string::npos;) text.erase(at, 1);
  return text;
}

std::string RowLine(std::string_view row) {
  // Words are parted by two or more blanks; one blank may stand inside a word.
  std::string line;
  size_t at = 0;
  while (at < row.size()) {
    at = row.find_first_not_of(' ', at);
    if (at == std::string_view::npos) break;
    size_t end = row.find("  ", at);
    if (end == std::string_view::npos) end = row.find_last_not_of(' ') + 1;
    if (!line.empty()) line += ' ';
    line += ClosedUp(row.substr(at, end - at));
    at = end;
  }
  return WithoutBlanksInBrackets(line);
}

}  // namespace

std::string SettingsLine(const std::vector<std::string>& rows) {
  std::string line;
  for (const std::string& row : rows) {
    const std::string part = RowLine(row);
    if (part.empty()) continue;
    if (!line.empty()) line += ", ";
    line += part;
  }
  return line;
}

std::string SettingsDrawnBy(const std::function<void()>& draw) {
  platform::ScreenModel& screen = platform::Screen();
  const platform::ScreenModel saved = screen;
  for (int row = 1; row <= platform::kScreenRows; ++row)
    for (int column = 1; column <= platform::kScreenColumns; ++column)
      screen.At(column, row).code = kUndrawn;
  try {
    draw();
  } catch (...) {
    screen = saved;
    throw;
  }
  std::vector<std::string> rows;
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    int first = 1, last = platform::kScreenColumns;
    while (first <= last && screen.At(first, row).code == kUndrawn) ++first;
    while (last >= first && screen.At(last, row).code == kUndrawn) --last;
    std::string text;
    for (int column = first; column <= last; ++column) {
      const uint8_t code = screen.At(column, row).code;
      platform::AppendUtf8(text, code == kUndrawn ? U' ' : platform::GlyphOf(code));
    }
    rows.push_back(text);
  }
  screen = saved;
  return SettingsLine(rows);
}

}  // namespace kit
