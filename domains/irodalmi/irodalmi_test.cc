// The literary-genre stage end to end: a file of records with the worked
// examples and the range boundaries, the whole log of the point-zero record
// (written to OK.TXT without the writer's log lines), the record without a
// "-" that is handed on, and a key met by the split scan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/stage_runner.h"

namespace {

using testing_support::CrLf;
using testing_support::DomainStartScreen;
using testing_support::DomainSummary;
using testing_support::kFeldolgozva;
using testing_support::kProblematikus;
using testing_support::kPromptEnd;
using testing_support::NormaliseLog;
using testing_support::RunOptions;
using testing_support::RunStage;

// Whole screens are compared: a run that reads its input to the end shows this, then the summary,
// then the prompt, while a key stop goes straight from this to the prompt.
const std::string kStart = DomainStartScreen("    ETO Zorvantikusz - irodalmi mufaji alprogram");

TEST(Irodalmi, FileOfRecords) {
  struct Row {
    const char* notation;
    std::vector<const char*> items;  // what follows the identifier field: "%" or "%%", element
    bool handed_on;
  };
  // In 82-324 the base 82 is not written; the genre 324 begins with 32, so 82-32 comes first and
  // the remaining 4 goes behind 82-31, giving %%82-314. In 82-31.09.05 the cut is at the first
  // ".0", so 82.09.05 keeps both subdivisions. In 821-.09 the ".0" stands at position 1 of the
  // genre part and stays there, and in 821.09-31 it belongs to the base, which is written uncut.
  const std::vector<Row> rows = {
      {"821.511.141-31", {"%821.511.141", "%82-31"}, false},
      {"894.511-32", {"%894.511", "%82-32"}, false},
      {"82-324", {"%82-32", "%%82-314"}, false},
      {"821.111-31.09", {"%821.111", "%82.09", "%82-31"}, false},
      {"82-32.09", {"%82.09", "%82-32"}, false},
      {"821.111-31-053.2", {"%821.111", "%82-31-053.2"}, false},
      {"83-1", {"%83", "%82-1"}, false},
      {"821-", {"%821", "%82-"}, false},
      {"821-.09", {"%821", "%82-.09"}, false},
      {"82-31.09.05", {"%82.09.05", "%82-31"}, false},
      {"821.09-31", {"%821.09", "%82-31"}, false},
      {"", {}, true},
      {"8", {}, true},
      {"80", {}, true},
      {"81", {}, true},
      {"8A", {}, true},  // claimed, but holds no "-"
      {"8A-3", {"%8A", "%82-3"}, false},
      {"82.07", {}, true},  // claimed, but holds no "-"
      {"9", {}, true},
      {"91-1", {}, true},
  };
  std::vector<std::string> input, ok, tovabb;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Counting from 10 keeps the number at two digits for all twenty rows, L10 to L29.
    const std::string id = "L" + std::to_string(10 + i) + "  ";
    input.push_back(id + rows[i].notation);
    for (const char* e : rows[i].items) ok.push_back(id + e);
    if (rows[i].handed_on) tovabb.push_back(id + rows[i].notation);
  }
  auto run = RunStage("irodalmi", {{"TOVABB2.TXT", CrLf(input)}});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.File("OK.TXT"), CrLf(ok));
  EXPECT_EQ(run.File("TOVABB3.TXT"), CrLf(tovabb));
  EXPECT_EQ(run.screen, kStart + DomainSummary(3) + kPromptEnd);
}

TEST(Irodalmi, PointZeroFormLeavesNoWriterLinesAndNoHyphenIsHandedOn) {
  auto run = RunStage("irodalmi", {{"TOVABB2.TXT", CrLf({"0001  821.111-31.09", "0002  82.07"})}});
  EXPECT_EQ(run.File("OK.TXT"), CrLf({"0001  %821.111", "0001  %82.09", "0001  %82-31"}));
  EXPECT_EQ(run.File("TOVABB3.TXT"), CrLf({"0002  82.07"}));
  // The scan for "-" logs nothing of its own, so for 82.07 the hand-on label follows the analysed
  // notation at once.
  EXPECT_EQ(NormaliseLog(run.File("NAPLO3.TXT")),
            CrLf({"   ",
                  "<date>",
                  "A megvizsgalt sor szama:  1 ",
                  "0001  821.111-31.09",
                  "Az elemzendo sor: 821.111-31.09",
                  "Az irodalmi alapjelzet: 821.111",
                  kFeldolgozva,
                  "0001  %821.111",
                  "Pont nullas alosztas az irodalmi jelzetben.",
                  "A pont nullas alosztas standard alakja: 82.09",
                  "Kimentjuk a pont nullas alosztas standard alakjat.",
                  "Megvizsgaljuk, nem novella-e.",
                  "Nem novella.",
                  "Kimentjuk a mufaji alosztas standard alakjat.",
                  kFeldolgozva,
                  "0001  %82-31",
                  "A megvizsgalt sor szama:  2 ",
                  "0002  82.07",
                  "Az elemzendo sor: 82.07",
                  kProblematikus,
                  "0002  82.07",
                  "Nincs tobb beolvasando sor."}));
}

TEST(Irodalmi, KeyAtTheSplitScanEndsTheRunWithoutSummary) {
  RunOptions options;
  // The key is waiting before the run starts but takes effect at the first poll of the split scan,
  // so the first record's opening lines are already in the log.
  options.keys = "x\n";
  auto run =
      RunStage("irodalmi", {{"TOVABB2.TXT", CrLf({"0001  821-31", "0002  82-32"})}}, options);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.screen, kStart + kPromptEnd);
  // The scan polls before each comparison and no item is written until it is over, so both files
  // stay empty and the second record is never reached.
  EXPECT_EQ(run.File("OK.TXT"), "");
  EXPECT_EQ(run.File("TOVABB3.TXT"), "");
  EXPECT_EQ(NormaliseLog(run.File("NAPLO3.TXT")),
            CrLf({"   ", "<date>", "A megvizsgalt sor szama:  1 ", "0001  821-31",
                  "Az elemzendo sor: 821-31"}));
}

}  // namespace
