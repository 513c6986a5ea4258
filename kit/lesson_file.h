// Lesson files: text files of CR LF lines whose first line, the index line,
// lists the file line at which each topic starts ("#2 #40 #77 ..."). Every line
// is scrambled character by character with a key that starts from the line's
// number, so any topic can be read without the lines before it.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Plain and stored characters are the codes 32..255. Stored codes therefore
// never hit CR, LF or Ctrl-Z.
constexpr int kLowestPlainCode = 32;
constexpr int kScrambleModulus = 224;
// The key stays in 1..223: the factor is coprime to the modulus, so the key
// never becomes 0 and never leaves the characters unscrambled.
constexpr int kKeyFactor = 157;
constexpr int kIndexLineSeed = 171;
// A line's first key is (line number * kLineFactor) mod kLineKeyModulus + 1.
constexpr int kLineFactor = 53;
constexpr int kLineKeyModulus = kScrambleModulus - 1;

constexpr int kMaxLessonLineLength = 78;
constexpr int kMaxTopics = 11;
// Topic T covers the lines start(T) .. start(T+1) - 1.
constexpr int kMaxTopicStarts = kMaxTopics + 1;
constexpr int kMaxTopicLines = 300;
constexpr int kMaxLessonLineNumber = 32767;

// The key of the first character of a line; line 1 is the index line.
int LineKey(int lineNumber);

// Codes that a lesson line can hold: 32..255 without 127.
bool IsStorableCode(unsigned char code);

// Scrambles plain codes (all storable) starting from key.
std::string ScrambleLine(std::string_view plain, int key);
// The inverse of ScrambleLine. Codes that no scrambled line holds still come
// out as plain codes 32..255.
std::string UnscrambleLine(std::string_view stored, int key);

// The topic starts of an unscrambled index line: each number follows a "#",
// blanks before it are allowed, text before the first "#" is ignored, at most
// kMaxTopicStarts numbers are taken. Empty when the line is malformed: a "#"
// without a number, a number outside 2..32767 or a start before the one before it.
std::optional<std::vector<int>> ParseIndexLine(std::string_view plain);

// Reads the lines of a lesson file one after the other. A line ends at LF, a
// CR before it is dropped, and only its first 78 characters are kept.
class LessonFileReader {
 public:
  explicit LessonFileReader(std::istream& in) : in_(in) {}

  // Reads the next line as it is stored; false at the end of the file.
  bool ReadStoredLine(std::string& line);
  // Line 1, unscrambled; must be read first.
  std::string ReadIndexLine();
  // Unscrambles the lines first .. first + count - 1, skipping the unread lines
  // before first. Lines past the end of the file read as empty lines.
  std::vector<std::string> ReadLines(int first, int count);

 private:
  std::istream& in_;
  int nextLine_ = 1;
};

// A whole lesson file, index line and CR LF line ends included, from the
// lines of its topics (code page 437, storable codes, at most 78 per line).
// Throws std::invalid_argument for a line or a topic list the format cannot hold.
std::string EncodeLessonFile(const std::vector<std::vector<std::string>>& topics);

}  // namespace kit
