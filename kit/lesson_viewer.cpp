/*
 * Shows one topic of a lesson file page by page, or a red panel when memory or the file fails.
 * ShowLesson checks the heap, stamps and opens the file, reserves the buffer bytes, has ReadTopic
 * fetch the lines and hands them to PageThroughTopic. The parsed topic starts outlive a call in
 * one shared index, matched by file name and stamp. The status line is drawn once per topic; a
 * move redraws only the text rows and the page number.
 */
#include "kit/lesson_viewer.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "kit/colours.h"
#include "kit/file_lookup.h"
#include "kit/keys.h"
#include "kit/lesson_file.h"
#include "kit/line_paging.h"
#include "kit/number_format.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/heap_budget.h"

namespace kit {
namespace {

constexpr int kFirstTextRow = 4;
constexpr int kTextColumn = 2;
constexpr int kStatusRow = 25;
constexpr uint8_t kTextAttr = kTaskBarAttr;    // yellow on blue
constexpr uint8_t kStatusAttr = kReverseAttr;  // black on grey

// The topic starts of the last file whose index line was parsed.
struct TopicIndex {
  // Topic T runs from starts[T - 1] up to the line before starts[T]. Entries from startsGiven on
  // may still hold an earlier file's numbers.
  std::array<int, kMaxTopicStarts> starts{};
  int startsGiven = 0;  // how many of them that file's index line gave
  std::string fileName;
  LessonFileStamp stamp;
  int parses = 0;
};

TopicIndex& TheTopicIndex() {
  static TopicIndex index;
  return index;
}

// Takes bytes from the heap budget and gives them back when it goes out of scope.
class HeapBlock {
 public:
  explicit HeapBlock(size_t bytes) : bytes_(bytes), taken_(platform::TakeHeap(bytes)) {}
  ~HeapBlock() {
    // A refused block must give nothing back, or the budget would grow by bytes it never lent.
    if (taken_) platform::GiveHeap(bytes_);
  }
  // A copy would give the same bytes back twice.
  HeapBlock(const HeapBlock&) = delete;
  HeapBlock& operator=(const HeapBlock&) = delete;
  bool taken() const { return taken_; }

 private:
  size_t bytes_;
  bool taken_;
};

bool UpdateTopicIndex(const std::string& indexLine, const std::string& fileName,
                      const LessonFileStamp& stamp) {
  TopicIndex& index = TheTopicIndex();
  ++index.parses;
  // Cleared before parsing, so after a malformed index line the old starts are not taken for a
  // remembered file's.
  index.fileName.clear();
  const auto starts = ParseIndexLine(indexLine);
  if (!starts) return false;
  std::copy(starts->begin(), starts->end(), index.starts.begin());
  index.startsGiven = static_cast<int>(starts->size());
  index.fileName = fileName;
  index.stamp = stamp;
  return true;
}

void DrawStatusLine(int pageCount) {
  platform::Screen().SetAttribute(kStatusAttr);
  // Columns 16 and 17 stay blank here; DrawShownLines puts the page number there.
  Write(InlineAt(2, kStatusRow), std::string(78, ' '), InlineAt(3, kStatusRow),
        "Text-Seite:", InlineAt(18, kStatusRow), " von ", Num(pageCount, 2),
        InlineAt(34, kStatusRow), "Bedienung:  [↑] [↓] [Pg↑] [Pg↓] [Pos1] [Ende]");
}

// Each line goes straight into its row, so no line wraps, scrolls or acts as a control.
void DrawShownLines(const std::vector<std::string>& lines, ShownLines shown) {
  platform::ScreenModel& screen = platform::Screen();
  screen.SetAttribute(kTextAttr);
  ClearArea(kTextColumn, kFirstTextRow, 78, kPageLines);
  for (int number = shown.first; number <= shown.last; ++number) {
    screen.MoveCursor(kTextColumn, kFirstTextRow + number - shown.first);
    const std::string& line = lines[number - 1];
    const size_t length = std::min(line.size(), static_cast<size_t>(kMaxLessonLineLength));
    for (size_t i = 0; i < length; ++i) WriteGlyph(static_cast<unsigned char>(line[i]));
  }
  screen.SetAttribute(kStatusAttr);
  Write(InlineAt(16, kStatusRow), Num(PagesFor(shown.last), 2));
  screen.MoveCursor(17, kStatusRow);
}

void OpenErrorPanel() {
  OpenPanel({14, 8, 55, 9}, kErrorPanelLook);
  Write(InlineAt(17, 1), "<  F  E  H  L  E  R  >");
}

}  // namespace

void ShowLesson(const std::string& fileName, int topic) {
  platform::Screen().SetAttribute(kNormalAttr);
  // Exactly 24000 free bytes are too few; 24001 will do.
  if (platform::FreeHeap() <= kLessonFreeHeapNeeded) {
    ShowMemoryError();
    return;
  }
  std::ifstream file;
  LessonFileStamp stamp;
  if (const auto path = DataFilePath(fileName)) {
    // Stamped before opening: if the file is replaced in between, starts parsed from the new one
    // are kept under the old stamp, and the next call parses again.
    stamp = StampOf(*path);
    file.open(*path, std::ios::binary);
  }
  if (!file.is_open()) {
    ShowFileError(fileName);
    return;
  }
  // Only counts the bytes against the budget; the text itself lives in the vector below. Every
  // return from here on gives them back.
  HeapBlock buffer(kLessonBufferBytes);
  if (!buffer.taken()) {
    ShowMemoryError();
    return;
  }
  std::vector<std::string> lines;
  const bool read = ReadTopic(file, fileName, stamp, topic, lines);
  file.close();
  if (!read) {
    ShowFileError(fileName);
    return;
  }
  PageThroughTopic(lines);
  FullScreenWindow();
  platform::Screen().SetAttribute(kNormalAttr);
}

LessonFileStamp StampOf(const std::string& path) {
  namespace fs = std::filesystem;
  // Two codes, because a successful second call would clear the error of the first.
  std::error_code sizeError, timeError;
  const std::uintmax_t size = fs::file_size(path, sizeError);
  const fs::file_time_type modified = fs::last_write_time(path, timeError);
  if (sizeError || timeError) return {};
  return {size, static_cast<std::int64_t>(modified.time_since_epoch().count())};
}

bool ReadTopic(std::istream& file, const std::string& fileName, const LessonFileStamp& stamp,
               int topic, std::vector<std::string>& lines) {
  // Emptied first, so a failed read never leaves the lines of an earlier topic.
  lines.clear();
  if (topic < 1 || topic > kMaxTopics) return false;
  LessonFileReader reader(file);
  const std::string indexLine = reader.ReadIndexLine();
  if (reader.damaged()) return false;
  TopicIndex& index = TheTopicIndex();
  if ((fileName != index.fileName || stamp != index.stamp) &&
      !UpdateTopicIndex(indexLine, fileName, stamp))
    return false;
  if (topic + 1 > index.startsGiven) return false;
  const int first = index.starts[topic - 1];
  const int count = std::min(index.starts[topic] - first, kMaxTopicLines);
  auto read = reader.ReadLines(first, count);
  if (!read) return false;
  lines = std::move(*read);
  return true;
}

// With the zero stamp only the name tells files apart: a second stream under the same name reuses
// the first one's starts until ForgetTopicIndex is called or another file is read.
bool ReadTopic(std::istream& file, const std::string& fileName, int topic,
               std::vector<std::string>& lines) {
  return ReadTopic(file, fileName, LessonFileStamp{}, topic, lines);
}

void PageThroughTopic(const std::vector<std::string>& lines) {
  const int lineCount = static_cast<int>(lines.size());
  FullScreenWindow();
  DrawStatusLine(PagesFor(lineCount));
  ShownLines shown = FirstPage(lineCount);
  bool redraw = true;
  for (;;) {
    if (redraw) DrawShownLines(lines, shown);
    redraw = false;
    const KeyPress key = ReadKeyPress();
    if (key.Is(kEsc)) return;
    // Only extended keys carry scan codes; a plain character with the same number must not page. A
    // key that moves nothing leaves the screen untouched.
    if (key.extended) redraw = MoveShownLines(shown, lineCount, key.code);
  }
}

void ShowMemoryError() {
  OpenErrorPanel();
  Write(InlineAt(14, 4), "Z u w e n i g     f r e i e r", InlineAt(14, 6),
        "    S p e i c h e r  !!!");
  ContinueAfterError();
}

void ShowFileError(const std::string& fileName) {
  OpenErrorPanel();
  Write(InlineAt(10, 3), "Z u g r i f f   auf  T e x t d a t e i", InlineAt(20, 5),
        InlineAttr(Attr(kWhite, kBlue)), "    ", fileName, "    ", InlineAttr(Attr(kYellow, kRed)),
        InlineAt(10, 7), "i s t   n i c h t   m ö g l i c h  !!!");
  ContinueAfterError();
}

// Failed parses count too, as the counter goes up before the line is parsed.
int TopicIndexParseCount() {
  return TheTopicIndex().parses;
}

void ForgetTopicIndex() {
  TheTopicIndex().fileName.clear();
}

}  // namespace kit
