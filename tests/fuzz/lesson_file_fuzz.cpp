// Fuzz target of the lesson-file reader: any file gives, for every topic, either the
// file error (no lines) or the topic, 1 to 300 lines of at most 78 plain codes, which
// the viewer pages through without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/lesson_file.h"
#include "kit/lesson_viewer.h"
#include "platform/test_console.h"

namespace {

bool IsTopic(const std::vector<std::string>& lines) {
  if (lines.empty() || lines.size() > static_cast<size_t>(kit::kMaxTopicLines)) return false;
  for (const std::string& line : lines) {
    if (line.size() > static_cast<size_t>(kit::kMaxLessonLineLength)) return false;
    for (char c : line)
      if (static_cast<unsigned char>(c) < kit::kLowestPlainCode) return false;
  }
  return true;
}

// Every paging key once, then Esc.
void PageThrough(const std::vector<std::string>& lines) {
  platform::TestConsole console;
  for (int scanCode : {platform::scan::kEnd, platform::scan::kPageUp, platform::scan::kDown,
                       platform::scan::kPageDown, platform::scan::kUp, platform::scan::kHome})
    console.Keys(platform::keys::Extended(scanCode));
  console.Key(platform::keys::kEsc);
  kit::PageThroughTopic(lines);
  if (console.KeysLeft() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  // The first topic parses the index line, the others use it as remembered.
  kit::ForgetTopicIndex();
  bool paged = false;
  for (int topic = 0; topic <= kit::kMaxTopics + 1; ++topic) {
    std::istringstream in(file);
    std::vector<std::string> lines{"left over"};
    if (!kit::ReadTopic(in, "fuzz", topic, lines)) {
      if (!lines.empty()) std::abort();
      continue;
    }
    if (!IsTopic(lines)) std::abort();
    if (!paged) PageThrough(lines);
    paged = true;
  }
  return 0;
}
