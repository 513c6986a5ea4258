/*
 * Plays complete sessions of the calculator from a string of keys and checks what the pupil would
 * see. Results records a copy of the screen whenever the calculator waits at its closing question,
 * because the next round clears the terms. Each test then compares chosen cells of those copies,
 * text and in places colour, so the expectations depend on the exact columns and rows of the
 * layout.
 */
#include "fractions/fraction_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/screen_model.h"
#include "platform/test_console.h"

namespace fractions {
namespace {

using kit::testing::ExpectCells;
using platform::ScreenModel;
using platform::TestConsole;

// Written as numbers, so a changed colour in the calculator shows up here: 113 is 0x71, blue on
// light grey, 244 is 0xF4, red on light grey with the top bit set, and 0x7E is yellow on light
// grey.
constexpr int kFieldAttr = 113, kAlarmAttr = 244, kNoteAttr = 0x7E;
// Must match the calculator's text to the last blank: the comparison below reads exactly 40 places
// from column 2.
const char* const kGoOnPrompt = "<1>= weiterrechnen    <2>= neue Aufgabe ";

// Characters column .. column + count - 1 of a screen row.

// The screens at which the calculator asked how to go on, one a result.
// keys: typed text, "\n" for Enter; Esc leaves after the last result.
std::vector<ScreenModel> Results(const std::string& keys) {
  TestConsole console;
  for (unsigned char key : keys) console.Key(key == '\n' ? kit::kEnter : key);
  // Answers the last closing question. An Esc at the operator would be ignored, so keys must end
  // with a complete second operand.
  console.Key(kit::kEsc);
  std::vector<ScreenModel> results;
  // Runs when a key is asked for, before that key takes effect, so the result is still standing.
  // One copy is made for each key read at the question; a key other than 1, 2 or Esc there would
  // add a second copy of the same result.
  console.OnKeyRead([&](TestConsole& t) {
    if (t.Text(2, 25, 40) == kGoOnPrompt) results.push_back(t.screen());
  });
  FractionCalculator();
  // Keys left over would mean that the session ended earlier than the script intended.
  EXPECT_EQ(console.KeysLeft(), 0u);
  return results;
}

TEST(FractionCalculator, ReducedResultThenGoingOnWithIt) {
  // 1/2 * 2/3; "1" goes on with the result: 1/3 * 3/2. Keys other than an operator are
  // ignored at the operator, Esc included.
  const auto results = Results("1\n2\nx\x1b*2\n3\n1*3\n2\n");
  // The second product tells which form was carried on: 1/3 * 3/2 gives the 3/6 expected below,
  // while the unreduced 2/6 would have given 6/12.
  ASSERT_EQ(results.size(), 2u);
  const ScreenModel& first = results[0];
  // The title bar spaces the letters out, so the expected text differs from the string the
  // calculator passes; searching the row leaves the column open.
  EXPECT_NE(first.RowText(2).find("B  R  U  C  H  R  E  C  H  N  E  N"), std::string::npos);
  ExpectCells(first, {
                         {65, 2, "<ESC>= Zurück", 15},
                         {14, 6, "Rechenoperationen:     [+] ,  [-] ,  [*] ,  [:]", 0x1E},
                         {8, 5, "┌", 0x1E},
                         {8, 8, "┌", 0x71},
                         {12, 10, "1. Bruch     Op     2.Bruch", 0x70},
                         {12, 12, "1         ", kFieldAttr},
                         {12, 13, "─ ", kFieldAttr},
                         {12, 14, "2         ", kFieldAttr},
                         {25, 13, "*"},
                         {32, 12, "2 "},
                         {32, 13, "─ "},
                         {32, 14, "3 "},
                         {47, 13, "="},
                         {52, 10, "Ergebnis", 0x70},
                         {52, 12, "2 "},
                         {52, 13, "─ "},
                         {52, 14, "6 "},
                         {52, 16, " gekürzt: ", kNoteAttr},
                         {52, 18, "1/3 ", kNoteAttr},
                         {2, 25, kGoOnPrompt, 15},
                     });
  // The reduced result is the first operand, shown without a note.
  ExpectCells(results[1], {
                              {12, 12, "1 "},
                              {12, 13, "─ "},
                              {12, 14, "3 "},
                              {12, 16, "          "},
                              {25, 13, "*"},
                              {32, 12, "3 "},
                              {32, 14, "2 "},
                              {52, 12, "3 "},
                              {52, 14, "6 "},
                              {52, 18, "1/2 "},
                          });
}

TEST(FractionCalculator, OverflowStaysUntilANewProblem) {
  // 1/100000 * 1/100000, then going on with * 100000, then "2": 1/2 + 1/3.
  const auto results = Results("1\n100000\n*1\n100000\n1*100000\n1\n21\n2\n+1\n3\n");
  // The product of the denominators is 10000000000, beyond the 2147483647 of a 32-bit term. The
  // real value 0.0000000001 is shown with six decimals and so reads 0.000000.
  ASSERT_EQ(results.size(), 3u);
  ExpectCells(results[0], {
                              {52, 12, "      "},
                              {52, 13, "    0.000000", kFieldAttr},
                              {52, 14, "      "},
                              {52, 16, "Überlauf !!!", kAlarmAttr},
                              {52, 18, "      "},
                          });
  // 0.00001 would fit as 1/100000, yet the overflow stays with the carried result, and only the
  // real value goes on being calculated.
  ExpectCells(results[1], {
                              {12, 13, "    0.000000"},
                              {12, 16, "Überlauf !!!", kAlarmAttr},
                              {52, 13, "    0.000010"},
                              {52, 16, "Überlauf !!!", kAlarmAttr},
                          });
  // The blanks matter here: they show that the alarm text of the round before is gone, and that
  // 5/6, which cannot be reduced, gets no note.
  ExpectCells(results[2], {
                              {12, 12, "1 "},
                              {12, 16, "    "},
                              {52, 12, "5 "},
                              {52, 13, "─ "},
                              {52, 14, "6 "},
                              {52, 16, "          "},
                          });
}

TEST(FractionCalculator, DivisionByZeroKeepsTheFirstOperand) {
  const auto results = Results("1\n2\n:0\n5\n1+1\n3\n");
  // A refused division still reaches the closing question, so it counts as one of the two screens.
  ASSERT_EQ(results.size(), 2u);
  // "Ergebnis" can be expected to be missing because the refused division comes first; once
  // written, the heading on row 10 is not cleared between rounds.
  ExpectCells(results[0], {
                              {35, 13, "Division durch Null ist", kAlarmAttr},
                              {35, 14, "  nicht definiert !!!", kAlarmAttr},
                              {47, 12, " "},
                              {52, 10, "        "},
                          });
  // The old first operand again, then 1/2 + 1/3.
  ExpectCells(results[1], {
                              {12, 12, "1 "},
                              {12, 14, "2 "},
                              {52, 12, "5 "},
                              {52, 14, "6 "},
                          });
}

TEST(FractionCalculator, EntryMovesTheSignAndRefusesAZeroDenominator) {
  // 3 over 0 (read again), -4; then -6/8, reduced on entry.
  const auto results = Results("3\n0\n-4\n+-6\n8\n");
  // In the keys, the "+" is the operator and the "-" after it opens the numerator -6. The refused
  // 0 is followed by -4 at once, as the numerator 3 is not asked for again.
  ASSERT_EQ(results.size(), 1u);
  // Moving the sign makes the numerator one place longer, so its bar must grow from one place to
  // two. The ten places checked in each row also show that nothing of the typed 3 over -4 is left
  // behind.
  ExpectCells(results[0], {
                              {12, 12, "-3        "},
                              {12, 13, "──        "},
                              {12, 14, "4         "},
                              {12, 16, "          "},
                              {32, 12, "-6"},
                              {32, 14, "8 "},
                              {32, 16, "gekürzt:", kNoteAttr},
                              {32, 18, "-3/4", kNoteAttr},
                              // -3/4 + -3/4 = -6/4, reduced -3/2.
                              {52, 12, "-6"},
                              {52, 13, "──"},
                              {52, 14, "4 "},
                              {52, 16, " gekürzt: ", kNoteAttr},
                              {52, 18, "-3/2"},
                          });
}

}  // namespace
}  // namespace fractions
