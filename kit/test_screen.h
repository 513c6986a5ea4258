// Helpers for the kit's screen tests: key scripts and a filled screen.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_model.h"

namespace kit::testing {

// One piece of a key script: plain typed text, one key code, or a list of codes
// (such as platform::keys::Up()).
struct ScriptPiece {
  ScriptPiece(const char* typed) {
    for (unsigned char c : std::string_view(typed)) codes.push_back(c);
  }
  ScriptPiece(int code) : codes{code} {}
  ScriptPiece(std::vector<int> list) : codes(std::move(list)) {}
  std::vector<int> codes;
};

// Script({"12", kBackspace, platform::keys::Down(), kEnter}).
inline std::vector<int> Script(std::initializer_list<ScriptPiece> pieces) {
  size_t total = 0;
  for (const ScriptPiece& piece : pieces) total += piece.codes.size();
  // Room for every code up front: the copies never reallocate.
  std::vector<int> codes;
  codes.reserve(total);
  for (const ScriptPiece& piece : pieces)
    for (int code : piece.codes) codes.push_back(code);
  return codes;
}

// Every cell of the screen shows code in attribute attr, so a test sees what was
// overwritten or cleared.
inline void FillScreen(platform::ScreenModel& screen, char code, uint8_t attr = 7) {
  for (int row = 1; row <= platform::kScreenRows; ++row)
    for (int column = 1; column <= platform::kScreenColumns; ++column)
      screen.At(column, row) = {static_cast<uint8_t>(code), attr};
}

}  // namespace kit::testing
