/*
 * Draws each trainer's ladder panel on a fresh test console and reads the screen back. The
 * expected positions are written out as screen coordinates instead of being computed from the
 * trainer, so an unintended shift in the data or in the drawing shows up. The last checks make
 * sure that colour and window are restored for whatever is drawn next.
 */
#include "quantities/conversion_trainers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "platform/test_console.h"

namespace quantities {
namespace {

using platform::TestConsole;

TEST(DrawUnitLadder, PanelsOfTheFourTrainers) {
  const struct {
    const ConversionTrainer* trainer;
    int titleColumn;  // screen column of " U m w a n d l u n g "
    int lineColumn;   // screen column the ladder lines start in
    int lastLineRow;  // screen row
    const char* lastLine;
    int bottomRow;  // of the frame
    int rightColumn;
  } cases[] = {
      {&kWeightsTrainer, 30, 20, 14, "                        1 g  =  1000 mg", 16, 63},
      {&kLengthsTrainer, 32, 18, 16, "                                1 cm  =  10 mm", 18, 68},
      {&kAreasTrainer, 30, 9, 20, "                                               1 cm2 = 100 mm2",
       22, 74},
      {&kVolumesTrainer, 30, 18, 14, "                          1 cm3  =  1000 mm3", 16, 66},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trainer->title);
    TestConsole console;
    const LadderPanel::Place& t = c.trainer->panel.place;
    DrawUnitLadder(c.trainer->panel);
    EXPECT_EQ(console.Text(c.titleColumn, 8, 21), " U m w a n d l u n g ");
    EXPECT_EQ(console.Attr(c.titleColumn, 8), 0x3F);
    EXPECT_EQ(console.Text(t.column + 1, 8, 1), "┌");
    // The frame sits one column inside the panel area, which leaves a cyan margin: the weights
    // panel covers columns 15 to 64, its frame columns 16 to 63.
    EXPECT_EQ(console.Text(t.column, 8, 1), " ");
    EXPECT_EQ(console.Attr(t.column, 8) >> 4, 3);
    EXPECT_EQ(console.Text(c.rightColumn, c.bottomRow, 1), "┘");
    EXPECT_EQ(console.Text(t.column + 1, c.bottomRow, 1), "└");
    const std::string first = c.trainer->panel.lines.front();
    // One column more than the line is read, to show that nothing follows it.
    EXPECT_EQ(console.Text(c.lineColumn, 10, static_cast<int>(first.size()) + 1), first + " ");
    const std::string last = c.lastLine;
    // Screen columns are counted in characters, not in bytes.
    const int length = static_cast<int>(platform::CountCodePoints(last));
    EXPECT_EQ(console.Text(c.lineColumn, c.lastLineRow, length), last);
    EXPECT_EQ(console.Attr(c.lineColumn + length - 1, c.lastLineRow), 0x3F);
    // The rows between the ladder lines stay empty.
    EXPECT_EQ(console.Text(t.column + 2, 11, t.width - 4), std::string(t.width - 4, ' '));
    EXPECT_EQ(platform::Screen().attribute(), 7);
    EXPECT_EQ(platform::Screen().window().width(), 80);
  }
}

}  // namespace
}  // namespace quantities
