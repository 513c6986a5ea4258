// The problems of the fraction drills: plain generators on the suite's random numbers
// (seeded when a drill is entered) and the results the answers are judged against.
// Results are computed with 32-bit terms, as the answers are read.
#pragma once

#include <cstdint>

#include "fractions/fraction.h"
#include "fractions/problem_draws.h"

namespace fractions {

// The reduced form of a fraction with 32-bit terms.
LongFraction Reduced(LongFraction f);

LongFraction ProductResult(const ProductProblem& problem);  // reduced

// Kind A (odd problem numbers): a/b : w; kind B (even): w : a/b.
struct WholeByFractionProblem {
  int a, b, w;
  bool fractionFirst;
};
WholeByFractionProblem MakeWholeByFractionProblem(int level, int number);
LongFraction WholeByFractionResult(const WholeByFractionProblem& problem);  // reduced

// Two proper fractions; for a subtraction both are reduced and the first is not the smaller.
struct SumProblem {
  Fraction first, second;
};
SumProblem MakeSumProblem(int level, int number, bool addition);
LongFraction SumResult(const SumProblem& problem, bool addition);  // reduced

// whole + p/q, proper; kind A (odd numbers) asks the improper fraction, B the mixed number.
struct MixedNumberProblem {
  int whole, p, q;
  bool toImproper;
};
MixedNumberProblem MakeMixedNumberProblem(int level, int number);
Fraction ImproperFraction(const MixedNumberProblem& problem);

// shown = asked in value; the pupil gives asked's numerator or denominator.
struct EquivalentProblem {
  Fraction shown, asked;
  bool askDenominator;
};
EquivalentProblem MakeEquivalentProblem(int level);
int AskedTerm(const EquivalentProblem& problem);

// shown = (p*F)/(q*F) with F a product of level factors 2..11; expected is p/q reduced.
struct ReducingProblem {
  Fraction shown, expected;
};
ReducingProblem MakeReducingProblem(int level);

// p/q with q = 2^a * 5^b, so that it has a finite decimal form.
struct DecimalProblem {
  int p, q;
};
DecimalProblem MakeDecimalProblem(int level);

}  // namespace fractions
