/*
 * Writes and reads scrambled lesson files. EncodeLessonFile computes the topic starts, then
 * scrambles the index line and each text line with a key derived from its line number.
 * LessonFileReader goes forward through the stream, counting lines, because that number is needed
 * to unscramble them. ParseIndexLine turns the index text into the starts from which a caller can
 * derive the arguments of ReadLines.
 */
#include "kit/lesson_file.h"

#include <stdexcept>

namespace kit {
namespace {

// From 171 the next key is 26847 mod 224 = 191.
int NextKey(int key) {
  return key * kKeyFactor % kScrambleModulus;
}

std::string IndexLineText(const std::vector<int>& starts) {
  std::string text;
  for (int start : starts) text += "#" + std::to_string(start);
  return text;
}

}  // namespace

int LineKey(int lineNumber) {
  if (lineNumber == 1) return kIndexLineSeed;
  return static_cast<int>(static_cast<long long>(lineNumber) * kLineFactor % kLineKeyModulus) + 1;
}

bool IsStorableCode(unsigned char code) {
  return code >= kLowestPlainCode && code != 127;
}

std::string ScrambleLine(std::string_view plain, int key) {
  std::string stored;
  stored.reserve(plain.size());
  for (char c : plain) {
    const int offset = static_cast<unsigned char>(c) - kLowestPlainCode;
    // '#' (35) under key 171: offset 3, 3 + 171 = 174, stored as 206. The key advances by position
    // alone, so one altered character spoils no other.
    stored.push_back(static_cast<char>(kLowestPlainCode + (offset + key) % kScrambleModulus));
    key = NextKey(key);
  }
  return stored;
}

std::string UnscrambleLine(std::string_view stored, int key) {
  std::string plain;
  plain.reserve(stored.size());
  for (char c : stored) {
    const int offset = static_cast<unsigned char>(c) - kLowestPlainCode - key;
    // The remainder of a negative number is negative in C++, so the modulus is added and taken
    // again: -134 becomes 90.
    const int wrapped = (offset % kScrambleModulus + kScrambleModulus) % kScrambleModulus;
    plain.push_back(static_cast<char>(kLowestPlainCode + wrapped));
    key = NextKey(key);
  }
  return plain;
}

std::optional<std::vector<int>> ParseIndexLine(std::string_view plain) {
  std::vector<int> starts;
  size_t pos = plain.find('#');
  while (pos != std::string_view::npos && starts.size() < kMaxTopicStarts) {
    ++pos;
    while (pos < plain.size() && plain[pos] == ' ') ++pos;
    if (pos == plain.size() || plain[pos] < '0' || plain[pos] > '9') return std::nullopt;
    long value = 0;
    while (pos < plain.size() && plain[pos] >= '0' && plain[pos] <= '9') {
      value = value * 10 + (plain[pos] - '0');
      // Checked at each digit, so a long run of digits cannot overflow value.
      if (value > kMaxLessonLineNumber) return std::nullopt;
      ++pos;
    }
    if (value < 2 || (!starts.empty() && value <= starts.back())) return std::nullopt;
    starts.push_back(static_cast<int>(value));
    pos = plain.find('#', pos);
  }
  return starts;
}

// Fails before the first byte at the end of the file, so a final LF opens no further line, while a
// last line without LF still counts.
bool LessonFileReader::ReadStoredLine(std::string& line) {
  line.clear();
  if (damaged_) return false;
  int c = in_.get();
  if (c == std::char_traits<char>::eof()) return false;
  int length = 0;  // bytes of the line so far, its line end included
  for (; c != std::char_traits<char>::eof(); c = in_.get()) {
    if (++length > kLongestStoredLine) {
      damaged_ = true;
      line.clear();
      return false;
    }
    if (c == '\n') break;
    // One character more than a line may keep, so that a CR after a full line is seen.
    if (line.size() <= kMaxLessonLineLength) line.push_back(static_cast<char>(c));
  }
  // The CR must go before the cut below: 78 characters and a CR leave 78, and nothing is lost.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxLessonLineLength) line.resize(kMaxLessonLineLength);
  ++nextLine_;
  return true;
}

std::string LessonFileReader::ReadIndexLine() {
  std::string line;
  // The result can be ignored, as a failed read leaves the line empty.
  ReadStoredLine(line);
  return UnscrambleLine(line, kIndexLineSeed);
}

// The reader cannot go back: first must not lie before the next unread line, or the keys would not
// match the lines.
std::optional<std::vector<std::string>> LessonFileReader::ReadLines(int first, int count) {
  std::string line;
  while (nextLine_ < first)
    if (!ReadStoredLine(line)) return std::nullopt;
  std::vector<std::string> lines;
  lines.reserve(count > 0 ? count : 0);
  for (int j = 0; j < count; ++j) {
    if (!ReadStoredLine(line)) return std::nullopt;
    lines.push_back(UnscrambleLine(line, LineKey(first + j)));
  }
  return lines;
}

std::string EncodeLessonFile(const std::vector<std::vector<std::string>>& topics) {
  if (topics.size() > kMaxTopics) throw std::invalid_argument("more than 11 topics");
  std::vector<int> starts{2};
  for (const auto& topic : topics) starts.push_back(starts.back() + static_cast<int>(topic.size()));
  if (starts.back() > kMaxLessonLineNumber)
    throw std::invalid_argument("too many lines for the index line");

  const std::string indexLine = IndexLineText(starts);
  std::string file = ScrambleLine(indexLine, LineKey(1)) + "\r\n";
  int lineNumber = 2;
  for (const auto& topic : topics) {
    for (const auto& line : topic) {
      if (line.size() > kMaxLessonLineLength)
        throw std::invalid_argument("line " + std::to_string(lineNumber) + " is too long");
      for (char c : line)
        if (!IsStorableCode(static_cast<unsigned char>(c)))
          throw std::invalid_argument("line " + std::to_string(lineNumber) +
                                      " holds a code that cannot be stored");
      file += ScrambleLine(line, LineKey(lineNumber)) + "\r\n";
      ++lineNumber;
    }
  }
  return file;
}

}  // namespace kit
