/*
 * Turns the records of the results journal into a German plain-text report with aligned columns.
 * ResultsReport joins two tables, one that groups the records by training and one that lists the
 * latest of them, and ends with a note on damaged lines. Both tables hand finished texts to Table,
 * which measures characters instead of bytes, because umlauts, dashes and trend blocks take
 * several bytes in UTF-8. The records must come oldest first: nothing here sorts them, and the end
 * of the list counts as the latest.
 */
#include "main/results_report.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "kit/evaluation.h"
#include "kit/number_format.h"

namespace zorbix {
namespace {

constexpr size_t kTrendLength = 10;
constexpr size_t kLatestCount = 20;
// Texts wider than this are cut with "…", so that rows stay readable.
constexpr size_t kWidestText = 24;
constexpr std::string_view kNone = "–";
// TrendRow divides by the distance between these two ends (5.5), so they must stay different.
constexpr double kBestGradeValue = 1.0;
constexpr double kWorstGradeValue = 6.5;

// Counts characters by skipping UTF-8 continuation bytes (binary 10xxxxxx), so the three bytes of
// "…" count as one.
size_t Width(std::string_view utf8) {
  size_t count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// At most width characters; a longer text ends in "…".
std::string Cut(std::string_view utf8, size_t width) {
  if (Width(utf8) <= width) return std::string(utf8);
  std::string cut;
  size_t count = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Stops at the first byte of character number width, before copying it. No character is split,
    // and "…" takes the freed place: 30 letters cut to 24 become 23 letters and "…".
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && ++count == width) break;
    cut += utf8[i];
  }
  return cut + "…";
}

// The std::min keeps the unsigned subtraction from wrapping round: a text wider than width gets no
// blanks and stays whole.
std::string PadRight(std::string_view text, size_t width) {
  return std::string(text) + std::string(width - std::min(width, Width(text)), ' ');
}

std::string PadLeft(std::string_view text, size_t width) {
  return std::string(width - std::min(width, Width(text)), ' ') + std::string(text);
}

// A table: columns of texts, the widest text (or heading) sets each column's width;
// columns marked right are right-aligned. Two blanks between columns.
class Table {
 public:
  // The headings become row 0, so they are measured and aligned like the data. Text looks up
  // right_ by column, so no row may have more cells than right has entries.
  Table(std::vector<std::string> headings, std::vector<bool> right)
      : rows_{std::move(headings)}, right_(std::move(right)) {}
  void Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

  std::string Text() const {
    // The widths need a pass over all rows before the first line can be written.
    std::vector<size_t> widths(right_.size(), 0);
    for (const auto& row : rows_)
      for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    std::string text;
    for (const auto& row : rows_) {
      std::string line;
      for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) line += "  ";
        line += right_[i] ? PadLeft(row[i], widths[i]) : PadRight(row[i], widths[i]);
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      text += line + "\n";
    }
    return text;
  }

 private:
  std::vector<std::vector<std::string>> rows_;
  std::vector<bool> right_;
};

// The pointers in graded lead into the caller's records, which must stay alive and unmoved while a
// Training is in use.
struct Training {
  std::string program, name;
  int series = 0;
  std::vector<const kit::SeriesRecord*> graded;  // oldest first
};

std::string Grade(const kit::SeriesRecord* record) {
  return record == nullptr ? std::string(kNone) : ShortGrade(record->gradeWords);
}

std::string TrainingTable(const std::vector<kit::SeriesRecord>& records) {
  std::vector<Training> trainings;
  for (const kit::SeriesRecord& record : records) {
    // Program and name together identify a training, so the same name in two programs gives two
    // rows. Rows keep the order in which the trainings first occur.
    auto found = std::find_if(trainings.begin(), trainings.end(), [&](const Training& t) {
      return t.program == record.program && t.name == record.training;
    });
    if (found == trainings.end())
      found = trainings.insert(trainings.end(), {record.program, record.training, 0, {}});
    // Ungraded series count here too, though they reach neither the grades nor the trend.
    ++found->series;
    if (record.graded) found->graded.push_back(&record);
  }
  Table table({"Training", "Programm", "Serien", "zuletzt", "beste", "Verlauf"},
              {false, false, true, false, false, false});
  for (const Training& training : trainings) {
    const kit::SeriesRecord* latest = training.graded.empty() ? nullptr : training.graded.back();
    const kit::SeriesRecord* best = nullptr;
    // With <= the later of two equal grades wins.
    for (const kit::SeriesRecord* record : training.graded)
      if (best == nullptr || record->gradeValue <= best->gradeValue) best = record;
    std::vector<double> trend;
    // With 24 grades this starts at index 14; with 3, std::min makes it 0 instead of letting the
    // subtraction wrap.
    const size_t from = training.graded.size() - std::min(training.graded.size(), kTrendLength);
    for (size_t i = from; i < training.graded.size(); ++i)
      trend.push_back(training.graded[i]->gradeValue);
    table.Add({Cut(training.name, kWidestText), training.program, std::to_string(training.series),
               Grade(latest), Grade(best), TrendRow(trend)});
  }
  return table.Text();
}

std::string LatestTable(const std::vector<kit::SeriesRecord>& records) {
  Table table({"Datum", "Zeit", "Programm", "Training", "Einstellungen", "Punkte", "Dauer", "Note"},
              {false, false, false, false, false, true, true, false});
  const size_t from = records.size() - std::min(records.size(), kLatestCount);
  for (size_t i = from; i < records.size(); ++i) {
    const kit::SeriesRecord& record = records[i];
    std::string duration = kit::MinutesAndSeconds(record.seconds);
    // Leading blanks would widen the column; Table does the right-aligning itself.
    duration.erase(0, duration.find_first_not_of(' '));
    table.Add({record.date, record.time.substr(0, 5), record.program,
               Cut(record.training, kWidestText), Cut(record.settings, kWidestText),
               std::to_string(record.points) + "/" + std::to_string(record.maxPoints), duration,
               record.graded ? record.gradeWords : "ohne Note"});
  }
  return table.Text();
}

}  // namespace

std::string ShortGrade(std::string_view gradeWords) {
  for (int grade = 1; grade <= 6; ++grade) {
    const std::string_view name = kit::GradeName(grade);
    if (gradeWords.substr(0, name.size()) != name) continue;
    const std::string_view tendency = gradeWords.substr(name.size());
    // The tendency must match to the blank: "gut  ( plus )" gives "2+", but with a single blank
    // before the bracket the result is "?".
    if (tendency.empty()) return std::to_string(grade);
    if (tendency == "  ( plus )") return std::to_string(grade) + "+";
    if (tendency == "  ( minus )") return std::to_string(grade) + "-";
  }
  return "?";
}

std::string TrendRow(const std::vector<double>& gradeValues) {
  static const char* const kBlocks[] = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
  constexpr int kLevels = 8;
  std::string row;
  for (double value : gradeValues) {
    // Clamping keeps the block index within 0..7 for values off the scale.
    const double clamped = std::clamp(value, kBestGradeValue, kWorstGradeValue);
    // A grade of 3.2 gives 3.3 / 5.5 = 0.6; times 7 that is 4.2, rounded to index 4, "▅".
    const double share = (kWorstGradeValue - clamped) / (kWorstGradeValue - kBestGradeValue);
    row += kBlocks[kit::RoundHalfAway(share * (kLevels - 1))];
  }
  return row;
}

std::string ResultsReport(const kit::JournalRecords& journal, std::string_view place) {
  std::string text = "Ergebnisse aus " + std::string(place) + "\n\n";
  const auto& records = journal.records;
  if (records.empty()) {
    text += "Noch keine Ergebnisse gespeichert.\n";
  } else {
    text += TrainingTable(records);
    const size_t shown = std::min(records.size(), kLatestCount);
    text += shown == 1 ? "\nDie letzte Serie:\n"
                       : "\nDie letzten " + std::to_string(shown) + " Serien:\n";
    text += LatestTable(records);
  }
  // Stands outside the branch above, so damaged lines are reported even when no record could be
  // shown.
  if (journal.damagedLines == 1) text += "\n1 beschädigte Zeile übersprungen.\n";
  if (journal.damagedLines > 1)
    text += "\n" + std::to_string(journal.damagedLines) + " beschädigte Zeilen übersprungen.\n";
  return text;
}

}  // namespace zorbix
