/*
 * Feeds byte strings with made-up arrival times to the decoder and compares the key codes that
 * come out, where an extended key fills two entries, 0 and then its scan code. The tables of byte
 * forms go through ExpectKeys and DecodeAtOnce, which takes a fresh decoder for each case, so no
 * unfinished sequence leaks into the next one. The timing tests drive a decoder by hand and pick
 * the milliseconds passed to Feed and Tick, so nothing here sleeps or depends on a real clock.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;
using Keys = std::vector<int>;

constexpr int64_t kLater = 1000;  // long after any wait has run out

// Empties the queue, so a second call on the same decoder sees only keys that came since. It does
// not call Tick: an unfinished sequence stays pending.
Keys TakeAll(KeyDecoder& decoder) {
  Keys keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  return keys;
}

// Keys of bytes that arrive together, once every wait has run out.
Keys DecodeAtOnce(const std::string& bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes, 0);
  // Needed for input that ends in the middle of something: of two Esc bytes, the second becomes a
  // key only here, at 1000 ms, far beyond the default wait of 40.
  decoder.Tick(kLater);
  return TakeAll(decoder);
}

struct Case {
  const char* what;
  // A std::string and not a char pointer, so that a case can hold a NUL byte.
  std::string bytes;
  Keys keys;
};

void ExpectKeys(const std::vector<Case>& cases) {
  // EXPECT and not ASSERT, so one wrong case does not hide the ones after it; the text in what
  // tells them apart.
  for (const auto& c : cases) EXPECT_EQ(DecodeAtOnce(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, PlainKeys) {
  // The NUL case needs the s suffix: as a plain literal it would convert to an empty string and
  // feed no byte at all.
  ExpectKeys({
      {"letter", "a", {'a'}},
      {"several", "x1 ", {'x', '1', ' '}},
      {"carriage return", "\r", {13}},
      {"line feed", "\n", {13}},
      {"delete as backspace", "\x7f", {8}},
      {"backspace", "\b", {8}},
      {"tab", "\t", {9}},
      {"nul is dropped", "\0"s, {}},
  });
}

TEST(KeyDecoder, ExtendedKeysInTheirUsualForms) {
  // Modifiers are dropped: Ctrl-Up, with the parameters 1;5, gives the same 0, 72 as a bare Up.
  ExpectKeys({
      {"CSI A", "\x1b[A", {0, 72}},
      {"CSI B", "\x1b[B", {0, 80}},
      {"CSI C", "\x1b[C", {0, 77}},
      {"CSI D", "\x1b[D", {0, 75}},
      {"CSI H", "\x1b[H", {0, 71}},
      {"CSI F", "\x1b[F", {0, 79}},
      {"SS3 A", "\x1bOA", {0, 72}},
      {"SS3 D", "\x1bOD", {0, 75}},
      {"SS3 H", "\x1bOH", {0, 71}},
      {"SS3 F", "\x1bOF", {0, 79}},
      {"CSI 1~", "\x1b[1~", {0, 71}},
      {"CSI 4~", "\x1b[4~", {0, 79}},
      {"CSI 5~", "\x1b[5~", {0, 73}},
      {"CSI 6~", "\x1b[6~", {0, 81}},
      {"CSI 7~", "\x1b[7~", {0, 71}},
      {"CSI 8~", "\x1b[8~", {0, 79}},
      {"CSI 11~", "\x1b[11~", {0, 59}},
      {"CSI 12~", "\x1b[12~", {0, 60}},
      {"SS3 P", "\x1bOP", {0, 59}},
      {"SS3 Q", "\x1bOQ", {0, 60}},
      {"Linux console F1", "\x1b[[A", {0, 59}},
      {"Linux console F2", "\x1b[[B", {0, 60}},
      {"Ctrl-Up", "\x1b[1;5A", {0, 72}},
      {"Shift-F1", "\x1b[1;2P", {0, 59}},
      {"Alt-PgUp", "\x1b[5;3~", {0, 73}},
      {"rxvt Ctrl-PgDn", "\x1b[6^", {0, 81}},
      {"rxvt Shift-Down", "\x1b[b", {0, 80}},
      {"rxvt Ctrl-Left", "\x1bOd", {0, 75}},
      {"keypad Enter", "\x1bOM", {13}},
      {"keypad digit", "\x1bOq", {'1'}},
      {"keypad minus", "\x1bOm", {'-'}},
  });
}

TEST(KeyDecoder, UnknownSequencesAreSwallowedWhole) {
  // A digit after a sequence shows where swallowing stops: it must arrive as a key, while no byte
  // of the sequence may. 4294967302 is 2^32 + 6, so arithmetic that wraps at 32 bits would take it
  // for 6~ and report 0, 81. In the two broken cases the byte that interrupts still counts: Enter
  // gives 13, and the new Esc starts a sequence that ends as Down.
  ExpectKeys({
      {"no key 9", "\x1b[9~", {}},
      {"F13, then a digit",
       "\x1b[25~"
       "7",
       {'7'}},
      {"Linux console, no key F", "\x1b[[F", {}},
      {"SS3 X", "\x1bOX", {}},
      {"private parameters", "\x1b[?1;2c", {}},
      {"mouse report", "\x1b[<0;10;5M", {}},
      {"overlong",
       "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13~"
       "5",
       {'5'}},
      {"number beyond int wraps to 6", "\x1b[4294967302~", {}},
      {"number beyond any key", "\x1b[105~", {}},
      {"leading zeros", "\x1b[0005~", {0, 73}},
      {"broken by Enter", "\x1b[1\r", {13}},
      {"broken by Esc", "\x1b[1\x1b[B", {0, 80}},
  });
}

// Keys the suite does not act on still arrive, so that they count where any key will do.
TEST(KeyDecoder, UnusedKeysArriveWithTheirScanCodes) {
  // The numbers after CSI have gaps, so scan codes cannot be had from one offset: 15~ is 63, but
  // 17~ is 64, and 23~ jumps to 133.
  ExpectKeys({
      {"F3", "\x1bOR", {0, 61}},
      {"F4", "\x1bOS", {0, 62}},
      {"CSI F3", "\x1b[13~", {0, 61}},
      {"Shift-F3", "\x1b[1;2R", {0, 61}},
      {"F5", "\x1b[15~", {0, 63}},
      {"F6", "\x1b[17~", {0, 64}},
      {"F7", "\x1b[18~", {0, 65}},
      {"F8", "\x1b[19~", {0, 66}},
      {"F9", "\x1b[20~", {0, 67}},
      {"F10", "\x1b[21~", {0, 68}},
      {"F11", "\x1b[23~", {0, 133}},
      {"F12, then a digit",
       "\x1b[24~"
       "7",
       {0, 134, '7'}},
      {"Linux console F3", "\x1b[[C", {0, 61}},
      {"Linux console F5", "\x1b[[E", {0, 63}},
      {"Insert", "\x1b[2~", {0, 82}},
      {"Delete", "\x1b[3~", {0, 83}},
      {"Ctrl-Delete", "\x1b[3;5~", {0, 83}},
      {"Shift-Tab", "\x1b[Z", {0, 15}},
  });
}

TEST(KeyDecoder, OldStyleMouseReportsGiveNoKeys) {
  // After ESC [ M exactly three bytes belong to the report, whatever they are. With c3 a4 c3 x the
  // second c3 is the third byte, so x is a key again; in the case ending in Esc, that Esc is
  // report data and gives no 27 even after the wait.
  ExpectKeys({
      {"click on column 1, row 1", "\x1b[M !!", {}},
      {"release, then a digit",
       "\x1b[M#1a"
       "1",
       {'1'}},
      {"report bytes that look like keys", "\x1b[M1\r\x1b", {}},
      {"report bytes that look like UTF-8", "\x1b[M\xc3\xa4\xc3x", {'x'}},
      {"two reports and a key", "\x1b[M !!\x1b[M#!!\x1b[A", {0, 72}},
  });
}

TEST(KeyDecoder, EscFollowedByAKeyTypedAhead) {
  // Here no time passes between the bytes, so it is the next byte that settles the Esc: 27 must
  // come out first, then the key typed after it. The literal is split before the digit because a
  // hex escape takes in every hex digit that follows.
  ExpectKeys({
      {"Esc, digit",
       "\x1b"
       "1",
       {27, '1'}},
      {"Esc, Esc", "\x1b\x1b", {27, 27}},
      {"Esc, Up", "\x1b\x1b[A", {27, 0, 72}},
      {"Esc, Enter", "\x1b\r", {27, 13}},
      {"keys around a sequence", "ab\x1b[Ac", {'a', 'b', 0, 72, 'c'}},
  });
}

TEST(KeyDecoder, Utf8IsMappedToTheCodePage) {
  // The expected numbers are code page 437 codes. The arrow and the note sit at 27 and 13 there,
  // so passing them on would look like Esc and Enter; they must give nothing. A broken UTF-8
  // sequence costs only its own bytes: the letter after it survives.
  ExpectKeys({
      {"a umlaut", "ä", {132}},
      {"capital o umlaut", "Ö", {153}},
      {"sharp s", "ß", {225}},
      {"mixed", "Größe", {'G', 'r', 148, 225, 'e'}},
      {"euro sign has no code", "€", {}},
      {"emoji has no code",
       "\xf0\x9f\x98\x80"
       "x",
       {'x'}},
      {"arrow glyph would be Esc", "←", {}},
      {"note glyph would be Enter", "♪", {}},
      {"stray continuation byte",
       "\x80"
       "a",
       {'a'}},
      {"lead byte without continuation",
       "\xc3"
       "a",
       {'a'}},
      {"byte that starts nothing", "\xff", {}},
  });
}

TEST(KeyDecoder, LoneEscWaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.Feed(0x1B, 100);
  // The Esc came at 100, so at 139 it must still wait, and at 140, exactly 40 ms later, it is due.
  // At 110 there are 30 ms left.
  decoder.Tick(100 + KeyDecoder::kEscWaitMs - 1);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_TRUE(decoder.Pending());
  EXPECT_EQ(decoder.MillisecondsLeft(110), KeyDecoder::kEscWaitMs - 10);
  decoder.Tick(100 + KeyDecoder::kEscWaitMs);
  EXPECT_EQ(TakeAll(decoder), Keys({27}));
  EXPECT_FALSE(decoder.Pending());
}

TEST(KeyDecoder, TheEscWaitCanBeSet) {
  KeyDecoder decoder(300);
  decoder.Feed("\x1b", 0);
  // One millisecond before the limit of 300 the Esc is still open, so the bytes that arrive at 299
  // complete it to PgDn.
  decoder.Tick(299);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("[6~", 299);
  EXPECT_EQ(TakeAll(decoder), Keys({0, 81}));
  decoder.Feed("\x1b", 1000);
  EXPECT_EQ(decoder.MillisecondsLeft(1100), 200);
  decoder.Tick(1300);
  EXPECT_EQ(TakeAll(decoder), Keys({27}));

  // With a wait of 0 the Esc is due in the very millisecond it arrived, but it still takes a Tick
  // to turn it into a key.
  KeyDecoder noWait(0);
  noWait.Feed("\x1b", 0);
  noWait.Tick(0);
  EXPECT_EQ(TakeAll(noWait), Keys({27}));
}

TEST(EscWaitFromSetting, TakesMillisecondsAndKeepsTheDefaultForAnythingElse) {
  // The whole text must be a number in range: a sign, a leading space or a trailing unit rejects
  // it instead of yielding the digits that could be read. 10000 and 10001 lie on either side of
  // kLongestEscWaitMs.
  const struct {
    const char* setting;
    int waitMs;
  } cases[] = {
      {nullptr, KeyDecoder::kEscWaitMs},
      {"", KeyDecoder::kEscWaitMs},
      {"25", 25},
      {"0", 0},
      {"1000", 1000},
      {"10000", 10000},
      {"10001", KeyDecoder::kEscWaitMs},
      {"99999999999999999999", KeyDecoder::kEscWaitMs},
      {"-5", KeyDecoder::kEscWaitMs},
      {"25ms", KeyDecoder::kEscWaitMs},
      {" 25", KeyDecoder::kEscWaitMs},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EscWaitFromSetting(c.setting), c.waitMs) << (c.setting ? c.setting : "(none)");
}

TEST(KeyDecoder, SequenceSplitAcrossFeeds) {
  // The sequence takes 90 ms in all, more than the 40 ms wait, but no gap exceeds 30, and the wait
  // counts from the last byte.
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  decoder.Feed("[", 30);
  decoder.Feed("1", 60);  // each byte restarts the wait
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("1~", 90);
  EXPECT_EQ(TakeAll(decoder), Keys({0, 59}));

  // A UTF-8 character may be split between feeds as well: c3, then bc, is ü, code 129.
  decoder.Feed("\xc3", 200);
  decoder.Feed("\xbc", 210);
  EXPECT_EQ(TakeAll(decoder), Keys({129}));
}

TEST(KeyDecoder, BytesAfterTheWaitAreKeysOfTheirOwn) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  // No Tick runs in between, so Feed itself has to notice that the Esc ran out 5 ms ago and give
  // 27 before it looks at the new bytes.
  decoder.Feed("[A", KeyDecoder::kEscWaitMs + 5);
  EXPECT_EQ(TakeAll(decoder), Keys({27, '[', 'A'}));
}

TEST(KeyDecoder, UnfinishedSequenceIsDroppedAfterTheWait) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1;5", 0);
  decoder.Tick(kLater);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_FALSE(decoder.Pending());
  // Had the old parameters survived, this 7 would extend them and no key would come.
  decoder.Feed("7", kLater + 1);
  EXPECT_EQ(TakeAll(decoder), Keys({'7'}));
}

}  // namespace
}  // namespace platform
