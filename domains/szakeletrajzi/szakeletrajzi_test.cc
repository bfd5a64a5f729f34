// The professional-biography stage: the range test and the two items in
// memory, and a file of records end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domains/szakeletrajzi/rules.h"
#include "stage/recording_context.h"
#include "testing/stage_runner.h"

namespace {

using testing_support::CrLf;
using testing_support::DomainStartScreen;
using testing_support::DomainSummary;
using testing_support::kFeldolgozva;
using testing_support::kProblematikus;
using testing_support::kPromptEnd;
using testing_support::NormaliseLog;
using testing_support::RunStage;

// One table serves both the in-memory test and the file test, so a new row is checked in both.
struct Row {
  const char* notation;
  const char* field;  // the second item; nullptr when the record is handed on
};

// The point belongs to the prefix, so "929", "92" and "92-05" are handed on. Just three characters
// are cut and the rest is kept as it stands: "92..1" gives ".1". An empty field, as for "92.", is
// still an item and is not the same as nullptr.
const Row kRows[] = {
    {"92.621.3", "621.3"}, {"92.6213", "6213"}, {"92.5", "5"},   {"92.(439)", "(439)"},
    {"92.5:37", "5:37"},   {"92.", ""},         {"92..1", ".1"}, {"929", nullptr},
    {"92", nullptr},       {"92-05", nullptr},  {"9", nullptr},  {"", nullptr},
    {"93.1", nullptr},     {"91.2", nullptr},
};

TEST(Szakeletrajzi, BiographyAndFieldInMemory) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.notation);
    stage::RecordingContext ctx;
    stage::Record record{"0001  ", row.notation};
    szakeletrajzi::Rules(ctx, record);
    // `Rules` could change the record, but this stage leaves the notation whole on both paths.
    EXPECT_EQ(record.sor, row.notation);
    if (row.field == nullptr) {
      EXPECT_TRUE(ctx.ok.empty());
      EXPECT_EQ(ctx.tovabb, std::vector<std::string>{"0001  " + std::string(row.notation)});
      EXPECT_EQ(ctx.log,
                (std::vector<std::string>{kProblematikus, "0001  " + std::string(row.notation)}));
      continue;
    }
    const std::string field_item = "0001  %" + std::string(row.field);
    EXPECT_EQ(ctx.ok, (std::vector<std::string>{"0001  %929", field_item}));
    EXPECT_TRUE(ctx.tovabb.empty());
    // The order matters as well: the general item "929" is logged and written before the field is
    // cut out and announced.
    EXPECT_EQ(ctx.log,
              (std::vector<std::string>{
                  "Szakeletrajz. Kimentjuk az eletrajzok altalanis jelzetet.", kFeldolgozva,
                  "0001  %929", "A mukodesi terulet fotablazati szama: " + std::string(row.field),
                  kFeldolgozva, field_item}));
    EXPECT_EQ(ctx.polls, 0);
  }
}

TEST(Szakeletrajzi, FileOfRecords) {
  std::vector<std::string> input, ok, tovabb;
  int n = 0;
  for (const Row& row : kRows) {
    // Counting from 10 keeps the identifiers of the 14 rows equally long, B10 to B23.
    const std::string id = "B" + std::to_string(10 + n++) + " ";
    input.push_back(id + row.notation);
    if (row.field == nullptr) {
      tovabb.push_back(id + row.notation);
    } else {
      ok.push_back(id + "%929");
      ok.push_back(id + "%" + row.field);
    }
  }
  // The stage reads `TOVABB6.TXT`, puts finished items in `OK.TXT` and passes the other records on
  // in `TOVABB7.TXT`. Both expected files are built in input order, two finished lines for each
  // accepted record.
  auto run = RunStage("szakeletrajzi", {{"TOVABB6.TXT", CrLf(input)}});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.File("OK.TXT"), CrLf(ok));
  EXPECT_EQ(run.File("TOVABB7.TXT"), CrLf(tovabb));
  EXPECT_EQ(run.screen, DomainStartScreen("   ETO Zorvantikusz - szakeletrajzi alprogram") +
                            DomainSummary(7) + kPromptEnd);
}

// Follows "92." through the whole program: the second item is written with nothing behind its "%",
// and the log line for the field ends after its colon and blank.
TEST(Szakeletrajzi, EmptyFieldGivesAnItemWithAnEmptyElement) {
  auto run = RunStage("szakeletrajzi", {{"TOVABB6.TXT", CrLf({"0001  92."})}});
  EXPECT_EQ(run.File("OK.TXT"), CrLf({"0001  %929", "0001  %"}));
  EXPECT_EQ(
      NormaliseLog(run.File("NAPLO7.TXT")),
      CrLf({"   ", "<date>", "A megvizsgalt sor szama:  1 ", "0001  92.", "Az elemzendo sor: 92.",
            "Szakeletrajz. Kimentjuk az eletrajzok altalanis jelzetet.", kFeldolgozva, "0001  %929",
            "A mukodesi terulet fotablazati szama: ", kFeldolgozva, "0001  %",
            "Nincs tobb beolvasando sor."}));
}

}  // namespace
