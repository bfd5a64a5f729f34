// The school-subject stage end to end. The program pauses two seconds at
// start-up, so one run takes a whole file of records: the range boundaries,
// the trunk and topic items, the cleanup in front of the range test, and, on
// its last line, the four-character notation that ends the run with error 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/stage_runner.h"

namespace {

using testing_support::CrLf;
using testing_support::kFeldolgozva;
using testing_support::kProblematikus;
using testing_support::Lines;
using testing_support::NormaliseLog;
using testing_support::RunStage;

struct Row {
  const char* notation;               // as it stands in the record line
  std::vector<const char*> elements;  // finished elements in order
  const char* handed_on = nullptr;    // the notation handed on, if it is
};

TEST(Tantargyi, FileOfRecordsEndingInError5) {
  const std::vector<Row> rows = {
      {"372.8", {"372.8"}},
      {"372.851", {"372.8", "51"}},
      {"372", {}, "372"},
      {"372.85121", {"372.8", "512.1"}},
      {"372.", {}, "372."},
      {"372.7", {}, "372.7"},
      {"372-1", {}, "372-1"},
      {"373", {}, "373"},
      {"373.2", {}, "373.2"},
      {"372.9", {"372.8"}},
      {"372:5", {"372.8"}},
      {"372:51", {"372.8", "1"}},
      {"372.8(075)", {"372.8", "(07.5)"}},
      {"372.851.2", {"372.8", "512"}},
      {"372.8ABC", {"372.8", "ABC"}},
      {"8A", {}, "8A"},
      {"9", {}, "9"},
      {"", {}, ""},
      // The cleanup runs first: one leading blank, then ":" go.
      {" :372.851", {"372.8", "51"}},
      {"[+372.8", {}, "+372.8"},
      {"3729", {"372.8"}},  // error 5 after the trunk item
  };
  std::vector<std::string> input, ok, tovabb;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string id = "R" + std::to_string(100 + i) + "  ";
    input.push_back(id + rows[i].notation);
    for (const char* e : rows[i].elements) ok.push_back(id + "%" + e);
    if (rows[i].handed_on) tovabb.push_back(id + rows[i].handed_on);
  }

  auto run = RunStage("tantargyi", {{"TOVABB1.TXT", CrLf(input)}});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.File("OK.TXT"), CrLf(ok));
  EXPECT_EQ(run.File("TOVABB2.TXT"), CrLf(tovabb));
  EXPECT_EQ(run.screen,
            "\n          ETO Zorvantikusz - tantargyi alprogram\n\n"
            "\nMegkezdodik a sorok beolvasasa. Ezt a 0 gomb lenyomasaval lehet megszakitani.\n\n"
            "Hiba! Szama: 5 \n"
            "Helye: Tantargy szubrutin - az alapjelzet kimentese utan\n"
            "A legutoljara beolvasott sor szama:  21 \n"
            "\nNyomj meg egy billentyut a kilepeshez!\n\n");

  // No number lines: each block begins with the notation. The run ends with
  // the writer's lines for the trunk of the failing record.
  const auto log = Lines(NormaliseLog(run.File("NAPLO2.TXT")));
  const std::vector<std::string> head = {
      "   ",
      "<date>",
      "Az elemzendo sor: 372.8",
      "372.8 - tantargy jelzet magaban. Kiirjuk a kesz tetelek allomanyaba.",
      kFeldolgozva,
      "R100  %372.8",
      "Az elemzendo sor: 372.851",
      "Van tematikus jelzete. Kimentjuk a torzs jelzetet.",
      kFeldolgozva,
      "R101  %372.8",
      "A maradek a torzs levagasa utan: 51",
      "A pontokat athelyezo szubrutin.",
      "A temakor a pontok athelyezese utan: 51",
      kFeldolgozva,
      "R101  %51",
      "Az elemzendo sor: 372",
      kProblematikus,
      "R102  372",
  };
  const std::vector<std::string> tail = {
      "Az elemzendo sor: 3729",
      "Van tematikus jelzete. Kimentjuk a torzs jelzetet.",
      kFeldolgozva,
      "R120  %372.8",
  };
  ASSERT_GT(log.size(), head.size() + tail.size());
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + long(head.size())), head);
  EXPECT_EQ(std::vector<std::string>(log.end() - long(tail.size()), log.end()), tail);
  for (const auto& line : log) {
    EXPECT_NE(line.rfind("A megvizsgalt sor szama:", 0), 0u);
    EXPECT_NE(line, "Nincs tobb beolvasando sor.");
  }
  // The five-character notations other than the trunk log an empty remainder.
  const std::vector<std::string> five = {"Az elemzendo sor: 372.9",
                                         "Van tematikus jelzete. Kimentjuk a torzs jelzetet.",
                                         kFeldolgozva,
                                         "R109  %372.8",
                                         "A maradek a torzs levagasa utan: ",
                                         "Az elemzendo sor: 372:5"};
  EXPECT_NE(std::search(log.begin(), log.end(), five.begin(), five.end()), log.end());
}

}  // namespace
