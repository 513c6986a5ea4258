/*
 * Feeds keys to Greeting and inspects the screen it leaves. Keys are queued before the call,
 * because Greeting waits for one. An extended key is queued as 0 followed by its scan code, and an
 * empty queue afterwards proves that both parts were read.
 */
#include "main/greeting.h"

#include <gtest/gtest.h>

#include "kit/keys.h"
#include "platform/test_console.h"

namespace zorbix {
namespace {

using platform::TestConsole;

TEST(Greeting, ShowsLogoTextsAndVersion) {
  TestConsole console;
  console.Type("x");
  Greeting();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Text(65, 2, 13), "[F2]= I N F O");
  EXPECT_NE(console.Row(2).find("B  E  G  R  Ü  S  S  U  N  G"), std::string::npos);
  // The blue panel with its single frame, the logo in yellow, its last letter magenta.
  EXPECT_EQ(console.Text(6, 4, 1), "┌");
  // 0x1E is yellow 14 on blue 1, the same value as the 30 below; 29 is light magenta 13 on that
  // blue.
  EXPECT_EQ(console.Attr(6, 4), 0x1E);
  EXPECT_EQ(console.Attr(8, 5), 30);
  EXPECT_EQ(console.Attr(66, 5), 29);
  // Screen rows 5 to 12 are panel rows 2 to 9, where the logo stands.
  for (int row = 5; row <= 12; ++row) {
    EXPECT_EQ(console.Text(75, row, 1), "│") << row;  // the logo stays inside the frame
    EXPECT_NE(console.Text(7, row, 55), std::string(55, ' ')) << row;
  }
  EXPECT_EQ(console.Text(5, 14, 72),
            "     DER  IDEALE  TRAININGS - PARTNER  ZUR  UNTERSTUFEN - MATHEMATIK    ");
  EXPECT_EQ(console.Attr(5, 14), 112);
  EXPECT_EQ(console.Text(3, 16, 65),
            "Für  Schule und Elternhaus  bietet  ZORBIX  in jedem Lernbereich:");
  EXPECT_EQ(console.Attr(3, 16), 14);
  // 47 begins right after the four cells of "Für ", and column 30 is back to plain yellow.
  EXPECT_EQ(console.Attr(7, 16), 47);
  EXPECT_EQ(console.Attr(30, 16), 14);
  EXPECT_EQ(console.Text(3, 21, 66),
            "Kurz:       Mit  ZORBIX  hast Du Spaß und Erfolg beim Rechnen !   ");
  EXPECT_EQ(console.Attr(12, 21), 47);
  EXPECT_EQ(console.Text(66, 22, 11), "Version 4.8");
  EXPECT_EQ(console.Attr(3, 23), 112);
  EXPECT_EQ(console.Attr(78, 23), 112);
  EXPECT_EQ(console.Row(25).substr(0, 32), " W e i t e r  mit . . . <TASTE> ");
  EXPECT_EQ(console.Attr(1, 25), 15);
}

TEST(Greeting, AnExtendedKeyOtherThanF2EndsItWithItsScanCode) {
  TestConsole console;
  console.Keys({0, 72});
  Greeting();
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The F2 hint is still there, so the information text was not opened.
  EXPECT_EQ(console.Text(65, 2, 13), "[F2]= I N F O");
}

TEST(Greeting, F2OpensTheInformationText) {
  TestConsole console;
  // 60 is the scan code of F2; the Esc after it is for the information text.
  console.Keys({0, 60}).Key(kit::kEsc);
  Greeting();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Text(65, 2, 13), "<ESC> = MENUE");
}

}  // namespace
}  // namespace zorbix
