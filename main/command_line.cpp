/*
 * Answers the options that need no terminal and returns the exit code, or nullopt to let the suite
 * start. An option is matched only when it stands alone; everything else falls through to one
 * error path at the end. Output goes to the streams passed in, so a caller can capture it.
 */
#include "main/command_line.h"

#include <string_view>

#include "kit/series_record.h"
#include "main/results_report.h"
#include "platform/results_journal.h"

namespace zorbix {

const char* const kVersion = ZORBIX_VERSION;

namespace {

void WriteUsage(std::ostream& stream) {
  stream << "Aufruf: zorbix [--help | --version | --ergebnisse]\n"
            "\n"
            "ZORBIX ist ein Mathematik-Training für die Klassen 5 bis 7. Ohne Argument\n"
            "startet es im Terminal (mindestens 80×25 Zeichen, UTF-8) und wird nur mit\n"
            "der Tastatur bedient.\n"
            "\n"
            "  --help        diese Hilfe zeigen\n"
            "  --version     die Version zeigen\n"
            "  --ergebnisse  die gespeicherten Ergebnisse der Trainingsserien zeigen\n"
            "\n"
            "Jede Trainingsserie wird mit Datum, Punkten, Zeit und Note in\n"
            "$XDG_DATA_HOME/zorbix/ergebnisse.csv festgehalten (ohne XDG_DATA_HOME in\n"
            "~/.local/share/zorbix/ergebnisse.csv); nur der Benutzer kann die Datei lesen.\n"
            "ZORBIX_ERGEBNISSE=aus schaltet das ab.\n"
            "\n"
            "Mehr in der Handbuchseite: man 6 zorbix\n";
}

}  // namespace

int ShowResults(const platform::JournalContents& journal, std::string_view place, std::ostream& out,
                std::ostream& err) {
  // A failed read is recognised by problem, not by an empty text: a journal without entries goes
  // on to the report and returns 0.
  if (!journal.problem.empty()) {
    err << "zorbix: Die Ergebnisse lassen sich nicht lesen: " << journal.problem << "\n";
    return 1;
  }
  out << ResultsReport(kit::ParseJournal(journal.text), place);
  // Being switched off does not suppress the report of the journal passed in; it only adds this
  // notice below.
  if (platform::ResultsJournalSwitchedOff())
    out << "\nNeue Ergebnisse werden nicht festgehalten (" << platform::kJournalSwitch << "="
        << platform::kJournalOff << ").\n";
  return 0;
}

std::optional<int> HandleCommandLine(int argc, const char* const argv[], std::ostream& out,
                                     std::ostream& err) {
  // Also covers an argc of 0, so argv[1] is read only when it is an argument.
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
  if (argc == 2 && first == "--ergebnisse") {
    const platform::JournalPlace place = platform::ResultsJournalPlace();
    return ShowResults(platform::ReadResultsJournal(), place.path, out, err);
  }
  // A known option standing alone has returned above, so one that gets here has a follower and
  // argv[2] exists. "--help --version" names "--version" as wrong, "x --help" names "x".
  const bool known = first == "--help" || first == "--version" || first == "--ergebnisse";
  const std::string_view wrong = known ? argv[2] : first;
  err << "zorbix: unbekanntes Argument \u201e" << wrong << "\u201c\n\n";
  WriteUsage(err);
  return 2;
}

}  // namespace zorbix
