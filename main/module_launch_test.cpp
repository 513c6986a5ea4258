/*
 * Checks the start of module programs from two sides: the mapping from suite file names to
 * executables, and the panel shown when the program cannot be started.
 */
#include "main/module_launch.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/test_console.h"

namespace zorbix {
namespace {

using platform::TestConsole;

TEST(ModuleLaunch, SuiteFileNamesMapToExecutables) {
  EXPECT_EQ(ModuleExecutable("PELKO1.EXE"), "pelko1");
  EXPECT_EQ(ModuleExecutable("PELKO4.EXE"), "pelko4");
  // The main program's own file and a path both give the empty name.
  EXPECT_EQ(ModuleExecutable("ZORBIX.EXE"), "");
  EXPECT_EQ(ModuleExecutable("../pelko3"), "");
}

TEST(ModuleLaunch, AMissingProgramShowsTheErrorPanel) {
  const struct { const char* firstLine; } cases[] = {{kProgramFileError}, {kGameFileError}};
  for (const auto& c : cases) {
    TestConsole console;
    // An extended key arrives as two reads, 0 and then 80; KeysLeft shows that both were taken.
    console.Keys({0, 80});  // any key, extended ones whole
    // No module program lies beside the test binaries.
    LaunchModule("PELKO3.EXE", c.firstLine);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(console.Text(20, 9, platform::CountCodePoints(c.firstLine)), c.firstLine);
    EXPECT_EQ(console.Text(20, 11, 40), "  i s t   n i c h t   m ö g l i c h  !!!");
    // 0x4E is 4 * 16 + 14, yellow on red.
    EXPECT_EQ(console.Attr(20, 9), 0x4E);
    EXPECT_EQ(console.Text(30, 7, 22), "[  F  E  H  L  E  R  ]");
    EXPECT_EQ(console.Attr(30, 7), 31);
    EXPECT_EQ(console.Row(25).substr(0, 34), "W e i t e r    .  .  .   [TASTE]  ");
    EXPECT_EQ(console.Attr(1, 25), 15);
  }
}

}  // namespace
}  // namespace zorbix
