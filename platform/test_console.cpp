/*
 * Stands in for a real console by keeping keys, clocks and journal in memory. Type, Key and Keys
 * append to one queue and ReadKey takes from its front. Pause moves time through AdvanceClock, so
 * tests run without waiting. The screen is read back through Text, Attr and Dump.
 */
#include "platform/test_console.h"

#include <cmath>

#include "platform/cp437.h"

namespace platform {

namespace keys {
std::vector<int> Extended(int scanCode) {
  return {kExtendedKey, scanCode};
}
std::vector<int> Up() {
  return Extended(scan::kUp);
}
std::vector<int> Down() {
  return Extended(scan::kDown);
}
std::vector<int> F2() {
  return Extended(scan::kF2);
}
}  // namespace keys

// previous_ is read before this console registers, so nested consoles must be destroyed in reverse
// order to restore the right one.
TestConsole::TestConsole() : previous_(PeekCurrentConsole()) {
  SetCurrentConsole(this);
}

TestConsole::~TestConsole() {
  SetCurrentConsole(previous_);
}

TestConsole& TestConsole::Type(std::string_view text) {
  // Through unsigned char, so that bytes from 128 up do not become negative key codes.
  for (char c : ToCp437(text)) script_.push_back(static_cast<unsigned char>(c));
  return *this;
}

TestConsole& TestConsole::Key(int code) {
  script_.push_back(code);
  return *this;
}

TestConsole& TestConsole::Keys(const std::vector<int>& codes) {
  for (int code : codes) script_.push_back(code);
  return *this;
}

int TestConsole::ReadKey() {
  // The hook runs before the empty check: it can still add keys, and it is also called for a read
  // that then throws.
  if (onKeyRead_) onKeyRead_(*this);
  if (script_.empty()) throw ScriptExhausted();
  int code = script_.front();
  script_.pop_front();
  ++keysRead_;
  return code;
}

std::string TestConsole::AppendToJournal(std::string_view header, std::string_view line) {
  // An empty result means success; a failure leaves the journal as it was.
  if (!journalFailure_.empty()) return journalFailure_;
  if (journal_.empty()) journal_ = header;
  journal_ += line;
  return "";
}

void TestConsole::Pause(int milliseconds) {
  if (milliseconds <= 0) return;
  pausedMs_ += milliseconds;
  AdvanceClock(milliseconds / 1000.0);
}

TimeOfDay TestConsole::Now() {
  // Rounds down, as a clock does: 10.999 s shows 10 seconds and 99 hundredths, not 11.
  long hundredths = std::lround(std::floor(clockSeconds_ * 100));
  TimeOfDay t;
  t.hundredths = static_cast<int>(hundredths % 100);
  long seconds = hundredths / 100;
  t.seconds = static_cast<int>(seconds % 60);
  t.minutes = static_cast<int>(seconds / 60 % 60);
  t.hours = static_cast<int>(seconds / 3600 % 24);
  return t;
}

void TestConsole::SetTime(int hours, int minutes, int seconds, int hundredths) {
  clockSeconds_ = hours * 3600.0 + minutes * 60.0 + seconds + hundredths / 100.0;
}

void TestConsole::AdvanceClock(double seconds) {
  monotonicSeconds_ += seconds;
  // The time of day wraps at midnight, the monotonic clock does not: 23:59:59 plus 2 s gives
  // 00:00:01.
  clockSeconds_ = std::fmod(clockSeconds_ + seconds, 24 * 3600.0);
}

std::string TestConsole::Text(int column, int row, int count) const {
  std::string text;
  // Stops at the right edge, so the result can cover fewer than count columns.
  for (int col = column; col < column + count && col <= kScreenColumns; ++col)
    AppendUtf8(text, GlyphOf(screen().At(col, row).code));
  return text;
}

int TestConsole::Attr(int column, int row) const {
  return screen().At(column, row).attr;
}

std::string TestConsole::Dump() const {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) out += Row(row) + "\n";
  return out;
}

}  // namespace platform
