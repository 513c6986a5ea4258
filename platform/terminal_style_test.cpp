/*
 * Checks the mapping from environment to style with hand-built TerminalEnvironment values, so the
 * variables of the machine running the tests play no part. One test covers the colour choice, one
 * the terminals that get no style, and one the locale lookup, which is checked both directly and
 * through StyleOf. The failure messages carry the inputs, to show which table row failed.
 */
#include "platform/terminal_style.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Typed as const char* so that it can stand beside string literals in the braced list of the TERM
// test; with a bare nullptr the list's type could not be deduced.
constexpr const char* kUnset = nullptr;

TEST(TerminalStyle, ColourModeFollowsNoColorTermAndColorterm) {
  const struct {
    const char* term;
    const char* colorTerm;
    const char* noColor;
    ColourMode expected;
  } cases[] = {
      {"xterm", kUnset, kUnset, ColourMode::kAnsi16},
      {"xterm-256color", kUnset, kUnset, ColourMode::kPalette256},
      {"tmux-256color", kUnset, kUnset, ColourMode::kPalette256},
      {"xterm-256color", "truecolor", kUnset, ColourMode::kTrueColour},
      {"xterm", "24bit", kUnset, ColourMode::kTrueColour},
      {"xterm", "TrueColor", kUnset, ColourMode::kTrueColour},
      {"xterm-256color", "yes", kUnset, ColourMode::kPalette256},
      {"linux", kUnset, kUnset, ColourMode::kLinuxConsole},
      {"linux", "truecolor", kUnset, ColourMode::kLinuxConsole},
      {"screen", kUnset, kUnset, ColourMode::kAnsi16},
      {"vt100", kUnset, kUnset, ColourMode::kAnsi16},
      // NO_COLOR counts when it is set and not empty, whatever its value.
      {"xterm-256color", "truecolor", "1", ColourMode::kNoColour},
      {"linux", kUnset, "0", ColourMode::kNoColour},
      {"xterm-256color", kUnset, "", ColourMode::kPalette256},
  };
  for (const auto& c : cases) {
    TerminalEnvironment env;
    env.term = c.term;
    env.colorTerm = c.colorTerm;
    env.noColor = c.noColor;
    // The same locale for each row: the colour mode has to follow from the three variables above.
    env.lang = "C.UTF-8";
    const auto style = StyleOf(env);
    // ASSERT rather than EXPECT, because the next check dereferences the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(style.has_value()) << c.term;
    EXPECT_EQ(style->colours, c.expected) << c.term << " " << (c.colorTerm ? c.colorTerm : "-")
                                          << " " << (c.noColor ? c.noColor : "-");
  }
}

TEST(TerminalStyle, DumbOrMissingTermCannotShowTheScreens) {
  for (const char* term : {kUnset, "", "dumb"}) {
    TerminalEnvironment env;
    env.term = term;
    env.lang = "C.UTF-8";
    EXPECT_FALSE(StyleOf(env).has_value()) << (term ? term : "unset");
  }
}

TEST(TerminalStyle, EncodingFollowsTheFirstLocaleVariableSet) {
  const struct {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    TextEncoding expected;
  } cases[] = {
      {kUnset, kUnset, "de_DE.UTF-8", TextEncoding::kUtf8},
      {kUnset, kUnset, "C.utf8", TextEncoding::kUtf8},
      {kUnset, kUnset, "de_DE.utf8@euro", TextEncoding::kUtf8},
      {kUnset, kUnset, "de_DE.ISO-8859-1", TextEncoding::kLatin1},
      {kUnset, kUnset, "de_DE.iso885915@euro", TextEncoding::kLatin1},
      {kUnset, kUnset, "de_DE", TextEncoding::kLatin1},
      {kUnset, kUnset, "de_DE@euro", TextEncoding::kLatin1},
      {kUnset, kUnset, "ru_RU.KOI8-R", TextEncoding::kAscii},
      {kUnset, kUnset, "C", TextEncoding::kAscii},
      {kUnset, kUnset, "POSIX", TextEncoding::kAscii},
      {kUnset, kUnset, kUnset, TextEncoding::kAscii},
      {"C", kUnset, "de_DE.UTF-8", TextEncoding::kAscii},
      {"", "de_DE.UTF-8", "C", TextEncoding::kUtf8},
      {kUnset, "de_DE.ISO-8859-1", "de_DE.UTF-8", TextEncoding::kLatin1},
  };
  // In the row "", "de_DE.UTF-8", "C" the empty LC_ALL is passed over, LC_CTYPE decides and LANG
  // is not consulted.
  for (const auto& c : cases) {
    TerminalEnvironment env;
    env.lcAll = c.lcAll;
    env.lcCtype = c.lcCtype;
    env.lang = c.lang;
    EXPECT_EQ(TextEncodingOf(env), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcCtype ? c.lcCtype : "-") << " "
        << (c.lang ? c.lang : "-");
    // The direct call above does not need TERM, but StyleOf gives nothing without it, and the next
    // line dereferences its result.
    env.term = "xterm";
    EXPECT_EQ(StyleOf(env)->text, c.expected);
  }
}

}  // namespace
}  // namespace platform
