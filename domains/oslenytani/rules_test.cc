// The palaeontology rules in memory: where the point-zero search polls the
// keyboard and which location texts the steps leave behind.
#include "domains/oslenytani/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/recording_context.h"
#include "stage/run_end.h"

namespace {

// Records the location text in force at each poll as well.
class TracingContext : public stage::RecordingContext {
 public:
  void PollKeys() override {
    // The location is noted before the base class handles the poll, so a poll that ends the run by
    // an exception is still recorded.
    at_poll.push_back(location);
    RecordingContext::PollKeys();
  }
  std::vector<std::string> at_poll;
};

// Must match the text in Rules byte for byte. A hex escape runs on as long as hex digits follow;
// here "g", "t" or a blank ends each one. A letter from a to f right behind an escape would change
// the character.
constexpr char kSearch[] = "A jelzet v\xe9g\xe9t keres\xf5 ciklus kezdete";

TEST(OslenytaniRules, LocationTextsInOrder) {
  struct Case {
    std::string notation;
    std::vector<std::string> locations;
  };
  const std::vector<Case> cases = {
      {"56.07", {"WriteOutLine szubrutin"}},
      {"561.01", {"WriteOutLine szubrutin", "WriteOutLine szubrutin"}},
      {"561.2", {kSearch, "Konverzio", "WriteOutLine szubrutin", "WriteOutLine szubrutin"}},
      {"565.3.01",
       {kSearch, "pont nullas alosztas eszlelese", "Konverzio", "WriteOutLine szubrutin",
        "WriteOutLine szubrutin", "WriteOutLine szubrutin", "WriteOutLine szubrutin"}},
      {"56.03",
       {kSearch, "pont nullas alosztas eszlelese", "Konverzio", "Problemakhoz iras szubrutin"}},
      {"57", {"Problemakhoz iras szubrutin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notation);
    TracingContext ctx;
    stage::Record record{"0001  ", c.notation};
    oslenytani::Rules(ctx, record);
    EXPECT_EQ(ctx.locations, c.locations);
    EXPECT_EQ(record.sor, c.notation);
  }
}

TEST(OslenytaniRules, SearchPollsAtEveryPositionUpToThePointZero) {
  struct Case {
    std::string notation;
    long polls;
  };
  // Positions count from 1 and each pass polls once before it looks at the character, so the count
  // equals the position where the search stops. In "565.3.01" the "." at position 4 is followed by
  // "3" and passed over; the one at 6 is followed by "0".
  const std::vector<Case> cases = {
      {"565.3.01", 6},             // stops at the "." of ".01"
      {"561.2", 5},                // no point zero: every position
      {"56.03", 3},    {"56", 0},  // a table row: no search
      {"55", 0},                   // outside the range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notation);
    TracingContext ctx;
    stage::Record record{"0001  ", c.notation};
    oslenytani::Rules(ctx, record);
    EXPECT_EQ(ctx.polls, c.polls);
    for (const std::string& location : ctx.at_poll) EXPECT_EQ(location, kSearch);
  }
}

TEST(OslenytaniRules, KeyDuringTheSearchEndsTheRunBeforeAnyItem) {
  TracingContext ctx;
  // The sixth poll is the last one for this notation. It comes before the test of the character at
  // position 6, so the run ends with the search text still in force and before Konverzio could
  // write the base item.
  ctx.key_at_poll = 6;
  stage::Record record{"0001  ", "565.3.01"};
  try {
    oslenytani::Rules(ctx, record);
    FAIL() << "the key did not end the run";
  } catch (const stage::RunEnd& end) {
    EXPECT_EQ(end.kind, stage::RunEnd::Kind::kKeyStop);
  }
  EXPECT_TRUE(ctx.ok.empty());
  EXPECT_TRUE(ctx.tovabb.empty());
  EXPECT_EQ(ctx.location, kSearch);
}

}  // namespace
