// The chain problems: chains of steps worked in the head, shown as a column of steps
// (type 1) or as a German sentence of two or three steps (type 2).
#pragma once

#include "arithmetic/operators.h"

namespace arithmetic {

// Kept from series to series while the training runs.
struct ChainProblemsSettings {
  int type = 1;  // 1 expression chains, 2 word form
  OperandLimits limits;
  int steps = 3;  // type 1: 3..8; type 2: the members less one, 2 or 3

  bool WordForm() const { return type == 2; }
  // Chains (type 1: 30 div steps + 1) or problems (type 2: 32 div steps) of a series.
  int Count() const { return WordForm() ? 32 / steps : 30 / steps + 1; }
  // Seconds per point: 5 * (log10(MaxPlus) + MaxMal / 7) / 4 (type 1) or / 3 (type 2).
  double Allowance() const;
};

// The sentence words by operator kPlus .. kDivide.
const char* ChainVerb(int op);          // "Addiere" ...
const char* ChainNoun(int op);          // "Summe" ...
const char* ArticleBeforeZahl(int op);  // "die", "die", "mit der", "durch die"
// Between the verb of verbOp and the noun of nounOp: "zur", "vom", "das", ...
const char* LinkingWord(int verbOp, int nounOp);
// Before a second noun of nounOp after the verb of verbOp: "die", "mit dem", "durch den", ...
const char* SecondNounArticle(int verbOp, int nounOp);

// The training from the basic-arithmetic menu; returns when the pupil leaves with Esc.
void ChainProblemsTraining();

}  // namespace arithmetic
