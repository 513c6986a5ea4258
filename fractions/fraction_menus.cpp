/*
 * Offers the fraction exercises as nested menus and turns the chosen item into a call. The main
 * menu and the drill menu carry a function in each row, so RunItemMenu can start it directly. The
 * operator and mode menus are run with callbacks that turn the item number into an operator type
 * or a mode and hand it on, from OperatorMenu through TeacherModeMenu to FractionTeacher. Because
 * those numbers come from row positions, reordering the operator or mode rows changes which
 * exercise starts.
 */
#include "fractions/fraction_menus.h"

#include "fractions/continued_fractions.h"
#include "fractions/decimal_periods.h"
#include "fractions/drills.h"
#include "fractions/equation_trainer.h"
#include "fractions/fraction_calculator.h"
#include "fractions/fraction_teacher.h"
#include "kit/colours.h"
#include "kit/item_menus.h"
#include "kit/lesson_viewer.h"

namespace fractions {
namespace {

// The menu tables hold plain functions without parameters, so the topic is a template argument:
// Lesson<9> is a function of its own that opens topic 9.
template <int topic>
void Lesson() {
  kit::ShowLesson("THEMEN.ASC", topic);
}

void Addition() {
  AddSubtractDrill(true);
}

void Subtraction() {
  AddSubtractDrill(false);
}

// The argument does not follow the operator types of OperatorMenu: multiplication passes 3 and
// division 2 here, while the types are 3 and 4.
void Multiplication() {
  MultiplyDivideDrill(3);
}

void Division() {
  MultiplyDivideDrill(2);
}

void TeacherOperators() {
  OperatorMenu(true);
}

void EquationOperators() {
  OperatorMenu(false);
}

// Items 3-5 lead to further menus; the ► after them stands in panel column 64.
const kit::MenuLayout kMainMenu = {
    2,
    " BRUCHRECHNEN ",
    {6, 4, 70, 19},
    kit::kTopicMenuColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", kit::kBlue, Lesson<9>},
        {"B R U C H R E C H E N - A U T O M A T", kit::kBlue, FractionCalculator},
        {"B R U C H R E C H E N - T E A C H E R     ►", kit::kLightCyan, TeacherOperators},
        {"T R A I N I N G:  B R Ü C H E             ►", kit::kLightCyan, FractionDrillMenu},
        {"T R A I N I N G:  G L E I C H U N G E N   ►", kit::kLightCyan, EquationOperators},
        {"K E T T E N B R Ü C H E", kit::kBlue, ContinuedFractions},
        {"P E R I O D E N B E R E C H N U N G", kit::kBlue, PeriodCalculation},
        {"P E R I O D E N L Ä N G E", kit::kBlue, PeriodLength},
    },
    {}};

// Built at each call because the title depends on the caller. The rows carry no function;
// OperatorMenu's callback decides what a choice starts.
kit::MenuLayout OperatorLayout(bool teacher) {
  return {1,
          teacher ? " BRUCH-TEACHER " : " GLEICHUNGSTRAINER ",
          {9, 4, 64, 19},
          kit::kTopicMenuColours,
          1,
          {
              {"E I N F Ü H R U N G S - T E X T", kit::kBlue},
              {"P L U S - O p e r a t o r", kit::kBlue},
              {"M I N U S - O p e r a t o r", kit::kBlue},
              {"M A L - O p e r a t o r", kit::kBlue},
              {"D U R C H - O p e r a t o r", kit::kBlue},
              {"P L U S / M I N U S - O p e r a t o r", kit::kBlue},
              {"M A L / D U R C H - O p e r a t o r", kit::kBlue},
              {"V E R M I S C H T E R - O p e r a t o r", kit::kBlue},
          },
          {}};
}

// Drawn on the operator menu's frame and title: only the work area is cleared.
const kit::MenuLayout kTeacherModeMenu = kit::ModeMenuLayout("", kit::MenuFrame::kCallers);

const kit::MenuLayout kDrillMenu = {
    2,
    " BRUCHTRAINER ",
    {9, 4, 62, 20},
    kit::kTopicMenuColours,
    0,
    {
        {"A D D I T I O N", kit::kBlue, Addition},
        {"S U B T R A K T I O N", kit::kBlue, Subtraction},
        {"M U L T I P L I K A T I O N", kit::kBlue, Multiplication},
        {"D I V I S I O N   GANZE & BRUCH", kit::kBlue, WholeByFractionDrill},
        {"D I V I S I O N   BRUCH & BRUCH", kit::kBlue, Division},
        {"G E M I S C H T E   Z A H L E N", kit::kBlue, MixedNumbersDrill},
        {"K Ü R Z E N  /  E R W E I T E R N", kit::kBlue, ReduceExpandDrill},
        {"V O L L S T Ä N D I G  K Ü R Z E N", kit::kBlue, CompleteReducingDrill},
        {"D E Z I M A L B R Ü C H E", kit::kBlue, DecimalFractionsDrill},
    },
    {}};

}  // namespace

void FractionsMainMenu() {
  kit::RunItemMenu(kMainMenu);
}

void OperatorMenu(bool teacher) {
  kit::RunMenu(OperatorLayout(teacher), [teacher](int item) {
    if (item == 1) {
      kit::ShowLesson("THEMEN.ASC", 11);
      return;
    }
    // Item 1 is the lesson, so the operators start one row later: item 2 (plus) becomes type 1 and
    // item 8 (mixed) becomes type 7.
    const int operatorType = item - 1;
    if (teacher) {
      TeacherModeMenu(operatorType);
    } else {
      EquationTrainer(operatorType);
    }
  });
}

void TeacherModeMenu(int operatorType) {
  // The item number is the mode itself, 1 to 4; this menu has no lesson row to subtract.
  kit::RunMenu(kTeacherModeMenu, [operatorType](int mode) { FractionTeacher(operatorType, mode); });
}

void FractionDrillMenu() {
  kit::RunItemMenu(kDrillMenu);
}

}  // namespace fractions
