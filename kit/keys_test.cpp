/*
 * Feeds typed keys to a test console and checks how they are joined and upper-cased.
 */
#include "kit/keys.h"

#include <gtest/gtest.h>

#include "platform/test_console.h"

namespace kit {
namespace {

TEST(ReadKeyPress, ExtendedKeysComeAsOnePress) {
  platform::TestConsole console;
  // The second extended key has the code of the digit '5' as its scan code, so only the extended
  // flag tells it from a typed 5.
  console.Type("a").Keys(platform::keys::Up()).Keys(platform::keys::Extended('5')).Key(kEnter);
  KeyPress plain = ReadKeyPress();
  EXPECT_TRUE(plain.Is('a'));
  KeyPress up = ReadKeyPress();
  EXPECT_TRUE(up.IsScan(kScanUp));
  EXPECT_FALSE(up.Is(kScanUp));
  KeyPress altFive = ReadKeyPress();
  EXPECT_TRUE(altFive.extended);
  EXPECT_FALSE(altFive.IsDigit());
  EXPECT_TRUE(ReadKeyPress().Is(kEnter));
}

TEST(UpperCased, OnlyPlainLowerCaseLettersChange) {
  EXPECT_TRUE(UpperCased({false, 'j'}).Is('J'));
  EXPECT_TRUE(UpperCased({false, 'N'}).Is('N'));
  EXPECT_TRUE(UpperCased({false, '1'}).Is('1'));
  // As a scan code, the value of 'j' is no letter.
  EXPECT_TRUE(UpperCased({true, 'j'}).IsScan('j'));
}

}  // namespace
}  // namespace kit
