/*
 * Checks that UTF-8 topic text becomes code page 437 lines, that unstorable text is refused with
 * an exact message, and that topics survive being encoded and read back. The earlier tests call
 * TopicFromSource alone on literals. The last one chains it with the encoder, the index parser,
 * the line reader and TopicToUtf8, so writing and reading have to agree.
 */
#include "tools/lesson_source.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kit/lesson_file.h"
#include "platform/cp437.h"

namespace tools {
namespace {

TEST(TopicFromSource, ConvertsLinesToCodePage437) {
  const auto lines = TopicFromSource("Brüche\r\n\nGrößen ½\n", "01.txt");
  // Split literals keep a hex escape from taking in the next letter: c after \x81 and e after \xE1
  // are hex digits too.
  EXPECT_EQ(lines, (std::vector<std::string>{"Br\x81"
                                             "che",
                                             "",
                                             "Gr\x94\xE1"
                                             "en \xAB"}));
  EXPECT_EQ(TopicFromSource("ohne Zeilenende", "x").size(), 1u);
}

TEST(TopicFromSource, RefusesWhatALessonFileCannotHoldNamingFileAndLine) {
  const std::string kOnlyStorable = " cannot be stored; lesson files hold codes 32-126 and 128-255";
  const std::string full(78, 'x');
  // U+2302 does have a code, 127, so it gets the unstorable message, while U+20AC has none and
  // gets the other.
  const struct {
    std::string source;
    std::string message;
  } cases[] = {
      {full + "\n" + full + "y\n", "03.txt:2: 79 characters, at most 78 allowed"},
      {"a\n\tb\n", "03.txt:2: column 1: U+0009 (code 9)" + kOnlyStorable},
      {"ab\x7F\n", "03.txt:1: column 3: U+007F (code 127)" + kOnlyStorable},
      {"\xE2\x8C\x82\n", "03.txt:1: column 1: U+2302 (code 127)" + kOnlyStorable},
      {"Pfeil ►\n", "03.txt:1: column 7: U+25BA (code 16)" + kOnlyStorable},
      {"eins\nzwei \xE2\x82\xAC\n", "03.txt:2: column 6: U+20AC has no code page 437 code"},
      {"a\rb\n", "03.txt:1: column 2: U+000D (code 13)" + kOnlyStorable},
      {"", "03.txt:1: the topic has no lines"},
      {platform::Repeated("x\n", 301), "03.txt:301: a topic has at most 300 lines"},
  };
  for (const auto& c : cases) {
    try {
      TopicFromSource(c.source, "03.txt");
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const SourceError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(TopicFromSource, LongestLineIsAccepted) {
  // Ä takes two bytes in UTF-8, so these 79 bytes pass only if the limit counts characters.
  const std::string full = "Ä" + std::string(77, 'x');
  EXPECT_EQ(TopicFromSource(full, "x").at(0).size(), 78u);
}

TEST(LessonFileRoundTrip, SourcesComeBackFromTheWrittenFile) {
  const std::vector<std::string> sources[] = {
      {"Erstes Thema: Zahlen", "", "¼ + ¼ = ½   ╔═╗ ±√π", std::string(78, '~')},
      {"Zweites Thema", "äöüÄÖÜß"},
      {"Drittes Thema"},
  };
  std::vector<std::vector<std::string>> topics;
  for (const auto& source : sources) {
    std::string text;
    for (const auto& line : source) text += line + "\n";
    topics.push_back(TopicFromSource(text, "x"));
  }
  std::istringstream file(kit::EncodeLessonFile(topics));
  kit::LessonFileReader reader(file);
  const auto starts = kit::ParseIndexLine(reader.ReadIndexLine());
  ASSERT_TRUE(starts);
  ASSERT_EQ(*starts, (std::vector<int>{2, 6, 8, 9}));
  for (int topic = 1; topic <= 3; ++topic) {
    const int first = (*starts)[topic - 1];
    const auto lines = reader.ReadLines(first, (*starts)[topic] - first);
    ASSERT_TRUE(lines) << topic;
    EXPECT_EQ(TopicToUtf8(*lines), sources[topic - 1]);
  }
}

}  // namespace
}  // namespace tools
