// Writes a lesson file from topic sources, or prints a lesson file back.
//
//   lesson_writer OUTPUT SOURCE...      topic 1 from the first source, and so on
//   lesson_writer --print FILE [TOPIC]  the topics (or one topic) as UTF-8 text

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "kit/lesson_file.h"
#include "tools/lesson_source.h"

namespace {

// Exit status 2 marks a wrong command line; failures while reading or writing return 1.
int Usage() {
  std::cerr << "usage: lesson_writer OUTPUT SOURCE...\n"
               "       lesson_writer --print FILE [TOPIC]\n";
  return 2;
}

// Reads and encodes every source before opening any output, so a bad source leaves an existing
// lesson file untouched.
int WriteLessonFile(const std::string& output, const std::vector<std::string>& sources) {
  if (sources.size() > kit::kMaxTopics) {
    std::cerr << "lesson_writer: at most " << kit::kMaxTopics << " topics\n";
    return 1;
  }
  std::vector<std::vector<std::string>> topics;
  try {
    for (const auto& source : sources) topics.push_back(tools::ReadTopicSource(source));
  } catch (const tools::SourceError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  std::string bytes;
  try {
    bytes = kit::EncodeLessonFile(topics);
  } catch (const std::invalid_argument& error) {
    std::cerr << "lesson_writer: " << output << ": " << error.what() << "\n";
    return 1;
  }
  // Written aside and renamed, so a failed run leaves no half-written file.
  const std::string partial = output + ".partial";
  {
    // The inner block closes the stream before the rename, since some platforms refuse to rename
    // an open file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing pushes buffered bytes out now, so a full disk is noticed before the rename.
    if (!out.flush()) {
      std::cerr << "lesson_writer: cannot write " << partial << "\n";
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, output, error);
  if (error) {
    std::cerr << "lesson_writer: cannot write " << output << ": " << error.message() << "\n";
    // This call overwrites error, so the rename's message has to be printed first.
    std::filesystem::remove(partial, error);
    return 1;
  }
  return 0;
}

// onlyTopic is 1-based; 0 prints all topics, each under a heading.
int PrintLessonFile(const std::string& path, int onlyTopic) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "lesson_writer: cannot read " << path << "\n";
    return 1;
  }
  kit::LessonFileReader reader(in);
  const auto starts = kit::ParseIndexLine(reader.ReadIndexLine());
  if (!starts) {
    std::cerr << "lesson_writer: " << path << ": malformed index line\n";
    return 1;
  }
  // The index holds one start per topic plus the end, so 2, 6, 8, 9 means three topics. An empty
  // list gives -1, which the next check rejects even for onlyTopic 0.
  const int topics = static_cast<int>(starts->size()) - 1;
  if (onlyTopic > topics) {
    std::cerr << "lesson_writer: " << path << " has " << (topics > 0 ? topics : 0) << " topics\n";
    return 1;
  }
  for (int topic = 1; topic <= topics; ++topic) {
    const int first = (*starts)[topic - 1];
    const auto lines = reader.ReadLines(first, (*starts)[topic] - first);
    if (!lines) {
      std::cerr << "lesson_writer: " << path << ": topic " << topic << " is cut short\n";
      return 1;
    }
    // Skipping comes after the read, so a topic cut short anywhere fails the run, even when
    // another one was asked for.
    if (onlyTopic != 0 && topic != onlyTopic) continue;
    if (onlyTopic == 0) std::cout << "### topic " << topic << "\n";
    for (const auto& line : tools::TopicToUtf8(*lines)) std::cout << line << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--print") {
    int topic = 0;
    if (args.size() == 3) {
      try {
        topic = std::stoi(args[2]);
      } catch (const std::exception&) {
        return Usage();
      }
      // 0 is refused here because PrintLessonFile takes it to mean all topics.
      if (topic < 1) return Usage();
    } else if (args.size() > 3) {
      return Usage();
    }
    return PrintLessonFile(args[1], topic);
  }
  // A leading "--" is never taken as the output name, so a mistyped option or a bare --print shows
  // the usage instead of creating a file.
  if (args.size() < 2 || args[0].rfind("--", 0) == 0) return Usage();
  return WriteLessonFile(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
}
