/*
 * Runs the browser console against a page whose clock moves only when a wait or the test itself
 * moves it, so times can be checked to the millisecond. Keys are queued with a due time, count as
 * typed once the clock reaches it, and are handed out byte by byte; writes and waits are recorded
 * with the time of the call. In the fixture page and console both start at 1000, so blink phases
 * count from there. The last two tests check the blink functions without a page.
 */
#include "platform/browser_console.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// A page with a fake clock: keys arrive at set times, waits move the clock on.
class FakePage : public BrowserPage {
 public:
  struct Frame {
    int64_t atMs;
    std::string bytes;
  };
  struct WaitCall {
    int64_t atMs;
    int milliseconds;
    bool wakeOnKey;
  };
  // Thrown by a wait without limit when no key will ever come.
  struct WaitsForever {};

  // Keys must be queued in order of time: Arrive and Wait look only at the front of due_, so an
  // earlier key queued later would be held back. The bytes must not be empty, as TakeByte reads
  // the first one unchecked.
  void KeyAt(int64_t atMs, std::string bytes) { due_.push_back({atMs, std::move(bytes)}); }

  void Write(const std::string& bytes) override { frames.push_back({now, bytes}); }
  bool TakeByte(uint8_t& byte, bool& lastOfKey) override {
    Arrive();
    if (typed_.empty()) return false;
    std::string& key = typed_.front();
    byte = static_cast<uint8_t>(key.front());
    key.erase(0, 1);
    lastOfKey = key.empty();
    if (lastOfKey) typed_.pop_front();
    return true;
  }
  void Wait(int milliseconds, bool wakeOnKey) override {
    waits.push_back({now, milliseconds, wakeOnKey});
    Arrive();
    if (wakeOnKey && !typed_.empty()) return;
    // A waking wait ends at the key's due time, which may be sooner than its limit; the key itself
    // moves to typed_ with the next Arrive.
    const bool keyFirst =
        wakeOnKey && !due_.empty() && (milliseconds < 0 || due_.front().first < now + milliseconds);
    if (keyFirst)
      now = due_.front().first;
    else if (milliseconds < 0)
      throw WaitsForever{};
    else
      now += milliseconds;
  }
  int64_t MonotonicMs() override { return now; }
  TimeOfDay Now() override { return {}; }

  // Counts keys, not bytes: a key whose bytes are only partly taken still counts as one.
  size_t KeysWaiting() {
    Arrive();
    return typed_.size();
  }

  int64_t now = 1000;
  std::vector<Frame> frames;
  std::vector<WaitCall> waits;

 private:
  void Arrive() {
    while (!due_.empty() && due_.front().first <= now) {
      typed_.push_back(due_.front().second);
      due_.pop_front();
    }
  }

  std::deque<std::pair<int64_t, std::string>> due_;
  std::deque<std::string> typed_;
};

class BrowserConsoleTest : public ::testing::Test {
 protected:
  std::vector<int> ReadKeys(int count) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) keys.push_back(console.ReadKey());
    return keys;
  }

  // Declared before the console, whose constructor keeps a reference to the page and reads its
  // clock.
  FakePage page;
  BrowserConsole console{page};
};

TEST_F(BrowserConsoleTest, KeysAreDecodedFromEachKeysBytes) {
  page.KeyAt(1000, "a");
  page.KeyAt(1010, "\x1b[A");
  page.KeyAt(1020, "\x1bOQ");
  page.KeyAt(1030, "\xc3\xa4");  // ä, code page 437 132
  page.KeyAt(1040, "\x7f");
  // Five keys give seven codes: Up and F2 each give 0 and then their scan code.
  EXPECT_EQ(ReadKeys(7), (std::vector<int>{'a', 0, 72, 0, 60, 132, 8}));
}

TEST_F(BrowserConsoleTest, LoneEscIsTheEscKeyAtOnce) {
  page.KeyAt(1000, "\x1b");
  page.KeyAt(1500, "x");
  EXPECT_EQ(console.ReadKey(), 27);
  EXPECT_EQ(page.now, 1000) << "no wait for the rest of a sequence";
  EXPECT_EQ(console.ReadKey(), 'x');
  // An Esc key, then a key typed quickly after it: two keys, not one sequence.
  page.KeyAt(1500, "\x1b");
  // The Esc was finished at its last byte by ticking the decoder past its wait, so this byte finds
  // no open sequence and is a plain character.
  page.KeyAt(1501, "[");
  EXPECT_EQ(ReadKeys(2), (std::vector<int>{27, '['}));
}

TEST_F(BrowserConsoleTest, ShowsTheScreenBeforeWaitingAndLeavesTypedAheadKeysWithThePage) {
  platform::ScreenModel& screen = console.screen();
  screen.Write("Hallo");
  page.KeyAt(1200, "1");
  page.KeyAt(1200, "2");
  EXPECT_EQ(console.ReadKey(), '1');
  ASSERT_FALSE(page.frames.empty());
  EXPECT_EQ(page.frames.front().atMs, 1000);
  EXPECT_NE(page.frames.front().bytes.find("Hallo"), std::string::npos);
  // The second key stays with the page (for a program started next).
  EXPECT_EQ(page.KeysWaiting(), 1u);
  // Without blinking cells the console waits for a key without limit.
  ASSERT_EQ(page.waits.size(), 1u);
  EXPECT_EQ(page.waits[0].milliseconds, -1);
  EXPECT_TRUE(page.waits[0].wakeOnKey);
}

TEST_F(BrowserConsoleTest, BlinkingCellsAreShownAndHiddenInTurnWhileWaiting) {
  ScreenModel& screen = console.screen();
  screen.SetAttribute(0x9E);  // blinking yellow on blue
  screen.Write("!");
  // The hidden form copies the background bits 4 to 6 into the low four: 0x9E becomes 0x90 | 0x01
  // = 0x91.
  const std::string visible = SgrOf(0x9E), hidden = SgrOf(0x91);
  page.KeyAt(1000 + 2 * kBlinkPhaseMs + 10, "k");
  EXPECT_EQ(console.ReadKey(), 'k');

  // Two full waits end at 1267 and 1534, and the key ends the third at 1544. The screen is shown
  // then too, but within the same phase nothing has changed, so no fourth frame is written.
  ASSERT_EQ(page.frames.size(), 3u);
  EXPECT_EQ(page.frames[0].atMs, 1000);
  EXPECT_NE(page.frames[0].bytes.find(visible + "!"), std::string::npos);
  EXPECT_EQ(page.frames[1].atMs, 1000 + kBlinkPhaseMs);
  EXPECT_EQ(page.frames[1].bytes.find(visible), std::string::npos);
  EXPECT_NE(page.frames[1].bytes.find(hidden + "!"), std::string::npos);
  EXPECT_EQ(page.frames[2].atMs, 1000 + 2 * kBlinkPhaseMs);
  EXPECT_NE(page.frames[2].bytes.find(visible + "!"), std::string::npos);
  for (const auto& wait : page.waits) EXPECT_LE(wait.milliseconds, kBlinkPhaseMs);
}

TEST_F(BrowserConsoleTest, PauseLastsItsTimeAndKeepsKeysTypedMeanwhile) {
  page.KeyAt(1100, "z");
  console.Pause(500);
  EXPECT_EQ(page.now, 1500);
  EXPECT_EQ(page.KeysWaiting(), 1u);
  for (const auto& wait : page.waits) EXPECT_FALSE(wait.wakeOnKey);
  EXPECT_EQ(console.ReadKey(), 'z');

  // With blinking cells the pause wakes at each change of the blink phase.
  console.screen().SetAttribute(0x8F);
  console.screen().Write("*");
  page.waits.clear();
  // The pause starts 500 ms after the console did, 34 ms before a phase change, so it is split
  // into waits of 34, 267, 267 and 32 ms.
  console.Pause(600);
  EXPECT_EQ(page.now, 2100);
  ASSERT_GE(page.waits.size(), 3u);
  for (const auto& wait : page.waits) EXPECT_LE(wait.milliseconds, kBlinkPhaseMs);

  console.Pause(-5);  // nothing to wait for
  EXPECT_EQ(page.now, 2100);
}

TEST_F(BrowserConsoleTest, ResumeRepaintsTheWholeScreenAndCloseShowsBlinkingCells) {
  console.screen().SetAttribute(0x9E);
  console.screen().Write("B");
  console.Refresh();
  console.Suspend();
  page.frames.clear();
  console.Resume();
  ASSERT_EQ(page.frames.size(), 1u);
  // With position 0, rfind matches only at the very start, so this checks that the repaint does
  // not open the frame; the next check finds it further on.
  EXPECT_EQ(page.frames[0].bytes.rfind("\x1b[0m\x1b[2J", 0), std::string::npos)
      << "the modes come first";
  EXPECT_NE(page.frames[0].bytes.find("\x1b[0m\x1b[2J"), std::string::npos);

  page.now += kBlinkPhaseMs;  // the hidden phase
  console.Refresh();
  EXPECT_NE(page.frames.back().bytes.find(SgrOf(0x91) + "B"), std::string::npos);
  // The clock still stands in the hidden phase; Close shows the blinking cells regardless of it.
  console.Close();
  EXPECT_NE(page.frames.back().bytes.find(SgrOf(0x9E) + "B"), std::string::npos);
}

TEST_F(BrowserConsoleTest, RefreshLetsThePageDrawOncePerFrameOfLongWork) {
  console.Refresh();
  EXPECT_TRUE(page.waits.empty()) << "no frame has passed yet";
  page.now += kFrameMs;
  console.Refresh();
  ASSERT_EQ(page.waits.size(), 1u);
  EXPECT_EQ(page.waits[0].milliseconds, 0);
  EXPECT_FALSE(page.waits[0].wakeOnKey);
  // The zero wait at 1016 restarted the count, so at 1031 only 15 ms have passed and no further
  // wait is due.
  page.now += kFrameMs - 1;
  console.Refresh();
  EXPECT_EQ(page.waits.size(), 1u);
}

TEST(BrowserBlink, PhasesAndTheirChanges) {
  // The phase flips at each multiple of 267: at 266 cells are shown with 1 ms left, at 267 they
  // are hidden with a whole phase to go, and at 541 shown with 260 left. The time left is never 0,
  // so a wait for the change always moves the clock on.
  const struct {
    int64_t sinceStart;
    bool shown;
    int toChange;
  } cases[] = {{0, true, kBlinkPhaseMs},
               {kBlinkPhaseMs - 1, true, 1},
               {kBlinkPhaseMs, false, kBlinkPhaseMs},
               {2 * kBlinkPhaseMs + 7, true, kBlinkPhaseMs - 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(BlinkingShownAt(c.sinceStart), c.shown) << c.sinceStart;
    EXPECT_EQ(MillisecondsToBlinkChange(c.sinceStart), c.toChange) << c.sinceStart;
  }
}

TEST(BrowserBlink, HiddenCellsTakeTheirBackgroundAsForeground) {
  ScreenModel screen;
  screen.SetAttribute(0xCE);  // blinking yellow on red
  screen.Write("x");
  screen.SetAttribute(0x1E);
  screen.Write("y");
  EXPECT_TRUE(HasBlinkingCells(screen));
  const ScreenModel hidden = WithBlinkingHidden(screen);
  EXPECT_EQ(hidden.At(1, 1).code, 'x');
  // 0xCE has background 4, so its foreground E becomes 4; 0x1E lacks the blink bit 0x80 and stays
  // as it is.
  EXPECT_EQ(hidden.At(1, 1).attr, 0xC4);
  EXPECT_EQ(hidden.At(2, 1).attr, 0x1E);
  EXPECT_FALSE(HasBlinkingCells(ScreenModel()));
}

}  // namespace
}  // namespace platform
