// The start of every screen test here: a console with the menu's frame drawn, as when
// the screen is chosen from its topic menu, and a copy of the screen at a chosen key.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit/app_frame.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/screen_model.h"
#include "platform/test_console.h"

namespace divisors::testing {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetTime(9, 30, 0);
    kit::AppFrame(3, true);
  }

  // Keeps the screen as it stands before the key of index (0-based) is read.
  void KeepScreenBeforeKey(int index) {
    console.OnKeyRead([this, index](platform::TestConsole& c) {
      if (c.KeysRead() == index) kept = c.screen();
    });
  }
  // Columns column..column+count-1 of a row of the kept screen.
  std::string Kept(int column, int row, int count) const {
    std::string codes;
    for (int i = 0; i < count; ++i)
      codes.push_back(static_cast<char>(kept.At(column + i, row).code));
    return platform::GlyphsToUtf8(codes);
  }
  int KeptAttr(int column, int row) const { return kept.At(column, row).attr; }

  platform::TestConsole console;
  platform::ScreenModel kept;
};

using kit::testing::Cell;
using kit::testing::ExpectCells;

}  // namespace divisors::testing
