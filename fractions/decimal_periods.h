// The two decimal-period screens: the period of 1/n digit by digit, and the full-period
// primes of an interval.
#pragma once

namespace fractions {

// Asks n, writes one full period of 1/n and its length; again until Esc.
void PeriodCalculation();

// Asks an interval and lists the primes N in it whose reciprocal has period N - 1, with
// their number; again until Esc.
void PeriodLength();

}  // namespace fractions
