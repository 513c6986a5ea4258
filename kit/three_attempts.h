// The three-attempt rule of every practice mode with hints: a step is accepted on the
// first right answer; after a wrong one the pupil is told to try again, after the second
// that it is the last try, and after the third the right value is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace kit {

constexpr int kMaxTries = 3;

// One answered step; the teacher says where and how it is read and shown.
struct AttemptStep {
  int64_t expected = 0;
  // One try; nothing when the pupil pressed Esc.
  std::function<std::optional<int64_t>()> read;
  // After wrong answer 1 or 2 (the count so far), before the next try.
  std::function<void(int wrongSoFar)> showTryAgain;
  // After the last try, right or wrong: takes the messages away.
  std::function<void()> clearMessages;
  // After the third wrong answer: "Leider falsch !", the bell, the right value.
  std::function<void()> showFailure;
};

// Runs the step and returns what it adds to the problem's attempt counter: the tries
// (1..3), plus 1 when the step failed, so that the counter minus the steps is the number
// of wrong answers. Nothing when the pupil left with Esc.
std::optional<int> RunAttemptStep(const AttemptStep& step);

}  // namespace kit
