/*
 * Runs the whole session, from the introduction through one interval after another to the farewell
 * box and a cleared screen. One Session object carries the bounds, the counts, the sort mode and
 * the background colour from screen to screen. Each screen hands back the key that ended it, and
 * the loops here turn that key into the next screen.
 */
#include "divisorclasses/assistant.h"

#include "divisorclasses/class_screens.h"
#include "divisorclasses/intro_screens.h"
#include "divisorclasses/member_list.h"
#include "divisorclasses/session.h"
#include "divisorclasses/window_toolkit.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/number_format.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"

namespace divisorclasses {
namespace {

// Looks the class up and lists its members, cut to 7700 with the share shown.
void ShowClass(const Session& session, int c) {
  const int32_t count = FindClass(session, c);
  // A count of 0 means FindClass has already shown its warning, so there is nothing left to tell.
  if (count == 0) return;
  if (count > kMemberListLimit) {
    kit::Write(kit::InlineAt(10, kStatusRow), kit::InlineAttr(kit::Attr(kit::kYellow, kit::kRed)),
               "  Klasse ist zu groß!   Anzeige wird beschränkt auf: ",
               kit::Fixed(ShownSharePercent(count), 3, 0), " %  ");
  }
  ClassMemberList(session, c, count < kMemberListLimit ? count : kMemberListLimit);
}

// The table and the chart until Esc on either.
void ShowResults(Session& session) {
  bool chart = false;
  for (;;) {
    const ScreenChoice choice = chart ? TopClassesChart(session) : ClassTableScreen(session);
    if (choice.key == kit::kEsc) return;
    // Enter swaps table and chart; after S or K the table comes next, even when K was pressed on
    // the chart.
    chart = !chart && choice.key == kit::kEnter;
    if (choice.key == 'K') ShowClass(session, choice.classNumber);
  }
}

// "Nochmal" or Esc under the last result screen; true for another interval.
bool AskAgain(const Session& session) {
  ClearStatusRow(1, SolidAttr(session.background));
  Button(40, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, " <─┘ Nochmal ");
  Button(60, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, " ESC ");
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEnter)) return true;
    if (key.Is(kit::kEsc)) return false;
  }
}

}  // namespace

void RunAssistant() {
  Session session;
  if (IntroScreen(session) != kit::kEsc) {
    for (;;) {
      // Results of the previous interval are dropped before the dialog runs, and a new interval
      // starts sorted by class again.
      session.counts = {};
      session.byClass.clear();
      session.byCount.clear();
      session.sortMode = kSortByClass;
      if (RangeDialog(session) == kit::kEsc) break;
      session.Classify();
      ShowResults(session);
      if (!AskAgain(session)) break;
    }
  }
  WarningBox("  Der  T e i l e r - A s s i s t e n t   verschwindet jetzt.  ");
  WipeScreen(true);
  kit::FullScreenWindow();
  platform::Screen().SetAttribute(kit::kNormalAttr);
  platform::Screen().ClearWindow();
}

}  // namespace divisorclasses
