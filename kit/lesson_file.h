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
// The longest stored line, line end included, that the reader skips to its end;
// a longer one is no lesson line and the file is damaged.
constexpr int kLongestStoredLine = 1024;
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
// without a number, a number outside 2..32767 or a start that is not after the
// one before it (two equal starts would make an empty topic).
std::optional<std::vector<int>> ParseIndexLine(std::string_view plain);

// Reads the lines of a lesson file one after the other. A line ends at LF, a
// CR before it is dropped, and only its first 78 characters are kept. No line
// is read beyond kLongestStoredLine bytes: a file without line ends cannot hold
// the reader up.
class LessonFileReader {
 public:
  explicit LessonFileReader(std::istream& in) : in_(in) {}

  // Reads the next line as it is stored; false at the end of the file and at a
  // line longer than kLongestStoredLine (then damaged() tells).
  bool ReadStoredLine(std::string& line);
  // Line 1, unscrambled; must be read first. Empty when the file holds no
  // line or a damaged one.
  std::string ReadIndexLine();
  // Unscrambles the lines first .. first + count - 1, skipping the unread lines
  // before first. Empty when the file ends before the last of them or holds a
  // damaged line.
  std::optional<std::vector<std::string>> ReadLines(int first, int count);
  // True once a line longer than kLongestStoredLine was met.
  bool damaged() const { return damaged_; }

 private:
  std::istream& in_;
  int nextLine_ = 1;
  bool damaged_ = false;
};

// A whole lesson file, index line and CR LF line ends included, from the
// lines of its topics (code page 437, storable codes, at most 78 per line).
// Throws std::invalid_argument for a line or a topic list the format cannot hold.
std::string EncodeLessonFile(const std::vector<std::vector<std::string>>& topics);

}  // namespace kit
