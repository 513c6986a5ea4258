// One line of the results journal: what a training series gave, as UTF-8 CSV that
// German spreadsheet programs open as it is (";" between fields, decimal commas,
// fields with ";" or '"' in quotes).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct SeriesRecord {
  std::string date;      // local date, "2027-01-02"
  std::string time;      // local time, "14:50:03"
  std::string program;   // "zorbix", "pelko3"
  std::string training;  // the title the pupil saw, "EINMALEINS"
  std::string settings;  // what the evaluation names, "Stufe (2)"
  int points = 0;
  int maxPoints = 0;
  double seconds = 0;                    // time used
  std::optional<double> secondsAllowed;  // none: the series has no time limit
  bool graded = false;
  // Only for a graded series:
  int penalty = 0;
  double gradeValue = 0;
  std::string gradeWords;  // "gut  ( plus )"
};

// The journal's first line, naming the fields; it begins with the byte order mark by
// which spreadsheet programs know the file is UTF-8.
std::string JournalHeader();

// The record as one line, ending in "\n". Control characters in texts become blanks,
// so a record never spans lines.
std::string FormatRecord(const SeriesRecord& record);

// The record of one line (without its "\n"); nullopt for a line that is not one.
std::optional<SeriesRecord> ParseRecord(std::string_view line);

// The records of a whole journal, oldest first; the header and blank lines are passed
// over, every other line that is not a record is counted as damaged.
struct JournalRecords {
  std::vector<SeriesRecord> records;
  int damagedLines = 0;
};
JournalRecords ParseJournal(std::string_view text);

}  // namespace kit
