/*
 * Calls HandleCommandLine with string streams in place of standard output and error, and compares
 * the exit code and both texts. The journal tests first point XDG_DATA_HOME at a scratch folder,
 * because the journal's place is looked up during the call. They then write the file themselves or
 * put a folder where it belongs.
 */
#include "main/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/series_record.h"
#include "platform/scratch_directory.h"

namespace zorbix {
namespace {

struct Outcome {
  std::optional<int> exitCode;
  std::string out;
  std::string err;
};

Outcome Handle(std::vector<const char*> args) {
  // The options start at argv[1], so the program name has to fill the first place.
  args.insert(args.begin(), "zorbix");
  std::ostringstream out, err;
  Outcome outcome;
  // Unlike the argv of main, args has no null pointer at its end; HandleCommandLine reads only
  // entries below argc and needs none.
  outcome.exitCode = HandleCommandLine(static_cast<int>(args.size()), args.data(), out, err);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

TEST(CommandLine, NoArgumentStartsTheSuiteAndWritesNothing) {
  const Outcome outcome = Handle({});
  EXPECT_FALSE(outcome.exitCode.has_value());
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, HelpWritesTheUsageToStandardOutput) {
  const Outcome outcome = Handle({"--help"});
  EXPECT_EQ(outcome.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // text begins.
  EXPECT_EQ(outcome.out.rfind("Aufruf: zorbix [--help | --version | --ergebnisse]\n", 0), 0u)
      << outcome.out;
  EXPECT_NE(outcome.out.find("~/.local/share/zorbix/ergebnisse.csv"), std::string::npos);
  EXPECT_NE(outcome.out.find("ZORBIX_ERGEBNISSE=aus"), std::string::npos);
  EXPECT_NE(outcome.out.find("80×25"), std::string::npos);
  EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, VersionWritesOneLine) {
  const Outcome outcome = Handle({"--version"});
  EXPECT_EQ(outcome.exitCode, 0);
  // The number is spelled out here, so it has to change together with ZORBIX_VERSION.
  EXPECT_EQ(outcome.out, "zorbix 4.8\n");
  EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithTheUsageOnStandardError) {
  const Outcome help = Handle({"--help"});
  // An empty argument still makes argc 2, so it is refused and does not start the suite.
  const struct {
    std::vector<const char*> args;
    const char* named;
  } cases[] = {
      {{"-h"}, "-h"},
      {{"--hilfe"}, "--hilfe"},
      {{"ZX48-PELKO"}, "ZX48-PELKO"},
      {{""}, ""},
      {{"--help", "--version"}, "--version"},
      {{"--version", "x"}, "x"},
      {{"x", "--help"}, "x"},
      {{"--ergebnisse", "alle"}, "alle"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Handle(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.named;
    EXPECT_EQ(outcome.out, "") << c.named;
    EXPECT_EQ(outcome.err,
              std::string("zorbix: unbekanntes Argument „") + c.named + "“\n\n" + help.out)
        << c.named;
  }
}

// XDG_DATA_HOME on a scratch folder for one test.
class ScratchDataHome {
 public:
  ScratchDataHome() : scratch_("command-line-results") {
    setenv("XDG_DATA_HOME", scratch_.path().c_str(), 1);
  }
  // The body runs before scratch_ is destroyed, so the variable is removed while the folder object
  // still exists.
  ~ScratchDataHome() { unsetenv("XDG_DATA_HOME"); }
  std::filesystem::path Journal() const { return scratch_.path() / "zorbix" / "ergebnisse.csv"; }

 private:
  platform::ScratchDirectory scratch_;
};

TEST(CommandLine, ResultsShowTheJournalAndSkipDamagedLines) {
  const ScratchDataHome home;
  // No file exists yet; that counts as an empty journal and not as a failure.
  const Outcome none = Handle({"--ergebnisse"});
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_EQ(none.out, "Ergebnisse aus " + home.Journal().string() +
                          "\n\nNoch keine Ergebnisse gespeichert.\n");
  EXPECT_EQ(none.err, "");

  // An ofstream creates the file but not its folders.
  std::filesystem::create_directories(home.Journal().parent_path());
  {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the journal is read. The second entry breaks off after two fields and is the damaged
    // line.
    std::ofstream(home.Journal())
        << kit::JournalHeader()
        << "2027-01-02;14:50:03;zorbix;EINMALEINS;Stufe (1);20;24;83,0;192,0;0;2,30;gut;ja\n"
        << "2027-01-02;14:5\n";
  }
  const Outcome shown = Handle({"--ergebnisse"});
  EXPECT_EQ(shown.exitCode, 0);
  EXPECT_NE(shown.out.find("EINMALEINS  zorbix         1  2        2"), std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find("2027-01-02  14:50  zorbix    EINMALEINS  Stufe (1)"), std::string::npos)
      << shown.out;
  // The damaged line is only counted in the report; the exit code stays 0 and nothing goes to
  // standard error.
  EXPECT_NE(shown.out.find("1 beschädigte Zeile übersprungen."), std::string::npos);
  EXPECT_EQ(shown.err, "");
}

TEST(CommandLine, AJournalThatCannotBeReadEndsWithOneAndSaysWhy) {
  const ScratchDataHome home;
  // The last part of the path, ergebnisse.csv, becomes a folder too, so the place exists but
  // cannot be read as a file. A missing file would not do, since it ends with 0.
  std::filesystem::create_directories(home.Journal());  // a folder in the file's place
  const Outcome outcome = Handle({"--ergebnisse"});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "zorbix: Die Ergebnisse lassen sich nicht lesen: " +
                             home.Journal().string() + ": an Stelle der Datei steht ein Ordner\n");
}

}  // namespace
}  // namespace zorbix
