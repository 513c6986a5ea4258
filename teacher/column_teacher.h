// What the addition and the subtraction teacher share: their settings, their panels and
// the worksheet of the worked examples and both practice modes, on which the modes differ
// only in what happens at each column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "teacher/column_engine.h"
#include "teacher/teacher_frame.h"

namespace teacher {

// One problem laid out for modes 1, 3 and 4 (panel positions).
struct ColumnSheet {
  int markerRow = 0;   // the column markers and the operation's label
  int right = 0;       // the units column
  int signColumn = 0;  // the plus sign, or the minus signs of the subtrahends
  // The numbers written from markerRow + 1 down: the summands, or the minuend and the
  // subtrahends.
  std::vector<std::string> shown;
  ColumnProblem columns;
  std::string result;  // the sum or the difference
  int64_t resultValue = 0;

  int LastShownRow() const { return markerRow + static_cast<int>(shown.size()); }
};

// Where a hint line stands: the carry's down-triangle on row 16 and the bar on row 17.
struct HintBar {
  int markColumn;
  int barColumn;
  int barWidth;
};

// The settings prompts: the count of operands and their digits, each one key.
struct SettingPrompt {
  const char* text;
  int textColumn;
  int keyColumn;
  char low, high;
};

// What tells the two worksheets apart.
struct ColumnKind {
  SettingPrompt countPrompt, digitsPrompt;
  const char* operationLabel;  // beside the marker row
  int operationBlanksExamples, operationBlanksPractice;
  const char* resultLabel;
  // The rule under the numbers starts one column left of the sign column and ends
  // right + lineExtra - 1.
  int lineExtra;
  bool plusSign;  // one plus sign, moved to the last summand when the problem is done
  HintBar examplesHint, practiceHint;
};

class ColumnTeacher : public Teacher {
 public:
  explicit ColumnTeacher(const ColumnKind& kind) : kind_(kind) {}

  bool AskSettings(Mode mode) override;
  ModePanel Panel(Mode mode) const override;
  void TidyFrame(Mode mode) override;
  bool Examples() override;
  bool PracticeWithHints() override;
  bool PracticeWithoutHints() override;

 protected:
  // A random problem with the settings, the columns padded with filler.
  virtual ColumnSheet MakeSheet(char filler) const = 0;
  // The numbers of the sheet, digit by digit, with their signs.
  virtual void WriteNumbers(const ColumnSheet& sheet) const = 0;
  // The hint line after the spelled-out digits of the column.
  virtual void WriteHintEnd(const ColumnStep& step, Mode mode) const = 0;
  int count_ = 0;   // summands or subtrahends
  int digits_ = 0;  // places of each

 private:
  int LineLength(const ColumnSheet& sheet) const;
  void WriteRule(const ColumnSheet& sheet, int row) const;
  void WriteHint(const ColumnStep& step, Mode mode) const;
  // The numbers, the carry row's label and the rule of the step-by-step modes; the result
  // on resultRow.
  void WriteStepSheet(const ColumnSheet& sheet, int resultRow, uint8_t panelAttr) const;
  // An addition's last carry in front of the sum.
  void WriteFinalCarry(const ColumnSheet& sheet, const ColumnStep& last, int resultRow) const;
  void DrawFinishedForm(const ColumnSheet& sheet, int resultRow, Mode mode) const;

  const ColumnKind& kind_;
};

// The units column of a worksheet with digits places, and its leftmost place's sign.
int SheetRight(int digits);

// The entry legend of an own problem on the bottom border, " [ESC] ", "[ Eingabe ]" and
// " [<┘] "; then panelAttr.
void WriteColumnEntryLegend(uint8_t panelAttr);

}  // namespace teacher
