/*
 * Runs the check with several command lines and compares both the result and the text written. The
 * refused ones are near misses: no parameter, one character less, one more, and the token in
 * second place.
 */
#include "kit/start_token.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kit {
namespace {

TEST(StartToken, OnlyTheTokenAsFirstParameterStartsAModule) {
  const struct {
    std::vector<const char*> argv;
    bool started;
  } cases[] = {
      {{"pelko3", kStartToken}, true},
      {{"pelko3", kStartToken, "extra"}, true},
      {{"pelko3"}, false},
      {{"pelko3", "ZX48-PELK"}, false},
      {{"pelko3", "ZX48-PELKOX"}, false},
      {{"pelko3", "", kStartToken}, false},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(StartedByZorbix(static_cast<int>(c.argv.size()), c.argv.data(), out), c.started);
    EXPECT_EQ(out.str(), c.started ? "" : "Dieses Programm benötigt ZORBIX !\n");
  }
}

}  // namespace
}  // namespace kit
