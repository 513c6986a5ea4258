#include "main/program_flow.h"

#include <gtest/gtest.h>

#include "kit/keys.h"
#include "platform/test_console.h"

namespace zorbix {
namespace {

using platform::TestConsole;

TEST(ProgramFlow, EscFarewellNoStartsAgainAtItemOneThenYesEnds) {
  TestConsole console;
  // Greeting, marker to item 3, Esc, "N"; greeting again, Esc, "J".
  console.Type(" ").Keys({0, 80, 0, 80, kit::kEsc}).Type("n").Type(" ").Key(kit::kEsc).Type("j");
  std::vector<std::string> markerRows;
  console.OnKeyRead([&](TestConsole& c) {
    // Where the main menu's marker stands when a key is read in it (an arrow is two reads).
    if (c.Row(2).find("H  A  U  P  T  M  E  N  U  E") == std::string::npos) return;
    for (int row = 5; row <= 21; row += 2)
      if (c.Text(22, row, 6) == "═════►" &&
          (markerRows.empty() || markerRows.back() != std::to_string(row)))
        markerRows.push_back(std::to_string(row));
  });
  ProgramFlow();
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Item 1, then 2 and 3 in the first round; item 1 again after "N".
  EXPECT_EQ(markerRows, (std::vector<std::string>{"5", "7", "9", "5"}));
  EXPECT_EQ(console.Row(1).substr(0, 27), "B i s   d e m n ä c h s t ");
}

TEST(ProgramFlow, FarewellIgnoresEscAndReturnsWithN) {
  TestConsole console;
  console.Type(" ")
      .Key(kit::kEsc)
      .Key(kit::kEsc)
      .Key(kit::kEsc)
      .Type("N")
      .Type(" ")
      .Key(kit::kEsc)
      .Type("J");
  int greetings = 0;
  console.OnKeyRead([&](TestConsole& c) {
    if (c.Row(2).find("B  E  G  R  Ü  S  S  U  N  G") != std::string::npos) ++greetings;
  });
  ProgramFlow();
  EXPECT_EQ(greetings, 2);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace zorbix
