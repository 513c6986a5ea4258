// Topic sources: readable UTF-8 text files, one file a topic, one line a
// lesson line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// A source line the lesson file cannot hold; what() names the file and line.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& sourceName, int lineNumber, const std::string& problem);
};

// The lines of a topic as code page 437 text. Lines end at LF (a CR before it
// is dropped); a final line end adds no empty line. Throws SourceError for a
// line over 78 characters, a character without a code page 437 code, a
// control character or code 127 (tabs included), and for a topic with no lines
// or more than 300.
std::vector<std::string> TopicFromSource(std::string_view utf8, const std::string& sourceName);

// Reads a source file; throws SourceError when it cannot be read.
std::vector<std::string> ReadTopicSource(const std::string& path);

// A lesson file's topics as UTF-8 lines, every code shown as its glyph.
std::vector<std::string> TopicToUtf8(const std::vector<std::string>& cp437Lines);

}  // namespace tools
