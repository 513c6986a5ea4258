/*
 * Turns a training result into one line of text and back again. Writing sends each field through
 * AppendField, which cleans and quotes it; reading cuts a line with SplitFields and then checks
 * the fields by position, so both directions rely on the same field order. ParseJournal works
 * through a whole text line by line and hands the candidates to ParseRecord. Nothing is kept
 * between calls, and a line that cannot be read gives nullopt, not an exception.
 */
#include "kit/series_record.h"

#include <cctype>
#include <cstdint>

#include "kit/number_format.h"

namespace kit {
namespace {

// The byte order mark that tells spreadsheet programs the file is UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Same order as the writes in FormatRecord and the indexes in ParseRecord. ParseJournal knows the
// header by comparing a line with this exact text, so a header worded otherwise counts as damaged.
constexpr std::string_view kFieldNames =
    "Datum;Uhrzeit;Programm;Training;Einstellungen;Punkte;Punkte möglich;Zeit (s);"
    "Zeit erlaubt (s);Zeitstrafe;Notenwert;Note;benotet";
constexpr char kSeparator = ';';
constexpr char kQuote = '"';
constexpr std::string_view kYes = "ja";
constexpr std::string_view kNo = "nein";
// ParseRecord reads f[0] to f[12] on the strength of this count; it has to change together with
// the names above.
constexpr int kFieldCount = 13;
// Seconds are kept to a tenth, grade values to a hundredth.
constexpr int kSecondsDecimals = 1;
constexpr int kGradeDecimals = 2;
// Larger numbers than these are no record of ours.
constexpr int64_t kLargestWhole = 1000000000;
constexpr int kLargestDecimals = 6;

// The cast matters: where char is signed, the bytes of "ö" are negative and would pass as control
// characters.
std::string WithoutControls(std::string_view text) {
  std::string clean(text);
  for (char& c : clean)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return clean;
}

// The separator is written only when the line already holds something, so the first field of a
// line must not be empty.
void AppendField(std::string& line, std::string_view text) {
  if (!line.empty()) line += kSeparator;
  const std::string clean = WithoutControls(text);
  // Line breaks are already blanks here, so only the separator and the quote itself call for
  // quoting.
  if (clean.find_first_of(";\"") == std::string::npos) {
    line += clean;
    return;
  }
  line += kQuote;
  for (char c : clean) {
    // A quote inside is doubled: sagt "gut" is written as "sagt ""gut""".
    if (c == kQuote) line += kQuote;
    line += c;
  }
  line += kQuote;
}

std::string Decimal(double value, int decimals) {
  std::string text = Fixed(value, 0, decimals);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

// The fields of a line; nullopt when a quoted field is not closed or is followed by
// anything but a separator.
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
  // Starting with one empty field makes n separators give n + 1 fields; an empty line gives one.
  std::vector<std::string> fields(1);
  size_t i = 0;
  while (i < line.size()) {
    // Fetched anew in each round, because emplace_back may move the strings.
    std::string& field = fields.back();
    // A quote opens a quoted field only at its start; further on it is an ordinary character, so
    // a"b stays as it is.
    if (line[i] == kQuote && field.empty()) {
      for (++i;; ++i) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] != kQuote) {
          field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == kQuote) {
          // Two quotes stand for one, and the second is skipped; a single quote closes the field.
          field += kQuote;
          ++i;
        } else {
          break;
        }
      }
      ++i;
      if (i < line.size() && line[i] != kSeparator) return std::nullopt;
    } else if (line[i] != kSeparator) {
      field += line[i++];
      continue;
    }
    // After a closing quote the line may be at its end, and then no field is added. A separator at
    // the very end does add a last, empty one.
    if (i < line.size()) {  // at a separator
      fields.emplace_back();
      ++i;
    }
  }
  return fields;
}

bool IsDigits(std::string_view text) {
  // Because of this, "-" and "100," are refused: what follows the sign or the comma is empty.
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::optional<int64_t> ParseDigits(std::string_view text) {
  if (!IsDigits(text)) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    // Checked after each digit, so value cannot overflow: "99999999999" is given up at its tenth
    // digit.
    if (value > kLargestWhole) return std::nullopt;
  }
  return value;
}

std::optional<int> ParseWhole(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const auto value = ParseDigits(negative ? text.substr(1) : text);
  if (!value) return std::nullopt;
  // The magnitude is at most kLargestWhole, which fits a 32-bit int with either sign.
  return static_cast<int>(negative ? -*value : *value);
}

// "83,4" or "83": a number of at least 0 with a decimal comma.
std::optional<double> ParseDecimal(std::string_view text) {
  const size_t comma = text.find(',');
  // Without a comma, substr takes the whole text, so "83" goes the same way as "83,4".
  const auto whole = ParseDigits(text.substr(0, comma));
  if (!whole) return std::nullopt;
  double value = static_cast<double>(*whole);
  if (comma == std::string_view::npos) return value;
  const std::string_view decimals = text.substr(comma + 1);
  if (decimals.size() > kLargestDecimals) return std::nullopt;
  const auto fraction = ParseDigits(decimals);
  if (!fraction) return std::nullopt;
  double scale = 1;
  // The scale follows the number of digits, not their value, so leading zeros count: "7,05" gives
  // 7 + 5 / 100.
  for (size_t i = 0; i < decimals.size(); ++i) scale *= 10;
  return value + static_cast<double>(*fraction) / scale;
}

// "2027-01-02" or "14:50:03": digit pairs (a four-digit year first) with separators.
bool HasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    // A '9' in the shape stands for any digit, every other character for itself. Only the form is
    // compared, not whether the month or hour exists.
    if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

}  // namespace

std::string JournalHeader() {
  return std::string(kByteOrderMark) + std::string(kFieldNames) + "\n";
}

std::string FormatRecord(const SeriesRecord& record) {
  std::string line;
  AppendField(line, record.date);
  AppendField(line, record.time);
  AppendField(line, record.program);
  AppendField(line, record.training);
  AppendField(line, record.settings);
  AppendField(line, std::to_string(record.points));
  AppendField(line, std::to_string(record.maxPoints));
  // Rounding happens here: 100.04 is written as "100,0" and read back as 100.
  AppendField(line, Decimal(record.seconds, kSecondsDecimals));
  AppendField(line, record.secondsAllowed ? Decimal(*record.secondsAllowed, kSecondsDecimals) : "");
  AppendField(line, record.graded ? std::to_string(record.penalty) : "");
  AppendField(line, record.graded ? Decimal(record.gradeValue, kGradeDecimals) : "");
  AppendField(line, record.graded ? record.gradeWords : "");
  AppendField(line, record.graded ? kYes : kNo);
  return line + "\n";
}

std::optional<SeriesRecord> ParseRecord(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto fields = SplitFields(line);
  // Must come before any f[...] below, which would otherwise reach past the end.
  if (!fields || fields->size() != kFieldCount) return std::nullopt;
  const std::vector<std::string>& f = *fields;
  SeriesRecord record;
  if (!HasShape(f[0], "9999-99-99") || !HasShape(f[1], "99:99:99")) return std::nullopt;
  record.date = f[0];
  record.time = f[1];
  record.program = f[2];
  record.training = f[3];
  record.settings = f[4];
  const auto points = ParseWhole(f[5]);
  const auto maxPoints = ParseWhole(f[6]);
  const auto seconds = ParseDecimal(f[7]);
  if (!points || !maxPoints || *maxPoints < 0 || !seconds) return std::nullopt;
  record.points = *points;
  record.maxPoints = *maxPoints;
  record.seconds = *seconds;
  if (!f[8].empty()) {
    record.secondsAllowed = ParseDecimal(f[8]);
    // Without this check an unreadable limit would pass for a series with no limit.
    if (!record.secondsAllowed) return std::nullopt;
  }
  // "ja" needs all three grading fields, "nein" needs them empty, and any other word is refused,
  // so no record is half graded.
  if (f[12] == kYes) {
    const auto penalty = ParseWhole(f[9]);
    const auto gradeValue = ParseDecimal(f[10]);
    if (!penalty || !gradeValue || f[11].empty()) return std::nullopt;
    record.graded = true;
    record.penalty = *penalty;
    record.gradeValue = *gradeValue;
    record.gradeWords = f[11];
  } else if (f[12] != kNo || !f[9].empty() || !f[10].empty() || !f[11].empty()) {
    return std::nullopt;
  }
  return record;
}

JournalRecords ParseJournal(std::string_view text) {
  JournalRecords result;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Moved on before the line is judged, so that the continue below cannot repeat it; a last line
    // without "\n" leaves text empty.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The "\r" has to be gone by now, or the header would not match. The header is skipped
    // wherever it stands, not just at the top.
    if (line.find_first_not_of(' ') == std::string_view::npos || line == kFieldNames) continue;
    if (auto record = ParseRecord(line))
      result.records.push_back(std::move(*record));
    else
      ++result.damagedLines;
  }
  return result;
}

}  // namespace kit
