// RunOnTerminal in the web page: the program runs on the page's terminal.
#include <cstdlib>

#include "platform/browser_console.h"
#include "platform/browser_js_page.h"
#include "platform/program_main.h"

namespace platform {

int RunOnTerminal(const std::function<void()>& program, bool keepLastScreen) {
  // The page's terminal keeps showing the last screen either way.
  static_cast<void>(keepLastScreen);
  {
    JsPage page;
    BrowserConsole console(page);
    Console* previous = PeekCurrentConsole();
    SetCurrentConsole(&console);
    console.Refresh();
    program();
    console.Close();
    SetCurrentConsole(previous);
  }
  // Once the program has waited for the page, the value main returns is lost:
  // the exit code reaches the page through exit().
  std::exit(0);
}

}  // namespace platform
