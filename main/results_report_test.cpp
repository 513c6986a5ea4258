/*
 * Checks the report's building blocks one by one and then whole reports as text. Record builds
 * series that differ only in training, time and grade, so the expected tables can be written out
 * by hand. The report tests cover the full layout, the limits on rows, grades and text width, and
 * the singular and empty wordings.
 */
#include "main/results_report.h"

#include <gtest/gtest.h>

#include <string>

namespace zorbix {
namespace {

// A gradeValue of 0 makes the series ungraded. The fixed points and seconds appear as "20/24" and
// "1:40" in every row.
kit::SeriesRecord Record(const char* training, const char* time, double gradeValue,
                         const char* words) {
  kit::SeriesRecord record;
  record.date = "2027-01-02";
  record.time = time;
  record.program = "zorbix";
  record.training = training;
  record.settings = "Stufe (1)";
  record.points = 20;
  record.maxPoints = 24;
  record.seconds = 100;
  record.graded = gradeValue > 0;
  record.gradeValue = gradeValue;
  record.gradeWords = words;
  return record;
}

// The last three cases must fail: an unknown word, a tendency with one blank instead of two, and
// an empty text.
TEST(ShortGrade, WritesTheGradeAsAReportDoes) {
  const struct {
    const char* words;
    const char* grade;
  } cases[] = {
      {"sehr gut", "1"},
      {"gut  ( plus )", "2+"},
      {"befriedigend  ( minus )", "3-"},
      {"ungenügend", "6"},
      {"mangelhaft  ( plus )", "5+"},
      {"prima", "?"},
      {"gut ( plus )", "?"},
      {"", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortGrade(c.words), c.grade) << c.words;
}

TEST(TrendRow, TheBetterTheGradeTheTallerTheBlock) {
  // The values lie about 0.8 apart, a seventh of the scale, so each one lands on the next block.
  EXPECT_EQ(TrendRow({6.5, 5.7, 4.9, 4.2, 3.4, 2.6, 1.8, 1.0}), "▁▂▃▄▅▆▇█");
  EXPECT_EQ(TrendRow({0.0, 9.0}), "█▁");  // beyond the scale: its ends
  EXPECT_EQ(TrendRow({}), "");
}

TEST(ResultsReport, OneRowATrainingThenTheLatestSeries) {
  kit::JournalRecords journal;
  // The best grade (1.33) is not the latest (2.0), so mixing up the two columns would show. The
  // ungraded training has no trend, and its row ends at the dash without trailing blanks.
  journal.records = {
      Record("EINMALEINS", "10:00:00", 3.2, "befriedigend"),
      Record("TERMAUFGABEN", "10:05:00", 0, ""),
      Record("EINMALEINS", "10:10:00", 1.33, "sehr gut"),
      Record("EINMALEINS", "10:20:00", 2.0, "gut  ( plus )"),
  };
  journal.damagedLines = 2;
  EXPECT_EQ(
      ResultsReport(journal, "/tmp/ergebnisse.csv"),
      "Ergebnisse aus /tmp/ergebnisse.csv\n"
      "\n"
      "Training      Programm  Serien  zuletzt  beste  Verlauf\n"
      "EINMALEINS    zorbix         3  2+       1      ▅█▇\n"
      "TERMAUFGABEN  zorbix         1  –        –\n"
      "\n"
      "Die letzten 4 Serien:\n"
      "Datum       Zeit   Programm  Training      Einstellungen  Punkte  Dauer  Note\n"
      "2027-01-02  10:00  zorbix    EINMALEINS    Stufe (1)       20/24   1:40  befriedigend\n"
      "2027-01-02  10:05  zorbix    TERMAUFGABEN  Stufe (1)       20/24   1:40  ohne Note\n"
      "2027-01-02  10:10  zorbix    EINMALEINS    Stufe (1)       20/24   1:40  sehr gut\n"
      "2027-01-02  10:20  zorbix    EINMALEINS    Stufe (1)       20/24   1:40  gut  ( plus )\n"
      "\n"
      "2 beschädigte Zeilen übersprungen.\n");
}

TEST(ResultsReport, KeepsTheLastTwentySeriesAndTheLastTenGrades) {
  kit::JournalRecords journal;
  // Grades 0 to 13 are the worst and the rest the best, so a trend reaching back beyond ten grades
  // would show a low block.
  for (int i = 0; i < 25; ++i) {
    const std::string time = "10:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00";
    journal.records.push_back(
        Record("EINMALEINS", time.c_str(), i < 14 ? 6.5 : 1.0, i < 14 ? "ungenügend" : "sehr gut"));
  }
  // Renaming the last record leaves 24 series for EINMALEINS and gives a name long enough to be
  // cut.
  journal.records.back().training = std::string(30, 'X');
  const std::string report = ResultsReport(journal, "x");
  EXPECT_NE(report.find("zorbix        24  1        1      ██████████\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("Die letzten 20 Serien:"), std::string::npos);
  // Of 25 records the first five (10:00 to 10:04) drop out. The two blanks are the column gap,
  // which ties the match to the time column.
  EXPECT_EQ(report.find("10:04  "), std::string::npos) << report;
  EXPECT_NE(report.find("10:05  "), std::string::npos);
  EXPECT_NE(report.find(std::string(23, 'X') + "…  "), std::string::npos) << report;
}

TEST(ResultsReport, AnEmptyJournalSaysSo) {
  EXPECT_EQ(ResultsReport({}, "x"), "Ergebnisse aus x\n\nNoch keine Ergebnisse gespeichert.\n");
  // Damaged lines without any record must still be reported, here in the singular.
  kit::JournalRecords damaged;
  damaged.damagedLines = 1;
  EXPECT_EQ(ResultsReport(damaged, "x"),
            "Ergebnisse aus x\n\nNoch keine Ergebnisse gespeichert.\n\n1 beschädigte Zeile "
            "übersprungen.\n");
  kit::JournalRecords one;
  one.records = {Record("EINMALEINS", "10:00:00", 1.0, "sehr gut")};
  EXPECT_NE(ResultsReport(one, "x").find("\nDie letzte Serie:\n"), std::string::npos);
}

}  // namespace
}  // namespace zorbix
