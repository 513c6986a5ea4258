/*
 * Builds random arithmetic terms backwards from their result and turns them into an expression, a
 * worked solution and a German sentence. BuildTerm draws a root value and keeps splitting number
 * nodes into two operands; a split node keeps its value, so ReduceDeepestLevel can turn it back
 * into a number without calculating. PrintNode and WordsOfChild walk the same heap-ordered tree
 * from left to right, and LineWriter tracks the cursor column so that solution and sentence break
 * into rows.
 */
#include "divisors/term_tree.h"

#include <algorithm>

#include "arithmetic/chain_problems.h"
#include "arithmetic/operators.h"
#include "platform/random.h"

namespace divisors {
namespace {

using arithmetic::kDivide;
using arithmetic::kMinus;
using arithmetic::kPlus;
using arithmetic::kTimes;
using platform::Random;

bool Inside(int i) {
  return i >= 1 && i <= kTermNodes;
}

// Halves the index until it reaches the root, which is level 0: 5 goes to 2 and then to 1, so it
// lies on level 2.
int LevelOf(int i) {
  int level = 0;
  while (i > 1) {
    i /= 2;
    ++level;
  }
  return level;
}

// Drops empty pieces, so a parenthesis count of 0 adds nothing; PrintNode has to push its empty
// colour piece directly.
void Append(TermText& text, int colour, const std::string& piece) {
  if (!piece.empty()) text.push_back({colour, piece});
}

void AppendText(TermText& text, const TermText& more) {
  text.insert(text.end(), more.begin(), more.end());
}

// Only number nodes write parentheses. The counts of an operator node are passed over because
// BuildTerm has already handed them down to its children; writing both would double them.
void PrintNode(const TermTree& tree, int i, int parenColour, int numberColour, TermText& text) {
  const TermNode& node = tree.Node(i);
  if (node.op != 0) {
    PrintNode(tree, 2 * i, parenColour, numberColour, text);
    Append(text, numberColour, arithmetic::OperatorText(node.op));
    PrintNode(tree, 2 * i + 1, parenColour, numberColour, text);
    return;
  }
  Append(text, parenColour, std::string(node.openCount, '('));
  Append(text, numberColour, std::to_string(node.value));
  if (node.closeCount == 0) return;
  Append(text, parenColour, std::string(node.closeCount, ')'));
  text.push_back({numberColour, ""});  // back to the number colour for what follows
}

// Lines of text that advance to a new row at startColumn when told to.
class LineWriter {
 public:
  // The first NewLine gives lines_ a row, which back() relies on in the other methods.
  explicit LineWriter(int startColumn) : startColumn_(startColumn) { NewLine(); }

  int Column() const { return column_; }
  bool LineEmpty() const { return lines_.back().text.empty(); }
  void NewLine() {
    lines_.push_back({startColumn_, {}});
    column_ = startColumn_;
  }
  void Add(const TermText& text) {
    AppendText(lines_.back().text, text);
    column_ += Width(text);
  }
  void Add(int colour, const std::string& text) { Add(TermText{{colour, text}}); }
  // Advances when the cursor has reached column.
  void WrapAt(int column) {
    if (column_ >= column) NewLine();
  }
  // Moves the rows out, so the writer must not be used afterwards.
  std::vector<TermLine> Take() { return std::move(lines_); }

 private:
  int startColumn_;
  int column_ = 0;
  std::vector<TermLine> lines_;
};

const char* WordAfterVerb(int op) {
  return op == kPlus ? "zu" : op == kMinus ? "von" : "";
}

const char* WordBeforeSecond(int op) {
  return op == kTimes ? "mit" : op == kDivide ? "durch" : "";
}

// Where a sentence goes to the next row: before these pieces once the cursor reaches the
// column.
constexpr int kWrapBeforeOperator = 64;
// Lower than the limit for a bare number because "d. Zahl " takes 8 more columns: with three
// digits it ends at column 77 when started at 67, as a bare number does when started at 75.
constexpr int kWrapBeforeNamedNumber = 68;
constexpr int kWrapBeforeNumber = 76;
constexpr int kWrapBeforeAnd = 75;
constexpr int kWrapAfterLeftPart = 73;

void WordsOfChild(const TermTree& tree, int i, int textColour, int keywordColour, LineWriter& out) {
  const TermNode& node = tree.Node(i);
  if (node.op != 0) {
    out.WrapAt(kWrapBeforeOperator);
    out.Add({{textColour, "d. "},
             {keywordColour, arithmetic::ChainNoun(node.op)},
             {textColour, " v. "}});
    WordsOfChild(tree, 2 * i, textColour, keywordColour, out);
    out.WrapAt(kWrapBeforeAnd);
    out.Add(textColour, " und ");
    WordsOfChild(tree, 2 * i + 1, textColour, keywordColour, out);
    return;
  }
  // i ^ 1 is the sibling, as children are the pairs 2i and 2i + 1. A number beside a nested
  // operand is introduced with "d. Zahl", while two plain numbers stand bare, as in "7 und 8".
  if (tree.IsOperator(i ^ 1)) {
    out.WrapAt(kWrapBeforeNamedNumber);
    out.Add(
        {{textColour, "d. "}, {keywordColour, "Zahl "}, {textColour, std::to_string(node.value)}});
  } else {
    out.WrapAt(kWrapBeforeNumber);
    out.Add(textColour, std::to_string(node.value));
  }
}

}  // namespace

TermLevel TermLevelOf(int level) {
  constexpr TermLevel kLevelTable[] = {{50, 10, 101}, {100, 15, 226}, {200, 20, 401}};
  return kLevelTable[std::clamp(level, 1, 3) - 1];
}

const TermNode& TermTree::Node(int i) const {
  return nodes_[Inside(i) ? i : 0];
}

// All outside indexes share place 0, which is cleared on each such access, so nothing written
// through an earlier outside reference is found here again.
TermNode& TermTree::Node(int i) {
  if (!Inside(i)) {
    nodes_[0] = {};
    return nodes_[0];
  }
  return nodes_[i];
}

int TermTree::Operations() const {
  int count = 0;
  for (int i = 1; i <= kTermNodes; ++i) count += IsOperator(i) ? 1 : 0;
  return count;
}

// Redraws until both operands lie below memberBound. This ends: above bound a sum can always be
// drawn, and its parts are smaller than v; up to bound every draw fits, the largest dividend at
// level 1 being 10 * 10 = 100, below 101.
TermSplit SplitTermValue(int v, const TermLevel& level) {
  const int range = level.range, bound = level.timesBound;
  const auto plus = [v] {
    // Gives 4..v - 3, which leaves at least 3 for the second part. v must be above 6; sums are
    // drawn only for v > bound, and bound is at least 10.
    const int first = Random(v - 6) + 4;
    return TermSplit{first, v - first, kPlus};
  };
  const auto minus = [v, range, bound] {
    const int second = Random(range - 10) + bound;
    return TermSplit{v + second, second, kMinus};
  };
  for (;;) {
    const int t = Random(12);
    TermSplit split;
    if (v > bound) {
      if (t <= 2) {
        split = plus();
      } else if (t <= 5) {
        split = minus();
      } else if (t == 6) {
        const int second = Random(3) + 2;
        split = {v * second, second, kDivide};
      } else {
        const int second = arithmetic::LargestSmallDivisor(v, bound);
        // Without a divisor of at least 2, the upper half of the range becomes a sum and the rest
        // a difference: at level 1, 29 gives a sum and 23 a difference, as range / 2 is 25.
        if (second >= 2)
          split = {v / second, second, kTimes};
        else
          split = range / 2 < v ? plus() : minus();
      }
    } else if (t > 5) {
      const int second = Random(bound - 1) + 2;
      split = {v * second, second, kDivide};
    } else {
      const int second = Random(range) + 5;
      split = {v + second, second, kMinus};
    }
    // At level 1, v = 90 with a second operand of 20 would need 110 - 20, and 110 is not below
    // 101, so the operation is drawn again too.
    if (split.first < level.memberBound && split.second < level.memberBound) return split;
  }
}

// Knows the two operations but not the side, so a left operand gets parentheses as well: (20 - 5)
// - 3. Below a plus there are none.
bool NeedsParentheses(int parentOp, int op) {
  const bool plusOrMinus = op == kPlus || op == kMinus;
  if (parentOp == kDivide) return true;  // every operation below a division
  return (parentOp == kMinus || parentOp == kTimes) && plusOrMinus;
}

TermTree BuildTerm(int operations, const TermLevel& level) {
  TermTree tree;
  tree.Node(1).value = Random(level.range - 2) + 2;
  for (int k = 0; k < std::min(operations, kMaxTermOperations); ++k) {
    // Walks down a random branch at each operator until it meets a number. Numbers near the root
    // take fewer draws to reach than deep ones.
    int i = 1;
    while (tree.IsOperator(i)) i = 2 * i + Random(2);
    TermNode& node = tree.Node(i);
    const TermSplit split = SplitTermValue(node.value, level);
    node.op = split.op;
    // The left part takes over the opening parentheses and the right part the closing ones. In 7 *
    // (37 - (19 + 16)), the node 35 already holds one ")"; splitting it gives 19 one "(" and 16
    // two ")".
    const int extra = i > 1 && NeedsParentheses(tree.Node(i / 2).op, split.op) ? 1 : 0;
    // The node keeps its own counts, so a reduced node is written with them again.
    tree.Node(2 * i) = {split.first, 0, node.openCount + extra, 0};
    tree.Node(2 * i + 1) = {split.second, 0, 0, node.closeCount + extra};
  }
  return tree;
}

int ReduceDeepestLevel(TermTree& tree) {
  int levels = 0;
  for (int i = 1; i <= kTermNodes; ++i)
    if (tree.IsOperator(i)) levels = std::max(levels, LevelOf(i) + 1);
  if (levels < 2) return levels;
  // Level d - 1 fills the indexes 2^(d-1) to 2^d - 1. With operators at 1, 3 and 7, levels is 3
  // and nodes 4..7 are searched; 7 becomes a number again and 14 and 15 are cleared.
  const int first = 1 << (levels - 1);
  for (int i = first; i < 2 * first; ++i) {
    if (!tree.IsOperator(i)) continue;
    tree.Node(i).op = 0;
    tree.Node(2 * i) = {};
    tree.Node(2 * i + 1) = {};
  }
  return levels;
}

int Width(const TermText& text) {
  int width = 0;
  for (const TermPiece& piece : text) width += static_cast<int>(piece.text.size());
  return width;
}

std::string Plain(const TermText& text) {
  std::string plain;
  for (const TermPiece& piece : text) plain += piece.text;
  return plain;
}

TermText PrintTermText(const TermTree& tree, int parenColour, int numberColour) {
  TermText text;
  PrintNode(tree, 1, parenColour, numberColour, text);
  return text;
}

std::vector<TermLine> TermSolutionLines(TermTree tree, int startColumn, int rightEdge) {
  constexpr int kTermColour = 14, kEqualsColour = 15;
  LineWriter out(startColumn);
  out.Add(kEqualsColour, " ");
  const auto place = [&](const TermText& piece) {
    // The - 1 gives the column of the last character, so a piece ending exactly at rightEdge stays
    // on the row.
    if (out.Column() + Width(piece) - 1 > rightEdge) {
      out.NewLine();
      out.Add(kEqualsColour, " ");
    }
    out.Add(piece);
  };
  for (;;) {
    // Reducing comes before printing, so 7 * (37 - (19 + 16)) gives 7 * (37 - 35), then 7 * 2,
    // then 14. The count is from before the reduction: 2 means that only the root operation is
    // left. A term of one operation is printed unchanged.
    const int levels = ReduceDeepestLevel(tree);
    TermText piece = PrintTermText(tree, kTermColour, kTermColour);
    piece.push_back({kEqualsColour, " = "});
    place(piece);
    if (levels <= 2) break;
  }
  place({{kEqualsColour, std::to_string(tree.Value()) + " "}});
  return out.Take();
}

std::vector<TermLine> TermWordsLines(const TermTree& tree, int startColumn, int textColour,
                                     int keywordColour) {
  LineWriter out(startColumn);
  const int op = tree.Node(1).op;
  if (op == 0) {
    out.Add(textColour, std::to_string(tree.Value()));
    return out.Take();
  }
  out.Add({{keywordColour, std::string(arithmetic::ChainVerb(op)) + " "},
           {textColour, std::string(WordAfterVerb(op)) + " "}});
  WordsOfChild(tree, 2, textColour, keywordColour, out);
  out.WrapAt(kWrapAfterLeftPart);
  // For plus and minus the word is empty, and the two blanks alone separate the operands.
  out.Add(keywordColour, std::string(" ") + WordBeforeSecond(op) + " ");
  WordsOfChild(tree, 3, textColour, keywordColour, out);
  return out.Take();
}

}  // namespace divisors
