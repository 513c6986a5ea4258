// The start token: the one parameter with which ZORBIX starts a module program. It is
// no secret and guards nothing; it only keeps a module from being started on its own.
#pragma once

#include <ostream>

namespace kit {

constexpr const char kStartToken[] = "ZX48-PELKO";  // 10 characters

// True when the first command-line parameter is the start token. Otherwise writes
// "Dieses Programm benötigt ZORBIX !" on a plain line to out and returns false; the
// module then ends with exit code 0.
bool StartedByZorbix(int argc, const char* const argv[], std::ostream& out);

}  // namespace kit
