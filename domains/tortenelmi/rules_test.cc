// The history stage's rules in memory, one record at a time: the whole log
// of each path through the end search, the decision, `OKor` and `Tortenelem`.
#include "domains/tortenelmi/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domains/tortenelmi/period_table.h"
#include "stage/recording_context.h"

namespace {

using stage::RecordingContext;

constexpr char kElotag[] = "0001  ";
constexpr char kDecision[] = "Tortenelmi jelzet. Eldontjuk, hogy okori vagy modern.";
constexpr char kRegrouping[] = "A pontokat athelyezo szubrutin.";

// The expected log of one record, built line by line; `Item` adds the two
// lines of `WriteOutLine` for the element written with "%".
struct ExpectedLog {
  std::vector<std::string> lines;
  ExpectedLog& Line(const std::string& line) {
    lines.push_back(line);
    return *this;
  }
  ExpectedLog& Item(const std::string& element) {
    lines.push_back("FELDOLGOZVA! A feldolgozott tetelekhez irva: ");
    lines.push_back(kElotag + std::string("%") + element);
    return *this;
  }
};

RecordingContext RunRecord(const std::string& sor) {
  RecordingContext ctx;
  stage::Record record{kElotag, sor};
  tortenelmi::Rules(ctx, record);
  return ctx;
}

TEST(TortenelmiRules, HyphenBranchThenModernHistoryWithoutGeographicElement) {
  auto ctx = RunRecord("943.9-05");
  ExpectedLog want;
  want.Line("Kotojeles alosztas a fotablazati jelzeten belul.")
      .Line("A foldrajzi alosztas: -05")
      .Line("A jelzet a foldrajzi alosztas levagasa utan: 943.9")
      .Line(kRegrouping)
      .Line("A foldrajzi alosztas standard alakja: (1-05)")
      .Item("(1-05)")
      .Item("(439)")
      .Line(kDecision)
      .Line("Ujkori tortenelem.")
      .Line("94/99. Modern tortenelmi jelzet.")
      .Line("941/999. Az egyes orszagok es teruleteik tortenete.")
      .Line("Kiirjuk egyben.")
      .Item("943.9-05")
      .Line("Kiirjuk az alapjelzetet.")
      .Item("941/999");
  EXPECT_EQ(ctx.log, want.lines);
  // Eight positions of the search, then four and three of the regrouping.
  EXPECT_EQ(ctx.polls, 15);
  EXPECT_EQ(ctx.location, "WriteOutLine szubrutin");
}

TEST(TortenelmiRules, ModernHistoryGeographicElement) {
  auto ctx = RunRecord("943.9");
  ExpectedLog want;
  want.Line(kDecision)
      .Line("Ujkori tortenelem.")
      .Line("94/99. Modern tortenelmi jelzet.")
      .Line("941/999. Az egyes orszagok es teruleteik tortenete.")
      .Line("Kiirjuk egyben.")
      .Item("943.9")
      .Line("Kiirjuk az alapjelzetet.")
      .Item("941/999")
      .Line("A maradek a pontok athelyezese elott: 43.9")
      .Line(kRegrouping)
      .Line("A maradek a pontok athelyezese utan: 439")
      .Item("(439)");
  EXPECT_EQ(ctx.log, want.lines);
}

TEST(TortenelmiRules, HeadRowIsWrittenAlone) {
  auto ctx = RunRecord("940");
  ExpectedLog want;
  want.Line(kDecision)
      .Line("Ujkori tortenelem.")
      .Line("94/99. Modern tortenelmi jelzet.")
      .Line("940. Europa tortenete, a Nyugat tortenete.")
      .Item("940");
  EXPECT_EQ(ctx.log, want.lines);
}

TEST(TortenelmiRules, EveryPeriodRowLogsItsOwnTimeRange) {
  for (const tortenelmi::PeriodRow& row : tortenelmi::IdohatarTabla()) {
    SCOPED_TRACE(row.head);
    auto ctx = RunRecord(std::string(row.head));
    ExpectedLog want;
    want.Line(kDecision)
        .Line("Ujkori tortenelem.")
        .Line("94/99. Modern tortenelmi jelzet.")
        .Line("Kiirjuk egyben.")
        .Item(std::string(row.head))
        .Line("Kiirjuk az alapjelzetet.")
        .Item("940")
        .Line("Kiirjuk a foldrajzi elemet.")
        .Item(std::string(row.place))
        .Line(std::string(row.log))
        .Item("\"" + std::string(row.time_range) + "\"");
    // A dot-slash in the head is logged by the end search first.
    if (row.head.find("./") != std::string_view::npos) {
      want.lines.insert(want.lines.begin(), "Pont per jel a fotablazati szamban.");
    }
    EXPECT_EQ(ctx.log, want.lines);
  }
}

TEST(TortenelmiRules, AncientHistoryRange) {
  auto ctx = RunRecord("937.1/.3");
  ExpectedLog want;
  want.Line(kDecision)
      .Line("OKori tortenelem.")
      .Line("931/939. Okori tortenelmi jelzet. Kiirjuk egyben.")
      .Item("937.1/.3")
      .Line("Kiirjuk az alapjelzetet.")
      .Item("%931")
      .Line(kRegrouping)
      .Line("A maradek a 9 levagasa utan: 371./3")
      .Line("Pont per jel a jelzetben.")
      .Line("Kiirjuk a foldrajzi elemet.")
      .Item("(371/373)");
  EXPECT_EQ(ctx.log, want.lines);
}

TEST(TortenelmiRules, AncientHistoryGeographicElement) {
  auto ctx = RunRecord("938");
  ExpectedLog want;
  want.Line(kDecision)
      .Line("OKori tortenelem.")
      .Line("931/939. Okori tortenelmi jelzet. Kiirjuk egyben.")
      .Item("938")
      .Line("Kiirjuk az alapjelzetet.")
      .Item("%931")
      .Line(kRegrouping)
      .Line("A maradek a 9 levagasa utan: 38")
      .Line("A maradek foldrajzi elem: (38)")
      .Line("Kiirjuk a foldrajzi elemet.")
      .Item("(38)");
  EXPECT_EQ(ctx.log, want.lines);
  // Three positions of the search, two and two of the regrouping; the
  // dot-slash search of `OKor` does not poll.
  EXPECT_EQ(ctx.polls, 7);
}

TEST(TortenelmiRules, AncientHistoryAfterTheHyphenBranch) {
  auto ctx = RunRecord("937-05");
  ExpectedLog want;
  want.Line("Kotojeles alosztas a fotablazati jelzeten belul.")
      .Line("A foldrajzi alosztas: -05")
      .Line("A jelzet a foldrajzi alosztas levagasa utan: 937")
      .Line(kRegrouping)
      .Line("A foldrajzi alosztas standard alakja: (1-05)")
      .Item("(1-05)")
      .Item("(37)")
      .Line(kDecision)
      .Line("OKori tortenelem.")
      .Line("931/939. Okori tortenelmi jelzet. Kiirjuk egyben.")
      .Item("937-05")
      .Line("Kiirjuk az alapjelzetet.")
      .Item("%931");
  EXPECT_EQ(ctx.log, want.lines);
}

TEST(TortenelmiRules, OutsideTheRangeIsHandedOnWithoutRuleLines) {
  for (const char* sor : {"", "9", "92.3", "908", "9.", "9-", "51.2"}) {
    SCOPED_TRACE(sor);
    auto ctx = RunRecord(sor);
    EXPECT_EQ(ctx.tovabb, std::vector<std::string>{kElotag + std::string(sor)});
    EXPECT_TRUE(ctx.ok.empty());
    EXPECT_EQ(ctx.polls, 0);
    EXPECT_EQ(ctx.log.size(), 2u);
  }
}

TEST(TortenelmiRules, KeyDuringTheSearchLeavesTheEarlierItems) {
  // The key comes at the poll of position 7 of 943.9-05: the hyphen branch
  // has written its two items, `Tortenelem` never runs.
  RecordingContext ctx;
  ctx.key_at_poll = 14;  // 6 positions and 7 polls of the regrouping before
  stage::Record record{kElotag, "943.9-05"};
  EXPECT_ANY_THROW(tortenelmi::Rules(ctx, record));
  EXPECT_EQ(ctx.ok, (std::vector<std::string>{"0001  %(1-05)", "0001  %(439)"}));
}

}  // namespace
