// The results journal of the web page: kept by the page script in the browser's own
// storage for the page, where it survives reloads and restarts of the browser.
#include <emscripten.h>

#include <string>

#include "platform/results_journal.h"

namespace platform {
namespace {

constexpr const char* kStorageName = "im Speicher des Browsers für diese Seite";

// clang-format off
// 1 when the record is kept.
EM_JS(int, zorbix_journal_append, (const char* header, const char* line), {
  return Module.zorbixHost.journal.append(UTF8ToString(header), UTF8ToString(line)) ? 1 : 0;
});

// The journal's UTF-8 bytes are held for zorbix_journal_copy; returns their count, or -1
// when the storage cannot be read.
EM_JS(int, zorbix_journal_size, (), {
  const text = Module.zorbixHost.journal.read();
  if (text === null) return -1;
  Module.zorbixJournalBytes = new TextEncoder().encode(text);
  return Module.zorbixJournalBytes.length;
});

EM_JS(void, zorbix_journal_copy, (char* buffer), {
  HEAPU8.set(Module.zorbixJournalBytes, buffer);
  Module.zorbixJournalBytes = null;
});
// clang-format on

}  // namespace

JournalPlace ResultsJournalPlace() {
  return {kStorageName, ""};
}

std::string AppendToResultsJournal(std::string_view header, std::string_view line) {
  if (zorbix_journal_append(std::string(header).c_str(), std::string(line).c_str()) == 1) return "";
  return std::string(kStorageName) + ": der Speicher ist voll oder gesperrt";
}

JournalContents ReadResultsJournal() {
  const int size = zorbix_journal_size();
  if (size < 0) return {"", std::string(kStorageName) + ": nicht lesbar"};
  std::string text(static_cast<size_t>(size), '\0');
  zorbix_journal_copy(text.data());
  return {text, ""};
}

}  // namespace platform
