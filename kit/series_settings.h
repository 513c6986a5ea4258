// The settings a series names at its evaluation ("  S t u f e  ( 2 )      ",
// " Glieder ( 4 )"), as one short line for the results journal ("Stufe (2), Glieder (4)").
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit {

// The texts of the rows as one line: letter-spaced words closed up, blanks inside
// brackets dropped, runs of blanks made one, rows joined by ", ", blank rows left out.
std::string SettingsLine(const std::vector<std::string>& rows);

// What draw writes, row by row, as SettingsLine. It draws on the screen model only in
// passing: the screen is exactly as before when this returns.
std::string SettingsDrawnBy(const std::function<void()>& draw);

}  // namespace kit
