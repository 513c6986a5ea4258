// The nested terms of the term problems: a random tree with two branches per operation,
// every node's value a whole number within the level's range, and the texts made from it
// (the expression, the German sentence, the level-by-level solution).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace divisors {

// A level's number range R, times/divide bound M and member bound B = max(M^2 + 1, 2R + 1):
// every node value lies below B.
struct TermLevel {
  int range = 50;
  int timesBound = 10;
  int memberBound = 101;
};
// Level 1..3 (a level outside is taken as the nearest one).
TermLevel TermLevelOf(int level);

constexpr int kTermNodes = 511;        // nine levels in heap order
constexpr int kMaxTermOperations = 8;  // the deepest a term of 8 operations can reach

struct TermNode {
  int value = 0;
  int op = 0;          // 0 number, else arithmetic::kPlus .. kDivide
  int openCount = 0;   // "(" written before this number
  int closeCount = 0;  // ")" written after this number
};

// Nodes 1..511: the children of node i are 2i and 2i + 1. Positions outside read as
// empty numbers, so no walk reads beyond the last level.
class TermTree {
 public:
  const TermNode& Node(int i) const;
  TermNode& Node(int i);
  bool IsOperator(int i) const { return Node(i).op != 0; }
  int Value() const { return Node(1).value; }
  // Operator nodes.
  int Operations() const;

 private:
  std::array<TermNode, kTermNodes + 1> nodes_{};  // nodes_[0] stands for every outside place
};

// first op second equals the split value.
struct TermSplit {
  int first = 0;
  int second = 0;
  int op = 0;
};
TermSplit SplitTermValue(int value, const TermLevel& level);

// A term of operations (2..8) operations drawn with platform::Random: the root value in
// 2..R-1, then leaves chosen by random walks from the root are split.
TermTree BuildTerm(int operations, const TermLevel& level);

// Whether a new operation op below parentOp is written in parentheses.
bool NeedsParentheses(int parentOp, int op);

// Counts the levels holding operator nodes (d); with d >= 2 turns the operator nodes of
// the deepest of them into numbers. Returns d.
int ReduceDeepestLevel(TermTree& tree);

// Text in colour pieces.
struct TermPiece {
  int colour = 15;
  std::string text;
};
using TermText = std::vector<TermPiece>;
int Width(const TermText& text);
std::string Plain(const TermText& text);

// The term as written: "7 * (37 - (19 + 16))" with the parentheses in parenColour and
// the numbers and operators in numberColour; after closing parentheses an empty piece
// switches back to numberColour, so text written after the term is in numberColour.
TermText PrintTermText(const TermTree& tree, int parenColour, int numberColour);

// One screen row of a text that runs over several rows, starting at column.
struct TermLine {
  int column = 0;
  TermText text;
};

// The worked solution: a blank, then each reduction of the term followed by " = ", then
// the value and a blank. A piece that would pass rightEdge goes to the next row, which
// starts at startColumn with a blank.
std::vector<TermLine> TermSolutionLines(TermTree tree, int startColumn, int rightEdge);

// The term as an abbreviated German sentence ("Addiere zu d. Produkt v. 7 und 8  d. Zahl
// 24"), verbs, nouns and "Zahl " in keywordColour, the rest in textColour; rows after the
// first start at startColumn again.
std::vector<TermLine> TermWordsLines(const TermTree& tree, int startColumn, int textColour,
                                     int keywordColour);

}  // namespace divisors
