/*
 * Feeds scripted answers to a step that expects 7 and logs the callbacks into one string, so that
 * the count, the order of the messages and the number of reads are checked together.
 */
#include "kit/three_attempts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit {
namespace {

TEST(RunAttemptStep, CountsTriesAndOneMoreForAFailedStep) {
  const struct {
    std::vector<int64_t> answers;
    std::optional<int> counted;
    std::string events;
  } cases[] = {
      {{7}, 1, "C"},
      {{1, 7}, 2, "1C"},
      {{1, 2, 7}, 3, "12C"},
      {{1, 2, 3}, 4, "12CF"},
      {{1, -1}, std::nullopt, "1"},  // -1 stands for Esc
  };
  for (const auto& c : cases) {
    size_t next = 0;
    std::string events;
    AttemptStep step;
    step.expected = 7;
    step.read = [&]() -> std::optional<int64_t> {
      // at() throws when the answers run out, so one read too many fails the test; the check of
      // next below catches one too few.
      const int64_t answer = c.answers.at(next++);
      if (answer < 0) return std::nullopt;
      return answer;
    };
    step.showTryAgain = [&](int wrong) { events += std::to_string(wrong); };
    step.clearMessages = [&] { events += "C"; };
    step.showFailure = [&] { events += "F"; };
    EXPECT_EQ(RunAttemptStep(step), c.counted) << c.events;
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(next, c.answers.size());
  }
}

}  // namespace
}  // namespace kit
