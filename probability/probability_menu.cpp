/*
 * Shows a menu and runs the chosen part, again and again, until the menu reports Esc. Each pass
 * redraws the whole screen and hands the last choice back as the marked item. Item texts, count
 * and switch cases share one numbering from 1, so they must change together.
 */
#include "probability/probability_menu.h"

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/lesson_viewer.h"
#include "kit/menus.h"
#include "kit/panels.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "probability/galton_board.h"
#include "probability/game_booth.h"
#include "probability/lotto.h"
#include "probability/wheel_of_fortune.h"

namespace probability {
namespace {

constexpr int kLessonTopic = 10;

constexpr const char* kItems[] = {
    "E I N F Ü H R U N G S - T E X T", "G L Ü C K S R A D - S I M U L A T I O N",
    "G L Ü C K S S P I E L B U D E",   "G A L T O N B R E T T",
    "L O T T O - S I M U L A T I O N",
};
// Bounds the loop over kItems: a larger value would read past the array, a smaller one would leave
// texts unwritten.
constexpr int kItemCount = 5;

int MainMenu(int marked) {
  kit::FullScreenWindow();
  platform::Screen().SetAttribute(kit::kNormalAttr);
  platform::Screen().ClearWindow();
  kit::AppFrame(kit::kFrameAttr, true);
  kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " WAHRSCHEINLICHKEIT ");
  {
    // The block ends this scope before MenuChoice runs.
    const kit::WindowScope panelWindow;
    kit::OpenPanel({8, 7, 65, 13}, {kit::kDoubleLines, kit::kLightGrey, kit::kBlue, kit::kBlue});
    kit::MenuNumbers(kItemCount, 1, kit::kWhiteAttr, kit::kReverseAttr);
    // Items 1 to 5 go on rows 3, 5, 7, 9 and 11.
    for (int i = 1; i <= kItemCount; ++i) kit::Write(kit::InlineAt(22, 1 + 2 * i), kItems[i - 1]);
  }
  return kit::MenuChoice(21, 9, kItemCount, kit::kLightGrey, kit::kBlack, marked);
}

}  // namespace

void ProbabilityProgram() {
  int choice = 1;
  for (;;) {
    const int chosen = MainMenu(choice);
    // Tested before choice is overwritten, so the escape value never reaches the switch.
    if (chosen == kit::kMenuEscaped) return;
    choice = chosen;
    switch (choice) {
      case 1:
        kit::ShowLesson("THEMEN.ASC", kLessonTopic);
        break;
      case 2:
        WheelOfFortune();
        break;
      case 3:
        GameBooth();
        break;
      case 4:
        GaltonBoard();
        break;
      case 5:
        LottoSimulation();
        break;
    }
  }
}

}  // namespace probability
