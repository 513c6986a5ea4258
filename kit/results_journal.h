// Keeps what every training series gave in the results journal: the series machinery
// and the evaluation call it, so every program of the suite records its series without
// code of its own. Nothing on the screen changes; a record that cannot be kept is
// reported on standard error once the program has left the screen.
#pragma once

#include <string>

#include "kit/evaluation.h"
#include "kit/series_record.h"

namespace kit {

// What a series gave, as it was handed to the evaluation.
struct SeriesOutcome {
  int maxPoints = 0;
  int points = 0;
  double elapsedSeconds = 0;
  double allowance = 0;  // seconds granted per point; 0: no limit
  std::string settings;  // what the evaluation names, "Stufe (2)"; may be empty
};

// The record of the series, now, in this program, under the current title; with an
// evaluation it is a graded series.
SeriesRecord MakeSeriesRecord(const SeriesOutcome& outcome, const Evaluation* evaluation);

// Appends the record to the journal unless ZORBIX_ERGEBNISSE=aus; when that fails, one
// German line for standard error says which result was not kept and why.
void KeepSeriesResult(const SeriesOutcome& outcome, const Evaluation* evaluation);

}  // namespace kit
