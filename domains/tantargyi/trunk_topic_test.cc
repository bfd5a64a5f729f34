// The twin rules of the school-subject and vocational-college stages, record
// by record against the in-memory context.
#include "domains/tantargyi/trunk_topic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domains/szakfoiskolai/rules.h"
#include "domains/tantargyi/rules.h"
#include "stage/recording_context.h"
#include "stage/run_end.h"
#include "testing/stage_runner.h"

namespace {

using testing_support::kFeldolgozva;
using testing_support::kProblematikus;

using Lines = std::vector<std::string>;
using RulesFn = void (*)(stage::StageContext&, stage::Record&);

// Ends in two blanks, so expected lines join it straight to what follows, as in "0001  372-1".
constexpr char kElotag[] = "0001  ";

// Builds the line a finished element leaves in both `ok` and `log`: 372.8 becomes "0001  %372.8".
std::string Item(const std::string& element) { return std::string(kElotag) + "%" + element; }

// Runs one record in a fresh context and returns that context for inspection. A `RunEnd` thrown by
// the rules passes straight through and the context is lost, so the tests that expect one build
// their own context outside a try block.
stage::RecordingContext Analyse(RulesFn rules, const std::string& notation, long key_at_poll = 0) {
  stage::RecordingContext ctx;
  ctx.key_at_poll = key_at_poll;
  stage::Record record{kElotag, notation};
  rules(ctx, record);
  // The rules take the record by non-const reference, so nothing in their signature keeps them
  // from altering the notation.
  EXPECT_EQ(record.sor, notation) << "the notation is not changed";
  return ctx;
}

struct Case {
  RulesFn rules;
  const char* notation;
  Lines elements;  // finished elements in order; none when handed on
  bool handed_on;
};

TEST(TrunkTopic, RangeTrunkAndRegroupedTopic) {
  const RulesFn t = tantargyi::Rules;
  const RulesFn f = szakfoiskolai::Rules;
  // The range is tested as text, so 372-1 falls below 372.8 because "-" sorts before ".", while
  // 372:5 falls inside because ":" sorts after it. Inside the range five characters are cut off
  // whatever they are, and the stage's own trunk is written in their place: 372:51 gives 372.8 and
  // 1. What remains loses its dots and gets a new one after each three characters that have more
  // behind them: 51.2 becomes 512, and 5121 becomes 512.1. Brackets and letters count as
  // characters too, hence (07.5).
  const Case cases[] = {
      // School subjects: from 372.8 up to, not including, 373.
      {t, "372.8", {"372.8"}, false},
      {t, "372.851", {"372.8", "51"}, false},
      {t, "372.85121", {"372.8", "512.1"}, false},
      {t, "372.851.2", {"372.8", "512"}, false},
      {t, "372.8(075)", {"372.8", "(07.5)"}, false},
      {t, "372.8ABC", {"372.8", "ABC"}, false},
      {t, "372.85", {"372.8", "5"}, false},
      {t, "372.9", {"372.8"}, false},
      {t, "372:5", {"372.8"}, false},
      {t, "372:51", {"372.8", "1"}, false},
      {t, "372.9999999", {"372.8", "999.999"}, false},
      {t, "", {}, true},
      {t, "372", {}, true},
      {t, "372.", {}, true},
      {t, "372.7", {}, true},
      {t, "372.79", {}, true},
      {t, "372-1", {}, true},
      {t, "373", {}, true},
      {t, "373.1", {}, true},
      {t, "378.66213", {}, true},
      // Vocational colleges: from 378.6 up to, not including, 379.
      {f, "378.6", {"378.6"}, false},
      {f, "378.66213", {"378.6", "621.3"}, false},
      {f, "378.6.66", {"378.6", "66"}, false},
      {f, "378.7", {"378.6"}, false},
      {f, "378.9123456", {"378.6", "123.456"}, false},
      {f, "378.5", {}, true},
      {f, "378", {}, true},
      {f, "378-6", {}, true},
      {f, "379", {}, true},
      {f, "51.2", {}, true},
      {f, "372.851", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notation);
    auto ctx = Analyse(c.rules, c.notation);
    Lines ok;
    for (const auto& e : c.elements) ok.push_back(Item(e));
    // Both outputs are compared for every row, so a record that was written and also handed on
    // fails here.
    EXPECT_EQ(ctx.ok, ok);
    EXPECT_EQ(ctx.tovabb, c.handed_on ? Lines{kElotag + std::string(c.notation)} : Lines{});
  }
}

TEST(TrunkTopic, LogOfARecordWithATopic) {
  // The remainder is logged before the regrouping and again after it, 5121 and then 512.1. The
  // writer sets its own location text, so that is the last one left after a topic is written.
  auto t = Analyse(tantargyi::Rules, "372.85121");
  EXPECT_EQ(
      t.log,
      (Lines{"Van tematikus jelzete. Kimentjuk a torzs jelzetet.", kFeldolgozva, Item("372.8"),
             "A maradek a torzs levagasa utan: 5121", "A pontokat athelyezo szubrutin.",
             "A temakor a pontok athelyezese utan: 512.1", kFeldolgozva, Item("512.1")}));
  EXPECT_EQ(t.location, "WriteOutLine szubrutin");

  // The same steps as above, preceded by the entry line that only this stage has.
  auto f = Analyse(szakfoiskolai::Rules, "378.66213");
  EXPECT_EQ(f.log,
            (Lines{"Szakfoiskolai jelzet.", "Van tematikus jelzete. Kimentjuk a torzs jelzetet.",
                   kFeldolgozva, Item("378.6"), "A maradek a torzs levagasa utan: 6213",
                   "A pontokat athelyezo szubrutin.", "A temakor a pontok athelyezese utan: 621.3",
                   kFeldolgozva, Item("621.3")}));
}

TEST(TrunkTopic, LogOfTheTrunkAloneAndOfAnEmptyTopic) {
  // A notation equal to the trunk takes a branch of its own: one item, with neither a remainder
  // line nor a regrouping. 372:5 below writes the same item but goes through the general path,
  // which the different log lines show.
  EXPECT_EQ(Analyse(tantargyi::Rules, "372.8").log,
            (Lines{"372.8 - tantargy jelzet magaban. Kiirjuk a kesz tetelek allomanyaba.",
                   kFeldolgozva, Item("372.8")}));
  EXPECT_EQ(Analyse(szakfoiskolai::Rules, "378.6").log,
            (Lines{"Szakfoiskolai jelzet.",
                   "378.6 - szakfoiskolai jelzet magaban. Kiirjuk a kesz tetelek allomanyaba.",
                   kFeldolgozva, Item("378.6")}));

  // Five characters other than the trunk: the remainder line ends after its
  // blank, and the stage's second location text is the last one set.
  auto t = Analyse(tantargyi::Rules, "372:5");
  EXPECT_EQ(t.log, (Lines{"Van tematikus jelzete. Kimentjuk a torzs jelzetet.", kFeldolgozva,
                          Item("372.8"), "A maradek a torzs levagasa utan: "}));
  EXPECT_EQ(t.location, "Tantargy szubrutin - az alapjelzet kimentese utan");
  auto f = Analyse(szakfoiskolai::Rules, "378.7");
  EXPECT_EQ(f.location, "Szakfoiskolai temakori szubrutin - az alapjelzet kimentese utan");
}

TEST(TrunkTopic, HandedOnRecordIsLoggedByTheWriterOnly) {
  // 372-1 sorts below 378.6. The stage's entry line is missing from the log, which fixes the
  // order: the range is tested before that line is written.
  auto ctx = Analyse(szakfoiskolai::Rules, "372-1");
  EXPECT_EQ(ctx.log, (Lines{kProblematikus, "0001  372-1"}));
  EXPECT_EQ(ctx.location, "Problemakhoz iras szubrutin");
}

// A notation of four characters whose fourth sorts above "." lies in the
// range: the trunk is written, then the cut of the topic fails.
TEST(TrunkTopic, FourCharacterNotationIsError5AfterTheTrunk) {
  struct FourCase {
    RulesFn rules;
    const char* notation;
    const char* trunk;
    const char* location;
  };
  // The trunk has five characters, so four leave a topic length of minus one, whereas 372:5 leaves
  // zero and passes. The fourth characters "/", ":", "7", "9" and "A" all sort above ".", which
  // puts these notations above the range start.
  const FourCase cases[] = {
      {tantargyi::Rules, "3729", "372.8", "Tantargy szubrutin - az alapjelzet kimentese utan"},
      {tantargyi::Rules, "372:", "372.8", "Tantargy szubrutin - az alapjelzet kimentese utan"},
      {tantargyi::Rules, "372/", "372.8", "Tantargy szubrutin - az alapjelzet kimentese utan"},
      {szakfoiskolai::Rules, "3787", "378.6",
       "Szakfoiskolai temakori szubrutin - az alapjelzet kimentese utan"},
      {szakfoiskolai::Rules, "378A", "378.6",
       "Szakfoiskolai temakori szubrutin - az alapjelzet kimentese utan"},
  };
  for (const FourCase& c : cases) {
    SCOPED_TRACE(c.notation);
    // Declared outside the try block so that what was recorded before the error can still be
    // checked after it.
    stage::RecordingContext ctx;
    stage::Record record{kElotag, c.notation};
    try {
      c.rules(ctx, record);
      ADD_FAILURE() << "no error";
    } catch (const stage::RunEnd& end) {
      EXPECT_EQ(end.kind, stage::RunEnd::Kind::kError);
      EXPECT_EQ(end.error, stage::kIllegalFunctionCall);
    }
    EXPECT_EQ(ctx.ok, Lines{Item(c.trunk)});
    EXPECT_EQ(ctx.location, c.location);
    // Stops the test here on an empty log, since `back()` on an empty vector is undefined.
    ASSERT_FALSE(ctx.log.empty());
    // The trunk's item being the last line shows that the error comes before the remainder line is
    // logged.
    EXPECT_EQ(ctx.log.back(), Item(c.trunk));
  }
}

TEST(TrunkTopic, KeyDuringTheRegroupingLeavesTheTopicUnwritten) {
  // 378.6.66: three polls while the dots are dropped, two while grouping.
  for (long key_at : {1L, 3L, 4L, 5L}) {
    SCOPED_TRACE(key_at);
    stage::RecordingContext ctx;
    ctx.key_at_poll = key_at;
    stage::Record record{kElotag, "378.6.66"};
    try {
      szakfoiskolai::Rules(ctx, record);
      ADD_FAILURE() << "no key stop";
    } catch (const stage::RunEnd& end) {
      EXPECT_EQ(end.kind, stage::RunEnd::Kind::kKeyStop);
    }
    EXPECT_EQ(ctx.ok, Lines{Item("378.6")});
    // The line with the regrouped topic is absent, so a key at even the last poll stops the run
    // before the result is used.
    EXPECT_EQ(ctx.log.back(), "A pontokat athelyezo szubrutin.");
  }
  auto whole = Analyse(szakfoiskolai::Rules, "378.6.66");
  // Confirms that poll 5 is the last one, so the key positions above reach the end of the
  // regrouping. It also shows that neither the range test nor the two writes poll.
  EXPECT_EQ(whole.polls, 5);
  EXPECT_EQ(whole.location, "WriteOutLine szubrutin");
}

TEST(TrunkTopic, LocationAfterTheRegroupingIsTheStagesThird) {
  // Seen only when the topic's write is the step that fails; here the write
  // takes it over, so check the last location set before it.
  stage::RecordingContext t;
  stage::Record r1{kElotag, "372.851"};
  tantargyi::Rules(t, r1);
  // `locations` keeps every text in order, where `location` holds just the last. The regrouping
  // adds none of its own, so the second and third stage texts stand next to each other.
  EXPECT_EQ(t.locations,
            (Lines{"Tantargy szubrutin", "WriteOutLine szubrutin",
                   "Tantargy szubrutin - az alapjelzet kimentese utan",
                   "Tantargy szubrutin - a pontok athelyezese utan", "WriteOutLine szubrutin"}));
  stage::RecordingContext f;
  stage::Record r2{kElotag, "378.66213"};
  szakfoiskolai::Rules(f, r2);
  // The second text has "temakori" and the other two do not, so the three cannot be built from one
  // shared beginning.
  EXPECT_EQ(f.locations, (Lines{"Szakfoiskolai szubrutin", "WriteOutLine szubrutin",
                                "Szakfoiskolai temakori szubrutin - az alapjelzet kimentese utan",
                                "Szakfoiskolai szubrutin - a pontok athelyezese utan",
                                "WriteOutLine szubrutin"}));
}

}  // namespace
