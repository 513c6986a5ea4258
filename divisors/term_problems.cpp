/*
 * Runs a series of nested-term problems: it asks for level, type and number of members, then shows
 * random terms, takes the answers and scores them. kit::RunTrainingSeries drives the series object
 * through its overrides; AskProblem builds a TermTree and hands it to one of three layouts: half
 * column, full width or sentence. Each layout draws the term, offers the notes line, reads the
 * answer, compares it with the tree's value and writes either Okay or worked steps. row_ and
 * halfColumn_ carry the screen position from problem to problem, so BeginProblems has to set them
 * before the first one.
 */
#include "divisors/term_problems.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "arithmetic/expression_banner.h"
#include "arithmetic/operators.h"
#include "divisors/term_notes_line.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/lines_and_frames.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"

namespace divisors {
namespace {

using kit::Attr;
using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Num;
using kit::Write;

// An attribute is 16 times the background plus the text colour: white (15) on green (2) gives 2 *
// 16 + 15 = 47.
constexpr uint8_t kTermBarAttr = Attr(kit::kWhite, kit::kGreen);   // 47
constexpr uint8_t kNotesAttr = Attr(kit::kBlue, kit::kLightGrey);  // 113
constexpr uint8_t kSolutionAttr = Attr(kit::kYellow, kit::kRed);   // 78
constexpr uint8_t kDividerAttr = Attr(kit::kLightGrey);
constexpr unsigned char kCheckMark = 251;

// Two half-width columns for terms of up to three operations.
constexpr int kHalfColumns[] = {3, 42};
// The bars start one place left of the text columns, so they cover columns 2..40 and 41..79.
constexpr int kHalfWidth = 39;
constexpr int kWordColumn = 3;

void DrawExplanationPanel() {
  const kit::WindowScope window;
  kit::OpenPanel(6, 7, 70, 17, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  const kit::InlineControl white = InlineColour(kit::kWhite), yellow = InlineColour(kit::kYellow),
                           bar = InlineAttr(kit::kTaskBarAttr);
  Write(InlineAt(24, 1), "<  E r k l ä r u n g  >");
  Write(InlineAt(8, 2), yellow, "Stufe 1..3      ", white, "==>    ", yellow,
        "Zahlenraum   bis   100 ... 500");
  Write(InlineAt(4, 4), bar, " Glieder ", InlineAt(20, 4), "  Typ (1)  =   Rechenausdruck  ");
  // The results are fixed text, not calculated, so a changed term needs its result worked out
  // again: ( 10 * 6 - 14 ) - 13 * 3 is 46 - 39 = 7. The number in brackets counts the members.
  const struct {
    int row;
    const char* members;
    const char* term;
    const char* result;
  } kExamples[] = {{6, "[4]", "   7  *  ( 37  -  ( 19 + 16 ))", "14"},
                   {8, "[5]", "( 10  *  6  -  14 )  -  13  *  3", " 7"},
                   {10, "[6]", "31 * 3  :  ( 56  -  ( 11  +  7 * 6 ))", "31"}};
  for (const auto& example : kExamples)
    Write(InlineAttr(kit::kExampleAttr), InlineAt(6, example.row), example.members,
          InlineAt(15, example.row), example.term, InlineAt(56, example.row), "--> ",
          example.result);
  Write(InlineAt(20, 12), bar, "  Typ (2)  =   W o r t f o r m  ", InlineAttr(kit::kExampleAttr));
  Write(InlineAt(6, 14), "[3]", InlineAt(12, 14), "Addiere zum Produkt von 7 und 8  die Zahl  24",
        InlineAt(60, 14), "--> ", "80");
  Write(InlineAt(6, 15), "[4]", InlineAt(12, 15), "Dividiere die Differenz von 50 und 14 durch die",
        InlineAt(12, 16), "Summe von 7 und 5", InlineAt(60, 15), "--> ", " 3");
}

// Sets just the text colour of each piece, so the caller has to choose the background beforehand.
void WriteText(const TermText& text) {
  for (const TermPiece& piece : text) Write(InlineColour(piece.colour), piece.text);
}

// Lines from row on, each at its own column.
void WriteLines(const std::vector<TermLine>& lines, int row) {
  for (size_t i = 0; i < lines.size(); ++i) {
    Write(InlineAt(lines[i].column, row + static_cast<int>(i)));
    WriteText(lines[i].text);
  }
}

void WriteCheckMark() {
  Write(InlineColour(kit::kLightGreen), " ");
  kit::WriteGlyph(kCheckMark);
}

class TermProblemsSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool askNew) override {
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "TERMAUFGABEN");
    DrawExplanationPanel();
    Write(InlineAttr(kit::kProblemAttr));
    if (!askNew) {
      ShowSettings();
      return true;
    }
    // The answers go into a copy that replaces settings_ after the last question, so leaving at
    // any question keeps the previous settings whole.
    TermProblemsSettings chosen = settings_;
    const int level = kit::ChooseLevel();
    if (level == 0) return false;
    chosen.level = level;
    Write(InlineColour(kit::kWhite), InlineAt(40, 4), "Typ: ", InlineColour(kit::kLightCyan));
    const char type = kit::WaitForSettingKey(45, 4, '1', '2');
    if (type == kit::kEsc) return false;
    chosen.type = type - '0';

    // Type 1 allows 12 - 3 = 9 members, type 2 allows 12 - 6 = 6. Both are single digits, so one
    // key press can answer the question.
    const int most = 12 - 3 * chosen.type;
    Write(InlineColour(kit::kWhite), InlineAt(1, 25), "B i t t e  Zahl  von  3 . . ", most,
          "   eingeben !");
    platform::Screen().ClearToEndOfRow();
    Write(InlineAt(3, 5), "Anzahl der Glieder: ", InlineColour(kit::kLightCyan));
    const char members = kit::WaitForSettingKey(23, 5, '3', static_cast<char>('0' + most));
    if (members == kit::kEsc) return false;
    chosen.members = members - '0';
    Write(InlineColour(kit::kWhite), InlineAt(28, 5),
          "Anzahl der Aufgaben: ", InlineColour(kit::kLightCyan), chosen.ProblemCount(),
          InlineColour(kit::kWhite));
    settings_ = chosen;
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = settings_.ProblemCount();
    layout.repeat = kit::RepeatPrompt::kOldOrNewSettings;
    return layout;
  }

  void DrawBanner() override { arithmetic::ExpressionBanner(settings_.WordForm()); }

  // Clears the rectangle that DrawExplanationPanel filled, so the two sets of numbers must agree.
  // The position is reset because row_ and halfColumn_ still hold where an earlier series ended.
  void BeginProblems() override {
    kit::ClearArea(6, 7, 70, 17);
    kit::TimeRunningLine();
    platform::SeedRandomFromClock();
    halfColumn_ = 0;
    row_ = kFirstTermRow;
    if (HalfWidth()) DrawDivider(41);
  }

  kit::ProblemOutcome AskProblem(int number) override {
    Write(InlineAt(21, 6), InlineAttr(kNotesAttr), " ", Num(number, 2), ". ",
          InlineAttr(kit::kProblemAttr));
    const TermTree tree = BuildTerm(settings_.Operations(), TermLevelOf(settings_.level));
    if (settings_.WordForm()) return AskInWords(tree);
    if (HalfWidth()) return AskInHalfColumn(tree);
    return AskFullWidth(tree);
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAttr(kit::kProblemAttr), InlineAt(3, 4), " Stufe   ( ", settings_.level,
          " )           ", InlineAt(3, 5), " Glieder ( ", settings_.members, " )          ");
  }

  double Allowance() const override { return settings_.Allowance(); }

 private:
  // Two or three operations, that is 3 or 4 members, go into a 39-place bar; sentences take the
  // full width whatever their length.
  bool HalfWidth() const { return !settings_.WordForm() && settings_.Operations() <= 3; }

  void ShowSettings() const {
    const kit::InlineControl label = InlineColour(kit::kWhite),
                             value = InlineColour(kit::kLightCyan);
    Write(InlineAt(3, 4), label, "Schwierigkeitsstufe: ", value, settings_.level, InlineAt(40, 4),
          label, "Typ: ", value, settings_.type, InlineAt(2, 5), label,
          " Anzahl der Glieder: ", value, settings_.members, InlineAt(28, 5), label,
          "Anzahl der Aufgaben: ", value, settings_.ProblemCount(), label);
  }

  static void DrawDivider(int column) {
    Write(InlineAttr(kDividerAttr));
    kit::VerticalLine(column, kFirstTermRow, 16, 1);
    Write(InlineAttr(kit::kProblemAttr));
  }

  // The answer in attribute 30 at column, row; the term's rows then stand on black.
  static int32_t ReadAnswer(int column, int row) {
    Write(InlineAttr(kit::kTaskBarAttr));
    int32_t answer = 0;
    kit::ReadSignedField(column, row, 4, answer);
    return answer;
  }

  static void WriteWrongMark() { Write(InlineColour(kit::kLightRed), " f"); }

  // Terms of up to three operations, in two columns with a line between them.
  kit::ProblemOutcome AskInHalfColumn(const TermTree& tree) {
    const int column = kHalfColumns[halfColumn_];
    const int left = column - 1, rightEdge = left + kHalfWidth - 1;
    const std::vector<TermLine> solution = TermSolutionLines(tree, left, rightEdge);
    const int rows = 1 + static_cast<int>(solution.size());
    if (row_ + rows - 1 > kLastTermRow) StartOver();
    const int n = settings_.Operations();

    Write(InlineAt(left, row_), InlineAttr(kTermBarAttr), std::string(kHalfWidth, ' '),
          InlineAt(column, row_));
    WriteText(PrintTermText(tree, kit::kYellow, kit::kWhite));
    Write(" = ");
    // The length of the term varies, so the column of the answer field is read back from the
    // cursor. The field opens with a blank, hence the entry at x + 1.
    const int x = platform::Screen().CursorColumn();
    Write(InlineAttr(kit::kTaskBarAttr), " .... ");
    Write(InlineAt(left, row_ + 1), InlineAttr(kNotesAttr), std::string(kHalfWidth, ' '),
          InlineAt(left, row_ + 1), "Notizen:", InlineAt(column + 36, row_ + 1), "<┘");
    // "Notizen:" fills column - 1 to column + 6, the 29 note places run from column + 7 to column
    // + 35, and the Enter sign follows at column + 36.
    ReadNotesLine(column + 7, row_ + 1, 29);
    const int32_t answer = ReadAnswer(x + 1, row_);

    Write(InlineAttr(kit::kProblemAttr));
    for (int r = row_; r <= row_ + 1; ++r) Write(InlineAt(left, r), std::string(kHalfWidth, ' '));
    Write(InlineAt(column, row_));
    WriteText(PrintTermText(tree, kit::kLightGrey, kit::kLightGrey));
    Write(" = ", InlineColour(kit::kWhite), answer);
    const bool right = answer == tree.Value();
    int last = row_ + 1;
    if (right) {
      WriteCheckMark();
      // The mark lines up for all problems of a series. With n = 3 it starts at column + 33, so in
      // the left half "Okay" fills 36..39 and stays inside the bar's last place, 40.
      Write(InlineAt(column + 5 * n + 18, row_), "Okay");
    } else {
      WriteWrongMark();
      Write(InlineAttr(kSolutionAttr));
      // The solution starts on the notes row, which was blanked above, so a one-line solution
      // takes no more rows than a right answer.
      WriteLines(solution, row_ + 1);
      last = row_ + static_cast<int>(solution.size());
    }
    Write(InlineAttr(kit::kProblemAttr));
    // The next problem: below this one, or at the top of the second column.
    const int next = NextTermRow(last, 1, 2, kLastTermRow - 1);
    if (next == 0)
      StartOver();
    else
      row_ = next;
    // One point per operation, all or nothing: a wrong answer to a three-operation term scores 0
    // of 3.
    return kit::Points{right ? n : 0, n};
  }
  // Terms of four operations or more, across the whole width.
  kit::ProblemOutcome AskFullWidth(const TermTree& tree) {
    constexpr int kSolutionColumn = 4, kRightEdge = 79;
    const int n = settings_.Operations();
    const std::vector<TermLine> solution = TermSolutionLines(tree, kSolutionColumn, kRightEdge);
    const int solutionRows = static_cast<int>(solution.size());
    if (row_ + solutionRows > kLastTermRow) StartOver();
    // Clear what an earlier problem left where this one and its solution may go.
    const int lowest = std::min(kLastTermRow, row_ + std::max(n > 6 ? 3 : 2, solutionRows));
    Write(InlineAttr(kit::kProblemAttr));
    for (int r = row_ + 1; r <= lowest; ++r) Write(InlineAt(2, r), std::string(78, ' '));

    Write(InlineAt(2, row_), InlineAttr(kTermBarAttr), std::string(78, ' '), InlineAt(5, row_));
    WriteText(PrintTermText(tree, kit::kYellow, kit::kWhite));
    Write(" = ");
    const int x = platform::Screen().CursorColumn();
    Write(InlineAttr(kit::kTaskBarAttr), " .... ");
    Write(InlineAt(2, row_ + 1), InlineAttr(kNotesAttr), std::string(78, ' '),
          InlineAt(2, row_ + 1), "Notizen:", InlineAt(78, row_ + 1), "<┘");
    ReadNotesLine(10, row_ + 1, 68);
    const int32_t answer = ReadAnswer(x + 1, row_);

    Write(InlineAttr(kit::kProblemAttr));
    for (int r = row_; r <= row_ + 1; ++r) Write(InlineAt(2, r), std::string(78, ' '));
    Write(InlineAt(5, row_));
    WriteText(PrintTermText(tree, kit::kLightGrey, kit::kLightGrey));
    Write(" = ", InlineColour(kit::kWhite), answer);
    const bool right = answer == tree.Value();
    int last = row_ + 1;
    if (right) {
      WriteCheckMark();
      // "Okay" needs four places and column 80 belongs to the frame. With x = 66 it starts at 76
      // and ends at 79; any larger x is held at 76.
      Write(InlineAt(x >= 67 ? 76 : x + 10, row_), "Okay");
    } else {
      WriteWrongMark();
      Write(InlineAttr(kSolutionAttr));
      WriteLines(solution, row_ + 1);
      last = row_ + solutionRows;
    }
    Write(InlineAttr(kit::kProblemAttr));
    // Longer terms restart one row earlier, as their solutions tend to need more rows: after a
    // last row of 20, five operations go on at row 21, while six go back to the top.
    const int next = NextTermRow(last, 1, 2, n < 6 ? 21 : 20);
    row_ = next == 0 ? kFirstTermRow : next;
    return kit::Points{right ? n : 0, n};
  }

  // The sentence on green (keywords yellow) or on black (keywords white), row by row.
  static void WriteSentence(const std::vector<TermLine>& lines, int row, bool asked) {
    const kit::Colour background = asked ? kit::kGreen : kit::kBlack;
    const kit::Colour text = asked ? kit::kWhite : kit::kLightGrey;
    for (size_t i = 0; i < lines.size(); ++i) {
      const int r = row + static_cast<int>(i);
      Write(InlineAttr(Attr(text, background)), InlineAt(2, r), std::string(78, ' '),
            InlineAt(lines[i].column, r));
      WriteText(lines[i].text);
    }
  }

  kit::ProblemOutcome AskInWords(const TermTree& tree) {
    const int n = settings_.Operations();
    // The two versions differ in colours alone. Line breaks depend on the text widths, so both
    // have the same rows and the second one repaints the first exactly.
    const std::vector<TermLine> asked =
        TermWordsLines(tree, kWordColumn, kit::kWhite, kit::kYellow);
    const std::vector<TermLine> shown =
        TermWordsLines(tree, kWordColumn, kit::kLightGrey, kit::kWhite);
    const int sentenceRows = static_cast<int>(asked.size());
    if (row_ + sentenceRows > kLastTermRow) StartOver();
    // Has to come after StartOver, which may change row_.
    const int notesRow = row_ + sentenceRows;

    Write(InlineAttr(kit::kProblemAttr));
    // Blanks the rows directly above and below the problem, so that remains of an earlier round
    // don't touch the new sentence. At the first and last row the neighbour is left alone.
    if (row_ > kFirstTermRow) Write(InlineAt(2, row_ - 1), std::string(78, ' '));
    if (notesRow < kLastTermRow) Write(InlineAt(2, notesRow + 1), std::string(78, ' '));
    WriteSentence(asked, row_, true);
    Write(InlineAt(2, notesRow), InlineAttr(kNotesAttr), std::string(78, ' '),
          InlineAt(2, notesRow), "Notizen:", InlineAt(70, notesRow), "<┘",
          InlineAttr(kit::kTaskBarAttr), " = .... ");
    // The notes cover columns 10..69 and the Enter sign 70..71. " = .... " then starts at 72,
    // which puts its first dot, and so the answer, at 75.
    ReadNotesLine(10, notesRow, 60);
    const int32_t answer = ReadAnswer(75, notesRow);

    WriteSentence(shown, row_, false);
    // "Ergebnis: " ends at column 73, so a four-digit answer reaches 77 and the two places of the
    // mark end at 79.
    Write(InlineAttr(kit::kProblemAttr), InlineAt(2, notesRow), std::string(78, ' '),
          InlineAt(64, notesRow), "Ergebnis: ", answer);
    const bool right = answer == tree.Value();
    if (right) {
      WriteCheckMark();
      Write(InlineAt(55, notesRow), "Okay");
    } else {
      WriteWrongMark();
      const TermNode& root = tree.Node(1);
      Write(InlineAt(kWordColumn, notesRow), InlineAttr(kSolutionAttr), " ");
      WriteText(PrintTermText(tree, kit::kYellow, kit::kWhite));
      // The middle step takes the stored results of the root's two operands: for 7 * 8 + 24 it
      // shows 56 + 24 and then 80.
      Write(InlineColour(kit::kYellow), " = ", tree.Node(2).value,
            arithmetic::OperatorText(root.op), tree.Node(3).value, " = ", root.value, " ");
    }
    Write(InlineAttr(kit::kProblemAttr));
    // The gap of 2 keeps a blank row between sentences: notes on row 19 lead to row 21, notes on
    // row 20 back to the top.
    const int next = NextTermRow(notesRow, 2, 2, 21);
    row_ = next == 0 ? kFirstTermRow : next;
    return kit::Points{right ? n : 0, n};
  }

  // No room below: the problems go on at the top of the second half-width column, or
  // start again at the top.
  void StartOver() {
    row_ = kFirstTermRow;
    // Full-width problems, sentences and the second half column just go back to the first row;
    // what stands there is overwritten as new problems are drawn.
    if (!HalfWidth() || halfColumn_ == 1) return;
    halfColumn_ = 1;
    Write(InlineAttr(kit::kProblemAttr));
    // The bars of the second half start at column 41, where the divider stood so far, so the line
    // is blanked over its 16 rows and drawn again at 40.
    for (int r = kFirstTermRow; r < kFirstTermRow + 16; ++r) kit::BlankRun(41, r, 1);
    DrawDivider(40);
  }

  TermProblemsSettings settings_;
  int halfColumn_ = 0;
  int row_ = kFirstTermRow;
};

}  // namespace

// The tables start at two operations, hence the - 2. Clamping keeps the index inside them: 4
// members in word form are 3 operations, index 1, 12 problems.
int TermProblemsSettings::ProblemCount() const {
  constexpr int kExpressionCounts[] = {16, 16, 12, 10, 8, 8, 8};  // 2..8 operations
  constexpr int kWordCounts[] = {15, 12, 8, 8};                   // 2..5 operations
  const int n = Operations();
  if (WordForm()) return kWordCounts[std::clamp(n, 2, 5) - 2];
  return kExpressionCounts[std::clamp(n, 2, 8) - 2];
}

double TermProblemsSettings::Allowance() const {
  return (WordForm() ? 10.0 : 6.0) + 2.0 * (std::clamp(level, 1, 3) - 1);
}

int NextTermRow(int previousLastRow, int gap, int rowsNeeded, int restartAfter) {
  const int next = previousLastRow + gap;
  // Both limits count: row 20 passes a restartAfter of 21, but with 5 rows it would end on 24. As
  // problem rows start at 8, 0 is free to mean "no room".
  if (next > restartAfter || next + rowsNeeded - 1 > kLastTermRow) return 0;
  return next;
}

void TermProblemsTraining() {
  // The settings live in this object, so a new call starts again with level 1, type 1 and 3
  // members.
  TermProblemsSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace divisors
