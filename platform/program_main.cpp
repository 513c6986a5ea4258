/*
 * Runs a program on a terminal console that lives just for an inner block. RunOnTerminal makes
 * that console the current one, refreshes it and calls the program; on a normal end, a closed
 * terminal or any other exception it closes the console and reinstates the previous one. Text
 * meant to outlast the screen is collected before the close and printed after the block.
 */
#include "platform/program_main.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "platform/cp437.h"
#include "platform/deferred_messages.h"
#include "platform/program_path.h"
#include "platform/terminal_console.h"

namespace platform {
namespace {
bool IsBlank(uint8_t code) {
  return code == 0 || code == ' ' || code == 255;
}

// Why the terminal could not be taken over: too few file descriptors, or anything else.
const char* StartFailureMessage(const std::exception& error) {
  // An exception that is no system_error leaves code at 0 and so gets the general message.
  const auto* systemError = dynamic_cast<const std::system_error*>(&error);
  const int code = systemError ? systemError->code().value() : 0;
  if (code == EMFILE || code == ENFILE)
    return "Dieses Programm kann nicht starten: zu viele offene Dateien.\n";
  return "Dieses Programm kann nicht starten: das Terminal lässt sich nicht einrichten.\n";
}
}  // namespace

std::string LastScreenLines(const ScreenModel& screen) {
  std::string text;
  // Rows count from 1 and the cursor's own row is left out, so a cursor on row 1 gives an empty
  // text.
  for (int row = 1; row < screen.CursorScreenRow(); ++row) {
    int length = kScreenColumns;
    while (length > 0 && IsBlank(screen.At(length, row).code)) --length;
    std::string line;
    for (int column = 1; column <= length; ++column)
      AppendUtf8(line, GlyphOf(screen.At(column, row).code));
    text += line + "\n";
  }
  return text;
}

int RunOnTerminal(const std::function<void()>& program, bool keepLastScreen, const char* argv0) {
  RememberProgramPath(argv0);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("Dieses Programm läuft nur in einem Terminal.\n", stderr);
    return 1;
  }
  std::string lastScreen;
  {
    // Optional, so that a failing constructor is caught here, apart from exceptions of the program
    // itself.
    std::optional<TerminalConsole> taken;
    try {
      taken.emplace(STDIN_FILENO, STDOUT_FILENO);
    } catch (const std::exception& error) {
      std::fputs(StartFailureMessage(error), stderr);
      return 1;
    }
    TerminalConsole& console = *taken;
    Console* previous = PeekCurrentConsole();
    SetCurrentConsole(&console);
    bool ended = false;
    try {
      console.Refresh();
      program();
      ended = true;
    } catch (const TerminalClosed&) {
      // The terminal has gone: end quietly.
    } catch (...) {
      console.Close();
      SetCurrentConsole(previous);
      throw;
    }
    if (ended && keepLastScreen) lastScreen = LastScreenLines(console.screen());
    console.Close();
    SetCurrentConsole(previous);
  }
  if (!lastScreen.empty()) {
    std::fputs(lastScreen.c_str(), stdout);
    std::fflush(stdout);
  }
  // Reached after a closed terminal too, but not when an exception is passed on.
  WriteDeferredMessages();
  return 0;
}

}  // namespace platform
