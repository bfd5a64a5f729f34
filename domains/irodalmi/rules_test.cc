// The literary-genre rules, record by record against the in-memory context.
#include "domains/irodalmi/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/recording_context.h"
#include "stage/run_end.h"
#include "testing/stage_runner.h"

namespace {

using testing_support::kFeldolgozva;
using testing_support::kProblematikus;

using Lines = std::vector<std::string>;

constexpr char kElotag[] = "0001  ";

// An OK.TXT line: "%" and the element, or "%%" and the element when the
// element is given with a leading "%".
std::string Item(const std::string& element) { return std::string(kElotag) + "%" + element; }

stage::RecordingContext Analyse(const std::string& notation) {
  stage::RecordingContext ctx;
  stage::Record record{kElotag, notation};
  irodalmi::Rules(ctx, record);
  EXPECT_EQ(record.sor, notation) << "the notation is not changed";
  return ctx;
}

struct Case {
  const char* notation;
  Lines elements;  // OK.TXT elements in order, "%" prefixed for "%%"
  bool handed_on;
};

TEST(Irodalmi, RangeSplitAndItems) {
  const Case cases[] = {
      // The worked examples.
      {"821.511.141-31", {"821.511.141", "82-31"}, false},
      {"894.511-32", {"894.511", "82-32"}, false},
      {"82-324", {"82-32", "%82-314"}, false},
      {"821.111-31.09", {"821.111", "82.09", "82-31"}, false},
      {"82-32.09", {"82.09", "82-32"}, false},
      {"821.111-31-053.2", {"821.111", "82-31-053.2"}, false},
      // The edges of the split and of the genre.
      {"83-1", {"83", "82-1"}, false},
      {"821-", {"821", "82-"}, false},
      {"82-32", {"82-32"}, false},
      {"82-31", {"82-31"}, false},
      {"82-", {"82-"}, false},
      {"821-.09", {"821", "82-.09"}, false},
      {"82-31.09.05", {"82.09.05", "82-31"}, false},
      {"821.09-31", {"821.09", "82-31"}, false},
      {"821-324.09", {"821", "82.09", "82-32", "%82-314"}, false},
      {"821-3", {"821", "82-3"}, false},
      {"821-321.1-2", {"821", "82-32", "%82-311.1-2"}, false},
      {"8A-1", {"8A", "82-1"}, false},
      {"89-5", {"89", "82-5"}, false},
      {"821-1.0", {"821", "82.0", "82-1"}, false},
      // The range: from 82 up to, not including, 9.
      {"", {}, true},
      {"8", {}, true},
      {"80", {}, true},
      {"81-1", {}, true},
      {"8.", {}, true},
      {"8-", {}, true},
      {"9", {}, true},
      {"93-1", {}, true},
      {"7-1", {}, true},
      // In the range but without "-": nothing to take apart, handed on as it came.
      {"82.07", {}, true},
      {"82", {}, true},
      {"821.111", {}, true},
      {"8A", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notation);
    auto ctx = Analyse(c.notation);
    Lines ok;
    for (const auto& e : c.elements) ok.push_back(Item(e));
    EXPECT_EQ(ctx.ok, ok);
    EXPECT_EQ(ctx.tovabb, c.handed_on ? Lines{kElotag + std::string(c.notation)} : Lines{});
  }
}

struct LogCase {
  const char* notation;
  Lines log;
};

TEST(Irodalmi, LogLines) {
  const LogCase cases[] = {
      {"821.111-31.09",
       {"Az irodalmi alapjelzet: 821.111", kFeldolgozva, Item("821.111"),
        "Pont nullas alosztas az irodalmi jelzetben.",
        "A pont nullas alosztas standard alakja: 82.09",
        "Kimentjuk a pont nullas alosztas standard alakjat.", "Megvizsgaljuk, nem novella-e.",
        "Nem novella.", "Kimentjuk a mufaji alosztas standard alakjat.", kFeldolgozva,
        Item("82-31")}},
      {"82-32",
       {"Megvizsgaljuk, nem novella-e.", "Novella.", "Ezen belul nincs mufaji alosztas.",
        kFeldolgozva, Item("82-32")}},
      {"82-324",
       {"Megvizsgaljuk, nem novella-e.", "Novella.",
        "Van novellan beluli mufaji alosztasa. Kimentjuk a novella jelzetet.", kFeldolgozva,
        Item("82-32"), "A regeny-analogia: 82-314", kFeldolgozva, Item("%82-314")}},
      {"82.07", {kProblematikus, "0001  82.07"}},
  };
  for (const LogCase& c : cases) {
    SCOPED_TRACE(c.notation);
    EXPECT_EQ(Analyse(c.notation).log, c.log);
  }
}

TEST(Irodalmi, LocationTexts) {
  // The split leaves "Szetvagas"; the direct write of the point-zero form
  // does not change it, a writer does.
  EXPECT_EQ(Analyse("82-31").location, "WriteOutLine szubrutin");
  EXPECT_EQ(Analyse("82.07").location, "Problemakhoz iras szubrutin");

  stage::RecordingContext spy;
  stage::Record record{kElotag, "82-31.09"};
  irodalmi::Rules(spy, record);
  EXPECT_EQ(spy.locations, (Lines{"Mufajok szubrutin",
                                  "Zorvantiker\xe9"
                                  "s",
                                  "Szetvagas", "WriteOutLine szubrutin"}));
}

TEST(Irodalmi, SplitScanPollsUpToTheFirstHyphen) {
  EXPECT_EQ(Analyse("821.111-31-2").polls, 8);
  EXPECT_EQ(Analyse("82-1").polls, 3);
  // Without a "-" the scan goes to the end before the record is handed on.
  EXPECT_EQ(Analyse("82.07").polls, 5);
  EXPECT_EQ(Analyse("7-1").polls, 0);
}

TEST(Irodalmi, KeyDuringTheSplitScanWritesNothing) {
  for (const char* notation : {"821.111-31", "82.07"}) {
    SCOPED_TRACE(notation);
    stage::RecordingContext ctx;
    ctx.key_at_poll = 3;
    stage::Record record{kElotag, notation};
    try {
      irodalmi::Rules(ctx, record);
      ADD_FAILURE() << "no key stop";
    } catch (const stage::RunEnd& end) {
      EXPECT_EQ(end.kind, stage::RunEnd::Kind::kKeyStop);
    }
    EXPECT_EQ(ctx.polls, 3);
    EXPECT_TRUE(ctx.ok.empty());
    EXPECT_TRUE(ctx.tovabb.empty());
    EXPECT_TRUE(ctx.log.empty());
    EXPECT_EQ(ctx.location, "Szetvagas");
  }
}

}  // namespace
