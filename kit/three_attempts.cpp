/*
 * Reads answers until one is right, the tries run out or the pupil leaves.
 */
#include "kit/three_attempts.h"

namespace kit {

std::optional<int> RunAttemptStep(const AttemptStep& step) {
  int tries = 0;
  bool right = false;
  while (!right && tries < kMaxTries) {
    const std::optional<int64_t> answer = step.read();
    // Leaves at once, without calling clearMessages.
    if (!answer) return std::nullopt;
    ++tries;
    right = *answer == step.expected;
    if (!right && tries < kMaxTries) step.showTryAgain(tries);
  }
  step.clearMessages();
  if (right) return tries;
  step.showFailure();
  // Three wrong answers give 4.
  return tries + 1;
}

}  // namespace kit
