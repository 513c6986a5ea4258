/*
 * Turns a handful of environment variables into a colour mode and a text encoding.
 * CurrentEnvironment takes the snapshot; TextEncodingOf and StyleOf work from that struct alone,
 * so a test can hand them made-up values. StyleOf calls TextEncodingOf for the text half and picks
 * the colours itself. A variable that is set but empty counts as not set.
 */
#include "platform/terminal_style.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {
namespace {

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

// The text in lower case without "-" and "_": "UTF-8" and "utf8" read alike.
std::string Folded(std::string_view text) {
  std::string folded;
  for (char c : text)
    if (c != '-' && c != '_')
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

TerminalEnvironment CurrentEnvironment() {
  TerminalEnvironment env;
  // getenv returns pointers into the process environment, not copies: a later setenv or putenv can
  // invalidate them.
  env.term = std::getenv("TERM");
  env.colorTerm = std::getenv("COLORTERM");
  env.noColor = std::getenv("NO_COLOR");
  env.lcAll = std::getenv("LC_ALL");
  env.lcCtype = std::getenv("LC_CTYPE");
  env.lang = std::getenv("LANG");
  return env;
}

TextEncoding TextEncodingOf(const TerminalEnvironment& env) {
  const char* locale = IsSet(env.lcAll) ? env.lcAll : IsSet(env.lcCtype) ? env.lcCtype : env.lang;
  if (!IsSet(locale)) return TextEncoding::kAscii;
  const std::string_view name = locale;
  const size_t dot = name.find('.');
  // A locale without a code set ("de_DE", "de_DE@euro") has its language's old one.
  if (dot == std::string_view::npos) {
    if (name == "C" || name == "POSIX") return TextEncoding::kAscii;
    return name.find('_') != std::string_view::npos ? TextEncoding::kLatin1 : TextEncoding::kAscii;
  }
  // Without an '@' find gives npos, the count stays huge and substr stops at the end of the name.
  // In "de_DE.utf8@euro" the dot is at 5 and the '@' at 10, which leaves 4 characters: "utf8".
  const std::string codeSet = Folded(name.substr(dot + 1, name.find('@') - dot - 1));
  if (codeSet == "utf8") return TextEncoding::kUtf8;
  if (codeSet == "iso88591" || codeSet == "iso885915" || codeSet == "latin1")
    return TextEncoding::kLatin1;
  return TextEncoding::kAscii;
}

std::optional<TerminalStyle> StyleOf(const TerminalEnvironment& env) {
  if (!IsSet(env.term) || std::string_view(env.term) == "dumb") return std::nullopt;
  TerminalStyle style;
  style.text = TextEncodingOf(env);
  const std::string_view term = env.term;
  const std::string colorTerm = IsSet(env.colorTerm) ? Folded(env.colorTerm) : "";
  // The order decides: NO_COLOR comes first, and the Linux console is tested before COLORTERM, so
  // "linux" with "truecolor" stays kLinuxConsole.
  if (IsSet(env.noColor))
    style.colours = ColourMode::kNoColour;
  else if (term == "linux" || term.rfind("linux-", 0) == 0)
    style.colours = ColourMode::kLinuxConsole;
  else if (colorTerm == "truecolor" || colorTerm == "24bit")
    style.colours = ColourMode::kTrueColour;
  else if (Contains(term, "256color"))
    style.colours = ColourMode::kPalette256;
  else
    style.colours = ColourMode::kAnsi16;
  return style;
}

}  // namespace platform
