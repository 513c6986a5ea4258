// A headless console for tests: keys come from a script, pauses advance a fake
// clock, and the screen is read back cell by cell.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/key_codes.h"

namespace platform {

// Thrown by ReadKey when the script has no key left, so a test never hangs.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("key read past the end of the script") {}
};

// Extended keys for the script (the plain key codes are in key_codes.h).
namespace keys {
// An extended key: 0 followed by its scan code.
std::vector<int> Extended(int scanCode);
std::vector<int> Up();
std::vector<int> Down();
std::vector<int> F2();
}  // namespace keys

class TestConsole : public Console {
 public:
  // Installs itself as the current console and restores the previous one on exit.
  TestConsole();
  ~TestConsole() override;

  // Appends keys to the script: text is typed byte by byte (UTF-8 converted to
  // code page 437), numbers are raw key codes.
  TestConsole& Type(std::string_view text);
  TestConsole& Key(int code);
  TestConsole& Keys(const std::vector<int>& codes);
  size_t KeysLeft() const { return script_.size(); }

  int ReadKey() override;
  void Pause(int milliseconds) override;
  void Refresh() override { ++refreshes_; }
  TimeOfDay Now() override;
  double MonotonicSeconds() override { return monotonicSeconds_; }

  // Sets the time of day (as a clock being set: the monotonic clock stays); pauses move it on.
  void SetTime(int hours, int minutes, int seconds, int hundredths = 0);
  // Moves both clocks on without a pause (the time a pupil takes to answer).
  void AdvanceClock(double seconds);
  double ClockSeconds() const { return clockSeconds_; }
  // Sum of all pauses so far, in milliseconds.
  long PausedMilliseconds() const { return pausedMs_; }
  int KeysRead() const { return keysRead_; }
  // Called before every key is handed out, with the screen as it stands then.
  void OnKeyRead(std::function<void(TestConsole&)> hook) { onKeyRead_ = std::move(hook); }

  // The results journal stays in memory: what was appended, header first.
  std::string AppendToJournal(std::string_view header, std::string_view line) override;
  const std::string& Journal() const { return journal_; }
  // From now on appending fails with this reason.
  void FailJournal(std::string reason) { journalFailure_ = std::move(reason); }

  // Screen read-back in 1-based screen positions.
  std::string Row(int row) const { return screen().RowText(row); }
  // Text of columns first..first+count-1 of a row.
  std::string Text(int column, int row, int count) const;
  int Attr(int column, int row) const;
  // Whole screen, one line per row, for failure messages.
  std::string Dump() const;

 private:
  std::deque<int> script_;
  Console* previous_;
  double clockSeconds_ = 10 * 3600;
  double monotonicSeconds_ = 1000;
  long pausedMs_ = 0;
  int keysRead_ = 0;
  int refreshes_ = 0;
  std::function<void(TestConsole&)> onKeyRead_;
  std::string journal_;
  std::string journalFailure_;
};

}  // namespace platform
