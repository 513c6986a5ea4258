/*
 * Holds the constant data that makes one general conversion exercise into a weights, lengths,
 * areas or volumes exercise, and draws the ladder panel from that data. The ladder lines are plain
 * display text, separate from the unit system each trainer points to, so a change to one does not
 * reach the other. The training shows the panel on its settings screen and later clears the same
 * rectangle to make room for the problems.
 */
#include "quantities/conversion_trainers.h"

#include "kit/colours.h"
#include "kit/panels.h"
#include "kit/write.h"

namespace quantities {

// Each trainer: unit system, title, ladder panel {place, title column, line column,
// lines}, problem places {columns, amount width, text after the amounts, answer, wrong
// mark and "okay" offsets}.

const ConversionTrainer kWeightsTrainer = {
    &kWeights,
    " GEWICHTE-TRAINING ",
    {{15, 8, 50, 9},
     16,
     6,
     {
         " 1 t  =  1000 kg",
         "            1 kg  =  1000 g",
         "                        1 g  =  1000 mg",
     }},
    {2, 41, {5, 0}, " -> ", {20, 0}, {16, 0}, {20, 0}},
};

// Ladder lines take every second panel row from row 3, so four lines end on row 9 and a height of
// 11 leaves one blank row above the frame.
const ConversionTrainer kLengthsTrainer = {
    &kLengths,
    " LÄNGEN-TRAINING ",
    {{15, 8, 55, 11},
     18,
     4,
     {
         " 1 km  =  1000 m",
         "             1 m  =  10 dm",
         "                      1 dm  =  10 cm",
         "                                1 cm  =  10 mm",
     }},
    {5, 41, {5, 0}, " -> ", {20, 0}, {16, 0}, {20, 0}},
};

// The areas' amounts and fields grow with the level.
const ConversionTrainer kAreasTrainer = {
    &kAreas,
    " FLÄCHEN-TRAINING ",
    {{6, 8, 70, 15},
     25,
     4,
     {
         " 1 km2 = 100 ha",
         "           1 ha = 100 a",
         "                    1 a = 100 m2",
         "                            1 m2 = 100 dm2",
         "                                     1 dm2 = 100 cm2",
         "                                               1 cm2 = 100 mm2",
     }},
    {2, 39, {2, 1}, " ->", {18, 1}, {14, 1}, {18, 1}},
};

const ConversionTrainer kVolumesTrainer = {
    &kVolumes,
    " VOLUMEN-TRAINING ",
    {{13, 8, 55, 9},
     18,
     6,
     {
         " 1 m3  =  1000 dm3",
         "             1 dm3  =  1000 cm3",
         "                          1 cm3  =  1000 mm3",
     }},
    {2, 40, {5, 0}, " ->", {21, 0}, {17, 0}, {21, 0}},
};

void DrawUnitLadder(const LadderPanel& panel) {
  const LadderPanel::Place& at = panel.place;
  // From here positions count inside the panel: title column 16 in a panel at column 15 is screen
  // column 30.
  kit::OpenPanel(at.column, at.row, at.width, at.height, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  kit::Write(kit::InlineAt(panel.titleColumn, 1), " U m w a n d l u n g ");
  int row = 3;
  for (const char* line : panel.lines) {
    kit::Write(kit::InlineAt(panel.lineColumn, row), line);
    row += 2;
  }
  kit::Write(kit::InlineNormal());
  // Without this, later absolute positions would still be taken relative to the panel.
  kit::FullScreenWindow();
}

}  // namespace quantities
