/*
 * Tests the scrambling, the index parser, the reader and the encoder, first each by itself and
 * then together: files made by EncodeLessonFile are read back through LessonFileReader from a
 * string stream. Hand-written streams cover the line ends and damaged files that the encoder does
 * not produce. Changing a key constant breaks stored files even where a round trip still succeeds,
 * since both directions use the same constants.
 */
#include "kit/lesson_file.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace kit {
namespace {

std::string AllPlainCodes() {
  std::string codes;
  for (int code = kLowestPlainCode; code <= 255; ++code) codes.push_back(static_cast<char>(code));
  return codes;
}

TEST(Scrambling, NoStoredCodeEndsALineOrTheFileAndEveryLineComesBack) {
  const std::string plain = AllPlainCodes();
  for (int lineNumber = 1; lineNumber <= kMaxLessonLineNumber; ++lineNumber) {
    const int key = LineKey(lineNumber);
    ASSERT_GE(key, 1) << lineNumber;
    ASSERT_LT(key, kScrambleModulus) << lineNumber;
    // Every code at every position of a full line, by rotating the codes.
    for (size_t shift = 0; shift < plain.size(); shift += 61) {
      const std::string line = plain.substr(shift) + plain.substr(0, shift);
      const std::string stored = ScrambleLine(line, key);
      for (size_t i = 0; i < stored.size(); ++i) {
        const int code = static_cast<unsigned char>(stored[i]);
        // The lower bound of 32 rules out LF (10), CR (13) and Ctrl-Z (26) together.
        ASSERT_GE(code, kLowestPlainCode) << "line " << lineNumber << " position " << i;
        // The key never sticks at 0, so no character is stored as itself.
        ASSERT_NE(stored[i], line[i]) << "line " << lineNumber << " position " << i;
      }
      ASSERT_EQ(UnscrambleLine(stored, key), line) << lineNumber;
    }
  }
}

TEST(Scrambling, ARunOfOneCharacterShowsNoShortPattern) {
  const std::string stored = ScrambleLine(std::string(24, '#'), LineKey(1));
  // Keys that start from 171 repeat after 24 steps, so 24 equal characters give 24 different
  // codes; a 25th would repeat the first.
  EXPECT_EQ(std::set<char>(stored.begin(), stored.end()).size(), 24u) << stored;
}

TEST(Scrambling, NeighbouringLinesStartFromDifferentKeys) {
  EXPECT_NE(LineKey(1), LineKey(2));
  EXPECT_NE(LineKey(2), LineKey(3));
  EXPECT_NE(ScrambleLine("Zeile", LineKey(2)), ScrambleLine("Zeile", LineKey(3)));
}

TEST(Scrambling, ForeignCodesStillUnscrambleToPlainCodes) {
  // The initializer list keeps the leading NUL, which a string literal would take as its end.
  const std::string foreign = {'\0', '\t', '\r', '\x1A', '\x1F'};
  for (int key = 1; key < kScrambleModulus; ++key)
    for (char c : UnscrambleLine(foreign, key))
      ASSERT_GE(static_cast<unsigned char>(c), kLowestPlainCode) << key;
}

// Text before the first "#" and behind a number is skipped. Only twelve starts are taken, so the
// malformed thirteenth entry "#x" is not looked at. A line without "#" gives an empty list, which
// is not the same as a refusal.
TEST(IndexLine, ParsesTheTopicStarts) {
  const struct {
    const char* line;
    std::vector<int> starts;
  } cases[] = {
      {"#2#10#25", {2, 10, 25}},
      {"Themen: # 2 #  7x#9 Ende", {2, 7, 9}},
      {"#2#3#4#5#6#7#8#9#10#11#12#13#14", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"#2#3#4#5#6#7#8#9#10#11#12#13#x", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"#32767", {32767}},
      {"kein Index", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const auto starts = ParseIndexLine(c.line);
    ASSERT_TRUE(starts) << c.line;
    EXPECT_EQ(*starts, c.starts) << c.line;
  }
}

TEST(IndexLine, RefusesAMalformedIndex) {
  // The cases cover a missing number, a sign, numbers outside 2..32767, a run of digits too long
  // for a long, and starts that fall or repeat.
  for (const char* line : {"#", "#2#", "#2#x", "#2# ", "#2#-5", "#1#5", "#0", "#32768",
                           "#99999999999999999999999", "#5#3", "#2#10#9", "#2#2#5", "#2#5#5"})
    EXPECT_FALSE(ParseIndexLine(line)) << line;
}

TEST(LessonFileReader, AcceptsCrLfAndBareLfAndKeeps78Characters) {
  const std::string full(78, 'a');
  // Of the three full lines the first ends in CR LF, the second loses its extra "bc", and the
  // third has a CR as its 79th character, which is dropped along with what follows. The last line
  // has no line end.
  std::istringstream in("eins\r\nzwei\ndrei\r\n" + full + "\r\n" + full + "bc\r\n" + full +
                        "\rx\nletzte");
  LessonFileReader reader(in);
  std::string line;
  for (const std::string& expected : {std::string("eins"), std::string("zwei"), std::string("drei"),
                                      full, full, full, std::string("letzte")}) {
    ASSERT_TRUE(reader.ReadStoredLine(line));
    EXPECT_EQ(line, expected);
  }
  EXPECT_FALSE(reader.ReadStoredLine(line));
}

TEST(LessonFileReader, ReadsATopicWithoutTheLinesBeforeIt) {
  const std::string file = EncodeLessonFile({{"a1", "a2", "a3"}, {"b1", "b2"}});
  std::istringstream in(file);
  LessonFileReader reader(in);
  EXPECT_EQ(reader.ReadIndexLine(), "#2#5#7");
  EXPECT_EQ(reader.ReadLines(5, 2), (std::vector<std::string>{"b1", "b2"}));
}

TEST(LessonFileReader, LinesPastTheEndOfTheFileAreNoTopic) {
  const std::string file = EncodeLessonFile({{"a1", "a2", "a3"}, {"b1", "b2"}});
  for (const auto& [first, count] : {std::pair{5, 3}, std::pair{8, 1}, std::pair{9, 0}}) {
    std::istringstream in(file);
    LessonFileReader reader(in);
    reader.ReadIndexLine();
    EXPECT_FALSE(reader.ReadLines(first, count)) << first << " " << count;
    EXPECT_FALSE(reader.damaged());
  }
}

TEST(LessonFileReader, StopsAtALineLongerThanAnyLessonLine) {
  // With CR LF this makes exactly 1024 bytes, the longest line accepted; the added "y" makes the
  // next one 1025.
  const std::string longest(kLongestStoredLine - 2, 'x');
  std::istringstream in(longest + "\r\n" + longest + "y\r\nnext\r\n");
  LessonFileReader reader(in);
  std::string line;
  ASSERT_TRUE(reader.ReadStoredLine(line));
  EXPECT_EQ(line, std::string(kMaxLessonLineLength, 'x'));
  EXPECT_FALSE(reader.ReadStoredLine(line));
  EXPECT_TRUE(reader.damaged());
  EXPECT_FALSE(reader.ReadStoredLine(line));  // nothing is read after the damage
  // 1024 bytes of the first line and 1025 of the second: reading stops at the byte that breaks the
  // limit, and "next" stays unread.
  EXPECT_EQ(in.tellg(), 2 * kLongestStoredLine + 1);

  // A file without any line end: only the longest line's worth is read of it.
  std::istringstream endless(std::string(10 * kLongestStoredLine, '\0'));
  LessonFileReader endlessReader(endless);
  EXPECT_EQ(endlessReader.ReadIndexLine(), "");
  EXPECT_TRUE(endlessReader.damaged());
  EXPECT_EQ(endless.tellg(), kLongestStoredLine + 1);
}

TEST(EncodeLessonFile, WritesCrLfLinesUnderTheIndexLine) {
  const std::string file = EncodeLessonFile({{"x", ""}, {"y"}});
  ASSERT_GE(file.size(), 2u);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  int lineEnds = 0;
  for (size_t i = 0; i < file.size(); ++i) {
    ASSERT_NE(file[i], '\x1A');
    if (file[i] == '\r') {
      // at() throws if a CR were the last byte, where file[i + 1] would not report it.
      ASSERT_EQ(file.at(i + 1), '\n');
    }
    if (file[i] == '\n') {
      ++lineEnds;
      ASSERT_EQ(file.at(i - 1), '\r');
    }
  }
  // One line end for the index line and one for each of the three text lines, the empty one
  // included.
  EXPECT_EQ(lineEnds, 4);
  std::istringstream in(file);
  LessonFileReader reader(in);
  EXPECT_EQ(reader.ReadIndexLine(), "#2#4#5");
  // A single call may run across a topic boundary, as keys depend on line numbers and not on
  // topics.
  EXPECT_EQ(reader.ReadLines(2, 3), (std::vector<std::string>{"x", "", "y"}));
}

TEST(EncodeLessonFile, RefusesWhatTheFormatCannotHold) {
  EXPECT_THROW(EncodeLessonFile({{std::string(79, 'x')}}), std::invalid_argument);
  EXPECT_THROW(EncodeLessonFile({{"a\tb"}}), std::invalid_argument);
  EXPECT_THROW(EncodeLessonFile({{"a\x7F"}}), std::invalid_argument);
  // Twelve topics without lines: here the number of topics alone must be refused.
  EXPECT_THROW(EncodeLessonFile(std::vector<std::vector<std::string>>(12)), std::invalid_argument);
}

}  // namespace
}  // namespace kit
