/*
 * Turns the outcome of a finished series into a journal record and appends it. KeepSeriesResult
 * builds the record with MakeSeriesRecord, hands its formatted line to the console and queues a
 * German message if the append gives a reason for failing. The training's name is that of the last
 * title bar drawn, so the record has to be made before another title is shown.
 */
#include "kit/results_journal.h"

#include <algorithm>
#include <cmath>

#include "kit/clock.h"
#include "kit/number_format.h"
#include "kit/panels.h"
#include "platform/console.h"
#include "platform/deferred_messages.h"
#include "platform/local_time.h"
#include "platform/program_path.h"
#include "platform/results_journal.h"

namespace kit {
namespace {

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// Seconds as a record keeps them: never negative, never beyond a day of training.
double RecordedSeconds(double seconds) {
  constexpr double kLongest = 24 * 3600;
  // NaN and infinities become 0 ahead of the clamp, which would let NaN through and turn infinity
  // into a full day.
  return std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongest) : 0.0;
}

std::string Trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return "";
  return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

// "zorbix: Das Ergebnis „EINMALEINS“ (Stufe (1), Note gut) vom 2027-01-02 um 14:50:03
// wurde nicht gespeichert: <why>"
std::string NotKeptMessage(const SeriesRecord& record, const std::string& why) {
  std::string what = record.settings;
  const std::string grade = record.graded ? "Note " + record.gradeWords : "ohne Note";
  // Without settings the bracket holds the grade alone, with no leading comma.
  what += (what.empty() ? "" : ", ") + grade;
  const std::string program = record.program.empty() ? "zorbix" : record.program;
  return program + ": Das Ergebnis \u201e" + record.training + "\u201c (" + what + ") vom " +
         record.date + " um " + record.time + " wurde nicht gespeichert: " + why;
}

}  // namespace

SeriesRecord MakeSeriesRecord(const SeriesOutcome& outcome, const Evaluation* evaluation) {
  // Read once, so that date and time belong to the same moment even around midnight.
  const platform::LocalDateTime now = platform::LocalNow();
  SeriesRecord record;
  record.date = std::to_string(now.year) + "-" + TwoDigits(now.month) + "-" + TwoDigits(now.day);
  record.time = TwoDigits(now.hours) + ":" + TwoDigits(now.minutes) + ":" + TwoDigits(now.seconds);
  record.program = platform::ProgramName();
  record.training = CurrentTitle();
  record.settings = outcome.settings;
  record.points = outcome.points;
  record.maxPoints = outcome.maxPoints;
  record.seconds = RecordedSeconds(ElapsedAcrossMidnight(outcome.elapsedSeconds));
  // Without an allowance the limit stays unset instead of becoming 0 s; 8 points at 5 s each allow
  // 40 s.
  if (outcome.allowance > 0)
    record.secondsAllowed = RecordedSeconds(outcome.maxPoints * outcome.allowance);
  // A null evaluation leaves the record ungraded, with the grade fields at their defaults.
  if (evaluation != nullptr) {
    record.graded = true;
    record.penalty = evaluation->penalty;
    record.gradeValue = evaluation->gradeValue;
    record.gradeWords =
        Trimmed(std::string(GradeName(evaluation->grade)) + std::string(evaluation->tendency));
  }
  return record;
}

void KeepSeriesResult(const SeriesOutcome& outcome, const Evaluation* evaluation) {
  if (platform::ResultsJournalSwitchedOff()) return;
  const SeriesRecord record = MakeSeriesRecord(outcome, evaluation);
  const std::string why =
      platform::CurrentConsole().AppendToJournal(JournalHeader(), FormatRecord(record));
  // An empty reason means the record was kept.
  if (!why.empty()) platform::DeferMessage(NotKeptMessage(record, why));
}

}  // namespace kit
