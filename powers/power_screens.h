// The power tables and power calculators of the powers/primes menu.
#pragma once

namespace powers {

// All powers of one base, or one power of all bases, up to the largest 32-bit number.
void PowerTable();
void FixedBaseTable();
void FixedExponentTable();

// A single power written out as a product, or a product of several powers.
void PowerCalculator();
void SinglePowerCalculator();
void PowerProductCalculator();

}  // namespace powers
