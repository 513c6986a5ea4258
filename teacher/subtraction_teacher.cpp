/*
 * Supplies the subtraction side of the column teacher: drawn sheets, their numbers, the hint
 * wording and the pupil's own problem. Subtraction is worked as addition with a gap: the
 * subtrahends are added column by column and the difference digit fills up to the minuend. A drawn
 * minuend is the sum of its parts and so is never too small; a typed one can be, which is why
 * OwnProblem checks the difference after each entry and finishes the worksheet only when it is not
 * negative.
 */
#include "teacher/subtraction_teacher.h"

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

// Filled by position, so the values must keep the order of ColumnKind's fields. The key limits of
// 8 subtrahends and 8 digits keep a drawn minuend within nine digits.
constexpr ColumnKind kSubtraction = {
    {"Wieviel Subtrahenden (1..8):", 3, 32, '1', '8'},
    {"Stellen Subtrahend (2..8):", 36, 63, '2', '8'},
    "<──  subtrahiere",
    16,
    20,
    "<──  Differenz",
    2,
    false,
    {8, 5, 64},
    {11, 8, 61},
};

constexpr uint8_t kShortAttr = kit::Attr(kit::kYellow, kit::kRed);  // 78
// Entry 0 is the minuend, 1..9 the subtrahends.
constexpr int kEntries = 10;

class SubtractionTeacherImpl : public ColumnTeacher {
 public:
  SubtractionTeacherImpl() : ColumnTeacher(kSubtraction) {}

  void DrawChoiceBox(Mode /*mode*/) override { SubtractionExamplesBox(); }

 protected:
  ColumnSheet MakeSheet(char filler) const override {
    const SubtractionProblem problem = MakeSubtractionProblem(count_, digits_);
    ColumnSheet sheet;
    // Centres the block by its height: one subtrahend puts the minuend on row 6, eight put it on
    // row 3.
    const int minuendRow = (14 - count_) / 2;
    sheet.markerRow = minuendRow - 1;
    sheet.right = SheetRight(digits_);
    const std::string minuend = std::to_string(problem.minuend);
    // One pitch left of the minuend's first digit: with four digits that digit stands at right - 9
    // and the sign at right - 12.
    sheet.signColumn = sheet.right - kDigitPitch * static_cast<int>(minuend.size());
    sheet.shown.push_back(minuend);
    std::vector<std::string> subtrahends;
    for (int32_t subtrahend : problem.subtrahends)
      subtrahends.push_back(std::to_string(subtrahend));
    sheet.shown.insert(sheet.shown.end(), subtrahends.begin(), subtrahends.end());
    sheet.result = std::to_string(problem.difference);
    sheet.resultValue = problem.difference;
    // The minuend is not passed on; the subtrahends and the difference determine it.
    sheet.columns = SubtractionColumns(subtrahends, sheet.result, digits_, filler);
    return sheet;
  }

  // Relies on MakeSheet's order, minuend first in shown, and on the marker row lying directly
  // above it.
  void WriteNumbers(const ColumnSheet& sheet) const override {
    const int minuendRow = sheet.markerRow + 1;
    WriteSpacedDigits(sheet.right, minuendRow, true, 1, sheet.shown[0]);
    for (size_t i = 1; i < sheet.shown.size(); ++i) {
      const int row = minuendRow + static_cast<int>(i);
      WriteSpacedDigits(sheet.right, row, true, 1, sheet.shown[i]);
      Write(InlineAt(sheet.signColumn, row), "-");
    }
  }

  // The column as an addition with a gap where the difference digit goes.
  void WriteHintEnd(const ColumnStep& step, Mode mode) const override {
    // Only the examples show the answer digit; in the other modes the line stops where it belongs.
    if (mode == Mode::kExamples)
      Write(InlineColour(kit::kLightCyan), " ?", InlineColour(kit::kWhite), "  =  ", step.total,
            InlineColour(kit::kLightCyan), "  ──> Stelle  ", step.answer);
    else
      Write(InlineColour(kit::kYellow), " ?", InlineColour(kit::kWhite), "  =  ", step.total,
            InlineColour(kit::kYellow), "  ──> Stelle ");
  }

  // The pupil's own problem, typed in and worked at once.
  bool OwnProblem() override;
};

// The minuend and then the subtrahends are typed into a field below the worksheet; Esc in
// the field lets the pupil pick an entry to type again, or end the entry. While the
// subtrahends add up to more than the minuend, the entry just typed is offered again.
bool SubtractionTeacherImpl::OwnProblem() {
  constexpr int top = 3, right = 48;
  const uint8_t panelAttr = PanelAttr(Mode::kOwnProblems);
  WriteColumnEntryLegend(panelAttr);
  std::vector<std::string> entries(kEntries);
  int count = 0, width = 0;
  int minusColumn = right;
  int64_t difference = 0;
  bool negative = false;
  // The entry read in the next round. It runs from 0 to 9 and then back to 1; the minuend comes up
  // again only when picked by key or while it is the entry that left the difference negative.
  int i = 0;
  for (;;) {
    int32_t value = 0;
    bool escaped = false;
    if (i == 0) {
      Write(InlineAt(19, 17), "       Minuend (2..9 Stellen):", InlineAt(50, 17),
            InlineAttr(kKeyAttr), Blanks(10));
      // Repeats until the minuend has at least two digits; Esc gets out whatever the value.
      do {
        escaped = kit::ReadLongField(51, 17, 9, value);
      } while (!escaped && value < 10);
    } else {
      Write(InlineAt(23, 17), "Subtrahend (1..8 Stellen):", InlineAt(19, 17), InlineAttr(kKeyAttr),
            " ", i, ".", InlineAt(50, 17), Blanks(10));
      escaped = kit::ReadLongField(51, 17, 8, value);
    }
    Write(InlineAttr(panelAttr));
    if (escaped) {
      if (count == 0) break;
      // Offers the entries typed so far and the next new one: after three subtrahends the keys are
      // 0..4. The cap at 9 keeps the index inside entries.
      const char key = WaitDigitKey(20, 17, '0', static_cast<char>('0' + std::min(count + 1, 9)));
      if (key == kit::kEsc) break;
      i = key - '0';
      continue;
    }

    // The next index is never above count + 1, so entries 0..count have no gaps and std::stoll
    // below never meets an empty string.
    count = std::max(count, i);
    entries[i] = std::to_string(value);
    const int digits = static_cast<int>(entries[i].size());
    if (i == 0) minusColumn = right - kDigitPitch * digits;
    Write(InlineAt(20, top + i), Blanks(50), InlineAt(53, top + i), InlineAttr(kTitleAttr), i, ".",
          InlineAttr(panelAttr));
    WriteSpacedDigits(right, top + i, true, 1, entries[i]);
    if (i >= 1) {
      // A subtrahend longer than the minuend would have a digit on minusColumn. With a two-digit
      // minuend that is 42, where a three-digit number begins, so its sign moves to 39.
      const bool wider = digits > static_cast<int>(entries[0].size());
      Write(InlineAt(wider ? right - kDigitPitch * digits : minusColumn, top + i), "- ");
    }
    // negative still holds the previous round's result here, so this wipes the old message before
    // the new check.
    if (negative) Write(InlineAt(22, top + count + 2), Blanks(50));

    if (count >= 1) {
      // Worked out afresh each round, since any earlier entry may have been replaced. For 50 - 30
      // - 25 it gives -5, and the message names 5 as the shortfall.
      difference = std::stoll(entries[0]);
      width = 0;
      for (int k = 1; k <= count; ++k) {
        difference -= std::stoll(entries[k]);
        width = std::max(width, static_cast<int>(entries[k].size()));
      }
      Write(InlineAt(20, top + count + 1), Blanks(50), InlineAt(minusColumn, top + count + 1),
            Rule(right - minusColumn + 1));
      negative = difference < 0;
      if (negative)
        Write(InlineAt(22, top + count + 2), InlineAttr(kShortAttr), "  Minuend ist um  ",
              -difference, "  zu klein !  ", InlineAttr(panelAttr), Blanks(6));
      else {
        Write(InlineAt(23, top + count + 2), Blanks(30), InlineAt(53, top + count + 2),
              "<──  Differenz");
        WriteSpacedDigits(right, top + count + 2, true, 1, std::to_string(difference));
      }
    }
    // A difference below zero offers the same entry again, the minuend as well.
    if (!negative) i = i % (kEntries - 1) + 1;
  }

  Write(InlineAttr(panelAttr));
  // Esc can end the entry before any subtrahend is typed or while the minuend is too small; then
  // no carries are worked out.
  const bool done = count >= 1 && difference >= 0;
  if (done) {
    const std::string differenceText = std::to_string(difference);
    // The difference can be wider than every subtrahend, as in 500 - 20 = 480, and its columns
    // must be covered too.
    width = std::max(width, static_cast<int>(differenceText.size()));
    const std::vector<std::string> subtrahends(entries.begin() + 1, entries.begin() + 1 + count);
    const ColumnProblem columns = SubtractionColumns(subtrahends, differenceText, width, '0');
    const int R = top + count + 3;  // the difference; R - 2 carries, R - 1 the rule
    // Makes room for the carries: they take the rule's row, the rule takes the difference's row,
    // and the difference moves one row down.
    Write(InlineAt(minusColumn, R - 2), Blanks(right - minusColumn + 6), InlineColour(kit::kYellow),
          "<──  Übertrag", InlineColour(kit::kWhite));
    Write(InlineAt(minusColumn, R - 1), Blanks(72 - minusColumn), InlineAt(minusColumn, R - 1),
          Rule(right - minusColumn + 1), InlineAt(53, R), "<──  Differenz");
    WriteSpacedDigits(right, R, true, 1, differenceText);
    WriteCarries(columns, right, R - 2);
  }
  Write(InlineAt(19, 17), Blanks(42), InlineAt(17, 19), Rule(41));
  if (done) Write(InlineAt(32, 18), InlineAttr(kDoneAttr), "[  fertig!  ]", InlineAttr(panelAttr));
  return true;
}

}  // namespace

void SubtractionTeacher(int mode) {
  SubtractionTeacherImpl teacher;
  RunTeacher(teacher, mode);
}

}  // namespace teacher
