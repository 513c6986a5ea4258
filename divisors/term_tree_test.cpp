/*
 * Builds random terms from fixed seeds and checks them in two ways: a recursive walk recomputes
 * each operator node from its children, and a small parser works out the value of the printed
 * text. Trees written out by hand pin down the exact solution row and the German sentences, while
 * further loops check row widths and row counts over many draws. The draws come from one shared
 * generator, so a test seeds it before it builds or splits anything; changing a seed changes which
 * terms are seen.
 */
#include "divisors/term_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arithmetic/operators.h"
#include "platform/random.h"

namespace divisors {
namespace {

using arithmetic::kDivide;
using arithmetic::kMinus;
using arithmetic::kPlus;
using arithmetic::kTimes;

// Checks every node below i: values 1..B-1, each operator node the value of its children.
void ExpectSoundNode(const TermTree& tree, int i, const TermLevel& level) {
  const TermNode& node = tree.Node(i);
  // A failed ASSERT leaves only this call. The callers go on with the sibling branch, so one bad
  // node can bring several reports.
  ASSERT_GE(node.value, 1) << "node " << i;
  ASSERT_LT(node.value, level.memberBound) << "node " << i;
  if (node.op == 0) return;
  // Has to come before the children are read: an operator at node 256 would have them at 512 and
  // 513, outside the tree, where a value of 0 would make the % below divide by zero.
  ASSERT_LE(2 * i + 1, kTermNodes);
  const int first = tree.Node(2 * i).value, second = tree.Node(2 * i + 1).value;
  // The remainder gets its own check because a truncated quotient hides it: 6 and 7 divided by 2
  // both give 3.
  if (node.op == kDivide) {
    ASSERT_EQ(first % second, 0) << first << " : " << second;
  }
  ASSERT_EQ(arithmetic::Apply(first, node.op, second), node.value) << "node " << i;
  ExpectSoundNode(tree, 2 * i, level);
  ExpectSoundNode(tree, 2 * i + 1, level);
}

// The term's value from its written form "7 * (37 - (19 + 16))", as a pupil reads it.
class Evaluator {
 public:
  explicit Evaluator(const std::string& text) : text_(text) {}
  // Sums are folded from the left, 9 - 2 - 3 as 7 and then 4, with a whole Product as each operand
  // so that times and divide bind first. It returns at the first character that is neither + nor
  // -: the end of the text or the ")" that the calling Factor steps over.
  long Term() {
    long value = Product();
    for (;;) {
      Skip();
      // The comma steps over the sign before the operand is read; otherwise Factor would find the
      // sign instead of a digit and give 0.
      if (Peek('+'))
        value += (++at_, Product());
      else if (Peek('-'))
        value -= (++at_, Product());
      else
        return value;
    }
  }

 private:
  // The same left fold one level down: 24 : 4 * 2 is read as 6 * 2 = 12, so a product meant as the
  // divisor must come in parentheses.
  long Product() {
    long value = Factor();
    for (;;) {
      Skip();
      if (Peek('*'))
        value *= (++at_, Factor());
      else if (Peek(':'))
        value /= (++at_, Factor());
      else
        return value;
    }
  }
  // A "(" starts a nested Term, which ends at the matching ")". Otherwise digits are gathered, 37
  // as 3 and then 3 * 10 + 7; where no digit stands the result is 0 and at_ does not move.
  long Factor() {
    Skip();
    if (Peek('(')) {
      ++at_;
      const long value = Term();
      Skip();
      ++at_;  // ')'
      return value;
    }
    long value = 0;
    while (at_ < text_.size() && isdigit(static_cast<unsigned char>(text_[at_])))
      value = value * 10 + (text_[at_++] - '0');
    return value;
  }
  void Skip() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  // An own copy, so an Evaluator can be made from a temporary string.
  std::string text_;
  size_t at_ = 0;
};

TEST(BuildTerm, EveryNodeAWholeNumberBelowTheMemberBoundForEverySetting) {
  for (int level = 1; level <= 3; ++level) {
    const TermLevel limits = TermLevelOf(level);
    for (int operations = 2; operations <= kMaxTermOperations; ++operations) {
      for (uint64_t seed = 0; seed < 300; ++seed) {
        // For one value of seed the 21 settings start from different numbers: level 1 with 8
        // operations adds 15, level 2 with 2 operations adds 16.
        platform::SeedRandom(seed * 17 + level * 7 + operations);
        const TermTree tree = BuildTerm(operations, limits);
        ASSERT_EQ(tree.Operations(), operations);
        ASSERT_GE(tree.Value(), 2);
        ASSERT_LE(tree.Value(), limits.range - 1);
        ExpectSoundNode(tree, 1, limits);
        // Written out with its parentheses it means what the tree computes.
        const std::string written = Plain(PrintTermText(tree, 14, 15));
        ASSERT_EQ(Evaluator(written).Term(), tree.Value()) << written;
      }
    }
  }
}

TEST(TermLevelOf, RangesAndBounds) {
  // The member bound traced by level: 10 * 10 + 1 and 2 * 50 + 1 both give 101, then 226 beats
  // 201, then both give 401. Level 0 must read as level 1.
  const struct {
    int level, range, bound, members;
  } cases[] = {{1, 50, 10, 101}, {2, 100, 15, 226}, {3, 200, 20, 401}, {0, 50, 10, 101}};
  for (const auto& c : cases) {
    const TermLevel level = TermLevelOf(c.level);
    EXPECT_EQ(level.range, c.range);
    EXPECT_EQ(level.timesBound, c.bound);
    EXPECT_EQ(level.memberBound, c.members);
  }
}

TEST(SplitTermValue, PartsBelowTheBoundForEveryValue) {
  for (int level = 1; level <= 3; ++level) {
    const TermLevel limits = TermLevelOf(level);
    // Seeded once per level and not per value, so the 20 splits of a value continue one stream and
    // can differ.
    platform::SeedRandom(level);
    for (int value = 1; value < limits.memberBound; ++value)
      for (int i = 0; i < 20; ++i) {
        const TermSplit split = SplitTermValue(value, limits);
        ASSERT_GE(std::min(split.first, split.second), 1);
        ASSERT_LT(std::max(split.first, split.second), limits.memberBound);
        ASSERT_EQ(arithmetic::Apply(split.first, split.op, split.second), value);
        if (split.op == kDivide) {
          ASSERT_EQ(split.first % split.second, 0);
        }
      }
  }
}

// A tree from explicit nodes: {index, value, op}.
TermTree MakeTree(const std::vector<std::vector<int>>& nodes) {
  // Places not listed stay empty numbers, and no parentheses are set. Values are taken as given,
  // so the caller must supply ones that agree with the children.
  TermTree tree;
  for (const auto& n : nodes) {
    tree.Node(n[0]).value = n[1];
    tree.Node(n[0]).op = n[2];
  }
  return tree;
}

TEST(NeedsParentheses, PlusAndMinusBelowMinusTimesDivideAndAllBelowDivide) {
  const int ops[] = {kPlus, kMinus, kTimes, kDivide};
  // Rows are the parent, columns the operation below it, both in the order of ops. Divide brackets
  // even a product, since 24 : (4 * 2) is 3 but 24 : 4 * 2 is 12.
  const bool expected[4][4] = {{false, false, false, false},
                               {true, true, false, false},
                               {true, true, false, false},
                               {true, true, true, true}};
  for (int parent = 0; parent < 4; ++parent)
    for (int op = 0; op < 4; ++op)
      EXPECT_EQ(NeedsParentheses(ops[parent], ops[op]), expected[parent][op])
          << parent + 1 << " over " << op + 1;
}

TEST(ReduceDeepestLevel, TheReducedNodeKeepsItsOwnParentheses) {
  // Find a term with a parenthesised sub-term two levels deep and reduce it level by level:
  // each stage must still be a correct term with balanced parentheses.
  int checked = 0;
  for (uint64_t seed = 0; seed < 2000 && checked < 200; ++seed) {
    platform::SeedRandom(seed);
    TermTree tree = BuildTerm(6, TermLevelOf(2));
    const std::string first = Plain(PrintTermText(tree, 0, 0));
    // Doubled parentheses mean that one number carries more than one of them. Reducing the inner
    // sub-term must then remove its own pair and keep the outer one, as when (37 - (19 + 16))
    // becomes (37 - 35).
    if (first.find("((") == std::string::npos && first.find("))") == std::string::npos) continue;
    ++checked;
    for (int d = ReduceDeepestLevel(tree); d >= 2; d = ReduceDeepestLevel(tree)) {
      const std::string written = Plain(PrintTermText(tree, 0, 0));
      int depth = 0;
      for (char c : written) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        // The running count is needed besides the final one: ")(" ends at 0 but dips to -1.
        ASSERT_GE(depth, 0) << written;
      }
      ASSERT_EQ(depth, 0) << first << " -> " << written;
      ASSERT_EQ(Evaluator(written).Term(), tree.Value()) << first << " -> " << written;
      // At 2 only the root still holds an operator, so the text just checked was the last stage.
      if (d == 2) break;
    }
  }
  // Without this the test would pass even if the search found hardly a term to check.
  EXPECT_GT(checked, 20);
}

TEST(PrintTermText, ALeftSubTermUnderMinusIsParenthesised) {
  platform::SeedRandom(1);
  // Search a built term whose root is minus with a plus as its left operand.
  for (uint64_t seed = 0; seed < 5000; ++seed) {
    platform::SeedRandom(seed);
    const TermTree tree = BuildTerm(2, TermLevelOf(1));
    // The parentheses looked for do not change the value, (9 + 2) - 3 being 8 either way, so the
    // written form itself has to be checked.
    if (tree.Node(1).op != kMinus || tree.Node(2).op != kPlus) continue;
    const std::string written = Plain(PrintTermText(tree, 0, 0));
    EXPECT_EQ(written.front(), '(') << written;
    EXPECT_NE(written.find(") - "), std::string::npos) << written;
    return;
  }
  FAIL() << "no such term";
}

TEST(TermTree, PlacesBeyondTheLastLevelReadAsEmptyNumbers) {
  TermTree tree;
  tree.Node(kTermNodes).op = kPlus;  // a last-level node can never have children
  EXPECT_FALSE(tree.IsOperator(2 * kTermNodes));
  EXPECT_EQ(tree.Node(2 * kTermNodes + 1).value, 0);
  tree.Node(1000).value = 5;  // writes outside do not stick
  EXPECT_EQ(tree.Node(1000).value, 0);
}

TEST(TermSolutionLines, TwoOperationsGiveOneReduction) {
  // 4 * (9 - 2) = 4 * 7 = 28
  TermTree tree = MakeTree({{1, 28, kTimes}, {2, 4, 0}, {3, 7, kMinus}, {6, 9, 0}, {7, 2, 0}});
  // MakeTree leaves the counts at 0, so the pair around 9 - 2 is set by hand, on its first and its
  // last number.
  tree.Node(6).openCount = 1;
  tree.Node(7).closeCount = 1;
  EXPECT_EQ(Plain(PrintTermText(tree, 0, 0)), "4 * (9 - 2)");
  const std::vector<TermLine> lines = TermSolutionLines(tree, 2, 40);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].column, 2);
  EXPECT_EQ(Plain(lines[0].text), " 4 * 7 = 28 ");
}

TEST(TermSolutionLines, WrapsBeforeAPieceThatPassesTheColumnsEdge) {
  for (int level = 1; level <= 3; ++level)
    for (int operations = 2; operations <= kMaxTermOperations; ++operations)
      for (uint64_t seed = 0; seed < 200; ++seed) {
        platform::SeedRandom(seed + 1000 * operations + level);
        const TermTree tree = BuildTerm(operations, TermLevelOf(level));
        // The half-width columns end at 40 and 79, the full width at 79.
        const struct { int start, edge; } columns[] = {{2, 40}, {41, 79}, {4, 79}};
        for (const auto& column : columns) {
          // The half-width columns span 38 and the full width 75, so terms of more than 3
          // operations are tried at full width only.
          if (operations > 3 && column.edge - column.start < 50) continue;
          const std::vector<TermLine> lines = TermSolutionLines(tree, column.start, column.edge);
          std::string joined;
          for (const TermLine& line : lines) {
            ASSERT_EQ(line.column, column.start);
            // Column plus width less 1 is the last column used: 39 characters from column 2 end at
            // 40.
            ASSERT_LE(line.column + Width(line.text) - 1, column.edge) << Plain(line.text);
            joined += Plain(line.text);
          }
          // Ends in the value; half-width solutions need a single row.
          const std::string end = " = " + std::to_string(tree.Value()) + " ";
          // When the value moves to a new row, that row's leading blank follows the blank after
          // the equals sign, which makes two in the joined text.
          const std::string wrappedEnd = " =  " + std::to_string(tree.Value()) + " ";
          // The size check comes first because the subtractions are unsigned and would wrap.
          // wrappedEnd is just one character longer than end, so the strict comparison covers
          // both.
          ASSERT_TRUE(joined.size() > end.size() &&
                      (joined.compare(joined.size() - end.size(), end.size(), end) == 0 ||
                       joined.compare(joined.size() - wrappedEnd.size(), wrappedEnd.size(),
                                      wrappedEnd) == 0))
              << joined;
          if (operations <= 3) {
            ASSERT_EQ(lines.size(), 1u) << joined;
          }
          ASSERT_LE(lines.size(), 5u);
        }
      }
}

// Two bare numbers stand plain, "7 und 8", while a number beside a sub-term is introduced by "d.
// Zahl", as 24 is.
TEST(TermWordsLines, ASentenceOfNestedParts) {
  // (7 * 8) + 24: "Addiere zu d. Produkt v. 7 und 8  d. Zahl 24"
  const TermTree tree =
      MakeTree({{1, 80, kPlus}, {2, 56, kTimes}, {3, 24, 0}, {4, 7, 0}, {5, 8, 0}});
  const std::vector<TermLine> lines = TermWordsLines(tree, 3, 15, 14);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Plain(lines[0].text), "Addiere zu d. Produkt v. 7 und 8  d. Zahl 24");
  EXPECT_EQ(lines[0].text[0].colour, 14);  // the verb
  // 50 : (3 + 2) with a bare number beside an operator.
  const TermTree division =
      MakeTree({{1, 10, kDivide}, {2, 50, 0}, {3, 5, kPlus}, {6, 3, 0}, {7, 2, 0}});
  EXPECT_EQ(Plain(TermWordsLines(division, 3, 15, 14)[0].text),
            "Dividiere  d. Zahl 50 durch d. Summe v. 3 und 2");
}

TEST(TermWordsLines, RowsEndInsideTheFrame) {
  for (int level = 1; level <= 3; ++level)
    for (int operations = 2; operations <= 5; ++operations)
      for (uint64_t seed = 0; seed < 500; ++seed) {
        platform::SeedRandom(seed * 3 + operations * 1000 + level);
        const TermTree tree = BuildTerm(operations, TermLevelOf(level));
        const std::vector<TermLine> lines = TermWordsLines(tree, 3, 15, 14);
        for (const TermLine& line : lines) {
          ASSERT_EQ(line.column, 3);
          // From column 3 a row has 77 characters up to column 79.
          ASSERT_LE(line.column + Width(line.text) - 1, 79) << Plain(line.text);
        }
        ASSERT_LE(lines.size(), 4u);
      }
}

}  // namespace
}  // namespace divisors
