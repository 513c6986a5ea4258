// The lesson viewer: one topic of a lesson file in the work area, paged with
// the cursor keys, and the red panels for a missing file or too little memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace kit {

// The free heap the viewer needs beyond this before it takes its line buffer.
constexpr size_t kLessonFreeHeapNeeded = 24000;
// The line buffer: 300 lines of 78 characters.
constexpr size_t kLessonBufferBytes = 23700;

// Finds the lesson file, reads topic 1..11 and lets the user page through it
// until Esc. Window and attribute are the full screen and 7 afterwards.
void ShowLesson(const std::string& fileName, int topic);

// Size and modification time of a lesson file: a file that changed since its
// index line was parsed has its index line parsed afresh.
struct LessonFileStamp {
  std::uintmax_t size = 0;
  std::int64_t modified = 0;
  bool operator==(const LessonFileStamp& o) const {
    return size == o.size && modified == o.modified;
  }
  bool operator!=(const LessonFileStamp& o) const { return !(*this == o); }
};
// The stamp of the file at path; a zero stamp when it cannot be read.
LessonFileStamp StampOf(const std::string& path);

// Reads the lines of a topic (at most 300) from the start of file into lines.
// The index line is parsed only when fileName or stamp differs from the last
// file read. False when the index line is malformed or gives no start for the
// topic, or when the file ends before the topic's last line or is damaged.
bool ReadTopic(std::istream& file, const std::string& fileName, const LessonFileStamp& stamp,
               int topic, std::vector<std::string>& lines);
bool ReadTopic(std::istream& file, const std::string& fileName, int topic,
               std::vector<std::string>& lines);

// Shows lines 20 at a time in the work area with the page on the status line,
// and moves through them until Esc.
void PageThroughTopic(const std::vector<std::string>& lines);

// The red error panels; both wait for a key before they return.
void ShowMemoryError();
void ShowFileError(const std::string& fileName);

// How often an index line was parsed in this run.
int TopicIndexParseCount();
// Forgets the remembered file name, so the next read parses its index line.
void ForgetTopicIndex();

}  // namespace kit
