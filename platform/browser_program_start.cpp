// RunProgram in the web page: a program of the suite is a module of its own; the
// page starts a fresh instance of it and waits until it exits.
#include <emscripten.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/program_start.h"

namespace platform {
namespace {

// clang-format off
// Starts the module named name with the parameters (one a line) and resolves to
// its exit code once it has ended, or to -1 when it could not be started.
EM_ASYNC_JS(int, zorbix_page_run_program, (const char* name, const char* args), {
  const words = UTF8ToString(args).split("\n");
  words.pop();
  return await Module.zorbixHost.runProgram(UTF8ToString(name), words);
});
// clang-format on

// The folder of the running program's file, ending in "/"; the page lays out
// each module's files so that it is the folder the modules come from.
std::string ProgramFolder() {
  char target[256];
  const ssize_t length = readlink("/proc/self/exe", target, sizeof target - 1);
  if (length <= 0) return "";
  const std::string path(target, static_cast<size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

bool RunProgram(const std::string& path, const std::vector<std::string>& args) {
  const std::string folder = ProgramFolder();
  if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
  const std::string name = path.substr(folder.size());
  std::string lines;
  for (const std::string& arg : args) lines += arg + "\n";

  Console* console = PeekCurrentConsole();
  if (console != nullptr) console->Suspend();
  const bool started = zorbix_page_run_program(name.c_str(), lines.c_str()) >= 0;
  if (console != nullptr) console->Resume();
  return started;
}

}  // namespace platform
