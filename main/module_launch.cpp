/*
 * Turns a module's file name into an executable in ZORBIX's own directory and runs it, or shows an
 * error panel if that fails.
 */
#include "main/module_launch.h"

#include "kit/file_lookup.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/start_token.h"
#include "kit/write.h"
#include "platform/program_start.h"

namespace zorbix {
namespace {

struct Module {
  const char* fileName;
  const char* executable;
};

constexpr Module kModules[] = {
    {"PELKO1.EXE", "pelko1"},
    {"PELKO2.EXE", "pelko2"},
    {"PELKO3.EXE", "pelko3"},
    {"PELKO4.EXE", "pelko4"},
};

void ShowStartError(const char* firstLine) {
  {
    const kit::WindowScope panelWindow;
    kit::OpenPanel({14, 7, 55, 7}, kit::kErrorPanelLook);
    kit::Write(kit::InlineAt(7, 3), firstLine);
    kit::Write(kit::InlineAt(7, 5), "  i s t   n i c h t   m ö g l i c h  !!!");
    // Row 1 is the panel's top row, so the label has to follow OpenPanel to stand over it.
    kit::Write(kit::InlineAt(17, 1), kit::InlineAttr(kit::Attr(kit::kWhite, kit::kBlue)),
               "[  F  E  H  L  E  R  ]");
  }
  kit::ContinueAfterError();
}

}  // namespace

std::string ModuleExecutable(const std::string& fileName) {
  // The whole name must match, case included: "PELKO2.EXE" gives "pelko2", "pelko2.exe" an empty
  // string.
  for (const Module& module : kModules)
    if (fileName == module.fileName) return module.executable;
  return "";
}

void LaunchModule(const std::string& fileName, const char* errorFirstLine) {
  // Only ZORBIX's own directory: a file of that name in the working directory is never run.
  const std::string executable = ModuleExecutable(fileName);
  const std::optional<std::string> dir = kit::FindProgramDir();
  // Stays false for an unknown name, a directory that was not found or a failed start, so all
  // three end in the same error panel.
  bool started = false;
  if (!executable.empty() && dir)
    started = platform::RunProgram(*dir + executable, {kit::kStartToken});
  if (!started) ShowStartError(errorFirstLine);
}

}  // namespace zorbix
