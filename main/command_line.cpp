/*
 * Settles the arguments before any terminal work: a returned number is the exit code, while
 * nullopt lets the suite start.
 */
#include "main/command_line.h"

#include <string_view>

namespace zorbix {

const char* const kVersion = ZORBIX_VERSION;

namespace {

void WriteUsage(std::ostream& stream) {
  stream << "Aufruf: zorbix [--help | --version]\n"
            "\n"
            "ZORBIX ist ein Mathematik-Training für die Klassen 5 bis 7. Ohne Argument\n"
            "startet es im Terminal (mindestens 80×25 Zeichen, UTF-8) und wird nur mit\n"
            "der Tastatur bedient.\n"
            "\n"
            "  --help     diese Hilfe zeigen\n"
            "  --version  die Version zeigen\n"
            "\n"
            "Mehr in der Handbuchseite: man 6 zorbix\n";
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const argv[], std::ostream& out,
                                     std::ostream& err) {
  // This comes before argv[1] is read, so an argc of 0 also counts as no argument.
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  if (argc == 2 && first == "--help") {
    WriteUsage(out);
    return 0;
  }
  if (argc == 2 && first == "--version") {
    out << "zorbix " << kVersion << "\n";
    return 0;
  }
  // A known option gets here only with something after it, so argv[2] exists; "--help --version"
  // names "--version". Otherwise the first argument is the wrong one, as in "x --help".
  const std::string_view wrong = (first == "--help" || first == "--version") ? argv[2] : first;
  err << "zorbix: unbekanntes Argument \u201e" << wrong << "\u201c\n\n";
  WriteUsage(err);
  return 2;
}

}  // namespace zorbix
