#include "divisors/divisor_screens.h"

#include <gtest/gtest.h>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "platform/test_console.h"

namespace divisors {
namespace {
using platform::TestConsole;
TEST(Dump, T28) {
  TestConsole console;
  kit::AppFrame(3, true);
  console.Type("28").Key(kit::kEnter).Key(kit::kEsc);
  DivisorSetScreen();
  std::cout << console.Dump();
}
}
}
