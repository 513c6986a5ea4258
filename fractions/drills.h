// The drills of the menu " BRUCHTRAINER ": timed series of generated problems, each
// returning to the drill menu when the pupil leaves it with Esc.
#pragma once

namespace fractions {

// Sums or differences over the common denominator, then reduced.
void AddSubtractDrill(bool addition);
// kind 3: multiplication with crosswise reducing; kind 2: fraction by fraction.
void MultiplyDivideDrill(int kind);
// A fraction divided by a whole number and a whole number by a fraction, in turn.
void WholeByFractionDrill();
// Mixed numbers into improper fractions and back, in turn.
void MixedNumbersDrill();
// The missing term of an equivalent fraction.
void ReduceExpandDrill();
// Reducing step by step to lowest terms.
void CompleteReducingDrill();
// Fractions as decimal numbers.
void DecimalFractionsDrill();

}  // namespace fractions
