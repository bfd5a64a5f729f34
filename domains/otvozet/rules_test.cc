// The alloy rules in memory: the location texts in the order the steps set
// them, the working values the error report shows, and the key poll.
#include "domains/otvozet/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/recording_context.h"
#include "stage/run_end.h"

namespace {

// The writer and the hand-on set these locations themselves, so each output call shows up in the
// recorded list and a repeated `kWrite` counts the items written.
constexpr char kWrite[] = "WriteOutLine szubrutin";
constexpr char kHandOn[] = "Problemakhoz iras szubrutin";

// The location texts of one pass of the component loop.
std::vector<std::string> ComponentBeforeApostrophe(bool more_follows) {
  std::vector<std::string> out = {
      "ciklus kezdete",
      "az aposztrof a szovegben megallapitasa utan",
      "a Fajta$ megkeresese elott: Fajta$ = MID$(Maradek$,kar, apsz - 1)",
      "Kovetkezik: Levagando$ = LEFT$(Maradek$,apsz)",
      "FemAzonositas",
      "Fem azonositas az elem betoltese elott",
      "Fem azonositas az elem betoltese utan",
      "Fem azonositas a szoveg es a levagando osszehasonlitasakor",
  };
  // False stands for a list that ends in its apostrophe: the loop leaves at the length comparison,
  // before the two texts that surround the cut.
  if (more_follows) {
    out.push_back("Fem azonositas - a szoveg nagyobb a levagandonal");
    out.push_back("Fem azonositas - levagtuk a kimentendo elemet");
  }
  return out;
}

// The pass that finds no apostrophe takes all the remaining text and leaves the loop, so the two
// texts around the cut never belong to it.
std::vector<std::string> LastComponent() {
  return {
      "ciklus kezdete",
      "az aposztrof a szovegben megallapitasa utan",
      "nincs aposztrof, de van szoveg",
      "a Fajta$ azonositasa utan",
      "FemAzonositas",
      "Fem azonositas az elem betoltese elott",
      "Fem azonositas az elem betoltese utan",
      "Fem azonositas a szoveg es a levagando osszehasonlitasakor",
  };
}

// Joins the texts of the separate passes into one flat list, the form in which the context records
// them.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Compares the whole list for each notation, so a text that is added, lost or moved fails the
// case, even when the items written stay the same.
TEST(OtvozetRules, LocationTextsInOrder) {
  struct Case {
    std::string notation;
    std::vector<std::string> locations;
  };
  const std::vector<std::string> list_done = {
      "A szoveg es a levagando osszehasonlitasa utan, a tombmentes elott", "TombMentes"};
  // The notations leave `Rules` at different points: wrong prefix, bare "669", nothing but "669"
  // left after the cut, no final "5", a single metal, and apostrophe lists with and without text
  // behind the last apostrophe.
  const std::vector<Case> cases = {
      {"670.1", {"Zorvantikeres", kHandOn}},
      {"669", {"Zorvantikeres", kWrite}},
      {"669.01",
       {"Zorvantikeres", "Alosztaskereses", "pont nullas alosztas eszlelese", kWrite, kWrite}},
      {"669.1", {"Zorvantikeres", "Alosztaskereses", "aposztrofkereses", kHandOn}},
      {"669.715", {"Zorvantikeres", "Alosztaskereses", "aposztrofkereses", kWrite, kWrite}},
      {"669.71'721.04",
       Concat({{"Zorvantikeres", "Alosztaskereses", "pont nullas alosztas eszlelese", kWrite,
                "aposztrofkereses", "Tomb letrehozasa.", "Elem azonositasa."},
               ComponentBeforeApostrophe(true),
               LastComponent(),
               list_done,
               {kWrite, kWrite, kWrite}})},
      {"669.71'", Concat({{"Zorvantikeres", "Alosztaskereses", "aposztrofkereses",
                           "Tomb letrehozasa.", "Elem azonositasa."},
                          ComponentBeforeApostrophe(false),
                          list_done,
                          {kWrite, kWrite}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notation);
    // A fresh context for each case, because the recorded locations pile up in it.
    stage::RecordingContext ctx;
    stage::AlloyWorkingValues values;
    stage::Record record{"0001  ", c.notation};
    otvozet::Rules(ctx, record, values);
    EXPECT_EQ(ctx.locations, c.locations);
  }
}

// The working values change only where the analysis sets them, and keep
// their values from one record to the next.
TEST(OtvozetRules, WorkingValuesCarryOverBetweenRecords) {
  // `sor_after` differs from `notation` only where a ".0" subdivision was cut off. The members of
  // `values` are given in the order `jelzet`, `szoveg`, `maradek`, `ap`, `apsz`, `kar`, `elem`.
  struct Step {
    std::string notation;
    std::string sor_after;
    stage::AlloyWorkingValues values;
  };
  // The order of the steps is part of the test, as each expects what the earlier ones left. The
  // first list has an empty middle component, hence `elem` 3 and `kar` 5. "670.1" then changes
  // `jelzet` alone, "669.1.04" resets `ap` to 0 at the apostrophe search, and "669.018" returns
  // before `jelzet` is shortened, so it still holds the full notation.
  const std::vector<Step> steps = {
      {"669.71''721", "669.71''721", {"669.71''721", "721", "71''721", 7, 0, 5, 3}},
      {"670.1", "670.1", {"670.1", "721", "71''721", 7, 0, 5, 3}},
      {"669", "669", {"669", "721", "71''721", 7, 0, 5, 3}},
      {"669.1.04", "669.1", {"669.1", "721", "71''721", 0, 0, 5, 3}},
      {"669.018", "669", {"669.018", "721", "71''721", 0, 0, 5, 3}},
      {"669.715", "669.715", {"669.715", "721", "71", 0, 0, 5, 3}},
      {"669.3'4.09", "669.3'4", {"669.3'4", "4", "3'4", 6, 0, 3, 2}},
  };
  stage::RecordingContext ctx;
  // Declared outside the loop on purpose: a new object for each step would hide the carry-over.
  stage::AlloyWorkingValues v;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.notation);
    stage::Record record{"0001  ", step.notation};
    otvozet::Rules(ctx, record, v);
    EXPECT_EQ(record.sor, step.sor_after);
    EXPECT_EQ(v.jelzet, step.values.jelzet);
    EXPECT_EQ(v.szoveg, step.values.szoveg);
    EXPECT_EQ(v.maradek, step.values.maradek);
    EXPECT_EQ(v.ap, step.values.ap);
    EXPECT_EQ(v.apsz, step.values.apsz);
    EXPECT_EQ(v.kar, step.values.kar);
    EXPECT_EQ(v.elem, step.values.elem);
  }
}

TEST(OtvozetRules, KeyAtTheApostropheSearchKeepsTheSubdivisionWritten) {
  stage::RecordingContext ctx;
  // The key is seen at the first poll, which `Rules` makes after the subdivision and before the
  // apostrophe search.
  ctx.key_at_poll = 1;
  stage::AlloyWorkingValues values;
  stage::Record record{"0001  ", "669.71'721.04"};
  try {
    otvozet::Rules(ctx, record, values);
    // `FAIL` returns from the test, so the checks behind the `catch` run only when the run was
    // ended by the exception.
    FAIL() << "the key did not end the run";
  } catch (const stage::RunEnd& end) {
    EXPECT_EQ(end.kind, stage::RunEnd::Kind::kKeyStop);
  }
  EXPECT_EQ(ctx.ok, std::vector<std::string>{"0001  %669.04"});
  // The stem was already stored when the poll ended the run, while none of the alloy's metals had
  // been written.
  EXPECT_EQ(record.sor, "669.71'721");
  EXPECT_EQ(ctx.polls, 1);
}

}  // namespace
