// Pieces the divisor and multiple trainings share.
#pragma once

#include <string_view>

namespace divisors {

// Waits for J or N (either case), echoes the letter and a blank; true for J.
bool ReadClaimKey();

// The status line of the J/N trainings: lead, then "[J]a oder [N]ein  markieren ..." with
// the two keys on green.
void MarkingStatusLine(std::string_view lead);

// "  S t u f e  ( level )      " at (3, 4), shown with the evaluation.
void ShowLevel(int level);

}  // namespace divisors
