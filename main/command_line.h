// ZORBIX's command line: --help, --version and --ergebnisse answer without the terminal.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "platform/results_journal.h"

namespace zorbix {

// The version the program reports.
extern const char* const kVersion;

// With no argument: nullopt, the suite starts. "--help" writes the usage and
// "--version" the version to out, returning 0; "--ergebnisse" shows the results
// journal (see ShowResults). Anything else writes the argument and the usage to err
// and returns 2.
std::optional<int> HandleCommandLine(int argc, const char* const argv[], std::ostream& out,
                                     std::ostream& err);

// The journal's report on out and 0, or when it cannot be read a German line on err
// and 1. place names where the journal lies.
int ShowResults(const platform::JournalContents& journal, std::string_view place, std::ostream& out,
                std::ostream& err);

}  // namespace zorbix
