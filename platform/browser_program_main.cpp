// RunOnTerminal in the web page: the program runs on the page's terminal.
#include <emscripten.h>

#include <cstdio>
#include <iostream>

#include "platform/browser_console.h"
#include "platform/browser_js_page.h"
#include "platform/deferred_messages.h"
#include "platform/program_main.h"

namespace platform {
namespace {

// clang-format off
// Ends the module: the page learns the exit code and drops the instance, which
// never runs again. Once the program has waited for the page, the value main
// returns would be lost, and exit() from the resumed program would surface in
// the page as an uncaught error.
EM_ASYNC_JS(void, zorbix_page_exit, (int code), {
  Module.zorbixExit(code);
  await new Promise(() => {});
});
// clang-format on

}  // namespace

int RunOnTerminal(const std::function<void()>& program, bool keepLastScreen,
                  const char* /*argv0: the page's file system has /proc/self/exe*/) {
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
  std::cout.flush();
  WriteDeferredMessages();
  std::fflush(nullptr);
  zorbix_page_exit(0);
  return 0;
}

}  // namespace platform
