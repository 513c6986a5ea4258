// Switching the journal off, for both back ends.
#include "platform/results_journal.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace platform {

bool ResultsJournalSwitchedOff() {
  const char* value = std::getenv(kJournalSwitch);
  if (value == nullptr) return false;
  const std::string_view text = value;
  if (text.size() != kJournalOff.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != kJournalOff[i]) return false;
  return true;
}

}  // namespace platform
