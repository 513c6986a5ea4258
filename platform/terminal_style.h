// How a terminal shows colours and characters, chosen once from the environment
// when a program starts.
#pragma once

#include <optional>

namespace platform {

enum class ColourMode {
  kTrueColour,    // COLORTERM=truecolor or 24bit: the exact palette
  kPalette256,    // TERM ...256color: the nearest of xterm's 256 colours
  kAnsi16,        // the 16 ANSI colours
  kLinuxConsole,  // TERM=linux: bold for bright foregrounds, blink for bright backgrounds
  kNoColour,      // NO_COLOR: reverse video, bold and blinking only
};

// What the terminal takes as text, by the locale; box and block characters go out
// in the terminal's line-drawing set where it is not UTF-8.
enum class TextEncoding { kUtf8, kLatin1, kAscii };

struct TerminalStyle {
  ColourMode colours = ColourMode::kAnsi16;
  TextEncoding text = TextEncoding::kUtf8;
  bool operator==(const TerminalStyle& o) const { return colours == o.colours && text == o.text; }
};

// The environment variables the style follows; nullptr where one is not set.
struct TerminalEnvironment {
  const char* term = nullptr;
  const char* colorTerm = nullptr;
  const char* noColor = nullptr;
  const char* lcAll = nullptr;
  const char* lcCtype = nullptr;
  const char* lang = nullptr;
};

// This process's environment.
TerminalEnvironment CurrentEnvironment();

// The encoding of the locale: the first of LC_ALL, LC_CTYPE and LANG that is set
// and not empty names it (UTF-8, ISO-8859-1 or -15, anything else is ASCII).
TextEncoding TextEncodingOf(const TerminalEnvironment& env);

// The style for a terminal; nothing for TERM=dumb or no TERM, which cannot place
// the cursor.
std::optional<TerminalStyle> StyleOf(const TerminalEnvironment& env);

}  // namespace platform
