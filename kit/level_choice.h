// The difficulty level of a training series.
#pragma once

#include <string_view>

#include "kit/prompts.h"

namespace kit {

// How the level is asked: the label at (3, 4), the column the digit is read in and the
// status line. The defaults are the suite's standard prompt.
struct LevelPrompt {
  std::string_view label = "Schwierigkeitsstufe (1..3):";
  int keyColumn = 31;
  std::string_view status = kChoosePrompt;
};

// The label at (3, 4) and the status line in white, then waits for 1..3 or Esc; the digit
// is shown in light cyan, which stays the foreground. Returns 1, 2 or 3, or 0 for Esc.
int ChooseLevel(const LevelPrompt& prompt = {});

// A setting chosen by one key: waits at column, row of the screen for a digit from lowest
// to highest or Esc, ignoring every other key; the digit is echoed there in the current
// attribute. Returns the digit, or Esc (27).
char WaitForSettingKey(int column, int row, char lowest, char highest);

}  // namespace kit
