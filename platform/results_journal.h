// The results journal: one line for every training series, kept in the user's data
// folder ($XDG_DATA_HOME/zorbix/ergebnisse.csv) by the terminal programs and in the
// browser's own storage by the web page. Reasons are German, for the pupil's eyes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The setting that switches the journal off, and its value for "off".
constexpr const char* kJournalSwitch = "ZORBIX_ERGEBNISSE";
constexpr std::string_view kJournalOff = "aus";

// True when ZORBIX_ERGEBNISSE=aus (in any case) switches recording off.
bool ResultsJournalSwitchedOff();

// Where the journal lies, or why there is no place for it.
struct JournalPlace {
  std::string path;     // a file, or a description of the page's storage
  std::string problem;  // empty when path is usable
};
JournalPlace ResultsJournalPlace();

// Appends one record (a line ending in "\n") in one write under an exclusive lock; a
// journal that is still empty gets the header line first. Returns "" when the record is
// kept, otherwise why not.
std::string AppendToResultsJournal(std::string_view header, std::string_view line);

struct JournalContents {
  std::string text;     // the whole journal; empty when there is none yet
  std::string problem;  // empty when it could be read (or does not exist)
};
JournalContents ReadResultsJournal();

// The file form behind the terminal programs' journal, for any path.
std::string AppendToJournalFile(const std::string& path, std::string_view header,
                                std::string_view line);
JournalContents ReadJournalFile(const std::string& path);

// The journal's file for these settings: $XDG_DATA_HOME/zorbix/ergebnisse.csv when
// XDG_DATA_HOME is an absolute path, else $HOME/.local/share/zorbix/ergebnisse.csv.
JournalPlace JournalFileFor(const char* xdgDataHome, const char* home);

}  // namespace platform
