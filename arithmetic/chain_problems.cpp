/*
 * Runs a training series in which the pupil works out chains in the head and types the results.
 * ChooseSettings fills settings_, BeginProblems resets the screen position and the last operand,
 * and AskProblem then draws one chain per call and hands it to one of three forms: a column of
 * steps, a two-step sentence or a sentence with a nested small problem. Each form writes the
 * problem, reads the answer, shows the correction and moves column_ or row_ on for the next one.
 * The word tables at the end supply German verbs, nouns and articles that agree in case and
 * gender.
 */
#include "arithmetic/chain_problems.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "arithmetic/chain_generator.h"
#include "arithmetic/expression_banner.h"
#include "arithmetic/operand_limits_dialogue.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"

namespace arithmetic {
namespace {

using kit::Attr;
using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Num;
using kit::Write;

constexpr uint8_t kChainNumberAttr = Attr(kit::kLightRed, kit::kBlue);    // 28
constexpr uint8_t kSentenceBarAttr = Attr(kit::kYellow, kit::kGreen);     // 46
constexpr uint8_t kSecondLineAttr = Attr(kit::kWhite, kit::kGreen);       // 47
constexpr uint8_t kAnswerSlotAttr = Attr(kit::kYellow, kit::kLightGrey);  // 126
constexpr uint8_t kValueStripAttr = Attr(kit::kBlue, kit::kLightGrey);    // 113
constexpr unsigned char kCheckMark = 251;
constexpr int kFirstChainColumn = 4;
constexpr int kChainColumnStep = 19;
constexpr int kFirstRow = 8;
// The last row on which a sentence may start: two-row sentences start on 8, 10 .. 22, three-row
// ones on 8, 11 .. 20, and then row 8 is used again.
constexpr int kLastRow = 22;

// The marks of a type-1 chain, on its answer row.
constexpr kit::ProblemGrid kChainMarks{{},
                                       {/*rightOffset=*/8, " OK", /*wrongOffset=*/8, " f(", ") "}};

// The worked example is fixed text: 36 : 6 = 6, + 8 = 14, * 2 = 28, - 15 = 13. Each result is the
// start of the next line, so a changed number has to be carried through to the entry 13. The
// proposed settings in the last line are literals too and do not follow settings_.
void DrawExplanationPanel() {
  const kit::WindowScope window;
  kit::OpenPanel(6, 7, 70, 17, 1, kit::kCyan, kit::kWhite, kit::kWhite);
  const kit::InlineControl white = InlineColour(kit::kWhite), yellow = InlineColour(kit::kYellow);
  const kit::InlineControl example = InlineAttr(kit::kExampleAttr),
                           number = InlineAttr(kit::kWrongAnswerAttr),
                           bar = InlineAttr(kit::kTaskBarAttr);
  Write(InlineAt(24, 1), "<  E r k l ä r u n g  >");
  Write(InlineAt(4, 2), white, "Beim  ", "Aufgaben-Typ", yellow, "  kann  man  zwischen  ",
        "[1] = Rechenausdruck");
  Write(InlineAt(4, 3), white, "und ", yellow, "[2] = Wortform", "  wählen.");
  Write(InlineAt(39, 4), bar, "  Rechnung im Kopf  ");
  Write(InlineAt(4, 5), bar, " Typ(1) ", example, InlineAt(15, 5), "36  :  6", InlineAt(40, 5),
        "  36  :  6  =   ", number, " 6 ");
  const struct {
    const char* step;
    const char* from;
    const char* operation;
    const char* to;
  } kSteps[] = {{"+  8", " 6 ", "  +  8  =  ", " 14 "},
                {"*  2", " 14 ", "  *  2  =  ", " 28 "},
                {"-  15", " 28 ", "  - 15  =  ", " 13 "}};
  for (int i = 0; i < 3; ++i) {
    const int row = 7 + 2 * i;
    Write(example, InlineAt(19, row), kSteps[i].step, InlineAt(40, row), number, kSteps[i].from,
          example, kSteps[i].operation, number, kSteps[i].to);
  }
  Write(example, InlineAt(15, 12), "= . .", number, " <── 13  Eingabe ", example, InlineAt(45, 12),
        " <-- 13 ");
  Write(InlineAt(4, 14), bar, " Typ(2) ", example,
        "   Addiere  zum  Produkt  von  7 und 8  die Zahl  24");
  Write(white, InlineAt(15, 16), "Typ =", InlineAt(24, 16), "Plus/Minus =", InlineAt(42, 16),
        "Mal/Durch =", InlineAt(58, 16), "Länge =");
  Write(yellow, InlineAt(4, 16), "Vorschlag:", InlineAt(21, 16), 1, InlineAt(37, 16), "50",
        InlineAt(54, 16), "12", InlineAt(66, 16), 4);
}

// first op second after a blank, in parentheses " ( ... )" when parenthesised.
std::string Group(int first, int op, int second, bool parenthesised) {
  const std::string inner = std::to_string(first) + OperatorText(op) + std::to_string(second);
  return parenthesised ? " ( " + inner + " )" : " " + inner;
}

class ChainProblemsSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool askNew) override {
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "KETTENAUFGABEN");
    DrawExplanationPanel();
    Write(InlineAttr(kit::kProblemAttr));
    if (!askNew) {
      ShowSettings();
      return true;
    }
    // The answers go into a copy, so that Esc at any question leaves the settings of the last
    // series untouched.
    ChainProblemsSettings chosen = settings_;
    Write(InlineAt(3, 4), "Typ:", InlineAt(19, 4), "Maximal-Glied bei Plus/Minus:", InlineAt(60, 4),
          "Mal/Durch:");
    Write(InlineAt(1, 25), " B i t t e   w ä h l e n  .  .  .", InlineColour(kit::kLightCyan));
    platform::Screen().ClearToEndOfRow();
    const char type = kit::WaitForSettingKey(8, 4, '1', '2');
    if (type == kit::kEsc) return false;
    chosen.type = type - '0';
    if (!AskMaxPlus(49, 4, chosen.limits.maxPlus)) return false;
    // Asked after MaxPlus, because the highest MaxMal allowed depends on it.
    if (!AskMaxMal(71, 4, chosen.limits.maxPlus, chosen.limits.maxMal)) return false;

    // Has to stay a single digit, since the length is read as one key and the upper bound is built
    // as '0' + longest.
    const int longest = chosen.WordForm() ? 4 : 8;
    Write(InlineColour(kit::kWhite), InlineAt(1, 25), "B i t t e  Zahl  von  3 . . ", longest,
          "  eingeben !");
    platform::Screen().ClearToEndOfRow();
    Write(InlineAt(3, 5), chosen.WordForm() ? "Anzahl der Glieder: " : "Länge einer Kette: ",
          InlineColour(kit::kLightCyan));
    const char length = kit::WaitForSettingKey(23, 5, '3', static_cast<char>('0' + longest));
    if (length == kit::kEsc) return false;
    // In the word form the pupil counts members, one more than the steps: key 4 gives 3 steps and
    // 32 div 3 = 10 problems. For columns the same key gives 4 steps and 30 div 4 + 1 = 8 chains.
    chosen.steps = chosen.WordForm() ? length - '0' - 1 : length - '0';
    Write(InlineColour(kit::kWhite), InlineAt(28, 5),
          chosen.WordForm() ? "Anzahl der Aufgaben: " : "Anzahl der Ketten : ",
          InlineColour(kit::kLightCyan), chosen.Count(), InlineColour(kit::kWhite));
    settings_ = chosen;
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.gradingRow = 5;
    // Count() divides by the steps, so the layout fits a series only once its settings are stored.
    layout.problemCount = settings_.Count();
    layout.repeat = kit::RepeatPrompt::kOldOrNewSettings;
    return layout;
  }

  void DrawBanner() override { ExpressionBanner(settings_.WordForm()); }

  void BeginProblems() override {
    kit::ClearArea(6, 7, 70, 17);
    kit::TimeRunningLine();
    platform::SeedRandomFromClock();
    column_ = kFirstChainColumn;
    row_ = kFirstRow;
    // No divisor equals 0, so the first step of a series may divide by any number that fits.
    lastOperand_ = 0;
  }

  // The chain is drawn before the form is chosen, and lastOperand_ is updated by the draw. The
  // nested sentence reads only steps[0] and steps[1]; its third operation is the small problem
  // that stands in for the operand of steps[1].
  kit::ProblemOutcome AskProblem(int number) override {
    Write(InlineAt(24, 6), InlineAttr(kChainNumberAttr), Num(number, 2), ".",
          InlineAttr(kit::kProblemAttr));
    const Chain chain = BuildChain(settings_.steps, settings_.limits, lastOperand_);
    if (!settings_.WordForm()) return AskColumnChain(chain);
    if (settings_.steps == 2) return AskSentence(chain);
    return AskNestedSentence(chain, MakeSubProblem(chain.steps[1].operand, settings_.limits));
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAttr(kit::kProblemAttr), InlineAt(3, 4), " MaxPlus (",
          Num(settings_.limits.maxPlus, 3), ")         ", InlineAt(3, 5), " MaxMal  (",
          Num(settings_.limits.maxMal, 3), ")          ");
  }

  double Allowance() const override { return settings_.Allowance(); }

 private:
  void ShowSettings() const {
    const kit::InlineControl label = InlineColour(kit::kWhite),
                             value = InlineColour(kit::kLightCyan);
    Write(InlineAt(3, 4), label, "Typ: ", value, settings_.type, InlineAt(19, 4), label,
          "Maximal-Glied bei Plus/Minus: ", value, settings_.limits.maxPlus, InlineAt(60, 4), label,
          "Mal/Durch: ", value, settings_.limits.maxMal);
    // Shows members again rather than steps, so the number matches the key the pupil pressed.
    if (settings_.WordForm())
      Write(InlineAt(3, 5), label, "Anzahl der Glieder: ", value, settings_.steps + 1,
            InlineAt(28, 5), label, "Anzahl der Aufgaben: ", value, settings_.Count());
    else
      Write(InlineAt(3, 5), label, "Länge einer Kette: ", value, settings_.steps, InlineAt(28, 5),
            label, "Anzahl der Ketten: ", value, settings_.Count());
    Write(label);
  }

  // Type 1: the chain as a column of steps, four columns 19 apart.
  kit::ProblemOutcome AskColumnChain(const Chain& chain) {
    // Chains stand at columns 4, 23, 42 and 61; the next value, 80, starts a new round. Only the
    // three left places are cleared then, so the fourth chain stays readable until column_ reaches
    // 61 again and the other branch clears its place.
    if (column_ > 65) {
      kit::ClearArea(3, 8, 55, 15);
      column_ = kFirstChainColumn;
    } else if (column_ > 58) {
      kit::ClearArea(59, 8, 18, 15);
    }
    const int length = static_cast<int>(chain.steps.size());
    Write(InlineAttr(kit::kProblemAttr), InlineAt(column_, kFirstRow), chain.start);
    int row = kFirstRow;
    for (const ChainStep& step : chain.steps) {
      Write(InlineAt(column_ + 3, row), OperatorText(step.op), Num(step.operand, 3));
      row += 2;
    }
    // The loop leaves row two below the last step; the answer belongs directly under it. With 3
    // steps on rows 8, 10 and 12 the answer row is 13.
    --row;
    Write(InlineAt(column_, row), "= ", InlineColour(kit::kYellow));
    int32_t answer = 0;
    kit::ReadSignedField(platform::Screen().CursorColumn(), row, 5, answer);
    const bool right = answer == chain.Result();
    kChainMarks.Mark({column_, row}, right, chain.Result());
    if (!right) {
      Write(InlineAttr(kit::kWrongAnswerAttr));
      // Puts each intermediate result to the left of the step that uses it, as the start stands
      // beside the first: steps[0].result goes on row 10 next to steps[1]. The last result is left
      // out because Mark already receives it.
      for (int j = 0; j + 1 < length; ++j)
        Write(InlineAt(column_, kFirstRow + 2 * (j + 1)), chain.steps[j].result);
      Write(InlineAttr(kit::kProblemAttr));
    }
    column_ += kChainColumnStep;
    // All or nothing: a chain of 5 steps brings 5 points or none.
    return kit::Points{right ? length : 0, length};
  }

  // The two-step sentence "Addiere  zum  Produkt  von  7 und 8  die Zahl  24 ──> ";
  // highlighted while it is asked, on black with the answer afterwards.
  void WriteSentence(const Chain& chain, bool asked) const {
    const int first = chain.steps[0].op, second = chain.steps[1].op;
    const kit::InlineControl keyword = InlineColour(asked ? kit::kYellow : kit::kWhite),
                             text = InlineColour(asked ? kit::kWhite : kit::kLightGrey);
    Write(InlineAt(3, row_), keyword, ChainVerb(second), text, "  ", LinkingWord(second, first),
          "  ", keyword, ChainNoun(first), text, "  von  ", chain.start, " und ",
          chain.steps[0].operand, "  ", keyword, ArticleBeforeZahl(second), " Zahl  ", text,
          chain.steps[1].operand, " ──> ", InlineAttr(kAnswerSlotAttr));
  }

  kit::ProblemOutcome AskSentence(const Chain& chain) {
    // The row below may still hold the verdict from the round before, so it is blanked along with
    // painting the bar.
    Write(InlineAttr(kit::kProblemAttr), InlineAt(2, row_ + 1), std::string(78, ' '),
          InlineAt(2, row_), InlineAttr(kSentenceBarAttr), std::string(78, ' '));
    WriteSentence(chain, true);
    // Words and numbers differ in length, so the slot's column is known only now, before the six
    // blanks move the cursor. The field takes the middle four of them.
    const int slot = platform::Screen().CursorColumn();
    Write(std::string(6, ' '));
    int32_t answer = 0;
    kit::ReadSignedField(slot + 1, row_, 4, answer);

    Write(InlineAt(2, row_), InlineAttr(kit::kProblemAttr), std::string(78, ' '));
    Write(InlineAttr(kit::kProblemAttr));
    WriteSentence(chain, false);
    Write(" ", answer, " ");
    const bool right = answer == chain.Result();
    if (right) {
      Write(InlineAt(slot, row_ + 1), InlineAttr(kit::kRightAnswerAttr), "Okay");
    } else {
      const ChainStep &first = chain.steps[0], &second = chain.steps[1];
      // A sum or difference in the first step gets parentheses because a multiplication or
      // division may follow: 5 + 3 and then * 4 reads ( 5 + 3 ) * 4 = 8 * 4 = 32.
      Write(InlineAt(slot, row_ + 1), InlineAttr(Attr(kit::kLightRed)), "Fehler",
            InlineAt(20, row_ + 1), InlineAttr(kit::kWrongAnswerAttr),
            Group(chain.start, first.op, first.operand, IsPlusOrMinus(first.op)),
            OperatorText(second.op), second.operand, " = ", first.result, OperatorText(second.op),
            second.operand, " =  ", second.result, "  ");
    }
    Write(InlineAttr(kit::kProblemAttr));
    row_ += 2;
    if (row_ > kLastRow) row_ = kFirstRow;
    return kit::Points{right ? 2 : 0, 2};
  }

  // The three-step sentence: the second operand replaced by the small problem sub; three
  // answers (the first noun, the sub-problem, the whole) at column 75.
  void WriteNestedSentence(const Chain& chain, const SubProblem& sub, bool asked) const {
    const int first = chain.steps[0].op, second = chain.steps[1].op;
    const kit::InlineControl keyword = InlineColour(asked ? kit::kYellow : kit::kWhite),
                             text = InlineColour(asked ? kit::kWhite : kit::kLightGrey);
    Write(InlineAt(5, row_), keyword, ChainVerb(second), text, "  ", LinkingWord(second, first),
          "  ", keyword, ChainNoun(first), text, "  von  ", chain.start, " und ",
          chain.steps[0].operand);
    Write(InlineAt(5, row_ + 1), asked ? InlineColour(kit::kWhite) : keyword,
          SecondNounArticle(second, sub.op), text, "  ", keyword, ChainNoun(sub.op), text,
          "  von  ", sub.first, " und ", sub.second);
    for (int line = 0; line < 2; ++line) {
      // The first label names the result of the first step, the second that of the small problem.
      const int op = line == 0 ? first : sub.op;
      if (asked)
        Write(InlineAt(55, row_ + line), InlineAttr(kValueStripAttr), std::string(25, ' '),
              InlineAt(56, row_ + line), "Wert d.", ChainNoun(op), ":");
      else
        Write(InlineAt(56, row_ + line), text, "Wert d.", ChainNoun(op), ":");
    }
  }

  kit::ProblemOutcome AskNestedSentence(const Chain& chain, const SubProblem& sub) {
    Write(InlineAttr(kit::kProblemAttr), InlineAt(2, row_ + 2), std::string(78, ' '));
    for (int line = 0; line < 2; ++line)
      Write(InlineAt(2, row_ + line), InlineAttr(line == 0 ? kSentenceBarAttr : kSecondLineAttr),
            std::string(55, ' '));
    WriteNestedSentence(chain, sub, true);
    Write(InlineAt(56, row_ + 2), InlineAttr(kit::kProblemAttr), "Gesamtwert:");

    // For 7 * 8 + 24 with 24 given as 20 + 4 these are 56, 24 and 80. The value of the small
    // problem is the operand of the second step.
    const int expected[3] = {chain.steps[0].result, chain.steps[1].operand, chain.steps[1].result};
    int32_t answers[3] = {0, 0, 0};
    // All three answers are read before any is marked, so a mistake in a part is not revealed
    // while the total is still open.
    for (int line = 0; line < 3; ++line) {
      Write(InlineAttr(line < 2 ? kValueStripAttr : kit::kProblemAttr));
      kit::ReadSignedField(75, row_ + line, 4, answers[line]);
    }

    Write(InlineAttr(kit::kProblemAttr));
    // The third row is not blanked: the total stays where it was typed, and so only the first two
    // answers are written again below.
    for (int line = 0; line < 2; ++line) Write(InlineAt(2, row_ + line), std::string(78, ' '));
    WriteNestedSentence(chain, sub, false);
    for (int line = 0; line < 2; ++line)
      Write(InlineAt(75, row_ + line), InlineColour(kit::kWhite), Num(answers[line], 3));

    int right = 0;
    // Each answer is judged against the true value, not against the pupil's own earlier figures,
    // and brings one point by itself.
    for (int line = 0; line < 3; ++line) right += answers[line] == expected[line] ? 1 : 0;
    if (right < 3) {
      for (int line = 0; line < 3; ++line) {
        const bool ok = answers[line] == expected[line];
        Write(InlineAt(79, row_ + line), InlineAttr(Attr(ok ? kit::kLightGreen : kit::kLightRed)));
        if (ok)
          kit::WriteGlyph(kCheckMark);
        else
          Write("F");
      }
      const int first = chain.steps[0].op, second = chain.steps[1].op;
      // The small problem also needs parentheses as a product or quotient after a division: 48 : (
      // 2 * 3 ) is 8, but 48 : 2 * 3 would be 72.
      Write(InlineAt(5, row_ + 2), InlineAttr(kit::kWrongAnswerAttr),
            Group(chain.start, first, chain.steps[0].operand, IsPlusOrMinus(first)),
            OperatorText(second),
            Group(sub.first, sub.op, sub.second, IsPlusOrMinus(sub.op) || second == kDivide), "= ",
            chain.steps[0].result, OperatorText(second), chain.steps[1].operand, " = ",
            chain.steps[1].result, "  ");
    } else {
      Write(InlineAt(69, row_ + 2), InlineAttr(kit::kRightAnswerAttr), "Okay");
      for (int line = 0; line < 3; ++line) {
        Write(InlineAt(79, row_ + line));
        kit::WriteGlyph(kCheckMark);
      }
    }
    Write(InlineAttr(kit::kProblemAttr));
    row_ += 3;
    if (row_ > kLastRow) row_ = kFirstRow;
    return kit::Points{right, 3};
  }

  // Replaced only when all questions of ChooseSettings have been answered.
  ChainProblemsSettings settings_;
  // The place of the next problem: column_ serves the column chains, row_ the sentences.
  int column_ = kFirstChainColumn;
  int row_ = kFirstRow;
  // Carried from chain to chain within a series, so that a new chain can avoid dividing by the
  // number used just before.
  int lastOperand_ = 0;
};

}  // namespace

// MaxPlus must be positive for the logarithm. With MaxPlus 100 and MaxMal 14 the bracket is 2 + 2,
// which gives 5 seconds a point for columns and about 6.7 for sentences.
double ChainProblemsSettings::Allowance() const {
  const double divisor = WordForm() ? 3.0 : 4.0;
  return 5.0 * (std::log(limits.maxPlus) / std::log(10.0) + limits.maxMal / 7.0) / divisor;
}

// Operators count from 1, so op - 1 is the index; op must be kPlus to kDivide here and in the
// tables below.
const char* ChainVerb(int op) {
  constexpr const char* kVerbs[] = {"Addiere", "Subtrahiere", "Multipliziere", "Dividiere"};
  return kVerbs[op - 1];
}

// The nouns follow an article in the dative or accusative, hence "Quotienten" and not "Quotient".
const char* ChainNoun(int op) {
  constexpr const char* kNouns[] = {"Summe", "Differenz", "Produkt", "Quotienten"};
  return kNouns[op - 1];
}

// Carries the preposition the verb demands: Multipliziere takes "mit", Dividiere takes "durch".
const char* ArticleBeforeZahl(int op) {
  constexpr const char* kArticles[] = {"die", "die", "mit der", "durch die"};
  return kArticles[op - 1];
}

// Rows are verbs, columns nouns. Addiere needs "zu" and Subtrahiere "von", both merged with the
// dative article; the other two verbs take the plain accusative.
const char* LinkingWord(int verbOp, int nounOp) {
  constexpr const char* kWords[4][4] = {{"zur", "zur", "zum", "zum"},
                                        {"von der", "von der", "vom", "vom"},
                                        {"die", "die", "das", "den"},
                                        {"die", "die", "das", "den"}};
  return kWords[verbOp - 1][nounOp - 1];
}

const char* SecondNounArticle(int verbOp, int nounOp) {
  constexpr const char* kArticles[3][4] = {{"die", "die", "das", "den"},
                                           {"mit der", "mit der", "mit dem", "mit dem"},
                                           {"durch die", "durch die", "durch das", "durch den"}};
  // Plus and minus share the first row, since both verbs take their second noun in the accusative
  // without a preposition.
  const int row = verbOp <= kMinus ? 0 : verbOp == kTimes ? 1 : 2;
  return kArticles[row][nounOp - 1];
}

void ChainProblemsTraining() {
  // The settings live in this object: they last through the repeated series of one call, and the
  // next call begins with the defaults.
  ChainProblemsSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace arithmetic
