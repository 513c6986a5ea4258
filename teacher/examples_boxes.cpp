/*
 * Draws panels of fixed worked examples. The addition and subtraction boxes only hold tables of
 * positioned texts and pass them to DrawExamplesBox; the schema and division boxes write their
 * panels themselves, as they change colours within the text. In all of them OpenPanel comes first,
 * the texts follow at panel positions, and FullScreenWindow comes after them, because positions
 * written later count from the screen's corner.
 */
#include "teacher/examples_boxes.h"

#include <string>

#include "kit/colours.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "teacher/worksheet.h"

namespace teacher {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

// Writes a colour once and lets the texts after it inherit it, so headings and lines come as two
// lists. Positions are not checked: the caller picks a height that keeps its last row above the
// bottom frame, as 13 does for lines down to row 11.
void DrawExamplesBox(int height, const std::vector<BoxLine>& headings,
                     const std::vector<BoxLine>& lines) {
  kit::OpenPanel(6, 8, 70, height, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  Write(InlineAt(24, 1), "<  B e i s p i e l e  >");
  Write(InlineColour(kit::kYellow));
  for (const BoxLine& text : headings) Write(InlineAt(text.column, text.row), text.text);
  Write(InlineColour(kit::kWhite));
  for (const BoxLine& text : lines) Write(InlineAt(text.column, text.row), text.text);
  kit::FullScreenWindow();
}

void AdditionExamplesBox() {
  // 697 + 193 = 890; 3294 + 8249 + 6799 = 18342; 2950 + 669 + 17814 + 38807 = 60240.
  static const std::vector<BoxLine> kHeadings = {
      {7, 3, "2 Summanden"}, {29, 3, "3  Summanden"}, {51, 3, "4  Summanden"},
      {7, 4, "3 Stellen"},   {29, 4, "4  Stellen"},   {51, 4, "5  Stellen"},
  };
  // BoxLine holds a bare pointer, so the rules must outlive the static table that points into
  // them; as plain locals they would be gone at the second call. A rule spans the sign column and
  // three columns for each place: 3 * 3 + 1 = 10, 4 * 3 + 1 = 13, 5 * 3 + 1 = 16.
  static const std::string k10 = Rule(10), k13 = Rule(13), k16 = Rule(16);
  // The sum 18342 has one digit more than its summands, so its leading 1 stands in the sign
  // column.
  static const std::vector<BoxLine> kLines = {
      {7, 6, "   6  9  7"},        {7, 7, "+  1  9  3"},        {7, 8, k10.c_str()},
      {7, 9, "   8  9  0"},        {26, 6, "   3  2  9  4"},    {26, 7, "   8  2  4  9"},
      {26, 8, "+  6  7  9  9"},    {26, 9, k13.c_str()},        {26, 10, "1  8  3  4  2"},
      {48, 6, "      2  9  5  0"}, {48, 7, "         6  6  9"}, {48, 8, "   1  7  8  1  4"},
      {48, 9, "+  3  8  8  0  7"}, {48, 10, k16.c_str()},       {48, 11, "   6  0  2  4  0"},
  };
  DrawExamplesBox(13, kHeadings, kLines);
}

void SubtractionExamplesBox() {
  // 352 - 269 = 83; 74425 - 35743 - 2861 = 35821; 833191 - 102825 - 271954 - 95432 = 362980.
  static const std::vector<BoxLine> kHeadings = {
      {7, 3, "1  Subtrahend"}, {24, 3, "2  Subtrahenden"}, {46, 3, "3  Subtrahenden"},
      {7, 4, "3  Stellen"},    {24, 4, "5  Stellen"},      {46, 4, "6  Stellen"},
  };
  // Static for the same reason as in the addition box. The widths fit 3, 5 and 6 places.
  static const std::string k10 = Rule(10), k16 = Rule(16), k19 = Rule(19);
  // Shorter numbers keep their units aligned: 2861 among 5-digit numbers leaves three more blanks
  // after its sign.
  static const std::vector<BoxLine> kLines = {
      {7, 6, "   3  5  2"},
      {7, 7, "-  2  6  9"},
      {7, 8, k10.c_str()},
      {7, 9, "      8  3"},
      {24, 6, "   7  4  4  2  5"},
      {24, 7, "-  3  5  7  4  3"},
      {24, 8, "-     2  8  6  1"},
      {24, 9, k16.c_str()},
      {24, 10, "   3  5  8  2  1"},
      {46, 6, "   8  3  3  1  9  1"},
      {46, 7, "-  1  0  2  8  2  5"},
      {46, 8, "-  2  7  1  9  5  4"},
      {46, 9, "-     9  5  4  3  2"},
      {46, 10, k19.c_str()},
      {46, 11, "   3  6  2  9  8  0"},
  };
  DrawExamplesBox(14, kHeadings, kLines);
}

void SchemaTypesBox(int height, const SchemaLine* extraType) {
  kit::OpenPanel(6, 6, 70, height, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  Write(InlineAt(23, 1), "< S c h e m a - W a h l >", InlineAt(4, 2),
        "Bei der  schriftlichen  Multiplikation kennt man verschiedene", InlineAt(4, 3),
        "Schema - Typen:", InlineAt(20, 4), InlineAttr(kit::kTaskBarAttr),
        " Multiplikand  *  Multiplikator ", InlineAttr(kit::kExampleAttr));
  Write(InlineColour(kit::kYellow), InlineAt(10, 6), "Typ (1)", InlineAt(32, 6), "Typ (2)",
        InlineAt(54, 6), "Typ (3)", InlineColour(kit::kWhite));
  // 345 * 123 = 42435 with the partial products 345, 690 and 1035 in each layout.
  static const std::string k11 = Rule(11), k16 = Rule(16), kShortRule = "      " + Rule(10);
  // In types 1 and 2 the multiplier is worked from its first digit, so 345, 690 and 1035 each move
  // one place to the right. Type 3 begins with the units, 3 * 345 = 1035, and moves to the left.
  // In types 2 and 3 each product ends under its multiplier digit.
  static const char* const kLayouts[3][7] = {
      {" 3 4 5  *  1 2 3", k16.c_str(), " 3 4 5", "   6 9 0", "   1 0 3 5", k11.c_str(),
       " 4 2 4 3 5"},
      {" 3 4 5  *  1 2 3", k16.c_str(), "       3 4 5", "         6 9 0", "         1 0 3 5",
       kShortRule.c_str(), "       4 2 4 3 5"},
      {" 3 4 5  *  1 2 3", k16.c_str(), "         1 0 3 5", "         6 9 0", "       3 4 5",
       kShortRule.c_str(), "       4 2 4 3 5"},
  };
  constexpr int kColumns[3] = {5, 27, 49};
  for (int type = 0; type < 3; ++type)
    for (int line = 0; line < 7; ++line)
      Write(InlineAt(kColumns[type], 7 + line), kLayouts[type][line]);
  // A null pointer leaves the line out. Its row has to lie between row 13, where the layouts end,
  // and the request on row height - 1.
  if (extraType)
    Write(InlineAt(extraType->column, extraType->row), InlineColour(kit::kYellow), extraType->label,
          InlineColour(kit::kWhite), " -->", InlineAt(20, extraType->row),
          InlineAttr(kit::kTaskBarAttr), extraType->factors, InlineAttr(kit::kExampleAttr));
  Write(InlineAt(4, height - 1), InlineAttr(kit::kExampleAttr),
        "Bitte den bevorzugten  Typ  bei den  Einstellungen  angeben!",
        InlineAttr(kit::kNormalAttr));
  kit::FullScreenWindow();
  // The attribute written last is the one that later text inherits.
  Write(InlineAttr(kit::kWhiteAttr));
}

void DivisionExampleBox(std::string_view caption) {
  // 5472 : 12 = 456 and 24858 : 1381 = 18; the caption ends 54 columns from column 7.
  kit::OpenPanel(6, 7, 70, 15, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  Write(InlineAt(26, 1), "< B e i s p i e l >");
  // The rule, the blanks and the caption add up to 8 + 46 = 54 columns; the default caption of 39
  // characters gets 7 blanks. size() counts bytes, so a caption should be ASCII and at most 46
  // long.
  Write(InlineAt(7, 3), " 5  4  7  2  :  1  2  =  4  5  6", InlineAt(7, 4), " 4  8", InlineAt(7, 5),
        Rule(8), Blanks(46 - static_cast<int>(caption.size())), InlineAttr(kit::kTaskBarAttr),
        caption, InlineAttr(kit::kExampleAttr));
  // Both divisions share these rows: the left one goes on from its first rule, the right one
  // begins a row lower. There 2485 - 1381 = 1104, and the 8 brought down makes 11048 = 8 * 1381.
  const std::string lines[] = {
      "    6  7",
      "    6  0            2  4  8  5  8  :  1  3  8  1  =  1  8",
      "   " + Rule(8) + "         1  3  8  1",
      "       7  2        " + Rule(14),
      "       7  2         1  1  0  4  8",
      "      " + Rule(6) + "        1  1  0  4  8",
      "          0        " + Rule(14),
      "                                0",
  };
  for (int i = 0; i < 8; ++i) Write(InlineAt(7, 6 + i), lines[i]);
  kit::FullScreenWindow();
}

}  // namespace teacher
