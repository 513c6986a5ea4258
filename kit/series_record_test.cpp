/*
 * Checks the journal lines in both directions: records are written and compared with the exact
 * text, read back, and read from lines made by hand. Graded() supplies a complete record, and the
 * tests that write change only the fields they are about. The last test puts good, blank and
 * broken lines into one journal and checks what is kept and what is counted.
 */
#include "kit/series_record.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
namespace {

// Seconds and grade value have more decimals than a line keeps, so the expected "100,0" and "2,58"
// also show the rounding; the 80 shows that a whole number still gets its ",0".
SeriesRecord Graded() {
  SeriesRecord record;
  record.date = "2027-01-02";
  record.time = "14:50:03";
  record.program = "zorbix";
  record.training = "EINMALEINS";
  record.settings = "Stufe (2)";
  record.points = 14;
  record.maxPoints = 16;
  record.seconds = 100.04;
  record.secondsAllowed = 80;
  record.graded = true;
  record.penalty = 1;
  record.gradeValue = 2.5833;
  record.gradeWords = "gut";
  return record;
}

TEST(SeriesRecord, FormatsOneLineThatParsesBackToTheSameRecord) {
  // What the texts hold, and how the line must show it.
  const struct {
    const char* training;
    const char* settings;
    const char* fields;  // training;settings as written
  } cases[] = {
      {"EINMALEINS", "Stufe (2)", "EINMALEINS;Stufe (2)"},
      {"GRÖSSEN: Längen", "Stufe (3), Glieder (4)", "GRÖSSEN: Längen;Stufe (3), Glieder (4)"},
      {"A;B", "x", "\"A;B\";x"},
      {"sagt \"gut\"", "", "\"sagt \"\"gut\"\"\";"},
      {"\"", ";", "\"\"\"\";\";\""},
      {"zwei\nZeilen\r", "Tab\tStopp", "zwei Zeilen ;Tab Stopp"},
      {"", "", ";"},
  };
  for (const auto& c : cases) {
    SeriesRecord record = Graded();
    record.training = c.training;
    record.settings = c.settings;
    const std::string line = FormatRecord(record);
    EXPECT_EQ(line, std::string("2027-01-02;14:50:03;zorbix;") + c.fields +
                        ";14;16;100,0;80,0;1;2,58;gut;ja\n");
    // The only line feed is the last character, even for the text with a line break in it. The
    // next step relies on this when it cuts off one character.
    ASSERT_EQ(line.find('\n'), line.size() - 1);
    const auto parsed = ParseRecord(line.substr(0, line.size() - 1));
    ASSERT_TRUE(parsed.has_value()) << line;
    // The lines are compared, not the records: 100.04 seconds come back as 100, but writing them
    // again gives the same text.
    EXPECT_EQ(FormatRecord(*parsed), line);
  }
}

TEST(SeriesRecord, WithoutGradingOrTimeLimitTheFieldsStayEmpty) {
  SeriesRecord record = Graded();
  record.graded = false;
  record.secondsAllowed.reset();
  // Rounds up across the whole number to "60,0", which is why 60 and not 59.96 is expected after
  // parsing.
  record.seconds = 59.96;
  const std::string line = FormatRecord(record);
  // The four empty fields between "60,0" and "nein" are the time limit, penalty, grade value and
  // grade words.
  EXPECT_EQ(line, "2027-01-02;14:50:03;zorbix;EINMALEINS;Stufe (2);14;16;60,0;;;;;nein\n");
  const auto parsed = ParseRecord(line.substr(0, line.size() - 1));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_FALSE(parsed->graded);
  EXPECT_FALSE(parsed->secondsAllowed.has_value());
  EXPECT_DOUBLE_EQ(parsed->seconds, 60);
}

TEST(SeriesRecord, ParsesDecimalCommasAndAWindowsLineEnd) {
  // Uses forms that FormatRecord does not write but ParseRecord accepts: seconds without a comma,
  // a limit with two decimals, quotes around a text that needs none, and a final "\r". Negative
  // points are allowed too.
  const auto record = ParseRecord(
      "2027-01-02;08:05:00;pelko3;BRUCHTRAINER;;-2;24;7;120,25;0;6,5;\"ungenügend\";ja\r");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->points, -2);
  EXPECT_DOUBLE_EQ(record->seconds, 7);
  EXPECT_DOUBLE_EQ(*record->secondsAllowed, 120.25);
  EXPECT_DOUBLE_EQ(record->gradeValue, 6.5);
  EXPECT_EQ(record->gradeWords, "ungenügend");
}

TEST(SeriesRecord, RefusesLinesThatAreNoRecord) {
  // The damaged lines are variations of this one. Asserting first that it parses shows that their
  // refusal comes from the variation and not from the common part.
  const char* const good = "2027-01-02;14:50:03;zorbix;E;S;14;16;100,0;80,0;1;2,58;gut;ja";
  ASSERT_TRUE(ParseRecord(good).has_value());
  const char* const damaged[] = {
      "",
      "2027-01-02;14:50:03;zorbix;E;S;14;16;100,0;80,0;1;2,58;gut",          // a field short
      "2027-01-02;14:50:03;zorbix;E;S;14;16;100,0;80,0;1;2,58;gut;ja;x",     // one too many
      "2027-01-02;14:50:03;zorbix;\"E;S;14;16;100,0;80,0;1;2,58;gut;ja",     // quote not closed
      "2027-01-02;14:50:03;zorbix;\"E\"x;S;14;16;100,0;80,0;1;2,58;gut;ja",  // text after it
      "02.01.2027;14:50:03;zorbix;E;S;14;16;100,0;80,0;1;2,58;gut;ja",       // date
      "2027-01-02;14:50;zorbix;E;S;14;16;100,0;80,0;1;2,58;gut;ja",          // time
      "2027-01-02;14:50:03;zorbix;E;S;vierzehn;16;100,0;80,0;1;2,58;gut;ja",
      "2027-01-02;14:50:03;zorbix;E;S;14;-16;100,0;80,0;1;2,58;gut;ja",
      "2027-01-02;14:50:03;zorbix;E;S;14;16;100.0;80,0;1;2,58;gut;ja",  // decimal point
      "2027-01-02;14:50:03;zorbix;E;S;14;16;100,;80,0;1;2,58;gut;ja",
      "2027-01-02;14:50:03;zorbix;E;S;14;16;-1,0;80,0;1;2,58;gut;ja",
      "2027-01-02;14:50:03;zorbix;E;S;99999999999;16;1;80,0;1;2,58;gut;ja",  // too large
      "2027-01-02;14:50:03;zorbix;E;S;14;16;1,1234567;80,0;1;2,58;gut;ja",
      "2027-01-02;14:50:03;zorbix;E;S;14;16;100,0;80,0;1;;gut;ja",        // no grade value
      "2027-01-02;14:50:03;zorbix;E;S;14;16;100,0;80,0;1;2,58;;ja",       // no grade words
      "2027-01-02;14:50:03;zorbix;E;S;14;16;100,0;80,0;1;2,58;gut;nein",  // a grade, ungraded
      "2027-01-02;14:50:03;zorbix;E;S;14;16;100,0;80,0;1;2,58;gut;vielleicht",
  };
  // EXPECT lets the loop go on after a failure, and the printed line tells which entry was
  // accepted.
  for (const char* line : damaged) EXPECT_FALSE(ParseRecord(line).has_value()) << line;
}

TEST(SeriesRecord, AJournalSkipsTheHeaderAndBlankLinesAndCountsDamagedOnes) {
  const std::string a = FormatRecord(Graded());
  SeriesRecord second = Graded();
  second.training = "TERMAUFGABEN";
  const std::string b = FormatRecord(second);
  // In order: header, a, an empty line, "Unsinn", the start of a, b, a line of blanks, and b
  // without its "\n". The first 20 characters of a hold a valid date and time but give too few
  // fields, so they make the second damaged line.
  const std::string text = std::string(JournalHeader()) + a + "\n" + "Unsinn\n" + a.substr(0, 20) +
                           "\n" + b + "   \n" + b.substr(0, b.size() - 1);
  const JournalRecords journal = ParseJournal(text);
  ASSERT_EQ(journal.records.size(), 3u);
  EXPECT_EQ(journal.records[0].training, "EINMALEINS");
  EXPECT_EQ(journal.records[1].training, "TERMAUFGABEN");
  EXPECT_EQ(journal.records[2].training, "TERMAUFGABEN");  // the last line needs no "\n"
  EXPECT_EQ(journal.damagedLines, 2);
  EXPECT_EQ(ParseJournal("").records.size(), 0u);
  // A spreadsheet program may save the journal without the byte order mark.
  const std::string header(JournalHeader());
  // Makes sure the mark is there before substr(3) below removes its three bytes.
  ASSERT_EQ(header.rfind("\xEF\xBB\xBF", 0), 0u);
  const JournalRecords withoutMark = ParseJournal(header.substr(3) + a);
  EXPECT_EQ(withoutMark.records.size(), 1u);
  EXPECT_EQ(withoutMark.damagedLines, 0);
}

}  // namespace
}  // namespace kit
