/*
 * Keeps the program-wide pointer to the current console and, by default, passes journal records on
 * to the results journal.
 */
#include "platform/console.h"

#include <cstdlib>

#include "platform/results_journal.h"

namespace platform {
namespace {
// Not owned: replace it before its console is destroyed.
Console* current = nullptr;
}

std::string Console::AppendToJournal(std::string_view header, std::string_view line) {
  return AppendToResultsJournal(header, line);
}

Console& CurrentConsole() {
  if (current == nullptr) std::abort();  // no console installed: a programming error
  return *current;
}

void SetCurrentConsole(Console* console) {
  current = console;
}

Console* PeekCurrentConsole() {
  return current;
}

}  // namespace platform
