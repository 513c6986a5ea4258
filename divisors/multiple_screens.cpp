/*
 * Two computing screens that repeat until Esc is pressed at the closing prompt. One reads two
 * numbers and lists the multiples of each and, below them, their common multiples; the other shows
 * the LCM of two numbers with a proof, or reports an overflow. Both take their numbers through the
 * entry functions that insist on values above 0, so the divisions and lists further on never meet
 * a zero. Colours are passed along as the current attribute, so the order of the writes matters.
 */
#include "divisors/multiple_screens.h"

#include "divisors/divisor_math.h"
#include "divisors/positive_entry.h"
#include "fractions/number_theory.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"

namespace divisors {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

// The values at the line ends are foreground + 16 * background, plus 128 for blinking: red 4 on
// light grey 7 gives 4 + 112 + 128 = 244.
constexpr uint8_t kWhiteAttr = kit::Attr(kit::kWhite);                             // 15
constexpr uint8_t kGreyAttr = kit::Attr(kit::kBlack, kit::kLightGrey);             // 112
constexpr uint8_t kSetAttr = kit::Attr(kit::kBlue, kit::kLightGrey);               // 113
constexpr uint8_t kIntersectionAttr = kit::Attr(kit::kYellow, kit::kLightGrey);    // 126
constexpr uint8_t kGreyRefusalAttr = kit::Attr(kit::kRed, kit::kLightGrey, true);  // 244
constexpr uint8_t kNumberBarAttr = kit::Attr(kit::kWhite, kit::kBlue);             // 31
constexpr uint8_t kHeadingAttr = kit::Attr(kit::kWhite, kit::kGreen);              // 47

void MultipleSetsExplanation() {
  kit::WindowScope window;
  kit::OpenPanel(6, 9, 70, 12, 1, 3, 15, 15);
  Write(InlineAt(24, 1), "< E r k l ä r u n g >", InlineAt(5, 3),
        "Alle Vielfachen einer Zahl bilden deren Vielfachmenge.", InlineAt(5, 4),
        "Vielfachmengen sind  u n e n d l i c h.", InlineAt(5, 6),
        "Die Schnittmenge von zwei Vielfachmengen der Zahlen  a und b", InlineAt(5, 7),
        "enthält genau die gemeinsamen Vielfachen von  a  und  b.", InlineAt(5, 9),
        "Die Schnittmenge ist selbst Vielfachmenge einer Zahl  c.", InlineAt(5, 10),
        InlineColour(14), "In welcher Beziehung steht  c  nun zu  a  und  b ?");
}

}  // namespace

// Sets no colour itself, so the caller has to write the wanted attribute just before the call.
void ShowMultiples(int column, int row, int32_t c) {
  for (const PlacedText& text : MultipleSetLayout(column, row, c))
    Write(InlineAt(text.column, text.row), text.text);
}

void MultipleSetsScreen() {
  for (;;) {
    kit::ClearEscHint();
    Write(InlineAttr(kGreyAttr));
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, 5, 14, "VIELFACHMENGEN");
    MultipleSetsExplanation();
    Write(InlineAt(20, 4), InlineAttr(kGreyAttr), "a =", InlineAt(50, 4), "b =", InlineAt(1, 25),
          InlineAttr(kWhiteAttr), " Bitte zwei positive maximal  2-stellige  ",
          "Z a h l e n  eingeben !", InlineAttr(kGreyAttr));
    // The refusal for a stands at column 10 and the one for b at 20. The message is 31 columns
    // long, so the 35 blanks written after each entry cover it.
    const auto refuseAt = [](int column) {
      return RefusalAt(column, 7, InlineAttr(kGreyRefusalAttr), kGreyAttr);
    };
    const int32_t a = ReadPositiveNumber(24, 4, 2, refuseAt(10));
    kit::BlankRun(10, 7, 35);
    const int32_t b = ReadPositiveNumber(54, 4, 2, refuseAt(20));
    kit::BlankRun(20, 7, 35);

    // The explanation stays up until both numbers are in; its rectangle is then needed for the
    // lists.
    kit::ClearArea(6, 9, 70, 12);
    // The closing kSetAttr is the colour in which both sets below are drawn.
    Write(InlineAt(20, 4), InlineAttr(kNumberBarAttr), " a = ", a, " ", InlineAt(50, 4), " b = ", b,
          " ", InlineAttr(kSetAttr));
    ShowMultiples(3, 5, a);
    ShowMultiples(3, 11, b);
    Write(InlineAt(3, 17), InlineAttr(kHeadingAttr),
          " S c h n i t t m e n g e   V(a) ∩ V(b): ", InlineAttr(kIntersectionAttr));
    // The common multiples of a and b are exactly the multiples of their LCM: V(6) and V(8) meet
    // in V(24).
    ShowMultiples(3, 19, fractions::LcmLong(a, b));
    Write(InlineAttr(kWhiteAttr));
    if (kit::AskNewCalculation() == kit::kEsc) return;
  }
}

void LcmScreen() {
  for (;;) {
    kit::ClearWorkArea();
    kit::ClearEscHint();
    kit::BlankRun(35, 25, 25);
    kit::TitleBar(6, 2, 1, 14, " KGV-BESTIMMUNG ");
    int32_t a = 0, b = 0;
    ReadNumberPair(a, b);

    const int32_t lcm = fractions::LcmLong(a, b);
    {
      kit::WindowScope window;
      kit::OpenPanel(14, 13, 52, 9, 2, 3, 15, 15);
      // A result not above 0 stands for an LCM that does not fit, as with 65536 and 65537.
      // Otherwise both divisions come out even: for 21 and 6 the LCM 42 gives 2 * 21 and 7 * 6.
      if (lcm > 0)
        Write(InlineAt(5, 3), "K G V ( ", a, " ; ", b, " )  =   ", lcm, InlineAt(5, 5), "denn    ",
              lcm / a, " * ", a, "  =  ", lcm, InlineAt(5, 7), "und     ", lcm / b, " * ", b,
              "  =  ", lcm);
      else
        Write(InlineAt(10, 3), "K G V  erzeugt einen Überlauf !!");
    }
    Write(InlineAttr(kWhiteAttr));
    if (kit::AskNewCalculation() == kit::kEsc) return;
  }
}

}  // namespace divisors
