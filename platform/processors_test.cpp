/*
 * Holds the processor count against the library's figure, then against an affinity mask that is
 * narrowed to one processor and restored.
 */
#include "platform/processors.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace platform {
namespace {

TEST(ProcessorCount, TheProcessorsThisProcessMayUse) {
  const int count = ProcessorCount();
  EXPECT_GE(count, 1);
  const unsigned known = std::thread::hardware_concurrency();
  if (known > 0) {
    EXPECT_LE(count, static_cast<int>(known));
  }
}

TEST(ProcessorCount, FollowsTheAffinityMask) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  // Allowed on one processor only: one thread is all the work may use.
  int first = 0;
  while (!CPU_ISSET(first, &saved)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  // EXPECT, not ASSERT: a wrong count must still reach the restoring call below, or later tests in
  // this process would stay on one processor.
  EXPECT_EQ(ProcessorCount(), 1);
  ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(ProcessorCount(), CPU_COUNT(&saved));
}

}  // namespace
}  // namespace platform
