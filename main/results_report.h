// `zorbix --ergebnisse`: the results journal as a German table for the terminal.
#pragma once

#include <string>
#include <string_view>

#include "kit/series_record.h"

namespace zorbix {

// The grade as a school report writes it: "2+", "3-", "1"; "?" for words that name no
// grade.
std::string ShortGrade(std::string_view gradeWords);

// Grade values (1.0 best .. 6.5), oldest first, as a row of block characters, one a
// grade: the better the grade, the taller the block.
std::string TrendRow(const std::vector<double>& gradeValues);

// One row per training (series, latest and best grade, the last ten grades as a trend
// row), then the last twenty records, then the count of damaged lines. place names
// where the journal lies.
std::string ResultsReport(const kit::JournalRecords& journal, std::string_view place);

}  // namespace zorbix
