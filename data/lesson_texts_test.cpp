// Reads the built lesson files back through the viewer and compares every
// topic with its source text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/lesson_file.h"
#include "kit/lesson_viewer.h"
#include "lesson_text_paths.h"
#include "platform/cp437.h"

namespace {

// The sources stand in topic order: topic n of the file is compared with sources[n - 1].
struct LessonFile {
  const char* name;
  const char* path;
  std::vector<std::string> sources;
};

const LessonFile kLessonFiles[] = {
    {"THEMEN.ASC", kThemenFile, {std::begin(kThemenSources), std::end(kThemenSources)}},
    {"INFO.ASC", kInfoFile, {std::begin(kInfoSources), std::end(kInfoSources)}},
};

// Reads in binary mode so that CR LF pairs arrive unchanged. A file that cannot be opened records
// a failure without stopping the test and yields an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a source text, as UTF-8.
std::vector<std::string> SourceLines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadAll(path));
  // A final newline adds no empty line at the end, while blank lines inside the text are kept.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(LessonTexts, EveryLineIsACrLfLineOfAtMost78Characters) {
  for (const auto& file : kLessonFiles) {
    const std::string bytes = ReadAll(file.path);
    ASSERT_FALSE(bytes.empty()) << file.name;
    EXPECT_EQ(bytes.back(), '\n') << file.name;
    int lineNumber = 1;
    for (size_t begin = 0; begin < bytes.size(); ++lineNumber) {
      const size_t end = bytes.find('\n', begin);
      ASSERT_NE(end, std::string::npos) << file.name << " line " << lineNumber;
      // Guards the look at bytes[end - 1] below: with end equal to begin, that byte would belong
      // to the line before or lie outside the text.
      ASSERT_GT(end, begin) << file.name << " line " << lineNumber;
      EXPECT_EQ(bytes[end - 1], '\r') << file.name << " line " << lineNumber;
      // The length leaves out CR and LF: the line "AB" from begin 0 has its LF at end 3 and counts
      // 3 - 1 - 0 = 2.
      EXPECT_LE(end - 1 - begin, static_cast<size_t>(kit::kMaxLessonLineLength))
          << file.name << " line " << lineNumber;
      begin = end + 1;
    }
  }
}

TEST(LessonTexts, IndexLineGivesEveryTopic) {
  for (const auto& file : kLessonFiles) {
    std::ifstream in(file.path, std::ios::binary);
    kit::LessonFileReader reader(in);
    const auto starts = kit::ParseIndexLine(reader.ReadIndexLine());
    ASSERT_TRUE(starts) << file.name;
    // The index line carries one start more than the file has topics, so two topics need three.
    EXPECT_EQ(starts->size(), file.sources.size() + 1) << file.name;
  }
}

TEST(LessonTexts, EveryTopicReadsBackAsItsSource) {
  for (const auto& file : kLessonFiles) {
    for (size_t topic = 1; topic <= file.sources.size(); ++topic) {
      SCOPED_TRACE(std::string(file.name) + " topic " + std::to_string(topic));
      // Opened anew for each topic, so no read depends on where the one before left the stream.
      std::ifstream in(file.path, std::ios::binary);
      std::vector<std::string> lines;
      ASSERT_TRUE(kit::ReadTopic(in, file.name, static_cast<int>(topic), lines));
      EXPECT_FALSE(lines.empty());
      std::vector<std::string> shown;
      // The file holds code page 437 bytes and the sources are UTF-8, so the lines are converted
      // before they are compared.
      for (const auto& line : lines) shown.push_back(platform::GlyphsToUtf8(line));
      EXPECT_EQ(shown, SourceLines(file.sources[topic - 1])) << file.sources[topic - 1];
    }
  }
}

}  // namespace
