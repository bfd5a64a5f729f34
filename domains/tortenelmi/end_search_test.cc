// The end search on its own, in memory: which rows it logs, where it stops,
// where it runs the hyphen branch, and how often it polls, in both forms.
#include "domains/tortenelmi/end_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/recording_context.h"
#include "stage/run_end.h"

namespace {

using stage::RecordingContext;
using tortenelmi::JelzetvegKereso;
using tortenelmi::SearchForm;

constexpr char kNextPosition[] = "Fotablazati szam veget kereso ciklus - next a";
constexpr char kHyphenLine[] = "Kotojeles alosztas a fotablazati jelzeten belul.";

struct SearchCase {
  std::string sor;
  SearchForm form;
  std::vector<std::string> log;  // the row lines, in order
  std::vector<long> hyphens;     // where the hyphen branch ran
  std::string location;          // the location text at the end
  long polls;                    // one per position visited
};

const SearchCase kCases[] = {
    // No row: searched to the end, no line.
    {"940.1", SearchForm::kHistory, {}, {}, kNextPosition, 5},
    {"940.0", SearchForm::kHistory, {}, {}, kNextPosition, 5},
    // Every end row, each stopping the search at its position.
    {"94 1",
     SearchForm::kHistory,
     {"Szokoz. Vege a fotablazati szamnak."},
     {},
     "szokoz eszlelese",
     3},
    {"94_1",
     SearchForm::kHistory,
     {"Alahuzas karakter. Vege a fotablazati szamnak."},
     {},
     "alahuzas karakter eszlelese",
     3},
    {"94\"1",
     SearchForm::kHistory,
     {"Idezojel. Vege a fotablazati szamnak."},
     {},
     "idezojel eszlelese",
     3},
    {"94=1",
     SearchForm::kHistory,
     {"Egyenlosegjel. Vege a fotablazati szamnak"},
     {},
     "egyenlosegjel eszlelese",
     3},
    {"94(439)",
     SearchForm::kHistory,
     {"Nyito kerek zarojel. Vege a fotablazati szamnak"},
     {},
     "zarojel eszlelese",
     3},
    {"94::1",
     SearchForm::kHistory,
     {"Kettospont. Vege a fotablazati szamnak"},
     {},
     "kettospont eszlelese",
     3},
    {"94[1",
     SearchForm::kHistory,
     {"Nyito szogletes zarojel. Vege a fotablazati szamnak"},
     {},
     "nyito szogletes zarojel eszlelese",
     3},
    {"94]1",
     SearchForm::kHistory,
     {"Zaro szogletes zarojel. Vege a fotablazati szamnak"},
     {},
     "zaro szogletes zarojel eszlelese",
     3},
    {"94+1",
     SearchForm::kHistory,
     {"Plusz jel. Vege a fotablazati szamnak"},
     {},
     "plusz jel eszlelese",
     3},
    {"940.00",
     SearchForm::kHistory,
     {"Pont nulla nulla. Vege a fotablazati szamnak"},
     {},
     "pont nulla nullas alosztas eszlelese",
     4},
    // A terminator in the last position still ends the search there.
    {"94(",
     SearchForm::kHistory,
     {"Nyito kerek zarojel. Vege a fotablazati szamnak"},
     {},
     "zarojel eszlelese",
     3},
    // The dot-slash row logs and goes on.
    {"94./99", SearchForm::kHistory, {"Pont per jel a fotablazati szamban."}, {}, kNextPosition, 6},
    {"94./9:1",
     SearchForm::kHistory,
     {"Pont per jel a fotablazati szamban.", "Kettospont. Vege a fotablazati szamnak"},
     {},
     "kettospont eszlelese",
     6},
    // Every hyphen before an end row runs the branch; one behind it does not.
    {"943.9-05", SearchForm::kHistory, {kHyphenLine}, {6}, kNextPosition, 8},
    {"943.9-05-06", SearchForm::kHistory, {kHyphenLine, kHyphenLine}, {6, 9}, kNextPosition, 11},
    {"943.9(091)-05",
     SearchForm::kHistory,
     {"Nyito kerek zarojel. Vege a fotablazati szamnak"},
     {},
     "zarojel eszlelese",
     6},
    {"A-1", SearchForm::kHistory, {kHyphenLine}, {2}, kNextPosition, 3},
    {"94-", SearchForm::kHistory, {kHyphenLine}, {3}, kNextPosition, 3},
    // The local-studies form passes a hyphen over without a line.
    {"908.439-05", SearchForm::kLocalStudies, {}, {}, kNextPosition, 10},
    {"908(439.1)",
     SearchForm::kLocalStudies,
     {"Nyito kerek zarojel. Vege a fotablazati szamnak"},
     {},
     "zarojel eszlelese",
     4},
    {"908./9-1",
     SearchForm::kLocalStudies,
     {"Pont per jel a fotablazati szamban."},
     {},
     kNextPosition,
     8},
    {"908.00",
     SearchForm::kLocalStudies,
     {"Pont nulla nulla. Vege a fotablazati szamnak"},
     {},
     "pont nulla nullas alosztas eszlelese",
     4},
    // Nothing to search: no poll, the first location text stays.
    {"", SearchForm::kHistory, {}, {}, "A tortenelmi jelzet veget kereso ciklus kezdete", 0},
    {"", SearchForm::kLocalStudies, {}, {}, "A honismereti jelzet veget kereso ciklus kezdete", 0},
};

TEST(EndSearch, RowsStopsHyphensAndPolls) {
  for (const SearchCase& c : kCases) {
    SCOPED_TRACE(c.sor);
    RecordingContext ctx;
    std::vector<long> hyphens;
    JelzetvegKereso(ctx, c.sor, c.form, [&](long i) {
      // The branch runs after the hyphen row's line, under its location.
      EXPECT_EQ(ctx.location, "kotojel eszlelese");
      ASSERT_FALSE(ctx.log.empty());
      EXPECT_EQ(ctx.log.back(), kHyphenLine);
      hyphens.push_back(i);
    });
    EXPECT_EQ(ctx.log, c.log);
    EXPECT_EQ(hyphens, c.hyphens);
    EXPECT_EQ(ctx.location, c.location);
    EXPECT_EQ(ctx.polls, c.polls);
    EXPECT_TRUE(ctx.ok.empty());
    EXPECT_TRUE(ctx.tovabb.empty());
  }
}

TEST(EndSearch, PollsBeforeTheTestsOfEachPosition) {
  // A key at the third poll ends the search before the "(" at position 3 is
  // logged.
  RecordingContext ctx;
  ctx.key_at_poll = 3;
  bool branch = false;
  EXPECT_THROW(JelzetvegKereso(ctx, "9-(1", SearchForm::kHistory, [&](long) { branch = true; }),
               stage::RunEnd);
  EXPECT_TRUE(branch);
  EXPECT_EQ(ctx.log, std::vector<std::string>{kHyphenLine});
}

}  // namespace
