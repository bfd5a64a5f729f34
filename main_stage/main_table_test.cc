// The main-table routine on its own: the element it writes or hands on, how
// it ends, the rest it leaves, its log lines, location texts and polls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_stage/pass.h"
#include "stage/recording_context.h"
#include "stage/run_end.h"

namespace main_stage {
namespace {

using Lines = std::vector<std::string>;

// The prefix in front of the element in each expected item: "681.3" is expected as "0001  %681.3"
// when finished and as "0001  681.3" when handed on.
constexpr char kElotag[] = "0001  ";

// What one run leaves behind. The caller owns it and RunOn fills it by reference, so the recorded
// log, location and items can still be read when the routine ends by an exception instead of
// returning.
struct Outcome {
  stage::RecordingContext ctx{true};
  Next next = Next::kRestart;
  std::string rest;
  // The routine leaves 0 behind, so a check for 0 can pass only if RunOn got as far as copying the
  // flag out.
  int problema = -1;
};

// Runs the routine on `rest` as the dispatch hands it over; the pass's own
// length is deliberately wrong, since the routine measures the rest again.
void RunOn(const std::string& rest, Outcome& out) {
  // The routine cuts the rest in place through the reference in Pass, so it is given this copy;
  // the caller's string stays as it was, to compare with.
  out.rest = rest;
  // Pass keeps a reference to the prefix, so it needs a named string that lives until the routine
  // has returned.
  const std::string elotag = kElotag;
  Pass pass{out.ctx, elotag, out.rest};
  // FotablazatiSzam overwrites this with Len(sor) before its search. If it relied on the value
  // passed in, "5" would count as four characters and position 1 would not be taken for the end.
  pass.sor_hossz = static_cast<long>(rest.size()) + 3;
  out.next = FotablazatiSzam(pass);
  out.problema = pass.problema;
}

// A finished item carries "%" between the prefix and the element.
Lines Finished(std::initializer_list<const char*> elements) {
  Lines out;
  for (const char* e : elements) out.push_back(std::string(kElotag) + "%" + e);
  return out;
}

// A handed-on item has no "%", so the same element gives a different line in each of the two
// outputs.
Lines HandedOn(std::initializer_list<const char*> elements) {
  Lines out;
  for (const char* e : elements) out.push_back(std::string(kElotag) + e);
  return out;
}

// One call settles a single element, so one of the two lists holds one line and the other is
// empty. Used-up rows leave rest_after as "", which is not looked at: they are compared with the
// uncut rest.
struct Case {
  std::string rest;
  Lines ok;
  Lines tovabb;
  Next next;
  std::string rest_after;  // after the cut and the separator strip, on a restart
};

// Google Test finds this operator by argument-dependent lookup and prints the rest when a row
// fails, so it has to stay in the namespace of Case.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << "\"" << c.rest << "\""; }

// The rows are registered under "Rests/MainTableNumber", which is why the plain tests further down
// can use the same suite name without this fixture.
class MainTableNumber : public ::testing::TestWithParam<Case> {};

TEST_P(MainTableNumber, WritesCutsAndStrips) {
  const Case& c = GetParam();
  Outcome out;
  RunOn(c.rest, out);
  // Both lists are compared whole, so an element written twice, or both written and handed on,
  // fails the row.
  EXPECT_EQ(out.ctx.ok, c.ok);
  EXPECT_EQ(out.ctx.tovabb, c.tovabb);
  EXPECT_EQ(out.next, c.next);
  // A used-up line is not cut: the pass ends on it.
  EXPECT_EQ(out.rest, c.next == Next::kRestart ? c.rest_after : c.rest);
  // The flag is cleared again after a hand-on, so rows with either ending expect 0.
  EXPECT_EQ(out.problema, 0);
  EXPECT_EQ(out.ctx.location, "fotablazatvege2");
}

constexpr Next kRestart = Next::kRestart;
constexpr Next kUsedUp = Next::kLineUsedUp;

// The strip runs through its marks once, in a fixed order, and so takes at most four colons:
// ":::::5" loses ":", then "::", then ":", and ":5" is left. A terminator in the last position
// makes the whole rest the element, as with "681.3:". A final hyphen skips the end-of-rest test:
// for "621.3-" the loop runs out at position 7, the element is all six characters, and the cut
// leaves "" with a restart.
INSTANTIATE_TEST_SUITE_P(
    Rests, MainTableNumber,
    ::testing::Values(
        // A terminator before the last position ends the number; the strip
        // takes the separator behind it.
        Case{"681.3:5", Finished({"681.3"}), {}, kRestart, "5"},
        Case{"5 6", Finished({"5"}), {}, kRestart, "6"},
        Case{"5_6", Finished({"5"}), {}, kRestart, "_6"},
        Case{"5\"19\"", Finished({"5"}), {}, kRestart, "\"19\""},
        Case{"5=111", Finished({"5"}), {}, kRestart, "=111"},
        Case{"5(075)", Finished({"5"}), {}, kRestart, "(075)"},
        Case{"5[6", Finished({"5"}), {}, kRestart, "6"},
        Case{"5+6", Finished({"5"}), {}, kRestart, "6"},
        Case{"681.3]:5", Finished({"681.3"}), {}, kRestart, "]:5"},
        Case{"681.3:5]", Finished({"681.3"}), {}, kRestart, "5"},
        Case{"621.3::5", Finished({"621.3"}), {}, kRestart, "5"},
        Case{"621.3:::5", Finished({"621.3"}), {}, kRestart, "5"},
        Case{"621.3::::5", Finished({"621.3"}), {}, kRestart, "5"},
        Case{"621.3:::::5", Finished({"621.3"}), {}, kRestart, ":5"},
        Case{"5:]", Finished({"5"}), {}, kRestart, ""},
        Case{"681.3  ", Finished({"681.3"}), {}, kRestart, " "},
        Case{"621.39.001.2", Finished({"621.39"}), {}, kRestart, ".001.2"},
        Case{"5.00", Finished({"5"}), {}, kRestart, ".00"},
        Case{"621.3-05", Finished({"621.3"}), {}, kRestart, "-05"},
        Case{"61-05", Finished({"61"}), {}, kRestart, "-05"},
        Case{"62-1-05", {}, HandedOn({"62-1-05"}), kUsedUp, ""},
        // A terminator in the last position stays in the element, but "]".
        Case{"681.3:", Finished({"681.3:"}), {}, kUsedUp, ""},
        Case{"5(", Finished({"5("}), {}, kUsedUp, ""},
        Case{"681.3 ", Finished({"681.3 "}), {}, kUsedUp, ""},
        Case{"681.3]", Finished({"681.3"}), {}, kUsedUp, ""},
        // No terminator: the whole rest.
        Case{"5", Finished({"5"}), {}, kUsedUp, ""},
        Case{"621.3./.8", Finished({"621.3./.8"}), {}, kUsedUp, ""},
        Case{"5)/a", Finished({"5)/a"}), {}, kUsedUp, ""},
        // Named by the exception list.
        Case{"94(439)", {}, HandedOn({"94"}), kRestart, "(439)"},
        Case{"669.1", {}, HandedOn({"669.1"}), kUsedUp, ""},
        Case{"669.1'2-3.04", {}, HandedOn({"669.1'2-3.04"}), kUsedUp, ""},
        Case{"62-05", {}, HandedOn({"62-05"}), kUsedUp, ""},
        Case{"561(075)", Finished({"561"}), {}, kRestart, "(075)"},
        Case{"561", {}, HandedOn({"561"}), kUsedUp, ""},
        Case{"561:5", Finished({"561"}), {}, kRestart, "5"},
        // Signs the main stage does not analyse itself.
        Case{"616.1-053.2", {}, HandedOn({"616.1-053.2"}), kUsedUp, ""},
        Case{"616.1-053.2(075)", {}, HandedOn({"616.1-053.2"}), kRestart, "(075)"},
        Case{"619-05", {}, HandedOn({"619-05"}), kUsedUp, ""},
        Case{"621.3-11", {}, HandedOn({"621.3-11"}), kUsedUp, ""},
        Case{"621.3-1-05", {}, HandedOn({"621.3-1-05"}), kUsedUp, ""},
        Case{"621.3.04", {}, HandedOn({"621.3.04"}), kUsedUp, ""},
        Case{"621.3.0", {}, HandedOn({"621.3.0"}), kUsedUp, ""},
        Case{"621.3'1:5", {}, HandedOn({"621.3'1"}), kRestart, "5"},
        // A final hyphen or apostrophe: handed on whole, then a restart on
        // nothing.
        Case{"621.3-", {}, HandedOn({"621.3-"}), kRestart, ""},
        Case{"669'", {}, HandedOn({"669'"}), kRestart, ""},
        Case{"5-", {}, HandedOn({"5-"}), kRestart, ""}));

// The expected log is complete: any extra, missing or misplaced line fails the row.
struct LogCase {
  std::string rest;
  Lines log;
};

class MainTableLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(MainTableLog, LinesInOrder) {
  Outcome out;
  RunOn(GetParam().rest, out);
  EXPECT_EQ(out.ctx.log, GetParam().log);
}

constexpr char kOpening[] = "Ez a sor egy fotablazati szammal kezdodik.";
// Logged in front of the item itself, so a write shows as two log lines: this label, then the
// prefixed element.
constexpr char kFinishedLabel[] = "FELDOLGOZVA! A feldolgozott tetelekhez irni: ";
constexpr char kHandedOnLabel[] = "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irni: ";
constexpr char kRestartLine[] = "Most ujrakezdjuk a sorelemzest.";
// The line after this one is the rest before the separator strip: "681.3:5" logs ":5", although
// the rest left in the end is "5".
constexpr char kAfterCut[] = "A sor a fotablazati jelzet levagasa utan:";

// Digits log nothing, so the lines show just the tests that held. For "94(439)" the exception line
// comes first, because the exceptions are tested before the search starts. In "621.3-1-05" the
// first hyphen sets the flag, so "-0" logs its line without ending the number. In "5 _..." the
// blank ends the search, and the marks behind it log nothing.
INSTANTIATE_TEST_SUITE_P(
    Rests, MainTableLog,
    ::testing::Values(
        LogCase{"681.3:5",
                {kOpening, "Kettospont. Vege a fotablazati szamnak", kFinishedLabel, "0001  %681.3",
                 kRestartLine, kAfterCut, ":5"}},
        LogCase{"5", {kOpening, kFinishedLabel, "0001  %5"}},
        LogCase{"94(439)",
                {kOpening, "Problema! Analogias jelzetkepzes. Kulon alprogram dolgozza fel.",
                 "Nyito kerek zarojel. Vege a fotablazati szamnak", kHandedOnLabel, "0001  94",
                 kRestartLine, kAfterCut, "(439)"}},
        LogCase{"621.3-1-05",
                {kOpening, "Kotojeles alosztas.",
                 "Ismerv szerinti alosztas. Vege a fotablazati szamnak.", kHandedOnLabel,
                 "0001  621.3-1-05"}},
        LogCase{"616.1-05",
                {kOpening, "Problema! Kotojel nullas korlatozottan kozos alosztas.", kHandedOnLabel,
                 "0001  616.1-05"}},
        LogCase{
            "621.3./.8",
            {kOpening, "Pont per jel a fotablazati szamban.", kFinishedLabel, "0001  %621.3./.8"}},
        LogCase{"621.3.04",
                {kOpening, "Problema! Pont nullas korlatozottan kozos alosztas.", kHandedOnLabel,
                 "0001  621.3.04"}},
        LogCase{"669'",
                {kOpening, "Problema! Aposztrofos alosztas.", kHandedOnLabel, "0001  669'",
                 kRestartLine, kAfterCut, ""}},
        LogCase{"5 _\"=(:[]+6",
                {kOpening, "Szokoz. Vege a fotablazati szamnak.", kFinishedLabel, "0001  %5",
                 kRestartLine, kAfterCut, " _\"=(:[]+6"}},
        LogCase{"5_",
                {kOpening, "Alahuzas karakter. Vege a fotablazati szamnak.", kFinishedLabel,
                 "0001  %5_"}},
        LogCase{"5\"",
                {kOpening, "Idezojel. Vege a fotablazati szamnak.", kFinishedLabel, "0001  %5\""}},
        LogCase{
            "5=",
            {kOpening, "Egyenlosegjel. Vege a fotablazati szamnak", kFinishedLabel, "0001  %5="}},
        LogCase{"5[",
                {kOpening, "Nyito szogletes zarojel. Vege a fotablazati szamnak", kFinishedLabel,
                 "0001  %5["}},
        LogCase{"5]",
                {kOpening, "Zaro szogletes zarojel. Vege a fotablazati szamnak", kFinishedLabel,
                 "0001  %5"}},
        LogCase{"5+",
                {kOpening, "Plusz jel. Vege a fotablazati szamnak", kFinishedLabel, "0001  %5+"}},
        LogCase{"5.001",
                {kOpening, "Pont nulla nulla. Vege a fotablazati szamnak", kFinishedLabel,
                 "0001  %5", kRestartLine, kAfterCut, ".001"}}));

// Repeated texts count too. The "next a" text is set after each position the search goes beyond,
// but not after the one that ends it: "5:6" has it once, for the "5", and none for the colon.
TEST(MainTableNumber, LocationTextsInOrder) {
  struct {
    std::string rest;
    Lines locations;
  } cases[] = {
      {"5:6",
       {"Fotablazati szam", "Kivetelek szubrutin", "A fotablazati szam veget kereso ciklus kezdete",
        "Fotablazati szam veget kereso ciklus - next a", "kettospont eszlelese", "fotablazat vege",
        "WriteOutLine szubrutin", "fotablazatvege2"}},
      {"5-1",
       {"Fotablazati szam", "Kivetelek szubrutin", "A fotablazati szam veget kereso ciklus kezdete",
        "Fotablazati szam veget kereso ciklus - next a", "kotojel eszlelese",
        "Fotablazati szam veget kereso ciklus - next a", "fotablazat vege",
        "Problemakhoz iras szubrutin", "fotablazatvege2"}},
      // A flagged number goes on past "-0" after its log line.
      {"5'-05",
       {"Fotablazati szam", "Kivetelek szubrutin", "A fotablazati szam veget kereso ciklus kezdete",
        "Fotablazati szam veget kereso ciklus - next a", "aposztrof eszlelese",
        "Fotablazati szam veget kereso ciklus - next a", "ismerv szerinti alosztas eszlelese",
        "Fotablazati szam veget kereso ciklus - next a",
        "Fotablazati szam veget kereso ciklus - next a", "fotablazat vege",
        "Problemakhoz iras szubrutin", "fotablazatvege2"}},
  };
  for (const auto& c : cases) {
    Outcome out;
    RunOn(c.rest, out);
    EXPECT_EQ(out.ctx.locations, c.locations) << c.rest;
  }
}

TEST(MainTableNumber, PollsOnceForEveryPositionExamined) {
  struct {
    std::string rest;
    // The position that ends the search is polled as well: the colon of "681.3:5" is position 6,
    // and the "(" of "621.3-1-05(075)" is position 11.
    long polls;
  } cases[] = {{"5", 1}, {"681.3:5", 6}, {"621.3-", 6}, {"621.3-1-05(075)", 11}};
  for (const auto& c : cases) {
    Outcome out;
    RunOn(c.rest, out);
    EXPECT_EQ(out.ctx.polls, c.polls) << c.rest;
  }
}

// The third poll comes before position 3 is looked at, so positions 1 and 2 have passed and
// neither the write nor the cut has been reached.
TEST(MainTableNumber, KeyDuringTheSearchEndsTheRunBeforeTheWrite) {
  Outcome out;
  out.ctx.key_at_poll = 3;
  try {
    RunOn("681.3:5", out);
    // Reached only if RunOn returns; FAIL also leaves the test, so the checks below run only after
    // the exception.
    FAIL() << "the key did not end the run";
  } catch (const stage::RunEnd& end) {
    EXPECT_EQ(end.kind, stage::RunEnd::Kind::kKeyStop);
  }
  EXPECT_TRUE(out.ctx.ok.empty());
  EXPECT_EQ(out.ctx.log, (Lines{kOpening}));
  // This text was set when the search went beyond position 2; the key arrives before another can
  // replace it.
  EXPECT_EQ(out.ctx.location, "Fotablazati szam veget kereso ciklus - next a");
}

}  // namespace
}  // namespace main_stage
