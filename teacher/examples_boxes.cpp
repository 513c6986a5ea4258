#include "teacher/examples_boxes.h"

#include <string>

#include "kit/colours.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "teacher/worksheet.h"

namespace teacher {

using kit::InlineAt;
using kit::InlineColour;
using kit::Write;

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
  static const std::string k10 = Rule(10), k13 = Rule(13), k16 = Rule(16);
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
  static const std::string k10 = Rule(10), k16 = Rule(16), k19 = Rule(19);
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

}  // namespace teacher
