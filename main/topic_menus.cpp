#include "main/topic_menus.h"

#include <functional>
#include <string>
#include <vector>

#include "arithmetic/chain_problems.h"
#include "arithmetic/single_problems.h"
#include "arithmetic/times_table.h"
#include "divisors/term_problems.h"
#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/lesson_viewer.h"
#include "kit/menus.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "main/module_launch.h"
#include "main/screen.h"
#include "platform/console.h"

namespace zorbix {
namespace {

// What an item starts; null while that part of the suite is not there yet, so the menu
// comes back at once.
using Target = void (*)();

struct MenuItem {
  const char* text;
  int colour;  // on the panel's background
  Target target;
};

// Further text in the panel, in panel positions.
struct PanelText {
  int column, row;
  int attr;
  std::string text;
};

struct PanelPlace {
  int column, row, width, height;  // screen positions
};

struct MenuColours {
  int background, frameColour, textColour;  // the panel
  int numberAttr, arrowAttr;                // "[i]" and "───>"
  int arrowColour;                          // an unmarked arrow while choosing
};

constexpr MenuColours kTopicColours = {7, 1, 1, 15, 112, 0};
constexpr MenuColours kTeacherColours = {1, 14, 14, 112, 30, 14};

struct MenuLayout {
  int titleSpacing;
  std::string title;
  PanelPlace panel;
  MenuColours colours;
  int firstRowOffset;  // item i stands on panel row firstRowOffset + 2i
  std::vector<MenuItem> items;
  std::vector<PanelText> extras;
  // Drawn once with the frame; between choices only the work area is cleared.
  bool keepsFrame = false;
};

constexpr int kArrowColumn = 14;  // panel columns
constexpr int kItemColumn = 22;

std::string Repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

template <int topic>
void Lesson() {
  kit::ShowLesson("THEMEN.ASC", topic);
}

template <int kind>
void TeacherModes() {
  TeacherModeMenu(kind);
}

void GamesBox() {
  kit::TitleBar(2, 2, 5, 14, " SPIELEKISTE ");
  kit::ShowLesson("INFO.ASC", 2);
}

void SumGame() {
  LaunchModule("PELKO1.EXE", kGameFileError);
}

void DivisorClassAssistant() {
  LaunchModule("PELKO4.EXE");
}

const MenuLayout kBasicArithmetic = {
    2,
    " GRUNDRECHNEN ",
    {7, 5, 68, 17},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", 1, Lesson<1>},
        {"E I N M A L E I N S", 1, arithmetic::TimesTableTraining},
        {"E I N Z E L A U F G A B E N", 1, arithmetic::SingleProblemsTraining},
        {"K E T T E N A U F G A B E N", 1, arithmetic::ChainProblemsTraining},
        {"T E R M E / W O R T F O R M E N", 1, divisors::TermProblemsTraining},
        {"S U M M E N S P I E L", 14, SumGame},
        {"S P I E L E K I S T E", 14, GamesBox},
    },
    {}};

// The teacher items lead to a further menu, which the ► after them shows.
const MenuLayout kWrittenArithmetic = {
    1,
    " SCHRIFTLICHES RECHNEN ",
    {7, 4, 68, 20},
    kTopicColours,
    0,
    {
        {"E I N F Ü H R U N G S - T E X T", 1, Lesson<2>},
        {"T E A C H E R     ADDITION          ►", 11, TeacherModes<1>},
        {"T E A C H E R     SUBTRAKTION       ►", 11, TeacherModes<2>},
        {"T E A C H E R     MULTIPLIKATION    ►", 11, TeacherModes<3>},
        {"T E A C H E R     DIVISION          ►", 11, TeacherModes<4>},
        {"TRAINING    A D D I T I O N", 1, nullptr},              // WrittenAdditionTraining
        {"TRAINING    S U B T R A K T I O N", 1, nullptr},        // WrittenSubtractionTraining
        {"TRAINING    M U L T I P L I K A T I O N", 1, nullptr},  // WrittenMultiplicationTraining
        {"TRAINING    D I V I S I O N", 1, nullptr},              // WrittenDivisionTraining
    },
    {}};

const MenuLayout kNumberSystems = {
    2,
    " ZAHLENSYSTEME ",
    {6, 5, 70, 17},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", 1, Lesson<3>},
        {"D E Z I M A L  in   S Y S T E M Z A H L", 1, nullptr},        // DecimalToBase
        {"S Y S T E M    in   D E Z I M A L Z A H L", 1, nullptr},      // BaseToDecimal
        {"D E Z I M A L  in   R Ö M I S C H E   Z A H L", 1, nullptr},  // DecimalToRoman
        {"T R A I N I N G :   D E Z  in   S Y S", 11, nullptr},         // BaseTraining(1)
        {"T R A I N I N G :   S Y S  in   D E Z", 11, nullptr},         // BaseTraining(2)
        {"T R A I N I N G :   R Ö M  in   D E Z", 11, nullptr},         // RomanTraining
    },
    {}};

// A divider joins the frame between the powers and the primes.
const MenuLayout kPowersPrimes = {
    1,
    " POTENZEN/PRIMZAHLEN ",
    {7, 4, 69, 20},
    kTopicColours,
    0,
    {
        {"E I N F Ü H R U N G - P O T E N Z E N", 1, Lesson<4>},
        {"P O T E N Z T A B E L L E", 1, nullptr},      // PowerTable
        {"P O T E N Z R E C H N U N G", 1, nullptr},    // PowerCalculator
        {"T R A I N I N G :   POTENZEN", 11, nullptr},  // PowerTraining
        {"E I N F Ü H R U N G - P R I M Z A H L E N", 1, Lesson<5>},
        {"P R I M Z A H L E N T A B E L L E", 1, nullptr},       // PrimeTable
        {"S I E B  von  E R A T O S T H E N E S", 1, nullptr},   // PrimeSieve
        {"P R I M F A K T O R Z E R L E G U N G", 1, nullptr},   // PrimeFactorisation
        {"T R A I N I N G :   PRIM - FAK - ZERL", 11, nullptr},  // FactorisationTraining
    },
    {{2, 9, 7 * 16 + 1, "╟" + Repeated("─", 65) + "╢"}}};  // blue on grey

const MenuLayout kDivisors = {
    2,
    " TEILER ",
    {5, 4, 72, 19},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", 1, Lesson<6>},
        {"T E I L E R M E N G E", 1, nullptr},                           // DivisorSetScreen
        {"G R Ö S S T E R   G E M.  T E I L E R  ( GGT )", 1, nullptr},  // GcdScreen
        {"E U K L I D - A L G O R I T H M U S", 1, nullptr},             // EuclidScreen
        {"T R A I N I N G :   T E I L E R - R E G E L N", 11, nullptr},  // DivisibilityRuleTraining
        {"T R A I N I N G :   T E I L E R M E N G E", 11, nullptr},      // DivisorSetTraining
        {"T R A I N I N G :   G G T ", 11, nullptr},                     // GcdTraining
        {"T E I L E R - A S S I S T E N T", 14, DivisorClassAssistant},
    },
    {}};

const MenuLayout kMultiples = {
    2,
    " VIELFACHE ",
    {5, 6, 72, 13},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", 1, Lesson<7>},
        {"V I E L F A C H M E N G E N", 1, nullptr},                      // MultipleSetsScreen
        {"K L E I N S T E S   G E M.  V I E L F.  ( KGV )", 1, nullptr},  // LcmScreen
        {"T R A I N I N G :   V I E L F A C H E", 11, nullptr},           // MultiplesTraining
        {"T R A I N I N G :   K G V ", 11, nullptr},                      // LcmTraining
    },
    {}};

const MenuLayout kQuantities = {
    2,
    " GRÖSSEN ",
    {7, 6, 68, 15},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", 1, Lesson<8>},
        {"T R A I N I N G :   Z E I T E N", 1, nullptr},            // TimeSpanTraining
        {"T R A I N I N G :   G E W I C H T E", 1, nullptr},        // WeightsTraining
        {"T R A I N I N G :   L Ä N G E N", 1, nullptr},            // LengthsTraining
        {"T R A I N I N G :   F L Ä C H E N", 1, nullptr},          // AreasTraining
        {"T R A I N I N G :   R A U M I N H A L T E", 1, nullptr},  // VolumesTraining
    },
    {}};

// The teachers by kind, each started with its mode 1..4 (Examples, OwnProblems,
// PracticeWithHints, PracticeWithoutHints).
using Teacher = void (*)(int mode);
constexpr Teacher kTeachers[] = {
    nullptr,  // AdditionTeacher
    nullptr,  // SubtractionTeacher
    nullptr,  // MultiplicationTeacher
    nullptr,  // DivisionTeacher
};

const char* const kTeacherTitles[] = {" TEACHER-ADDITION ", " TEACHER-SUBTRAKTION ",
                                      " TEACHER-MULTIPLIKATION ", " TEACHER-DIVISION "};

MenuLayout TeacherModeLayout(int kind) {
  return {1,
          kTeacherTitles[kind - 1],
          {8, 7, 65, 11},
          kTeacherColours,
          1,
          {
              {"B E I S P I E L - A U F G A B E N", 14, nullptr},
              {"A U F G A B E N - E I N G A B E", 14, nullptr},
              {"Ü B U N G   I   ( mit  Hilfen )", 14, nullptr},
              {"Ü B U N G   II  ( ohne Hilfen )", 14, nullptr},
          },
          {{17, 1, 112, " T e a c h e r - A u s w a h l "}},
          true};
}

void DrawMenu(const MenuLayout& menu) {
  const PanelPlace& panel = menu.panel;
  const MenuColours& colours = menu.colours;
  kit::TitleBar(2, menu.titleSpacing, 5, 14, menu.title);
  kit::OpenPanel(panel.column, panel.row, panel.width, panel.height, 2, colours.background,
                 colours.frameColour, colours.textColour);
  for (const PanelText& extra : menu.extras)
    kit::Write(kit::InlineAt(extra.column, extra.row), kit::InlineAttr(extra.attr), extra.text);
  const int count = static_cast<int>(menu.items.size());
  kit::MenuNumbers(count, menu.firstRowOffset, colours.numberAttr, colours.arrowAttr);
  for (int i = 1; i <= count; ++i) {
    const MenuItem& item = menu.items[i - 1];
    kit::Write(kit::InlineAt(kItemColumn, menu.firstRowOffset + 2 * i),
               kit::InlineAttr(colours.background * 16 + item.colour), item.text);
  }
}

// The one menu loop; start runs the chosen item 1..count. The arrows of MenuChoice stand
// on the screen positions of the panel's arrow column and item rows. A menu that keeps
// the frame clears the work area in the normal attribute, whatever colour the chosen
// item left behind.
void RunMenu(const MenuLayout& menu, const std::function<void(int)>& start) {
  if (menu.keepsFrame) {
    ClearScreen();
    kit::AppFrame(3, true);
  }
  const int count = static_cast<int>(menu.items.size());
  const int arrowColumn = menu.panel.column + kArrowColumn - 1;
  const int firstItemRow = menu.panel.row + menu.firstRowOffset + 1;
  char choice = '1';
  for (;;) {
    if (menu.keepsFrame) {
      platform::Screen().SetAttribute(7);
      kit::ClearWorkArea();
    } else {
      ClearScreen();
      kit::AppFrame(3, true);
    }
    DrawMenu(menu);
    kit::MenuChoice(arrowColumn, firstItemRow, count, menu.colours.background,
                    menu.colours.arrowColour, choice);
    if (choice == kit::kEsc) return;
    start(choice - '0');
  }
}

void RunTopicMenu(const MenuLayout& menu) {
  RunMenu(menu, [&menu](int item) {
    if (Target target = menu.items[item - 1].target) target();
  });
}

}  // namespace

void BasicArithmeticMenu() {
  RunTopicMenu(kBasicArithmetic);
}

void WrittenArithmeticMenu() {
  RunTopicMenu(kWrittenArithmetic);
}

void NumberSystemsMenu() {
  RunTopicMenu(kNumberSystems);
}

void PowersPrimesMenu() {
  RunTopicMenu(kPowersPrimes);
}

void DivisorsMenu() {
  RunTopicMenu(kDivisors);
}

void MultiplesMenu() {
  RunTopicMenu(kMultiples);
}

void QuantitiesMenu() {
  RunTopicMenu(kQuantities);
}

void TeacherModeMenu(int kind) {
  if (kind < 1 || kind > 4) return;
  RunMenu(TeacherModeLayout(kind), [kind](int mode) {
    if (Teacher teacher = kTeachers[kind - 1]) teacher(mode);
  });
}

}  // namespace zorbix
