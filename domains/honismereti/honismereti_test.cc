// The honismereti program end to end: one input of many records, its OK.TXT
// and TOVABB5.TXT item by item, a log line by line, and the run-time error
// of a notation of three characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "testing/stage_runner.h"

namespace {

using testing_support::CrLf;
using testing_support::Lines;
using testing_support::NormaliseLog;
using testing_support::RunStage;

// A notation and its geographic element, written with the double separator
// after the whole notation and the base 908.
struct Claimed {
  std::string sor;
  std::string foldrajzi;
};

const Claimed kClaimed[] = {
    {"908.439.1", "(439.1)"},
    {"908.4", "(4)"},
    {"909.1", "(1)"},  // the base is 908 for 909 as well
    {"90A.1", "(1)"},
    {"908.", "()"},
    {"9080", "()"},
    {"908(439.1)", "(439.1))"},  // the search stops at "(", the cut does not
    {"908.439-05", "(439-05)"},  // no hyphen branch here
    {"90:12", "(2)"},
    {"908./.4", "(/.4)"},
};

const char* const kHandedOn[] = {"", "9", "90", "907.9", "91", "943.9", "92.3"};

testing_support::RunOptions Keys(std::string keys) {
  testing_support::RunOptions options;
  options.keys = std::move(keys);
  return options;
}

std::string Elotag(int line) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d  ", line);
  return buffer;
}

constexpr char kWrote[] = "FELDOLGOZVA! A feldolgozott tetelekhez irva: ";

TEST(Honismereti, ItemsOfManyRecordsThenErrorFiveAtANotationOfThreeCharacters) {
  std::vector<std::string> input, ok, tovabb;
  int line = 0;
  for (size_t j = 0; j < std::size(kClaimed); ++j) {
    const std::string elotag = Elotag(++line);
    input.push_back(elotag + kClaimed[j].sor);
    ok.push_back(elotag + "%" + kClaimed[j].sor);
    ok.push_back(elotag + "%908");
    ok.push_back(elotag + "%%" + kClaimed[j].foldrajzi);
    if (j < std::size(kHandedOn)) {
      const std::string handed = Elotag(++line) + kHandedOn[j];
      input.push_back(handed);
      tovabb.push_back(handed);
    }
  }
  // 908 alone: written twice, then the geographic element fails; the line
  // behind it is never read.
  const std::string elotag = Elotag(++line);
  input.push_back(elotag + "908");
  ok.push_back(elotag + "%908");
  ok.push_back(elotag + "%908");
  input.push_back(Elotag(line + 1) + "908.4");

  auto run = RunStage("honismereti", {{"TOVABB4.TXT", CrLf(input)}});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.File("OK.TXT"), CrLf(ok));
  EXPECT_EQ(run.File("TOVABB5.TXT"), CrLf(tovabb));
  const std::string report =
      "Hiba! Szama: 5 \nHelye: WriteOutLine szubrutin\n"
      "A legutoljara beolvasott sor szama:  " +
      std::to_string(line) + " \n\nNyomj meg egy billentyut a kilepeshez!\n\n";
  ASSERT_GE(run.screen.size(), report.size());
  EXPECT_EQ(run.screen.substr(run.screen.size() - report.size()), report);
  EXPECT_EQ(run.screen.find("A program sikeresen lefutott."), std::string::npos);
  // The log ends with the echo of the base: nothing of the failed element.
  const auto log = Lines(run.File("NAPLO5.TXT"));
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], kWrote);
  EXPECT_EQ(log.back(), elotag + "%908");
}

TEST(Honismereti, LogOfTerminatorsDotSlashAndHyphen) {
  auto run = RunStage("honismereti",
                      {{"TOVABB4.TXT", CrLf({"0001  908(439.1)", "0002  908./4-1", "0003  91"})}});
  EXPECT_EQ(NormaliseLog(run.File("NAPLO5.TXT")),
            CrLf({"   ",
                  "<date>",
                  "A megvizsgalt sor szama:  1 ",
                  "0001  908(439.1)",
                  "Az elemzendo sor: 908(439.1)",
                  "Nyito kerek zarojel. Vege a fotablazati szamnak",
                  "908-cal kezdodik. Honismereti jelzet. Kiirjuk egyben.",
                  kWrote,
                  "0001  %908(439.1)",
                  "Kiirjuk az alapjelzetet.",
                  kWrote,
                  "0001  %908",
                  "Kiirjuk a foldrajzi elemet.",
                  kWrote,
                  "0001  %%(439.1))",
                  "A megvizsgalt sor szama:  2 ",
                  "0002  908./4-1",
                  "Az elemzendo sor: 908./4-1",
                  "Pont per jel a fotablazati szamban.",
                  "908-cal kezdodik. Honismereti jelzet. Kiirjuk egyben.",
                  kWrote,
                  "0002  %908./4-1",
                  "Kiirjuk az alapjelzetet.",
                  kWrote,
                  "0002  %908",
                  "Kiirjuk a foldrajzi elemet.",
                  kWrote,
                  "0002  %%(/4-1)",
                  "A megvizsgalt sor szama:  3 ",
                  "0003  91",
                  "Az elemzendo sor: 91",
                  "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ",
                  "0003  91",
                  "Nincs tobb beolvasando sor."}));
}

TEST(Honismereti, KeyDuringTheSearchEndsTheRunBeforeAnyItem) {
  auto run = RunStage("honismereti", {{"TOVABB4.TXT", CrLf({"0001  908.4"})}}, Keys("0\n"));
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.File("OK.TXT"), "");
  EXPECT_EQ(run.screen.find("A program sikeresen lefutott."), std::string::npos);
}

}  // namespace
