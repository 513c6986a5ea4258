#include "kit/lesson_viewer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/lesson_file.h"
#include "platform/heap_budget.h"
#include "platform/scratch_directory.h"
#include "platform/test_console.h"

namespace kit {
namespace {
namespace fs = std::filesystem;
using platform::TestConsole;

std::string LineText(int topic, int line) {
  return "Thema " + std::to_string(topic) + " Zeile " + std::to_string(line);
}

std::vector<std::string> Topic(int topic, int lineCount) {
  std::vector<std::string> lines;
  for (int line = 1; line <= lineCount; ++line) lines.push_back(LineText(topic, line));
  return lines;
}

const std::string kFullLine = "Anfang" + std::string(68, '-') + "Ende";

// The row a line shows in: the line in columns 2..79, blanks after it.
std::string Shown(const std::string& text) {
  return text + std::string(78 - text.size(), ' ');
}

std::string StatusRow(int page, int pages) {
  char numbers[32];
  std::snprintf(numbers, sizeof numbers, "%2d von %2d", page, pages);
  return std::string("  Text-Seite:  ") + numbers +
         "         Bedienung:  [↑] [↓] [Pg↑] [Pg↓] [Pos1] [Ende]  ";
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Lesson files in a fresh working directory: THEMEN.ASC with topics of 45, 12
// and 20 lines (line 5 of topic 2 fills all 78 columns), INFO.ASC with two
// topics, BAD.ASC with a malformed index line and a directory DIR.ASC, and
// damaged files: INDEX.ASC holds only its index line, KURZ.ASC ends inside
// topic 1, LEER.ASC gives topic 1 no lines, ENDLOS.ASC has no line end and
// LANG.ASC a line far longer than any lesson line.
class LessonViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto shortTopic = Topic(2, 12);
    shortTopic[4] = kFullLine;
    WriteFile("THEMEN.ASC", EncodeLessonFile({Topic(1, 45), shortTopic, Topic(3, 20)}));
    WriteFile("INFO.ASC", EncodeLessonFile({{"Info eins"}, {"Info zwei"}}));
    WriteFile("BAD.ASC", ScrambleLine("#2#x", LineKey(1)) + "\r\n" +
                             ScrambleLine("Zeile", LineKey(2)) + "\r\n");
    fs::create_directory("DIR.ASC");
    const std::string twoTopics = EncodeLessonFile({Topic(1, 3), Topic(2, 2)});
    WriteFile("INDEX.ASC", twoTopics.substr(0, twoTopics.find('\n') + 1));
    WriteFile("KURZ.ASC",
              twoTopics.substr(0, twoTopics.find(ScrambleLine(LineText(1, 3), LineKey(4)))));
    WriteFile("LEER.ASC", ScrambleLine("#2#2#3", LineKey(1)) + "\r\n" +
                              ScrambleLine("Zeile", LineKey(2)) + "\r\n");
    WriteFile("ENDLOS.ASC", std::string(kLongestStoredLine * 4, 'x'));
    WriteFile("LANG.ASC", ScrambleLine("#2#3", LineKey(1)) + "\r\n" +
                              std::string(kLongestStoredLine, 'x') + "\r\n");
    platform::SetFreeHeapForTest(platform::kHeapBudgetBytes);
    ForgetTopicIndex();
  }
  void TearDown() override { platform::SetFreeHeapForTest(platform::kHeapBudgetBytes); }

  // Runs the viewer with one script of key presses and returns the screen rows
  // (index 1..25) as they stood before each press.
  std::vector<std::vector<std::string>> ScreensBeforePresses(
      const std::string& fileName, int topic, const std::vector<std::vector<int>>& presses) {
    std::set<int> pressStarts;
    for (const auto& press : presses) {
      pressStarts.insert(static_cast<int>(console_.KeysLeft()) + console_.KeysRead());
      console_.Keys(press);
    }
    std::vector<std::vector<std::string>> screens;
    console_.OnKeyRead([&](TestConsole& console) {
      if (!pressStarts.count(console.KeysRead())) return;
      std::vector<std::string> rows(26);
      for (int row = 1; row <= 25; ++row) rows[row] = console.Row(row);
      screens.push_back(rows);
    });
    ShowLesson(fileName, topic);
    console_.OnKeyRead(nullptr);
    EXPECT_EQ(console_.KeysLeft(), 0u);
    return screens;
  }

  TestConsole console_;
  platform::ScratchDirectory scratch_{"zorbix_lessons_"};
};

const std::vector<int> kEscPress = {kEsc};
std::vector<int> Scan(int code) {
  return platform::keys::Extended(code);
}

TEST_F(LessonViewerTest, PagesThroughA45LineTopic) {
  const struct {
    std::vector<int> key;
    int first, last, page;
  } steps[] = {
      {{}, 1, 20, 1},  // as opened
      {Scan(kScanPageDown), 21, 40, 2},
      {Scan(kScanPageDown), 26, 45, 3},
      {Scan(kScanHome), 1, 20, 1},
      {{'x'}, 1, 20, 1},  // plain keys are ignored
      {{kit::kEnter}, 1, 20, 1},
      {Scan(kScanDown), 2, 21, 2},
      {Scan(kScanEnd), 26, 45, 3},
      {Scan(kScanDown), 26, 45, 3},  // at the end
      {Scan(kScanPageDown), 26, 45, 3},
      {Scan(kScanEnd), 26, 45, 3},
      {Scan(kScanUp), 25, 44, 3},
      {Scan(kScanPageUp), 5, 24, 2},
      {Scan(kScanPageUp), 1, 20, 1},
      {Scan(kScanUp), 1, 20, 1},  // at the top
      {Scan(kScanPageUp), 1, 20, 1},
      {Scan(kScanHome), 1, 20, 1},
  };
  std::vector<std::vector<int>> presses;
  for (size_t i = 1; i < std::size(steps); ++i) presses.push_back(steps[i].key);
  presses.push_back(kEscPress);
  const auto screens = ScreensBeforePresses("THEMEN.ASC", 1, presses);
  ASSERT_EQ(screens.size(), std::size(steps));
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const auto& rows = screens[i];
    EXPECT_EQ(rows[4].substr(1, 78), Shown(LineText(1, steps[i].first)));
    EXPECT_EQ(rows[23].substr(1, 78), Shown(LineText(1, steps[i].last)));
    EXPECT_EQ(rows[25], StatusRow(steps[i].page, 3));
  }
}

TEST_F(LessonViewerTest, ShortTopicFillsItsRowsAndIgnoresEveryPagingKey) {
  AppFrame(3, true);
  std::vector<std::vector<int>> presses;
  for (int scan : {kScanHome, kScanUp, kScanPageUp, kScanEnd, kScanDown, kScanPageDown})
    presses.push_back(Scan(scan));
  presses.push_back(kEscPress);
  const auto screens = ScreensBeforePresses("THEMEN.ASC", 2, presses);
  ASSERT_EQ(screens.size(), presses.size());
  for (const auto& rows : screens) EXPECT_EQ(rows, screens.front());

  const auto& rows = screens.front();
  EXPECT_EQ(rows[25], StatusRow(1, 1));
  for (int line = 1; line <= 12; ++line)
    EXPECT_EQ(rows[3 + line].substr(3, 78), Shown(line == 5 ? kFullLine : LineText(2, line)))
        << line;  // substr(3): the frame's "║" takes three bytes
  for (int row = 16; row <= 23; ++row) EXPECT_EQ(console_.Text(2, row, 78), std::string(78, ' '));

  // The full line stays inside the frame; frame and status line are where they were.
  EXPECT_EQ(console_.Text(1, 8, 1), "║");
  EXPECT_EQ(console_.Text(80, 8, 1), "║");
  EXPECT_EQ(console_.Text(79, 8, 1), "e");
  EXPECT_EQ(console_.Text(3, 2, 12), "Z O R B I X:");
  EXPECT_EQ(console_.Text(1, 24, 1), "╚");
  for (int column = 2; column <= 79; ++column) {
    EXPECT_EQ(console_.Attr(column, 8), 30) << column;
    EXPECT_EQ(console_.Attr(column, 23), 30) << column;
    EXPECT_EQ(console_.Attr(column, 25), 112) << column;
  }
  EXPECT_EQ(console_.screen().attribute(), 7);
  EXPECT_EQ(console_.screen().window().width(), 80);
  EXPECT_EQ(console_.screen().window().height(), 25);
}

TEST_F(LessonViewerTest, TwentyLineTopicIsOnePage) {
  const auto screens = ScreensBeforePresses("THEMEN.ASC", 3, {Scan(kScanDown), kEscPress});
  ASSERT_EQ(screens.size(), 2u);
  for (const auto& rows : screens) {
    EXPECT_EQ(rows[4].substr(1, 78), Shown(LineText(3, 1)));
    EXPECT_EQ(rows[23].substr(1, 78), Shown(LineText(3, 20)));
    EXPECT_EQ(rows[25], StatusRow(1, 1));
  }
}

// Each call shows the first line of its topic, whichever file was read before; a file
// written anew after another file was shown is read with its new index.
TEST_F(LessonViewerTest, EveryCallShowsItsTopicOfItsFile) {
  const struct {
    const char* fileName;
    int topic;
    const char* firstLine;
    bool rewriteBefore;  // THEMEN.ASC with other topics first
  } calls[] = {
      {"THEMEN.ASC", 3, "Thema 3 Zeile 1", false}, {"THEMEN.ASC", 1, "Thema 1 Zeile 1", false},
      {"INFO.ASC", 2, "Info zwei", false},         {"INFO.ASC", 1, "Info eins", false},
      {"THEMEN.ASC", 2, "Thema 2 Zeile 1", false}, {"INFO.ASC", 2, "Info zwei", false},
      {"THEMEN.ASC", 2, "Thema 9 Zeile 1", true},  {"THEMEN.ASC", 1, "Thema 8 Zeile 1", false},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.firstLine);
    if (call.rewriteBefore) WriteFile("THEMEN.ASC", EncodeLessonFile({Topic(8, 3), Topic(9, 30)}));
    const auto screens = ScreensBeforePresses(call.fileName, call.topic, {kEscPress});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0][4].substr(1, 78), Shown(call.firstLine)) << call.fileName;
  }
}

void ExpectErrorPanelFrame(const TestConsole& console) {
  EXPECT_EQ(console.Text(15, 8, 1), "┌");
  EXPECT_EQ(console.Text(67, 16, 1), "┘");
  EXPECT_EQ(console.Text(30, 8, 22), "<  F  E  H  L  E  R  >");
  EXPECT_EQ(console.Attr(30, 8), 78);
  EXPECT_EQ(console.Attr(14, 12) >> 4, 4);  // the panel's red background
}

void ExpectWaitLine(const TestConsole& console) {
  const std::string prompt = "W e i t e r    .  .  .   [TASTE]";
  EXPECT_EQ(console.Row(25), prompt + std::string(80 - prompt.size(), ' '));
  EXPECT_EQ(console.Attr(1, 25), 15);
  EXPECT_EQ(console.Attr(80, 25), 15);
}

TEST_F(LessonViewerTest, FileErrorForEveryFileItCannotUse) {
  const struct {
    const char* fileName;
    int topic;
  } cases[] = {
      {"FEHLT.ASC", 1},                      // missing
      {"DIR.ASC", 1},                        // a directory
      {"BAD.ASC", 1},                        // malformed index line
      {"INFO.ASC", 3},                       // a topic the index does not give
      {"THEMEN.ASC", 12},                    // beyond the topic index
      {"THEMEN.ASC", 0},  {"INDEX.ASC", 1},  // lines past the end of the file
      {"KURZ.ASC", 1},                       // the topic's last line past the end
      {"LEER.ASC", 1},                       // two equal topic starts
      {"ENDLOS.ASC", 1},                     // no line end at all
      {"LANG.ASC", 1},                       // a line no lesson file holds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName + std::string(" ") + std::to_string(c.topic));
    console_.Keys(Scan(kScanUp));  // one key press, both of its codes
    ShowLesson(c.fileName, c.topic);
    EXPECT_EQ(console_.KeysLeft(), 0u);
    ExpectErrorPanelFrame(console_);
    EXPECT_EQ(console_.Text(23, 10, 38), "Z u g r i f f   auf  T e x t d a t e i");
    const std::string name = std::string("    ") + c.fileName + "    ";
    EXPECT_EQ(console_.Text(33, 12, name.size()), name);
    EXPECT_EQ(console_.Attr(33, 12), 31);
    EXPECT_EQ(console_.Attr(32 + name.size(), 12), 31);
    EXPECT_EQ(console_.Text(23, 14, 38), "i s t   n i c h t   m ö g l i c h  !!!");
    EXPECT_EQ(console_.Attr(23, 14), 78);
    ExpectWaitLine(console_);
    EXPECT_EQ(platform::FreeHeap(), platform::kHeapBudgetBytes);
  }
}

TEST_F(LessonViewerTest, MemoryErrorWhenTheFreeHeapIsTooSmall) {
  platform::SetFreeHeapForTest(kLessonFreeHeapNeeded);
  console_.Key('x');
  ShowLesson("THEMEN.ASC", 1);
  EXPECT_EQ(console_.KeysLeft(), 0u);
  ExpectErrorPanelFrame(console_);
  EXPECT_EQ(console_.Text(27, 11, 29), "Z u w e n i g     f r e i e r");
  EXPECT_EQ(console_.Text(27, 13, 24), "    S p e i c h e r  !!!");
  EXPECT_EQ(console_.Attr(31, 13), 78);
  ExpectWaitLine(console_);

  // One byte more is enough, and the buffer is given back afterwards.
  platform::SetFreeHeapForTest(kLessonFreeHeapNeeded + 1);
  const auto screens = ScreensBeforePresses("THEMEN.ASC", 1, {kEscPress});
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0][4].substr(1, 78), Shown(LineText(1, 1)));
  EXPECT_EQ(platform::FreeHeap(), kLessonFreeHeapNeeded + 1);
}

TEST(ReadTopic, CutsATopicAt300LinesAndPadsMissingLines) {
  std::istringstream longFile(EncodeLessonFile({{"a"}, Topic(2, 305)}));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTopic(longFile, "LANG.ASC", 2, lines));
  ASSERT_EQ(lines.size(), 300u);
  EXPECT_EQ(lines.back(), LineText(2, 300));

  // The index promises lines 4..7; the file ends after line 5.
  std::string cutFile = EncodeLessonFile({{"a", "b"}, {"c", "d", "e", "f"}});
  for (int line = 0; line < 2; ++line) cutFile.erase(cutFile.rfind('\n', cutFile.size() - 2) + 1);
  std::istringstream in(cutFile);
  EXPECT_FALSE(ReadTopic(in, "KURZ.ASC", 2, lines));
  EXPECT_TRUE(lines.empty());
}

TEST_F(LessonViewerTest, AChangedFileHasItsIndexLineParsedAfresh) {
  const auto showFirstLine = [&](int topic) {
    const auto screens = ScreensBeforePresses("INFO.ASC", topic, {kEscPress});
    return screens.empty() ? std::string() : screens[0][4].substr(1, 78);
  };
  EXPECT_EQ(showFirstLine(2), Shown("Info zwei"));
  const int parses = TopicIndexParseCount();

  // Same size, new index, a later modification time.
  const auto before = fs::last_write_time("INFO.ASC");
  const auto size = fs::file_size("INFO.ASC");
  WriteFile("INFO.ASC", EncodeLessonFile({{"Info", "eins"}, {"zwei abc"}}));
  ASSERT_EQ(fs::file_size("INFO.ASC"), size);
  fs::last_write_time("INFO.ASC", before + std::chrono::seconds(2));
  EXPECT_EQ(showFirstLine(2), Shown("zwei abc"));
  EXPECT_EQ(TopicIndexParseCount(), parses + 1);

  // Same modification time, another size.
  const auto stamped = fs::last_write_time("INFO.ASC");
  WriteFile("INFO.ASC", EncodeLessonFile({{"neu"}, {"Seite", "zwei"}}));
  fs::last_write_time("INFO.ASC", stamped);
  EXPECT_EQ(showFirstLine(2), Shown("Seite"));
  EXPECT_EQ(TopicIndexParseCount(), parses + 2);

  // Unchanged: parsed once only.
  EXPECT_EQ(showFirstLine(1), Shown("neu"));
  EXPECT_EQ(TopicIndexParseCount(), parses + 2);
}

}  // namespace
}  // namespace kit
