// The result screens of an interval: the class table in both sort orders, the chart of
// the largest classes, and the lookup of a class.
#pragma once

#include <string>

#include "divisorclasses/session.h"

namespace divisorclasses {

// The bar across the top of a result screen, cleared in background, with the interval.
void ResultHeader(int background, int frameColour, int textColour, const Interval& shown);

// The table of the non-empty classes in the session's sort order with the top list.
// Returns Enter (chart), Esc, 'S' (the sort mode has been switched) or 'K' with a class.
ScreenChoice ClassTableScreen(Session& session);

// The chart of the largest classes. Returns Enter (table), Esc or 'K' with a class.
ScreenChoice TopClassesChart(Session& session);

// The member count of class k, or 0 after the warning that it has no members.
int32_t FindClass(const Session& session, int k);

// The line under the table: " Höchste: T#d = { ... } ", the numbers in 6 columns, in 5
// when there are 10 or more so that the line fits.
std::string TopListLine(const ClassCounts& counts);

}  // namespace divisorclasses
