// The reader-category stage end to end: the real program on a TOVABB8.TXT of
// many records, its files and screen compared byte for byte.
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

const std::string kStart = DomainStartScreen("    ETO Zorvantikusz - olvasoi kategoriak alprogram");

// One record: its notation, the elements it gives in OK.TXT and what it hands
// on to TOVABB9.TXT, all without the identifier.
struct Case {
  std::string notation;
  // Entries keep their leading "%", and their order counts: the carrier comes before the reader
  // category.
  std::vector<std::string> ok;
  std::vector<std::string> tovabb;
};

TEST(Olvasoi, FormsAloneCategoriesAndRecordsHandedOn) {
  // In (02.053.2) the cut falls in front of ".053.2)": the front part (02 gets its bracket back as
  // (02), and the rest loses the dot and its last character and gets a hyphen, giving -053.2. In
  // (02.05 that last character is the 5, which leaves -0. A notation that ends the run with an
  // error cannot stand in this list, because the cases behind it would not be read.
  const std::vector<Case> cases = {
      // The four forms alone.
      {"(02)", {"%(02)"}, {}},
      {"(03)", {"%(03)"}, {}},
      {"(04)", {"%(04)"}, {}},
      {"(05)", {"%(05)"}, {}},
      // Carrier and reader category.
      {"(02.053.2)", {"%(02)", "%-053.2"}, {}},
      {"(05.053.6)", {"%(05)", "%-053.6"}, {}},
      {"(03.053.2)", {"%(03)", "%-053.2"}, {}},
      {"(04.056.1)", {"%(04)", "%-056.1"}, {}},
      {"(02.07.053.2)", {"%(02.07)", "%-053.2"}, {}},
      {"(02)(05.053.2)", {"%(02)(05)", "%-053.2"}, {}},
      // The last character goes whatever it is.
      {"(02.05", {"%(02)", "%-0"}, {}},
      {"(02.053.2", {"%(02)", "%-053."}, {}},
      // Cut at the first ".05".
      {"(02.053.2.05)", {"%(02)", "%-053.2.05"}, {}},
      // Outside the range, with no cleanup in front of the test.
      {"(01)", {}, {"(01)"}},
      {"(06)", {}, {"(06)"}},
      {"(09)", {}, {"(09)"}},
      {"(075)", {}, {"(075)"}},
      {"(01.053.2)", {}, {"(01.053.2)"}},
      {"(1", {}, {"(1"}},
      {"(", {}, {"("}},
      {"", {}, {""}},
      {" (02)", {}, {" (02)"}},
      {":(02)", {}, {":(02)"}},
      {"669.1", {}, {"669.1"}},
  };
  std::vector<std::string> input;
  // The index in the identifier ties each output line back to its case, as all cases share one
  // run.
  for (size_t i = 0; i < cases.size(); ++i)
    input.push_back(NumberedIdentifier(i) + cases[i].notation);

  auto run = RunStage("olvasoi", {{"TOVABB8.TXT", CrLf(input)}});
  size_t ok_lines = 0;
  size_t tovabb_lines = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("notation \"" + cases[i].notation + "\"");
    EXPECT_EQ(ItemsOf(run.File("OK.TXT"), NumberedIdentifier(i)), cases[i].ok);
    // For the empty notation the expected list holds one empty string, not nothing: the record is
    // handed on as a line with only its identifier.
    EXPECT_EQ(ItemsOf(run.File("TOVABB9.TXT"), NumberedIdentifier(i)), cases[i].tovabb);
    ok_lines += cases[i].ok.size();
    tovabb_lines += cases[i].tovabb.size();
  }
  // The lookups by identifier would miss a line whose identifier belongs to no case; the totals,
  // 22 finished items and 11 records handed on, catch it.
  EXPECT_EQ(Lines(run.File("OK.TXT")).size(), ok_lines);
  EXPECT_EQ(Lines(run.File("TOVABB9.TXT")).size(), tovabb_lines);
  EXPECT_EQ(run.exit_status, 0);
}

// A form alone, such as (03), is logged with "magaban" and without the line that shows the
// notation; (01) is outside the range and goes straight to the hand-on label. Only records 2 and
// 4, which have a ".05", show the notation and then the two items.
TEST(Olvasoi, LogShowsTheNotationOnlyOnTheCategoryPath) {
  auto run =
      RunStage("olvasoi", {{"TOVABB8.TXT", CrLf({"0001  (03)", "0002  (02.053.2)", "0003  (01)",
                                                 "0004  (04.05)", "0005  (05)"})}});
  EXPECT_EQ(NormaliseLog(run.File("NAPLO9.TXT")),
            CrLf({"   ",
                  "<date>",
                  "A megvizsgalt sor szama:  1 ",
                  "Formai alosztas.",
                  "Referenszmu magaban.",
                  kFeldolgozva,
                  "0001  %(03)",
                  "A megvizsgalt sor szama:  2 ",
                  "Formai alosztas.",
                  "Az elemzendo sor: (02.053.2)",
                  "Konyv.",
                  "Olvasoi kategoria eszlelese.",
                  "Kimentjuk az adathordozo jelzetet.",
                  kFeldolgozva,
                  "0002  %(02)",
                  "Kimentjuk az olvasoi kategoria jelzetet (a szemelyi alosztast).",
                  kFeldolgozva,
                  "0002  %-053.2",
                  "A megvizsgalt sor szama:  3 ",
                  kProblematikus,
                  "0003  (01)",
                  "A megvizsgalt sor szama:  4 ",
                  "Formai alosztas.",
                  "Az elemzendo sor: (04.05)",
                  "Onallo, de nem konyv jellegu dokumentum.",
                  "Olvasoi kategoria eszlelese.",
                  "Kimentjuk az adathordozo jelzetet.",
                  kFeldolgozva,
                  "0004  %(04)",
                  "Kimentjuk az olvasoi kategoria jelzetet (a szemelyi alosztast).",
                  kFeldolgozva,
                  "0004  %-05",
                  "A megvizsgalt sor szama:  5 ",
                  "Formai alosztas.",
                  "Idoszaki kiadvany magaban.",
                  kFeldolgozva,
                  "0005  %(05)",
                  "Beolvasott sorok szama:  5 ",
                  "Nincs tobb beolvasando sor."}));
}

// A form of the range that is not alone and has no ".05" is run-time error 5:
// the report names the stage's location text, nothing of the record is
// written, and the lines behind it are never read.
TEST(Olvasoi, FormWithoutReaderCategoryIsError5) {
  struct ErrorCase {
    std::string notation;
    // The last log line expected before the error: the form has been recognised, but no reader
    // category has been reported.
    std::string form_line;
  };
  // Each notation begins with one of the four forms but fails to be that form alone: by a further
  // digit, a second bracket, a trailing blank, a missing bracket, or a subdivision other than
  // ".05".
  const std::vector<ErrorCase> cases = {
      {"(021)", "Konyv."},         {"(04)(075)", "Onallo, de nem konyv jellegu dokumentum."},
      {"(02) ", "Konyv."},         {"(05", "Idoszaki kiadvany."},
      {"(03.04)", "Referenszmu."},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE("notation \"" + c.notation + "\"");
    // The records around the failing one show where the run stops: (01) is handed on before it,
    // and (02) would put an item into OK.TXT if it were still read.
    auto run = RunStage(
        "olvasoi", {{"TOVABB8.TXT", CrLf({"0001  (01)", "0002  " + c.notation, "0003  (02)"})}});
    // The whole screen is compared, so the error report must stand in place of the summary. The 2
    // is the count of lines read, not the identifier.
    EXPECT_EQ(run.screen, kStart +
                              "Hiba! Szama: 5 \n"
                              "Helye: Zorvantiker\xe9s\n"
                              "A legutoljara beolvasott sor szama:  2 \n" +
                              kPromptEnd);
    EXPECT_EQ(NormaliseLog(run.File("NAPLO9.TXT")),
              CrLf({"   ", "<date>", "A megvizsgalt sor szama:  1 ", kProblematikus, "0001  (01)",
                    "A megvizsgalt sor szama:  2 ", "Formai alosztas.",
                    "Az elemzendo sor: " + c.notation, c.form_line}));
    EXPECT_EQ(run.File("OK.TXT"), "");
    // What was handed on before the error stays in the file.
    EXPECT_EQ(run.File("TOVABB9.TXT"), CrLf({"0001  (01)"}));
    // The exit status is 0 after the error too, so only the screen and the files tell the two
    // endings apart.
    EXPECT_EQ(run.exit_status, 0);
  }
}

}  // namespace
