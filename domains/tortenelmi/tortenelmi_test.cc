// The tortenelmi program end to end: one input of many records, its OK.TXT
// and TOVABB4.TXT compared item by item, and a log compared line by line.
#include <gtest/gtest.h>

#include <algorithm>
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

// A notation and the finished items it gives, each as it stands behind the
// identifier field (so "%931" is the base written with the double separator).
struct Claimed {
  std::string sor;
  std::vector<std::string> items;
};

const Claimed kClaimed[] = {
    // The hyphen branch writes first; `Kotojeles` then holds back the
    // geographic element of `Tortenelem` and `OKor`.
    {"943.9-05", {"%(1-05)", "%(439)", "%943.9-05", "%941/999"}},
    // The flag does not carry into the next record.
    {"943.9", {"%943.9", "%941/999", "%(439)"}},
    {"943.9-05-06", {"%(1-05-06)", "%(439)", "%(1-06)", "%(439.-05)", "%943.9-05-06", "%941/999"}},
    {"943.9", {"%943.9", "%941/999", "%(439)"}},
    {"937-05", {"%(1-05)", "%(37)", "%937-05", "%%931"}},
    {"938", {"%938", "%%931", "%(38)"}},
    {"A-1", {"%(1-1)", "%()", "%A-1", "%941/999"}},
    {"A", {"%A", "%941/999", "%()"}},
    // A hyphen behind an end row runs no branch.
    {"943.9(091)-05", {"%943.9(091)-05", "%941/999", "%(439.(09.1)-.05)"}},
    // Ancient history: the base 931 and the dot-slash range element.
    {"937.1/.3", {"%937.1/.3", "%%931", "%(371/373)"}},
    {"937.1/.34", {"%937.1/.34", "%%931", "%(371/374)"}},
    {"937/938", {"%937/938", "%%931", "%(37/.938)"}},
    {"93", {"%93", "%%931", "%(3)"}},
    // The heads, written alone.
    {"94", {"%94"}},
    {"94/99", {"%94/99"}},
    {"941/999", {"%941/999"}},
    {"940", {"%940"}},
    // Every period row, in the table's order, and the shorter heads that
    // take the notations the longer ones do not.
    {"940.1", {"%940.1", "%940", "%(4)", "%\"0375/1492\""}},
    {"940.2", {"%940.2", "%940", "%(4)", "%\"1492/1914\""}},
    {"940.3/.4", {"%940.3/.4", "%940", "%(100)", "%\"1914/1919\""}},
    {"940.3", {"%940.3", "%940", "%(100)", "%\"1914/1919\""}},
    {"940.4", {"%940.4", "%940", "%(100)", "%\"1914/1919\""}},
    {"940.51", {"%940.51", "%940", "%(100)", "%\"1919/1929\""}},
    {"940.52", {"%940.52", "%940", "%(100)", "%\"1930/1939\""}},
    {"940.53/.54", {"%940.53/.54", "%940", "%(100)", "%\"1939/1945\""}},
    {"940.55", {"%940.55", "%940", "%(100)", "%\"1945/...\""}},
    {"940.5", {"%940.5", "%940", "%(100)", "%\"1919/1939\""}},
    {"940.53", {"%940.53", "%940", "%(100)", "%\"1919/1939\""}},
    {"940.54", {"%940.54", "%940", "%(100)", "%\"1919/1939\""}},
    {"940.56", {"%940.56", "%940", "%(100)", "%\"1919/1939\""}},
    {"940.12", {"%940.12", "%940", "%(4)", "%\"0375/1492\""}},
    // The period rows do not look at `Kotojeles`: six items.
    {"940.1-05", {"%(1-05)", "%(401)", "%940.1-05", "%940", "%(4)", "%\"0375/1492\""}},
    // No row: the base 941/999 and the notation behind its first character.
    {"940.6", {"%940.6", "%941/999", "%(406)"}},
    {"940.0", {"%940.0", "%941/999", "%(400)"}},
    {"94.1", {"%94.1", "%941/999", "%(41)"}},
    {"943.9(091)", {"%943.9(091)", "%941/999", "%(439.(09.1))"}},
    {"Abc", {"%Abc", "%941/999", "%(bc)"}},
    {"9:", {"%9:", "%941/999", "%(:)"}},
    {"99", {"%99", "%941/999", "%(9)"}},
    {"94(439)", {"%94(439)", "%941/999", "%(4(4.39))"}},
    {"940.00", {"%940.00", "%941/999", "%(400.0)"}},
};

const char* const kHandedOn[] = {"", "9", "92.3", "908", "90", "91", "9.", "9-", "51.2"};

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

TEST(Tortenelmi, ItemsOfManyRecordsInOneRun) {
  std::vector<std::string> input, ok, tovabb;
  int line = 0;
  // A handed-on record follows each of the first claimed ones; the first
  // line is a claimed one, so the width is measured on a full line.
  for (size_t j = 0; j < std::size(kClaimed); ++j) {
    const std::string elotag = Elotag(++line);
    input.push_back(elotag + kClaimed[j].sor);
    for (const std::string& item : kClaimed[j].items) ok.push_back(elotag + item);
    if (j < std::size(kHandedOn)) {
      const std::string handed = Elotag(++line) + kHandedOn[j];
      input.push_back(handed);
      tovabb.push_back(handed);
    }
  }
  ASSERT_EQ(tovabb.size(), std::size(kHandedOn));

  auto run = RunStage("tortenelmi", {{"TOVABB3.TXT", CrLf(input)}});
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> got_ok = Lines(run.File("OK.TXT"));
  // Compare record by record first, so a failure names the record.
  for (size_t i = 0; i < std::min(got_ok.size(), ok.size()); ++i) {
    ASSERT_EQ(got_ok[i], ok[i]) << "item " << i;
  }
  EXPECT_EQ(run.File("OK.TXT"), CrLf(ok));
  EXPECT_EQ(run.File("TOVABB4.TXT"), CrLf(tovabb));
  EXPECT_NE(run.screen.find("A program sikeresen lefutott."), std::string::npos);
}

TEST(Tortenelmi, LogOfAHyphenRecordAndTheRecordAfterIt) {
  auto run = RunStage("tortenelmi",
                      {{"TOVABB3.TXT", CrLf({"0001  943.9-05", "0002  943.9", "0003  92.3"})}});
  const char* const kWrote = "FELDOLGOZVA! A feldolgozott tetelekhez irva: ";
  EXPECT_EQ(NormaliseLog(run.File("NAPLO4.TXT")),
            CrLf({"   ",
                  "<date>",
                  "A megvizsgalt sor szama:  1 ",
                  "0001  943.9-05",
                  "Az elemzendo sor: 943.9-05",
                  "Kotojeles alosztas a fotablazati jelzeten belul.",
                  "A foldrajzi alosztas: -05",
                  "A jelzet a foldrajzi alosztas levagasa utan: 943.9",
                  "A pontokat athelyezo szubrutin.",
                  "A foldrajzi alosztas standard alakja: (1-05)",
                  kWrote,
                  "0001  %(1-05)",
                  kWrote,
                  "0001  %(439)",
                  "Tortenelmi jelzet. Eldontjuk, hogy okori vagy modern.",
                  "Ujkori tortenelem.",
                  "94/99. Modern tortenelmi jelzet.",
                  "941/999. Az egyes orszagok es teruleteik tortenete.",
                  "Kiirjuk egyben.",
                  kWrote,
                  "0001  %943.9-05",
                  "Kiirjuk az alapjelzetet.",
                  kWrote,
                  "0001  %941/999",
                  "A megvizsgalt sor szama:  2 ",
                  "0002  943.9",
                  "Az elemzendo sor: 943.9",
                  "Tortenelmi jelzet. Eldontjuk, hogy okori vagy modern.",
                  "Ujkori tortenelem.",
                  "94/99. Modern tortenelmi jelzet.",
                  "941/999. Az egyes orszagok es teruleteik tortenete.",
                  "Kiirjuk egyben.",
                  kWrote,
                  "0002  %943.9",
                  "Kiirjuk az alapjelzetet.",
                  kWrote,
                  "0002  %941/999",
                  "A maradek a pontok athelyezese elott: 43.9",
                  "A pontokat athelyezo szubrutin.",
                  "A maradek a pontok athelyezese utan: 439",
                  kWrote,
                  "0002  %(439)",
                  "A megvizsgalt sor szama:  3 ",
                  "0003  92.3",
                  "Az elemzendo sor: 92.3",
                  "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ",
                  "0003  92.3",
                  "Nincs tobb beolvasando sor."}));
}

TEST(Tortenelmi, KeyDuringTheSearchEndsTheRunWithoutSummary) {
  // The first poll of the first record's search finds the key.
  auto run = RunStage("tortenelmi", {{"TOVABB3.TXT", CrLf({"0001  943.9-05", "0002  943.9"})}},
                      Keys("x\n"));
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.File("OK.TXT"), "");
  EXPECT_EQ(run.screen.find("A program sikeresen lefutott."), std::string::npos);
  const auto log = Lines(NormaliseLog(run.File("NAPLO4.TXT")));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Az elemzendo sor: 943.9-05");
}

}  // namespace
