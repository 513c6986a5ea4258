// The timed training series of the number-systems menu: base conversion either way and
// reading Roman numerals, 16 problems each.
#pragma once

#include <cstdint>
#include <vector>

namespace powers {

constexpr int kNumberSystemProblems = 16;

enum class BaseDirection { kDecimalToBase = 1, kBaseToDecimal = 2 };

// 16 different numbers 1 .. base^digits - 1, drawn with platform::Random.
std::vector<int32_t> DrawBaseNumbers(int base, int digits);
// 16 different numbers of a Roman-numeral level, drawn with platform::Random.
std::vector<int> DrawRomanNumbers(int level);
// Seconds granted per problem: digits + base * digits / direction.
double BaseTrainingAllowance(int base, int digits, BaseDirection direction);

void BaseTraining(BaseDirection direction);
void RomanTraining();

}  // namespace powers
