// ZORBIX's command line: --help and --version answer without the terminal.
#pragma once

#include <optional>
#include <ostream>

namespace zorbix {

// The version the program reports.
extern const char* const kVersion;

// With no argument: nullopt, the suite starts. "--help" writes the usage and
// "--version" the version to out, returning 0. Anything else writes the argument
// and the usage to err and returns 2.
std::optional<int> HandleCommandLine(int argc, const char* const argv[], std::ostream& out,
                                     std::ostream& err);

}  // namespace zorbix
