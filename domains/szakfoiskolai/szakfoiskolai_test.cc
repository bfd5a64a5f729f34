// The vocational-college stage end to end: the worked record pair with its
// whole log, and a file of records around the range ending in error 5.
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
using testing_support::RunStage;

// Both tests expect the screen to begin with this text, whether the run ends normally or with an
// error.
const std::string kStart = DomainStartScreen("   ETO Zorvantikusz - szakfoiskolai alprogram");

// Takes one record down each of the three paths. "51.2" sorts below the trunk and is handed on;
// "378.66213" gives the trunk and the remainder "6213" regrouped to "621.3"; "378.6" is the trunk
// alone and gives a single item.
TEST(Szakfoiskolai, HandedOnRecordThenTrunkAndTopic) {
  auto run = RunStage("szakfoiskolai",
                      {{"TOVABB5.TXT", CrLf({"0001  51.2", "0002  378.66213", "0003  378.6"})}});
  EXPECT_EQ(run.File("OK.TXT"), CrLf({"0002  %378.6", "0002  %621.3", "0003  %378.6"}));
  EXPECT_EQ(run.File("TOVABB6.TXT"), CrLf({"0001  51.2"}));
  EXPECT_EQ(NormaliseLog(run.File("NAPLO6.TXT")),
            CrLf({"   ",
                  "<date>",
                  "A megvizsgalt sor szama:  1 ",
                  "0001  51.2",
                  "Az elemzendo sor: 51.2",
                  kProblematikus,
                  "0001  51.2",
                  "A megvizsgalt sor szama:  2 ",
                  "0002  378.66213",
                  "Az elemzendo sor: 378.66213",
                  "Szakfoiskolai jelzet.",
                  "Van tematikus jelzete. Kimentjuk a torzs jelzetet.",
                  kFeldolgozva,
                  "0002  %378.6",
                  "A maradek a torzs levagasa utan: 6213",
                  "A pontokat athelyezo szubrutin.",
                  "A temakor a pontok athelyezese utan: 621.3",
                  kFeldolgozva,
                  "0002  %621.3",
                  "A megvizsgalt sor szama:  3 ",
                  "0003  378.6",
                  "Az elemzendo sor: 378.6",
                  "Szakfoiskolai jelzet.",
                  "378.6 - szakfoiskolai jelzet magaban. Kiirjuk a kesz tetelek allomanyaba.",
                  kFeldolgozva,
                  "0003  %378.6",
                  "Nincs tobb beolvasando sor."}));
  EXPECT_EQ(run.screen, kStart + DomainSummary(6) + kPromptEnd);
}

TEST(Szakfoiskolai, FourCharacterNotationEndsTheRunWithError5) {
  // `elements` holds the finished items without identifier and "%". A row with no elements and
  // `handed_on` false leaves no output at all.
  struct Row {
    const char* notation;
    std::vector<const char*> elements;
    bool handed_on;
  };
  // The range test compares text. "378-6" falls below "378.6" because "-" sorts before ".", while
  // "378.7" lies inside the range and gives the trunk with an empty remainder. "378A" is inside
  // too, but has four characters where the cut removes five, so the count is -1 and error 5
  // follows once the trunk is written.
  const std::vector<Row> rows = {
      {"378.5", {}, true},
      {"378", {}, true},
      {"378.6.66", {"378.6", "66"}, false},
      {"378.7", {"378.6"}, false},
      {"379", {}, true},
      {"378-6", {}, true},
      {"378.69", {"378.6", "9"}, false},
      {"378A", {"378.6"}, false},  // the run ends here
      {"378.61", {}, false},       // never read
  };
  std::vector<std::string> input, ok, tovabb;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The index starts at 0, so the failing eighth row is S17, the identifier expected at the end
    // of the log.
    const std::string id = "S" + std::to_string(10 + i) + " ";
    input.push_back(id + rows[i].notation);
    for (const char* e : rows[i].elements) ok.push_back(id + "%" + e);
    if (rows[i].handed_on) tovabb.push_back(id + rows[i].notation);
  }
  auto run = RunStage("szakfoiskolai", {{"TOVABB5.TXT", CrLf(input)}});
  // The program reports the error on the screen and in its log, yet still exits with 0.
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.File("OK.TXT"), CrLf(ok));
  EXPECT_EQ(run.File("TOVABB6.TXT"), CrLf(tovabb));
  // The location is the one set straight after the trunk item was written, which places the error
  // at the cut of the remainder. The closing summary of a normal run does not appear.
  EXPECT_EQ(run.screen, kStart +
                            "Hiba! Szama: 5 \n"
                            "Helye: Szakfoiskolai temakori szubrutin - az alapjelzet kimentese "
                            "utan\n"
                            "A legutoljara beolvasott sor szama:  8 \n" +
                            kPromptEnd);
  const std::string log = NormaliseLog(run.File("NAPLO6.TXT"));
  const std::string tail =
      CrLf({"A megvizsgalt sor szama:  8 ", "S17 378A", "Az elemzendo sor: 378A",
            "Szakfoiskolai jelzet.", "Van tematikus jelzete. Kimentjuk a torzs jelzetet.",
            kFeldolgozva, "S17 %378.6"});
  // Without this check a log shorter than `tail` would make the unsigned subtraction below wrap
  // round.
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

}  // namespace
