/*
 * Converts lesson topics between UTF-8 source text and code page 437 lines. ReadTopicSource loads
 * a file and hands it to TopicFromSource, which splits it into lines and has LineFromSource
 * convert and check each one. The first problem found ends the conversion with a SourceError
 * naming source and line. TopicToUtf8 goes the other way without checks.
 */
#include "tools/lesson_source.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "kit/lesson_file.h"
#include "platform/cp437.h"

namespace tools {
namespace {

std::string CodePointName(char32_t codePoint) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
  return text;
}

std::string LineFromSource(std::string_view utf8, const std::string& sourceName, int lineNumber) {
  std::string line;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t codePoint = platform::NextCodePoint(utf8, pos);
    // Each accepted character adds one byte to line, so this counts characters, not UTF-8 bytes:
    // in "aä€" the euro sign is reported at column 3.
    const int column = static_cast<int>(line.size()) + 1;
    uint8_t code = 0;
    if (!platform::Cp437CodeOf(codePoint, code))
      throw SourceError(sourceName, lineNumber,
                        "column " + std::to_string(column) + ": " + CodePointName(codePoint) +
                            " has no code page 437 code");
    if (!kit::IsStorableCode(code))
      throw SourceError(sourceName, lineNumber,
                        "column " + std::to_string(column) + ": " + CodePointName(codePoint) +
                            " (code " + std::to_string(code) +
                            ") cannot be stored; lesson files hold codes 32-126 and 128-255");
    line.push_back(static_cast<char>(code));
  }
  // Measured after conversion, so an umlaut counts once.
  if (line.size() > kit::kMaxLessonLineLength)
    throw SourceError(sourceName, lineNumber,
                      std::to_string(line.size()) + " characters, at most " +
                          std::to_string(kit::kMaxLessonLineLength) + " allowed");
  return line;
}

}  // namespace

SourceError::SourceError(const std::string& sourceName, int lineNumber, const std::string& problem)
    : std::runtime_error(sourceName + ":" + std::to_string(lineNumber) + ": " + problem) {}

std::vector<std::string> TopicFromSource(std::string_view utf8, const std::string& sourceName) {
  std::vector<std::string> lines;
  size_t begin = 0;
  // A final line break opens no further line: "a\nb\n" gives two lines, while "a\n\n" gives "a"
  // and an empty one.
  while (begin < utf8.size()) {
    size_t end = utf8.find('\n', begin);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(begin, end - begin);
    // Takes the carriage return of a CRLF line end, which would otherwise be converted as a
    // character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(LineFromSource(line, sourceName, static_cast<int>(lines.size()) + 1));
    begin = end + 1;
  }
  if (lines.empty()) throw SourceError(sourceName, 1, "the topic has no lines");
  if (lines.size() > kit::kMaxTopicLines)
    throw SourceError(sourceName, kit::kMaxTopicLines + 1,
                      "a topic has at most " + std::to_string(kit::kMaxTopicLines) + " lines");
  return lines;
}

std::vector<std::string> ReadTopicSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path, 0, "cannot be read");
  std::ostringstream text;
  // An empty file leaves the text empty, which TopicFromSource refuses as a topic without lines.
  text << in.rdbuf();
  return TopicFromSource(text.str(), path);
}

std::vector<std::string> TopicToUtf8(const std::vector<std::string>& cp437Lines) {
  std::vector<std::string> lines;
  lines.reserve(cp437Lines.size());
  for (const auto& line : cp437Lines) lines.push_back(platform::GlyphsToUtf8(line));
  return lines;
}

}  // namespace tools
