// The alloy stage end to end: the real program on a TOVABB9.TXT of many
// records, its files and its screen (with the error report's dump of the
// working values) compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/stage_runner.h"

namespace {

using testing_support::CrLf;
using testing_support::DomainStartScreen;
using testing_support::ItemsOf;
using testing_support::kFeldolgozva;
using testing_support::kProblematikus;
using testing_support::kPromptEnd;
using testing_support::Lines;
using testing_support::NormaliseLog;
using testing_support::NumberedIdentifier;
using testing_support::RunStage;

// The expected screen up to the point where an error report begins.
const std::string kStart = DomainStartScreen("    ETO Zorvantikusz - otvozeteket elemzo alprogram");

// One record: its notation, the elements it gives in OK.TXT (with their "%"
// or "%%") and what it hands on to TOVABB10.TXT, all without the identifier.
struct Case {
  std::string notation;
  std::vector<std::string> ok;
  // A record can fill both lists here: "669.1.04" writes "%669.04" to OK.TXT and still hands on
  // the shortened "669.1".
  std::vector<std::string> tovabb;
};

// An apostrophe alloy of the metals 1 to n, and what it gives.
Case AlloyOf(int n) {
  // Needs n of at least 2. With n = 1 the notation would be "669.1", which has no apostrophe and
  // which the table below expects to be handed on. AlloyOf(2) gives "669.1'2" with the items
  // "%669.1", "%669.2" and "%669...5", so an alloy of n metals expects n + 1 lines.
  Case c{"669.", {}, {}};
  for (int k = 1; k <= n; ++k) {
    c.notation += (k > 1 ? "'" : "") + std::to_string(k);
    c.ok.push_back("%669." + std::to_string(k));
  }
  c.ok.push_back("%669...5");
  return c;
}

TEST(Otvozet, MetallurgyAndAlloyNotations) {
  // The order inside ok matters: a subdivision is written before the items of what is left.
  // "669.71'721.04" gives "%669.04" first, then the two metals, then "%669...5". Without an
  // apostrophe a final "5" marks the alloy and is cut off, so "669.715" gives "669.71", and
  // "669.5" leaves "669." with nothing behind the point.
  std::vector<Case> cases = {
      {"669", {"%669"}, {}},
      {"669...5", {"%669...5"}, {}},
      // Not metallurgy.
      {"66", {}, {"66"}},
      {"670.1", {}, {"670.1"}},
      {"6", {}, {"6"}},
      {"", {}, {""}},
      {" 669", {}, {" 669"}},
      // Metallurgy that is no alloy.
      {"669.1", {}, {"669.1"}},
      {"669.24", {}, {"669.24"}},
      // Alloys of one metal.
      {"669.715", {"%669.71", "%669...5"}, {}},
      {"669.5", {"%669.", "%669...5"}, {}},
      {"669.35", {"%669.3", "%669...5"}, {}},
      // Apostrophe alloys.
      {"669.71'721", {"%669.71", "%669.721", "%669...5"}, {}},
      {"669.3'71'721'4", {"%669.3", "%669.71", "%669.721", "%669.4", "%669...5"}, {}},
      {"669.3'721", {"%669.3", "%669.721", "%669...5"}, {}},
      {"669'71", {"%669.71", "%669...5"}, {}},
      {"669.71'", {"%669.71", "%669...5"}, {}},
      {"669.71''721", {"%669.71", "%669.", "%669.721", "%669...5"}, {}},
      // Point-zero subdivisions under 669, or from ".09" up under 66.
      {"669.1.04", {"%669.04"}, {"669.1"}},
      {"669.1.09", {"%%66.09"}, {"669.1"}},
      {"669.1.091", {"%%66.091"}, {"669.1"}},
      {"669.1.0A", {"%%66.0A"}, {"669.1"}},
      {"669.018.5", {"%669.018.5", "%669"}, {}},
      {"669.01", {"%669.01", "%669"}, {}},
      {"669.0", {"%669.0", "%669"}, {}},
      {"669.09", {"%%66.09", "%669"}, {}},
      {"669.71'721.04", {"%669.04", "%669.71", "%669.721", "%669...5"}, {}},
      {"669.715.04.01", {"%669.04.01", "%669.71", "%669...5"}, {}},
      {"669.1.08", {"%669.08"}, {"669.1"}},
  };
  // However many components an alloy has, each is written.
  cases.push_back(AlloyOf(25));
  cases.push_back(AlloyOf(21));
  cases.push_back(AlloyOf(20));

  std::vector<std::string> input;
  size_t ok_lines = 0;
  size_t tovabb_lines = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Even the empty notation makes a line that is not empty, because the identifier stands in
    // front of it. It therefore does not end the run as the bare empty line added after this loop
    // does.
    input.push_back(NumberedIdentifier(i) + cases[i].notation);
    ok_lines += cases[i].ok.size();
    tovabb_lines += cases[i].tovabb.size();
  }
  // The empty line ends the run: the record behind it is never read.
  input.push_back("");
  // If this record were read, it would add a "%669" line and OK.TXT would be one line longer than
  // ok_lines.
  input.push_back("R99  669");

  auto run = RunStage("otvozet", {{"TOVABB9.TXT", CrLf(input)}});
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("notation \"" + cases[i].notation + "\"");
    EXPECT_EQ(ItemsOf(run.File("OK.TXT"), NumberedIdentifier(i)), cases[i].ok);
    EXPECT_EQ(ItemsOf(run.File("TOVABB10.TXT"), NumberedIdentifier(i)), cases[i].tovabb);
  }
  // The lookups above only ask for the identifiers of the table. The totals also catch lines under
  // another identifier, such as R99.
  EXPECT_EQ(Lines(run.File("OK.TXT")).size(), ok_lines);
  EXPECT_EQ(Lines(run.File("TOVABB10.TXT")).size(), tovabb_lines);
  EXPECT_EQ(run.exit_status, 0);
}

TEST(Otvozet, LogOfSubdivisionsAlloysAndHandOns) {
  auto run = RunStage("otvozet",
                      {{"TOVABB9.TXT", CrLf({"0001  669.71'721.04", "0002  669.1.09", "0003  670.1",
                                             "0004  669.715", "0005  669.018.5", "0006  669.1"})}});
  // In record 1 both metals are identified before either is written, while the subdivision is
  // already in OK.TXT by then. Record 2 goes to both files: ".09" is put under 66 as an analogy,
  // and the remaining "669.1" is handed on. In record 5 the first ".0" takes everything behind it
  // along, so ".018.5" is one subdivision and only "669" remains.
  EXPECT_EQ(NormaliseLog(run.File("NAPLO10.TXT")),
            CrLf({"   ",
                  "<date>",
                  "A beolvasott sor szama:  1 ",
                  "Az elemzendo sor: 669.71'721.04",
                  "Pont nullas korlatozottan kozos alosztas.",
                  "Az alosztas: .04",
                  "Az alapjelzet: 669",
                  kFeldolgozva,
                  "0001  %669.04",
                  "A fem azonositoja: 669.71",
                  "A fem azonositoja: 669.721",
                  "TombMentes. Kimentjuk az otvozet fem osszetevoit.",
                  kFeldolgozva,
                  "0001  %669.71",
                  kFeldolgozva,
                  "0001  %669.721",
                  "Kimentjuk az otvozetek jelzete't.",
                  kFeldolgozva,
                  "0001  %669...5",
                  "A beolvasott sor szama:  2 ",
                  "Az elemzendo sor: 669.1.09",
                  "Pont nullas korlatozottan kozos alosztas.",
                  "Az alosztas: .09",
                  "Analogias jelzetkepzes.",
                  "Az alapjelzet: 66",
                  kFeldolgozva,
                  "0002  %%66.09",
                  "Nincs aposztrof.",
                  "Nem otvozet.",
                  kProblematikus,
                  "0002  669.1",
                  "A beolvasott sor szama:  3 ",
                  "Az elemzendo sor: 670.1",
                  "Nem kohaszati jelzet. A problemakhoz irjuk.",
                  kProblematikus,
                  "0003  670.1",
                  "A beolvasott sor szama:  4 ",
                  "Az elemzendo sor: 669.715",
                  "Nincs aposztrof.",
                  "Otvozet.",
                  "Levagjuk a szamvegzodest.",
                  "A fem jelzete: 669.71",
                  kFeldolgozva,
                  "0004  %669.71",
                  "Kimentjuk az otvozetek jelzete't.",
                  kFeldolgozva,
                  "0004  %669...5",
                  "A beolvasott sor szama:  5 ",
                  "Az elemzendo sor: 669.018.5",
                  "Pont nullas korlatozottan kozos alosztas.",
                  "Az alosztas: .018.5",
                  "Az alapjelzet: 669",
                  kFeldolgozva,
                  "0005  %669.018.5",
                  "Az alosztas utan csak az alapjelzet maradt.",
                  kFeldolgozva,
                  "0005  %669",
                  "A beolvasott sor szama:  6 ",
                  "Az elemzendo sor: 669.1",
                  "Nincs aposztrof.",
                  "Nem otvozet.",
                  kProblematikus,
                  "0006  669.1",
                  "Elfogyott a fajl."}));
}

// The two notations the stage cannot take apart end the run with error 5.
// The report dumps the working values as they stand, those of earlier records
// included, and `Sor$` as the stage shortened it.
TEST(Otvozet, Error5ReportsDumpTheWorkingValues) {
  struct ErrorCase {
    // Where a record follows the failing one, its absence from OK.TXT shows that the error ends
    // the whole run and not just the record.
    std::vector<std::string> input;
    std::vector<std::string> ok;
    std::string report;
    // Shows how far the stage got. For "6695" it is the sentence about cutting the ending, and the
    // "A fem jelzete" line that follows it in a successful run is not reached.
    std::string last_log_line;
  };
  // In the second case "721", kar = 4 and elem = 2 are left over from record 1, while ap is 0
  // because "6695" has no apostrophe; ".01" was already cut off and written. For "669'" the
  // apostrophe is found at ap = 4 but there is no further one, so apsz stays 0 and the length apsz
  // - 1 in the reported MID$ is -1, which is error 5.
  const std::vector<ErrorCase> cases = {
      {{"0001  6695", "0002  669"},
       {},
       "Hiba! Szama: 5 \n"
       "Helye: aposztrofkereses\n"
       "Sor$: 6695\n"
       "Jelzet$: 6695\n"
       "Szoveg$: \n"
       "Maradek$: \n"
       "ap = 0 \n"
       "apsz = 0 \n"
       "kar = 0 \n"
       "A legutoljara beolvasott sor szama:  1 \n"
       "A legutoljara beolvasott sor: 6695\n"
       "elem = 0 \n",
       "Levagjuk a szamvegzodest."},
      {{"0001  669.71'721", "0002  6695.01", "0003  669"},
       {"0001  %669.71", "0001  %669.721", "0001  %669...5", "0002  %669.01"},
       "Hiba! Szama: 5 \n"
       "Helye: aposztrofkereses\n"
       "Sor$: 6695\n"
       "Jelzet$: 6695\n"
       "Szoveg$: 721\n"
       "Maradek$: \n"
       "ap = 0 \n"
       "apsz = 0 \n"
       "kar = 4 \n"
       "A legutoljara beolvasott sor szama:  2 \n"
       "A legutoljara beolvasott sor: 6695\n"
       "elem = 2 \n",
       "Levagjuk a szamvegzodest."},
      {{"0001  669'"},
       {},
       "Hiba! Szama: 5 \n"
       "Helye: a Fajta$ megkeresese elott: Fajta$ = MID$(Maradek$,kar, apsz - 1)\n"
       "Sor$: 669'\n"
       "Jelzet$: 669'\n"
       "Szoveg$: \n"
       "Maradek$: \n"
       "ap = 4 \n"
       "apsz = 0 \n"
       "kar = 1 \n"
       "A legutoljara beolvasott sor szama:  1 \n"
       "A legutoljara beolvasott sor: 669'\n"
       "elem = 0 \n",
       "Az elemzendo sor: 669'"},
      {{"0001  669.715", "0002  669'.04"},
       {"0001  %669.71", "0001  %669...5", "0002  %669.04"},
       "Hiba! Szama: 5 \n"
       "Helye: a Fajta$ megkeresese elott: Fajta$ = MID$(Maradek$,kar, apsz - 1)\n"
       "Sor$: 669'\n"
       "Jelzet$: 669'\n"
       "Szoveg$: \n"
       "Maradek$: \n"
       "ap = 4 \n"
       "apsz = 0 \n"
       "kar = 1 \n"
       "A legutoljara beolvasott sor szama:  2 \n"
       "A legutoljara beolvasott sor: 669'\n"
       "elem = 0 \n",
       "0002  %669.04"},
  };
  // Each input needs a run of its own, since the error ends the program.
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE("input ending in \"" + c.input.back() + "\"");
    auto run = RunStage("otvozet", {{"TOVABB9.TXT", CrLf(c.input)}});
    EXPECT_EQ(run.screen, kStart + c.report + kPromptEnd);
    // Items written before the error stay in the file, including the subdivision of the failing
    // record itself.
    EXPECT_EQ(run.File("OK.TXT"), CrLf(c.ok));
    EXPECT_EQ(run.File("TOVABB10.TXT"), "");
    const std::vector<std::string> log = Lines(run.File("NAPLO10.TXT"));
    // An assertion that leaves the test is needed here, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.last_log_line);
    // The exit status is 0 after error 5 too, so it cannot tell such a run from a normal one; the
    // report on the screen does.
    EXPECT_EQ(run.exit_status, 0);
  }
}

}  // namespace
