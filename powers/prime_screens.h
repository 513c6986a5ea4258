// The prime screens of the powers/primes menu: the primes of an interval, the sieve of
// Eratosthenes step by step and the prime factorisation.
#pragma once

namespace powers {

void PrimeTable();
void PrimeSieve();
void PrimeFactorisation();

}  // namespace powers
