// A stand-in module program for the end-to-end tests: checks the start token, draws a
// screen of its own, reads one key and ends.
#include <iostream>

#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/start_token.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/program_main.h"

namespace {

void FixtureScreen() {
  platform::Screen().SetAttribute(0x4F);
  platform::Screen().ClearWindow();
  kit::Write(kit::InlineAt(10, 10), "F I X T U R E - M O D U L");
  kit::Write(kit::InlineAt(1, 25), "Taste druecken ...");
  kit::ReadKeyPress();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!kit::StartedByZorbix(argc, argv, std::cout)) return 0;
  return platform::RunOnTerminal(FixtureScreen, false, argv[0]);
}
