/*
 * Runs HandleCommandLine on made-up argument lists and checks the exit code and both output
 * streams. Handle supplies the program name and string streams, and returns everything as one
 * Outcome. The expected usage text for wrong arguments is taken from a real --help call, so its
 * wording can change without touching that test.
 */
#include "main/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zorbix {
namespace {

struct Outcome {
  std::optional<int> exitCode;
  std::string out;
  std::string err;
};

Outcome Handle(std::vector<const char*> args) {
  // argv[0] is the program name, so an empty list gives argc 1. No null pointer closes the array;
  // argc alone bounds it.
  args.insert(args.begin(), "zorbix");
  std::ostringstream out, err;
  Outcome outcome;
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
  // rfind with position 0 can match only at the start, so this tests how the text begins.
  EXPECT_EQ(outcome.out.rfind("Aufruf: zorbix [--help | --version]\n", 0), 0u) << outcome.out;
  EXPECT_NE(outcome.out.find("80×25"), std::string::npos);
  EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, VersionWritesOneLine) {
  const Outcome outcome = Handle({"--version"});
  EXPECT_EQ(outcome.exitCode, 0);
  // The number is fixed here and has to change together with ZORBIX_VERSION.
  EXPECT_EQ(outcome.out, "zorbix 4.8\n");
  EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithTheUsageOnStandardError) {
  const Outcome help = Handle({"--help"});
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
  };
  // With two arguments, named is the second if the first is a known option, else the first.
  for (const auto& c : cases) {
    const Outcome outcome = Handle(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.named;
    EXPECT_EQ(outcome.out, "") << c.named;
    EXPECT_EQ(outcome.err,
              std::string("zorbix: unbekanntes Argument „") + c.named + "“\n\n" + help.out)
        << c.named;
  }
}

}  // namespace
}  // namespace zorbix
