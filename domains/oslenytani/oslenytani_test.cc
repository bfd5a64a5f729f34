// The palaeontology stage end to end: the real program on a TOVABB7.TXT of
// many records, its OK.TXT, TOVABB8.TXT and NAPLO8.TXT compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/stage_runner.h"

namespace {

using testing_support::CrLf;
using testing_support::ItemsOf;
using testing_support::kFeldolgozva;
using testing_support::kProblematikus;
using testing_support::Lines;
using testing_support::NormaliseLog;
using testing_support::NumberedIdentifier;
using testing_support::RunStage;

// One record: its notation, the elements it gives in OK.TXT (with their "%"
// or "%%") and what it hands on to TOVABB8.TXT, all without the identifier.
struct Case {
  // Everything behind the identifier, exactly as it goes into the input line. Blanks count:
  // "561.01 " misses the exact table row that "561.01" hits, and ends up in the point-zero search.
  std::string notation;
  std::vector<std::string> ok;
  // In this table a record fills either ok or tovabb, never both. {""} differs from {}: the empty
  // notation expects one line holding the bare identifier, while {} expects no line at all.
  std::vector<std::string> tovabb;
};

// An empty list gives no lines, so a record adds nothing to the expected contents of a file it is
// not meant to reach.
std::vector<std::string> WithId(const std::string& id, const std::vector<std::string>& items) {
  std::vector<std::string> out;
  for (const std::string& item : items) out.push_back(id + item);
  return out;
}

// All notations go through one run of the program. For "565.3.01" the search stops at the second
// ".", the one followed by "0". Analogia writes the base "562/569", drops the two digits "56",
// puts "59" before the remaining "5.3.01" and writes "%%595.3.01". Rules then writes that returned
// line a second time and ends with "56" plus ".01".
TEST(Oslenytani, ElementsOfEveryKindOfRecord) {
  // Outside the exact table the branch is chosen by comparing text, not numbers. "56A" lies
  // between "562" and "57" because "A" sorts behind "2", so it takes the zoology branch and
  // becomes "59A". "56.1", "560" and "56 " sort before "562" and do not begin with "561", so
  // neither branch takes them.
  const std::vector<Case> cases = {
      // The exact table, row by row.
      {"56", {"%56"}, {}},
      {"56.01", {"%56.01"}, {}},
      {"56.02", {"%56.02"}, {}},
      {"56.07", {"%56.07"}, {}},
      {"561", {"%561"}, {}},
      {"561.01", {"%561", "%56.01"}, {}},
      {"561.02", {"%561", "%56.02"}, {}},
      {"561.07", {"%561", "%56.07"}, {}},
      {"562/569", {"%562/569"}, {}},
      {"562/569.01", {"%562/569", "%56.01"}, {}},
      {"562/569.02", {"%562/569", "%56.02"}, {}},
      {"562/569.07", {"%562/569", "%56.07"}, {}},
      // The analogies, built by text alone.
      {"561.2", {"%561", "%%582.2"}, {}},
      {"5611", {"%561", "%%5821"}, {}},
      {"564.1", {"%562/569", "%%594.1"}, {}},
      {"56A", {"%562/569", "%%59A"}, {}},
      {"569/5", {"%562/569", "%%599/5"}, {}},
      // A point-zero subdivision: the analogy twice, then the stem with the
      // subdivision and everything behind it.
      {"565.3.01", {"%562/569", "%%595.3.01", "%%595.3.01", "%56.01"}, {}},
      {"562.05", {"%562/569", "%%592.05", "%%592.05", "%56.05"}, {}},
      {"565.02.07", {"%562/569", "%%595.02.07", "%%595.02.07", "%56.02.07"}, {}},
      {"561.01.2", {"%561", "%%582.01.2", "%%582.01.2", "%56.01.2"}, {}},
      {"561.01 ", {"%561", "%%582.01 ", "%%582.01 ", "%56.01 "}, {}},
      {"562/569.03", {"%562/569", "%%592/569.03", "%%592/569.03", "%56.03"}, {}},
      // Neither branch: handed on as it stands rather than lost.
      {"56.1", {}, {"56.1"}},
      {"560", {}, {"560"}},
      {"56.03", {}, {"56.03"}},
      {"56 ", {}, {"56 "}},
      // Outside the range: handed on unchanged.
      {"5", {}, {"5"}},
      {"55.1", {}, {"55.1"}},
      {"57", {}, {"57"}},
      {"", {}, {""}},
      {" 56", {}, {" 56"}},
      {"(02)", {}, {"(02)"}},
  };
  std::vector<std::string> input;
  std::vector<std::string> ok;
  std::vector<std::string> tovabb;
  for (size_t i = 0; i < cases.size(); ++i) {
    // The identifier depends on the index alone, so the checking loop can make it again to pick
    // out the lines of this record.
    const std::string id = NumberedIdentifier(i);
    input.push_back(id + cases[i].notation);
    for (const std::string& line : WithId(id, cases[i].ok)) ok.push_back(line);
    for (const std::string& line : WithId(id, cases[i].tovabb)) tovabb.push_back(line);
  }

  auto run = RunStage("oslenytani", {{"TOVABB7.TXT", CrLf(input)}});
  // These checks name the notation that went wrong and carry on after a failure. The comparison of
  // whole files further down also notices a wrong order and stray lines, but cannot say which
  // notation is to blame.
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("notation \"" + cases[i].notation + "\"");
    EXPECT_EQ(ItemsOf(run.File("OK.TXT"), NumberedIdentifier(i)), cases[i].ok);
    EXPECT_EQ(ItemsOf(run.File("TOVABB8.TXT"), NumberedIdentifier(i)), cases[i].tovabb);
  }
  // The items stand in the order of the records, and nothing else is written.
  EXPECT_EQ(run.File("OK.TXT"), CrLf(ok));
  EXPECT_EQ(run.File("TOVABB8.TXT"), CrLf(tovabb));
  // Handing records on is a normal result and leaves the exit status at 0.
  EXPECT_EQ(run.exit_status, 0);
}

// The records take different ways through Rules. The row of "561" has an empty sentence, so
// nothing stands between its "Az elemzendo sor" line and the written item. "56.03" is announced as
// a point-zero subdivision first and only then turns out to fit no branch. Rules logs neither the
// counts nor the "Az elemzendo sor" lines, which is why even "57", handed on at once, has them.
TEST(Oslenytani, LogOfTableRowsPointZeroAndUnplacedRecords) {
  auto run =
      RunStage("oslenytani",
               {{"TOVABB7.TXT", CrLf({"0001  565.3.01", "0002  561", "0003  561.02", "0004  56.03",
                                      "0005  56", "0006  56.1", "0007  561.2", "0008  57"})}});
  // In record 1 the second copy of the analogy has no sentence of its own, so two kFeldolgozva
  // entries with the same line follow each other. The date changes from run to run and is
  // therefore compared as "<date>".
  EXPECT_EQ(NormaliseLog(run.File("NAPLO8.TXT")),
            CrLf({"   ",
                  "<date>",
                  "A megvizsgalt sor szama:  1 ",
                  "0001  565.3.01",
                  "Az elemzendo sor: 565.3.01",
                  "Pont nullas korlatozottan kozos alosztas.",
                  "Oslenytani jelzet. Eldontjuk, hogy noveny- vagy allattani az analogia.",
                  "Paleozoologia.",
                  "Kimentjuk a paleozoologiai alapjelzetet.",
                  kFeldolgozva,
                  "0001  %562/569",
                  "Kimentjuk a modern zoologiai analogias jelzetet.",
                  kFeldolgozva,
                  "0001  %%595.3.01",
                  kFeldolgozva,
                  "0001  %%595.3.01",
                  "Kimentjuk a torzset az alosztassal.",
                  kFeldolgozva,
                  "0001  %56.01",
                  "A megvizsgalt sor szama:  2 ",
                  "0002  561",
                  "Az elemzendo sor: 561",
                  kFeldolgozva,
                  "0002  %561",
                  "A megvizsgalt sor szama:  3 ",
                  "0003  561.02",
                  "Az elemzendo sor: 561.02",
                  "Paleobotanikai jelzet alosztassal. Kimentjuk a fotablazati szamot.",
                  kFeldolgozva,
                  "0003  %561",
                  "Kimentjuk a torzs jelzetet az alosztassal.",
                  kFeldolgozva,
                  "0003  %56.02",
                  "A megvizsgalt sor szama:  4 ",
                  "0004  56.03",
                  "Az elemzendo sor: 56.03",
                  "Pont nullas korlatozottan kozos alosztas.",
                  "Oslenytani jelzet. Eldontjuk, hogy noveny- vagy allattani az analogia.",
                  kProblematikus,
                  "0004  56.03",
                  "A megvizsgalt sor szama:  5 ",
                  "0005  56",
                  "Az elemzendo sor: 56",
                  "Oslenytani jelzet magaban.",
                  kFeldolgozva,
                  "0005  %56",
                  "A megvizsgalt sor szama:  6 ",
                  "0006  56.1",
                  "Az elemzendo sor: 56.1",
                  "Oslenytani jelzet. Eldontjuk, hogy noveny- vagy allattani az analogia.",
                  kProblematikus,
                  "0006  56.1",
                  "A megvizsgalt sor szama:  7 ",
                  "0007  561.2",
                  "Az elemzendo sor: 561.2",
                  "Oslenytani jelzet. Eldontjuk, hogy noveny- vagy allattani az analogia.",
                  "Paleobotanika.",
                  "Kimentjuk a paleobotanikai alapjelzetet.",
                  kFeldolgozva,
                  "0007  %561",
                  "Kimentjuk a modern botanikai analogias jelzetet.",
                  kFeldolgozva,
                  "0007  %%582.2",
                  "A megvizsgalt sor szama:  8 ",
                  "0008  57",
                  "Az elemzendo sor: 57",
                  kProblematikus,
                  "0008  57",
                  "Beolvasott sorok szama:  8 ",
                  "Nincs tobb beolvasando sor."}));
}

}  // namespace
