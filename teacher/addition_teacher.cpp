/*
 * Supplies what is particular to written addition and leaves the course of a lesson to RunTeacher
 * and the ColumnTeacher base. kAddition gives the base its prompts, labels and hint positions;
 * MakeSheet turns count_ and digits_ into a drawn-up problem, and WriteNumbers and WriteHintEnd
 * are called back while the base draws it. OwnProblem bypasses sheets altogether: it keeps its own
 * list of typed summands and takes its carries straight from the column engine.
 */
#include "teacher/addition_teacher.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/write.h"
#include "teacher/column_engine.h"
#include "teacher/column_teacher.h"
#include "teacher/examples_boxes.h"
#include "teacher/problems.h"
#include "teacher/spaced_digits.h"
#include "teacher/worksheet.h"

namespace teacher {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

// The examples' hint starts at column 7 in a bar over columns 5 to 67. Its longest line, a carry
// of 8 and nine digits with their total of 89 shown twice, takes 59 columns and so ends at 65;
// more summands or longer text need a wider bar.
constexpr ColumnKind kAddition = {
    {"Wieviel Summanden (2..9):", 3, 29, '2', '9'},
    {"Stellen Summand (2..8):", 36, 60, '2', '8'},
    "<──  addiere",
    12,
    12,
    "<──  S u m m e",
    3,
    true,
    {7, 5, 63},
    {14, 11, 55},
};

constexpr int kMaxSummands = 9;

class AdditionTeacherImpl : public ColumnTeacher {
 public:
  AdditionTeacherImpl() : ColumnTeacher(kAddition) {}

  void DrawChoiceBox(Mode /*mode*/) override { AdditionExamplesBox(); }

 protected:
  ColumnSheet MakeSheet(char filler) const override {
    const AdditionProblem problem = MakeSummands(count_, digits_);
    ColumnSheet sheet;
    // Fewer summands start lower, which keeps the problem centred: 2 summands put the marker on
    // row 6, 9 put it on row 2.
    sheet.markerRow = (14 - count_) / 2;
    sheet.right = SheetRight(digits_);
    sheet.signColumn = sheet.right - kDigitPitch * digits_;
    for (int32_t summand : problem.summands) sheet.shown.push_back(std::to_string(summand));
    sheet.columns = AdditionColumns(sheet.shown, digits_, filler);
    sheet.result = std::to_string(problem.sum);
    sheet.resultValue = problem.sum;
    return sheet;
  }

  void WriteNumbers(const ColumnSheet& sheet) const override {
    for (size_t i = 0; i < sheet.shown.size(); ++i)
      WriteSpacedDigits(sheet.right, sheet.markerRow + 1 + static_cast<int>(i), true, 1,
                        sheet.shown[i]);
  }

  // Two backspaces take back the last "+ ".
  void WriteHintEnd(const ColumnStep& step, Mode mode) const override {
    // In the highest column the whole total goes into the result, since its carry has no further
    // column: 1 + 9 + 1 = 11 is shown as 11, while a lower column would show just the 1. The
    // practice hint withholds the total.
    if (mode == Mode::kExamples)
      Write('\b', '\b', " =  ", step.total, InlineColour(kit::kLightCyan), "  ──> Stelle ",
            step.highest() ? step.total : step.answer);
    else
      Write('\b', '\b', "  ──> Stelle ");
  }

  // The pupil's own problem, typed in and worked at once.
  bool OwnProblem() override;
};

// The summands are typed one after the other into a field below the worksheet; Esc in the
// field lets the pupil pick a summand to type again, or end the entry.
bool AdditionTeacherImpl::OwnProblem() {
  constexpr int top = 3, right = 48;
  const uint8_t panelAttr = PanelAttr(Mode::kOwnProblems);
  WriteColumnEntryLegend(panelAttr);
  std::vector<std::string> summands(kMaxSummands);
  int count = 0, width = 0;
  int64_t sum = 0;
  Write(InlineAt(23, 17), "Summand (1..8 Stellen):");
  int i = 1;
  for (;;) {
    Write(InlineAt(19, 17), InlineAttr(kKeyAttr), " ", i, ".", InlineAt(47, 17), Blanks(10));
    int32_t value = 0;
    const bool escaped = kit::ReadLongField(48, 17, 8, value);
    Write(InlineAttr(panelAttr));
    if (escaped) {
      // One past the last summand is the furthest choice, so summands[0] to summands[count - 1]
      // are filled without a gap and std::stoll below never meets an empty string.
      const char key = WaitDigitKey(20, 17, '1', static_cast<char>('0' + std::min(count + 1, 9)));
      if (key == kit::kEsc) break;
      i = key - '0';
      continue;
    }
    count = std::max(count, i);
    summands[i - 1] = std::to_string(value);
    Write(InlineAt(23, top + i), Blanks(40), InlineAt(right + 5, top + i), InlineAttr(kTitleAttr),
          i, ".", InlineAttr(panelAttr));
    WriteSpacedDigits(right, top + i, true, 1, summands[i - 1]);
    if (count > 1) {
      // Both are worked out afresh, since a retyped summand may be smaller or shorter than the one
      // it replaces.
      sum = 0;
      width = 0;
      for (int k = 0; k < count; ++k) {
        sum += std::stoll(summands[k]);
        width = std::max(width, static_cast<int>(summands[k].size()));
      }
      Write(InlineAt(23, top + count + 1), Blanks(40),
            InlineAt(right - kDigitPitch * width, top + count + 1), Rule(kDigitPitch * width + 2));
      Write(InlineAt(23, top + count + 2), Blanks(30), InlineAt(right + 5, top + count + 2),
            "<──  Summe");
      WriteSpacedDigits(right, top + count + 2, true, 1, std::to_string(sum));
    }
    // After summand 9 comes 1 again: 9 % 9 + 1 = 1.
    i = i % kMaxSummands + 1;
  }

  Write(InlineAttr(panelAttr));
  if (count > 1) {
    const std::vector<std::string> typed(summands.begin(), summands.begin() + count);
    const ColumnProblem columns = AdditionColumns(typed, width, '0');
    const int R = top + count + 3;  // the sum; R - 2 carries, R - 1 the rule
    const int sign = right - kDigitPitch * width;
    // The running rule's row becomes the carry row and the running sum's row the rule, so the sum
    // moves down by one.
    Write(InlineAt(23, R - 2), Blanks(30), InlineAt(right + 5, R - 2), InlineColour(kit::kYellow),
          "<──  Übertrag", InlineColour(kit::kWhite), InlineAt(sign, R - 2), "+",
          InlineAt(sign, R - 1), Rule(kDigitPitch * width + 2), Blanks(20), InlineAt(right + 5, R),
          "<──  Summe");
    WriteSpacedDigits(right, R, true, 1, std::to_string(sum));
    WriteCarries(columns, right, R - 2);
  }
  Write(InlineAt(19, 17), Blanks(40), InlineAt(17, 19), Rule(41));
  if (count > 1)
    Write(InlineAt(32, 18), InlineAttr(kDoneAttr), "[  fertig!  ]", InlineAttr(panelAttr));
  return true;
}

}  // namespace

void AdditionTeacher(int mode) {
  AdditionTeacherImpl teacher;
  RunTeacher(teacher, mode);
}

}  // namespace teacher
