// The stage skeleton end to end: each case runs a real program in a fresh
// directory and compares its screen and files byte for byte.
#include <gtest/gtest.h>

#include "testing/stage_runner.h"

namespace {

using testing_support::CrLf;
using testing_support::NormaliseLog;
using testing_support::RunOptions;
using testing_support::RunStage;

constexpr char kSummary[] =
    "\n"
    "A program sikeresen lefutott.\n"
    "Feldolgozott tetelek allomanya: OK.TXT\n"
    "A problematikus tetelek allomanya: TOVABB6.TXT\n"
    "A naplofajl: NAPLO6.TXT\n"
    "\n\n";
constexpr char kPromptEnd[] = "\nNyomj meg egy billentyut a kilepeshez!\n\n";

std::string SzakfoiskolaiStart() {
  return "\n   ETO Zorvantikusz - szakfoiskolai alprogram\n\n"
         "\nMegkezdodik a sorok beolvasasa. Ezt a 0 gomb lenyomasaval lehet megszakitani.\n\n";
}

TEST(StageRun, EmptyInputGivesHeaderEndLineAndSummary) {
  auto run = RunStage("szakfoiskolai", {{"TOVABB5.TXT", ""}});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.screen, SzakfoiskolaiStart() + kSummary + kPromptEnd);
  EXPECT_EQ(NormaliseLog(run.File("NAPLO6.TXT")),
            CrLf({"   ", "<date>", "Nincs tobb beolvasando sor."}));
  EXPECT_EQ(run.File("OK.TXT"), "");
  EXPECT_EQ(run.File("TOVABB6.TXT"), "");
}

TEST(StageRun, RecordOutsideTheRangeIsHandedOn) {
  auto run = RunStage("szakfoiskolai", {{"TOVABB5.TXT", CrLf({"0001  51.2"})}});
  EXPECT_EQ(run.File("TOVABB6.TXT"), CrLf({"0001  51.2"}));
  EXPECT_EQ(NormaliseLog(run.File("NAPLO6.TXT")),
            CrLf({"   ", "<date>", "A megvizsgalt sor szama:  1 ", "0001  51.2",
                  "Az elemzendo sor: 51.2",
                  "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ", "0001  51.2",
                  "Nincs tobb beolvasando sor."}));
}

TEST(StageRun, MissingInputIsError53AndCreatesNothing) {
  auto run = RunStage("szakfoiskolai", {});
  EXPECT_EQ(run.screen, "\n   ETO Zorvantikusz - szakfoiskolai alprogram\n\n"
                        "Hiba! Szama: 53 \nHelye: Start\nA legutoljara beolvasott sor szama:  0 \n" +
                            std::string(kPromptEnd));
  EXPECT_TRUE(run.files.empty());
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
