/*
 * Describes the topic menus as tables and runs them. Each MenuLayout pairs an item's text and
 * colour with the function it starts, and a public menu function hands its table to
 * kit::RunItemMenu. The item functions take no arguments, so small templates and wrappers fix the
 * lesson topic, the training direction, the teacher kind or the module file in advance. The
 * teacher items of written arithmetic open a second menu, whose chosen mode is passed on to one of
 * four teachers. The tables are constant, and no state is kept here between calls.
 */
#include "main/topic_menus.h"

#include <functional>
#include <string>
#include <vector>

#include "arithmetic/chain_problems.h"
#include "arithmetic/single_problems.h"
#include "arithmetic/times_table.h"
#include "arithmetic/written_training.h"
#include "divisors/divisor_screens.h"
#include "divisors/multiple_screens.h"
#include "divisors/term_problems.h"
#include "divisors/trainings.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/item_menus.h"
#include "kit/keys.h"
#include "kit/lesson_viewer.h"
#include "kit/panels.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "main/module_launch.h"
#include "main/screen.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "powers/factorisation_training.h"
#include "powers/number_system_screens.h"
#include "powers/number_system_training.h"
#include "powers/power_screens.h"
#include "powers/power_training.h"
#include "powers/prime_screens.h"
#include "quantities/conversion_training.h"
#include "quantities/time_span_training.h"
#include "teacher/addition_teacher.h"
#include "teacher/division_teacher.h"
#include "teacher/multiplication_teacher.h"
#include "teacher/subtraction_teacher.h"

namespace zorbix {
namespace {

using kit::MenuFrame;
using kit::MenuLayout;
// One palette for all seven topic menus; a change to it recolours them together.
constexpr const kit::MenuColours& kTopicColours = kit::kTopicMenuColours;

// The topic is a template parameter, so each instance is a plain function that fits into a menu
// table: Lesson<6> shows topic 6 of THEMEN.ASC.
template <int topic>
void Lesson() {
  kit::ShowLesson("THEMEN.ASC", topic);
}

template <powers::BaseDirection direction>
void BaseTraining() {
  // The powers:: prefix is needed: it reaches the function that takes the direction, not this
  // template of the same name.
  powers::BaseTraining(direction);
}

// Calls the public function declared in the header, which is why it can stand before that
// function's definition. kind must be 1..4, or the item does nothing.
template <int kind>
void TeacherModes() {
  TeacherModeMenu(kind);
}

void GamesBox() {
  // The title goes up first, because ShowLesson returns only after the reader has left the text.
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, " SPIELEKISTE ");
  kit::ShowLesson("INFO.ASC", 2);
}

// Names the game file in the error panel's first line; DivisorClassAssistant keeps the default
// wording for program files.
void SumGame() {
  LaunchModule("PELKO1.EXE", kGameFileError);
}

void DivisorClassAssistant() {
  LaunchModule("PELKO4.EXE");
}

// The leading 2 sets two blanks between the title's letters; longer titles use 1. The items stand
// two rows apart, and their position in the list is also the digit that chooses them, so inserting
// one renumbers those after it. The panel height has to follow the item count: seven items take 2
// * 7 rows, plus two for the frame and one for the blank row above, which makes 17. The two menus
// with nine items set that blank row to 0 and need 20.
const MenuLayout kBasicArithmetic = {
    2,
    " GRUNDRECHNEN ",
    {7, 5, 68, 17},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", kit::kBlue, Lesson<1>},
        {"E I N M A L E I N S", kit::kBlue, arithmetic::TimesTableTraining},
        {"E I N Z E L A U F G A B E N", kit::kBlue, arithmetic::SingleProblemsTraining},
        {"K E T T E N A U F G A B E N", kit::kBlue, arithmetic::ChainProblemsTraining},
        {"T E R M E / W O R T F O R M E N", kit::kBlue, divisors::TermProblemsTraining},
        {"S U M M E N S P I E L", kit::kYellow, SumGame},
        {"S P I E L E K I S T E", kit::kYellow, GamesBox},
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
        {"E I N F Ü H R U N G S - T E X T", kit::kBlue, Lesson<2>},
        {"T E A C H E R     ADDITION          ►", kit::kLightCyan, TeacherModes<1>},
        {"T E A C H E R     SUBTRAKTION       ►", kit::kLightCyan, TeacherModes<2>},
        {"T E A C H E R     MULTIPLIKATION    ►", kit::kLightCyan, TeacherModes<3>},
        {"T E A C H E R     DIVISION          ►", kit::kLightCyan, TeacherModes<4>},
        {"TRAINING    A D D I T I O N", kit::kBlue, arithmetic::WrittenAdditionTraining},
        {"TRAINING    S U B T R A K T I O N", kit::kBlue, arithmetic::WrittenSubtractionTraining},
        {"TRAINING    M U L T I P L I K A T I O N", kit::kBlue,
         arithmetic::WrittenMultiplicationTraining},
        {"TRAINING    D I V I S I O N", kit::kBlue, arithmetic::WrittenDivisionTraining},
    },
    {}};

// The two base trainings share one function and differ only in direction. Light cyan sets the
// trainings apart from the text and the calculators.
const MenuLayout kNumberSystems = {
    2,
    " ZAHLENSYSTEME ",
    {6, 5, 70, 17},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", kit::kBlue, Lesson<3>},
        {"D E Z I M A L  in   S Y S T E M Z A H L", kit::kBlue, powers::DecimalToBase},
        {"S Y S T E M    in   D E Z I M A L Z A H L", kit::kBlue, powers::BaseToDecimal},
        {"D E Z I M A L  in   R Ö M I S C H E   Z A H L", kit::kBlue, powers::DecimalToRoman},
        {"T R A I N I N G :   D E Z  in   S Y S", kit::kLightCyan,
         BaseTraining<powers::BaseDirection::kDecimalToBase>},
        {"T R A I N I N G :   S Y S  in   D E Z", kit::kLightCyan,
         BaseTraining<powers::BaseDirection::kBaseToDecimal>},
        {"T R A I N I N G :   R Ö M  in   D E Z", kit::kLightCyan, powers::RomanTraining},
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
        {"E I N F Ü H R U N G - P O T E N Z E N", kit::kBlue, Lesson<4>},
        {"P O T E N Z T A B E L L E", kit::kBlue, powers::PowerTable},
        {"P O T E N Z R E C H N U N G", kit::kBlue, powers::PowerCalculator},
        {"T R A I N I N G :   POTENZEN", kit::kLightCyan, powers::PowerTraining},
        {"E I N F Ü H R U N G - P R I M Z A H L E N", kit::kBlue, Lesson<5>},
        {"P R I M Z A H L E N T A B E L L E", kit::kBlue, powers::PrimeTable},
        {"S I E B  von  E R A T O S T H E N E S", kit::kBlue, powers::PrimeSieve},
        {"P R I M F A K T O R Z E R L E G U N G", kit::kBlue, powers::PrimeFactorisation},
        {"T R A I N I N G :   PRIM - FAK - ZERL", kit::kLightCyan, powers::FactorisationTraining},
    },
    {{2, 9, kit::Attr(kit::kBlue, kit::kLightGrey), "╟" + platform::Repeated("─", 65) + "╢"}}};

// Eight items still leave room for the blank row at the top: 2 * 8 + 3 = 19 rows. The last item is
// yellow because it starts a separate module program.
const MenuLayout kDivisors = {
    2,
    " TEILER ",
    {5, 4, 72, 19},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", kit::kBlue, Lesson<6>},
        {"T E I L E R M E N G E", kit::kBlue, divisors::DivisorSetScreen},
        {"G R Ö S S T E R   G E M.  T E I L E R  ( GGT )", kit::kBlue, divisors::GcdScreen},
        {"E U K L I D - A L G O R I T H M U S", kit::kBlue, divisors::EuclidScreen},
        {"T R A I N I N G :   T E I L E R - R E G E L N", kit::kLightCyan,
         divisors::DivisibilityRuleTraining},
        {"T R A I N I N G :   T E I L E R M E N G E", kit::kLightCyan,
         divisors::DivisorSetTraining},
        {"T R A I N I N G :   G G T ", kit::kLightCyan, divisors::GcdTraining},
        {"T E I L E R - A S S I S T E N T", kit::kYellow, DivisorClassAssistant},
    },
    {}};

// Five items need 2 * 5 + 3 = 13 rows; the panel starts lower, at row 6, so the first item stands
// on row 8.
const MenuLayout kMultiples = {
    2,
    " VIELFACHE ",
    {5, 6, 72, 13},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", kit::kBlue, Lesson<7>},
        {"V I E L F A C H M E N G E N", kit::kBlue, divisors::MultipleSetsScreen},
        {"K L E I N S T E S   G E M.  V I E L F.  ( KGV )", kit::kBlue, divisors::LcmScreen},
        {"T R A I N I N G :   V I E L F A C H E", kit::kLightCyan, divisors::MultiplesTraining},
        {"T R A I N I N G :   K G V ", kit::kLightCyan, divisors::LcmTraining},
    },
    {}};

// Six items need 2 * 6 + 3 = 15 rows. The trainings are blue here, not light cyan as in the menus
// of number systems, powers, divisors and multiples.
const MenuLayout kQuantities = {
    2,
    " GRÖSSEN ",
    {7, 6, 68, 15},
    kTopicColours,
    1,
    {
        {"E I N F Ü H R U N G S - T E X T", kit::kBlue, Lesson<8>},
        {"T R A I N I N G :   Z E I T E N", kit::kBlue, quantities::TimeSpanTraining},
        {"T R A I N I N G :   G E W I C H T E", kit::kBlue, quantities::WeightsTraining},
        {"T R A I N I N G :   L Ä N G E N", kit::kBlue, quantities::LengthsTraining},
        {"T R A I N I N G :   F L Ä C H E N", kit::kBlue, quantities::AreasTraining},
        {"T R A I N I N G :   R A U M I N H A L T E", kit::kBlue, quantities::VolumesTraining},
    },
    {}};

// The teachers by kind, each started with its mode 1..4 (Examples, OwnProblems,
// PracticeWithHints, PracticeWithoutHints).
using Teacher = void (*)(int mode);
// Looked up with kind - 1, so the order must match kTeacherTitles and the numbers given to
// TeacherModes: kind 3 is entry 2, the multiplication teacher.
constexpr Teacher kTeachers[] = {
    teacher::AdditionTeacher,
    teacher::SubtractionTeacher,
    teacher::MultiplicationTeacher,
    teacher::DivisionTeacher,
};

// Same order as kTeachers; if only one of the two were reordered, a menu would start a teacher
// that does not fit its title.
const char* const kTeacherTitles[] = {" TEACHER-ADDITION ", " TEACHER-SUBTRAKTION ",
                                      " TEACHER-MULTIPLIKATION ", " TEACHER-DIVISION "};

// Expects kind 1..4, which TeacherModeMenu checks before calling. With kOnce the frame is not
// drawn again after a mode ends; only the marker returns to its item.
MenuLayout TeacherModeLayout(int kind) {
  return kit::ModeMenuLayout(kTeacherTitles[kind - 1], MenuFrame::kOnce);
}

// The single way into the kit for all seven topic menus, so a change in how they run belongs here.
void RunTopicMenu(const MenuLayout& menu) {
  kit::RunItemMenu(menu);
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

// Any other kind returns at once, before a key is read or anything is drawn. This check guards
// both table lookups, in the layout and in the callback.
void TeacherModeMenu(int kind) {
  if (kind < 1 || kind > 4) return;
  // The layout depends on kind and is therefore built on each call, unlike the constant topic
  // tables. RunMenu hands the chosen item's number to the callback as the mode.
  kit::RunMenu(TeacherModeLayout(kind), [kind](int mode) {
    // A null entry in kTeachers would make choosing a mode do nothing, and the menu would simply
    // go on.
    if (Teacher teacher = kTeachers[kind - 1]) teacher(mode);
  });
}

}  // namespace zorbix
