#include "quantities/measure_answer.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.h"
#include "platform/test_console.h"

namespace quantities {
namespace {

using platform::TestConsole;

TEST(ReadMeasureAnswer, NormalisesWhatIsTyped) {
  const struct {
    std::vector<int> keys;
    const char* answer;
  } cases[] = {
      {{'3', ',', '2', '5', kit::kEnter}, "3.25"},
      {{'3', '.', '2', '5', '0', kit::kEnter}, "3.25"},
      {{'0', '3', '.', '2', '5', kit::kEnter}, "3.25"},
      {{'.', kit::kEnter}, "0"},
      {{'.', '5', kit::kEnter}, "0.5"},
      {{'1', '2', '.', kit::kEnter}, "12"},
      // A second point, a comma after a point, letters and extended keys are refused.
      {{'1', '.', '.', ',', '5', 'a', '-', 0, 75, kit::kEnter}, "1.5"},
      // Enter on an empty field waits; Backspace on it does nothing.
      {{kit::kEnter, kit::kBackspace, '7', kit::kEnter}, "7"},
      // Removing the point allows a point again.
      {{'1', '.', kit::kBackspace, '2', ',', '5', kit::kEnter}, "12.5"},
      // No more than the width: the fourteenth digit is refused.
      {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4', kit::kEnter},
       "1234567890123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    TestConsole console;
    console.Keys(c.keys);
    EXPECT_EQ(ReadMeasureAnswer(22, 8, 13, " kg"), c.answer);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(ReadMeasureAnswer, GreyFieldWithTheUnitThenTheCleanedAnswer) {
  TestConsole console;
  console.Type("003,50").Key(kit::kBackspace).Key(kit::kEnter);
  std::string fieldAtStart, fieldBeforeEnter;
  int unitAttr = 0, fieldAttr = 0, typedAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 0) {
      fieldAtStart = t.Text(20, 8, 20);
      fieldAttr = t.Attr(22, 8);
      unitAttr = t.Attr(35, 8);
    }
    if (t.KeysLeft() == 1) {
      fieldBeforeEnter = t.Text(22, 8, 16);
      typedAttr = t.Attr(22, 8);
    }
  });
  platform::Screen().SetAttribute(15);
  EXPECT_EQ(ReadMeasureAnswer(22, 8, 13, " mg"), "3.5");
  EXPECT_EQ(fieldAtStart, "  " + std::string(13, ' ') + " mg  ");
  EXPECT_EQ(fieldAttr, 0x70);
  EXPECT_EQ(unitAttr, 14);
  EXPECT_EQ(fieldBeforeEnter, "003.5" + std::string(8, ' ') + " mg");
  EXPECT_EQ(typedAttr, 112);
  // Afterwards the cleaned text on black, then the unit in yellow, the field blanked.
  EXPECT_EQ(console.Text(22, 8, 18), "3.5 mg" + std::string(12, ' '));
  EXPECT_EQ(console.Attr(22, 8), 7);
  EXPECT_EQ(console.Attr(26, 8), 14);
  EXPECT_EQ(console.Attr(30, 8), 7);
}

}  // namespace
}  // namespace quantities
