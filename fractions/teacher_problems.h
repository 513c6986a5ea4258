// The problems of the fraction teacher and the equation trainer: the sequence of
// operations, the problem generator and the chain of the worked solution.
#pragma once

#include <string>
#include <vector>

#include "fractions/fraction.h"

namespace fractions {

// Operations 1..4 and operator types 1..7 (5: plus/minus, 6: times/divided by, 7: all four).
enum Operation { kAddition = 1, kSubtraction, kMultiplication, kDivision };

// "PLUS", "MINUS", "MAL", "DURCH", "PLUS/MINUS", "MAL/DURCH" or "VERMISCHTE" for the
// operator types 1..7, the start of the screens' titles.
std::string OperatorTypeName(int operatorType);

// "+", "-", "*" or ":".
char OperatorCharacter(int operation);
// 1..4 for "+", "-", "*", ":"; 0 for any other character.
int OperationOfCharacter(char character);

// The operation of each problem: types 1..4 always their own; type 5 takes 2 after an odd
// value and 1 after an even one, type 6 takes 4 and 3, type 7 (value mod 4) + 1.
class OperationSequence {
 public:
  // The teacher starts from 6 (addition, multiplication, multiplication first), the
  // equation trainer from the operator type (subtraction, multiplication, division first).
  OperationSequence(int operatorType, int start) : type_(operatorType), value_(start) {}
  // The operation of the next problem.
  int Advance();

 private:
  int type_;
  int value_;
};

struct FractionProblem {
  Fraction first, second;
  Fraction result;  // first op second, reduced
};

// The generator keeps its variant toggle between problems; it starts off.
class ProblemGenerator {
 public:
  // A problem of level 1..3 from the random generator. Both operands carry their values;
  // a subtraction never has a negative result; for a division second is the divisor.
  FractionProblem Generate(int level, int operation);

 private:
  FractionProblem AddSubtract(int level, int operation);
  bool toggle_ = false;
};

// One link of a worked-solution chain: a pair "first op second", or one fraction.
struct ChainLink {
  bool pair = true;
  Fraction first, second;
  int operation = kAddition;
};

// The worked solution of first op second, every link followed by "=": the pair as given;
// addition and subtraction reduce the operands where that lowers the common denominator,
// expand to it, combine the numerators and reduce; multiplication and division turn the
// divisor, reduce crosswise, reduce each fraction and end with the product.
std::vector<ChainLink> WorkedSolution(const Fraction& first, const Fraction& second, int operation);

// The computation that gives X in an equation X op B = C (position 1), A op X = C (2) or
// A op B = X (3): the pair and operation whose worked solution ends with X.
struct EquationSolution {
  Fraction first, second;
  int operation = kAddition;
};
EquationSolution SolveEquation(int position, int operation, const FractionProblem& problem);

// The position of X in the next problem of equation type 1..5: 1..3 stay; 4 alternates
// 1, 2; 5 runs 3, 1, 2.
int NextUnknownPosition(int equationType, int position);

}  // namespace fractions
