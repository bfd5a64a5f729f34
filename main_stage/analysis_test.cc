// The analysis passes: the dispatch's decision, the cleanup and the log of
// every pass in memory, and whole runs of both main stage programs.
#include "main_stage/analysis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stage/recording_context.h"
#include "stage/run_end.h"
#include "testing/stage_runner.h"

namespace main_stage {
namespace {

using Lines = std::vector<std::string>;
using testing_support::CrLf;
using testing_support::NormaliseLog;
using testing_support::RunStage;

// ---- The dispatch ----------------------------------------------------------

TEST(LeadingElement, TestsInTheirOrder) {
  // The rows sit on the edges of each test. "A" and "z" are names and "@" and "{", their outer
  // neighbours, are not; "(0" is a form while "(/", one byte lower, is nothing. The rows with \xe9
  // need the unsigned comparison: behind "(" it counts as above "0" and makes a place, but alone
  // it lies beyond "z" and is dropped.
  struct {
    // A string with its own length, because the last row is a single zero byte; written as a plain
    // literal it would arrive as an empty rest and test the early return instead.
    std::string rest;
    std::optional<Element> element;
  } cases[] = {
      {"0", Element::kFotablazati},
      {"9(439)", Element::kFotablazati},
      {"A", Element::kNev},
      {"z", Element::kNev},
      {"[5", Element::kNev},
      {"\\", Element::kNev},
      {"]", Element::kNev},
      {"^", Element::kNev},
      {"_", Element::kNev},
      {"`", Element::kNev},
      {"(0", Element::kFormai},
      {"(075)", Element::kFormai},
      {"(=01)", Element::kNepi},
      {"(439)", Element::kFoldrajzi},
      {"(1-87)", Element::kFoldrajzi},
      {"(a)", Element::kFoldrajzi},
      {"(\xe9", Element::kFoldrajzi},
      {"-0", Element::kIsmerv},
      {"-05", Element::kIsmerv},
      {"=111", Element::kNyelvi},
      {"=", Element::kNyelvi},
      {".00", Element::kSzempont},
      {".001", Element::kSzempont},
      {"\"19\"", Element::kIdo},
      {"\"", Element::kIdo},
      // Nothing recognised.
      {"(", std::nullopt},
      {"( 5", std::nullopt},
      {"(-5)", std::nullopt},
      {"(.5", std::nullopt},
      {"(/5", std::nullopt},
      {"((5", std::nullopt},
      {"-", std::nullopt},
      {"-1", std::nullopt},
      {".", std::nullopt},
      {".5", std::nullopt},
      {".0", std::nullopt},
      {".01", std::nullopt},
      {" 5", std::nullopt},
      {")", std::nullopt},
      {"/", std::nullopt},
      {":5", std::nullopt},
      {"+5", std::nullopt},
      {"@", std::nullopt},
      {"{", std::nullopt},
      {"\x7f", std::nullopt},
      {"\xe9", std::nullopt},
      {std::string(1, '\0'), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingElement(c.rest), c.element) << "\"" << c.rest << "\"";
  }
}

// ---- Passes in memory --------------------------------------------------------

constexpr char kElotag[] = "0001  ";
// `Sorelemzes` logs this behind its loop, so it closes the log however the passes stop, except
// when a `RunEnd` is thrown through it.
constexpr char kUsedUp[] = "Elfogyott a sor.";
constexpr char kFinishedLabel[] = "FELDOLGOZVA! A feldolgozott tetelekhez irni: ";

// Context and record live outside the call, so a test can still read what was written after
// `Sorelemzes` has thrown.
struct Analysed {
  stage::RecordingContext ctx{true};
  stage::Record record;
};

// Appends to whatever `out.ctx` already holds, so each notation needs a fresh `Analysed`. The
// record's notation is consumed by the analysis; keep the original text for messages.
void Analyse(const std::string& notation, Analysed& out) {
  out.record = {kElotag, notation};
  Sorelemzes(out.ctx, out.record);
}

// Shows how little the cleanup takes from the front. Three blanks lose two, so "   378" is logged
// as " 378" and dropped for its leading blank; "::5" loses one colon and is dropped for the other.
// " _+[" is used up entirely and ends before the rest is logged, while "[+378" loses only the
// bracket: the order of the marks matters.
TEST(Sorelemzes, CleanupAndRestsThatAreDropped) {
  struct {
    std::string notation;
    Lines log;
  } cases[] = {
      {"", {kUsedUp}},
      {" _+[", {kUsedUp}},
      {" ", {kUsedUp}},
      {"  ", {kUsedUp}},
      {"   ", {"Az elemzendo sor:  ", kUsedUp}},
      {"   378", {"Az elemzendo sor:  378", kUsedUp}},
      {"[+378", {"Az elemzendo sor: +378", kUsedUp}},
      {"::5", {"Az elemzendo sor: :5", kUsedUp}},
      {"-1", {"Az elemzendo sor: -1", kUsedUp}},
      {".5", {"Az elemzendo sor: .5", kUsedUp}},
      {".01", {"Az elemzendo sor: .01", kUsedUp}},
      {"(-5)", {"Az elemzendo sor: (-5)", kUsedUp}},
      {"(", {"Az elemzendo sor: (", kUsedUp}},
      {"_)5", {"Az elemzendo sor: )5", kUsedUp}},
      {"/-06", {"Az elemzendo sor: /-06", kUsedUp}},
      {"\xe9"
       "5",
       {"Az elemzendo sor: \xe9"
        "5",
        kUsedUp}},
  };
  for (const auto& c : cases) {
    Analysed out;
    Analyse(c.notation, out);
    EXPECT_EQ(out.ctx.log, c.log) << "\"" << c.notation << "\"";
    EXPECT_TRUE(out.ctx.ok.empty());
    EXPECT_TRUE(out.ctx.tovabb.empty());
    // The location is set at the start of each pass, before the test for an empty rest, so it
    // holds even for an empty notation. Another text here would mean that an element routine had
    // run.
    EXPECT_EQ(out.ctx.location, "Sorelemzes");
    // The analysis loop and the dispatch do not poll for keys themselves, so zero polls confirm
    // that no element routine was entered.
    EXPECT_EQ(out.ctx.polls, 0);
  }
}

// A finished item has "%" between identifier and element, as in "0001  %5"; an item handed on has
// none. The explicit string is needed because two character arrays cannot be added.
std::string Ok(const std::string& element) { return kElotag + std::string("%") + element; }
std::string Tovabb(const std::string& element) { return kElotag + element; }

// Between two main-table numbers one separator goes with the cut and the next cleanup takes its
// share. Three blanks therefore still reach the 6 in "5   6", but a fourth stays in front of it
// and the 6 is lost. Handing an element on does not end the line: 94:5 hands on 94 and still
// writes 5. Items may overlap, as .000.5:53 gives 5:53 and then 53, and a leading colon alone
// decides whether the plus of "-05+" is kept.
TEST(Sorelemzes, ElementsOfWholeNotations) {
  struct {
    std::string notation;
    Lines ok;
    Lines tovabb;
  } cases[] = {
      {"  378", {Ok("378")}, {}},
      {":378", {Ok("378")}, {}},
      {" _+[378", {Ok("378")}, {}},
      {"681.3:5", {Ok("681.3"), Ok("5")}, {}},
      {"[681.3]:5", {Ok("681.3")}, {}},
      {"681.3:5]", {Ok("681.3"), Ok("5")}, {}},
      {"5:-05:.001", {Ok("5"), Ok("-05"), Ok(".001")}, {}},
      {"621.39.001.2", {Ok("621.39"), Ok(".001.2")}, {}},
      {"621.3-05", {Ok("621.3"), Ok("-05")}, {}},
      {"621.3-05:-034", {Ok("621.3"), Ok("-05")}, {Tovabb("-034")}},
      {"94:5", {Ok("5")}, {Tovabb("94")}},
      {".000.5:53", {Ok("5:53"), Ok("53")}, {}},
      {"+.001", {Ok(".001")}, {}},
      {":-05+", {Ok("-05")}, {}},
      {"-05+", {Ok("-05+")}, {}},
      {"621.3-", {}, {Tovabb("621.3-")}},
      {"5+6+7", {Ok("5"), Ok("6"), Ok("7")}, {}},
      {"5::6", {Ok("5"), Ok("6")}, {}},
      {"5 6", {Ok("5"), Ok("6")}, {}},
      {"5  6", {Ok("5"), Ok("6")}, {}},
      {"5   6", {Ok("5"), Ok("6")}, {}},
      {"5    6", {Ok("5")}, {}},
  };
  for (const auto& c : cases) {
    Analysed out;
    Analyse(c.notation, out);
    // Finished and handed-on items are compared as two separate lists, so their order relative to
    // each other is not checked here.
    EXPECT_EQ(out.ctx.ok, c.ok) << "\"" << c.notation << "\"";
    EXPECT_EQ(out.ctx.tovabb, c.tovabb) << "\"" << c.notation << "\"";
    EXPECT_EQ(out.ctx.log.back(), kUsedUp);
  }
}

// Three passes each log the rest after its cleanup, which is why no logged rest in the analysis
// lines begins with a colon. The fourth round finds the rest empty and breaks before that log
// line.
TEST(Sorelemzes, EveryPassLogsItsRest) {
  Analysed out;
  Analyse("5:-05:.001", out);
  // The outer parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(out.ctx.log,
            (Lines{"Az elemzendo sor: 5:-05:.001", "Ez a sor egy fotablazati szammal kezdodik.",
                   "Kettospont. Vege a fotablazati szamnak", kFinishedLabel, "0001  %5",
                   "Most ujrakezdjuk a sorelemzest.",
                   "A sor a fotablazati jelzet levagasa utan:", ":-05:.001",
                   // The strip took the colon.
                   "Az elemzendo sor: -05:.001", "Ez a sor egy ismerv alosztassal kezdodik.",
                   "Az aktualis sor: -05:.001", "Az ismerv alosztas: -05", kFinishedLabel,
                   "0001  %-05", "Most ujrakezdjuk a sorelemzest.",
                   // This pass's cleanup takes the colon.
                   "Az elemzendo sor: .001", "Ez a sor egy szempont szerinti alosztassal kezdodik.",
                   "A szempont szerinti alosztas: .001", kFinishedLabel, "0001  %.001",
                   // The length before the cleanup counted the colon, so the
                   // element is cut and the next pass finds nothing.
                   "Most ujrakezdjuk a sorelemzest.", kUsedUp}));
}

// The key ends the run by an exception that `Sorelemzes` does not catch: what the first pass wrote
// stays, 5 is never written and the closing log line is missing.
TEST(Sorelemzes, KeyInALaterPassLeavesTheEarlierItems) {
  Analysed out;
  out.ctx.key_at_poll = 7;  // the six of 681.3:, then the first of 5
  EXPECT_THROW(Analyse("681.3:5", out), stage::RunEnd);
  EXPECT_EQ(out.ctx.ok, (Lines{Ok("681.3")}));
  // Both passes log this same text, so it is the item list above that shows the second pass was
  // reached.
  EXPECT_EQ(out.ctx.log.back(), "Ez a sor egy fotablazati szammal kezdodik.");

  // Guards the number 7. Without a key the notation polls seven times in all, so the seventh is
  // the second pass's only poll; if a routine polls more or less often, this fails and the number
  // above must be counted again.
  Analysed whole;
  Analyse("681.3:5", whole);
  EXPECT_EQ(whole.ctx.polls, 7);
}

// ---- Whole runs ----------------------------------------------------------------

struct Record {
  // Elements are listed without identifier and "%", which the run test adds.
  std::string notation;
  Lines ok;      // elements written to OK.TXT, in order
  Lines tovabb;  // elements handed on, in order
};

// Notations whose elements are all main-table numbers, characteristics,
// points of view or dropped rests.
const std::vector<Record>& Records() {
  // The position of a row gives its identifier, so inserting one renumbers those behind it in
  // input and expectation alike. Many rows come in pairs that differ by one mark: 92 is written
  // but 92.1 handed on, and 561 is handed on alone but written in 561:5.
  static const std::vector<Record> records = {
      {"681.3:5", {"681.3", "5"}, {}},
      {"5:-05:.001", {"5", "-05", ".001"}, {}},
      {"621.39.001.2", {"621.39", ".001.2"}, {}},
      {"621.3-05", {"621.3", "-05"}, {}},
      {"621.3-1-05", {}, {"621.3-1-05"}},
      {"616.1-053.2", {}, {"616.1-053.2"}},
      {"621.3.04", {}, {"621.3.04"}},
      {"621.3./.8", {"621.3./.8"}, {}},
      {"-034.5", {}, {"-034.5"}},
      {"-039.7-05", {}, {"-039.7-05"}},
      {".000.5:53", {"5:53", "53"}, {}},
      {".000.", {".000."}, {}},
      {"669", {"669"}, {}},
      {"669.", {}, {"669."}},
      {"669.1", {}, {"669.1"}},
      {"669'", {}, {"669'"}},
      {"378.6", {"378.6"}, {}},
      {"378.60", {}, {"378.60"}},
      {"378.691", {"378.691"}, {}},
      {"92", {"92"}, {}},
      {"92.1", {}, {"92.1"}},
      {"92-1", {}, {"92-1"}},
      {"561", {}, {"561"}},
      {"561:5", {"561", "5"}, {}},
      {"542.8", {}, {"542.8"}},
      {"542.81", {"542.81"}, {}},
      {"62-403", {}, {"62-403"}},
      {"62-4031", {}, {"62-4031"}},
      {"908", {"908"}, {}},
      {"908.1", {}, {"908.1"}},
      {"99", {}, {"99"}},
      {"[681.3]:5", {"681.3"}, {}},
      {"681.3:5]", {"681.3", "5"}, {}},
      {" _+[378", {"378"}, {}},
      {"+.001", {".001"}, {}},
      {":-05+", {"-05"}, {}},
      {"   5", {}, {}},
      {"::5", {}, {}},
      {"", {}, {}},
      {"5", {"5"}, {}},
  };
  return records;
}

// Index 0 gives "0001 ". The single blank matters: `fomodul_input` ends the identifier at its
// first blank, so a second one would land in the notation and the two programs' items would
// differ. The index must stay below 9999, since a fifth digit makes the unsigned subtraction wrap
// around.
std::string Identifier(size_t index) {
  std::string number = std::to_string(index + 1);
  return std::string(4 - number.size(), '0') + number + " ";
}

// The expected files are built once and both programs are held to them. A record with several
// elements repeats its identifier, so the second row gives "0002 %5", "0002 %-05" and "0002
// %.001"; a record whose rest is dropped adds no line to either file.
TEST(MainStageRun, BothProgramsWriteTheSameItems) {
  Lines input, ok, tovabb;
  for (size_t i = 0; i < Records().size(); ++i) {
    const Record& r = Records()[i];
    input.push_back(Identifier(i) + r.notation);
    for (const std::string& e : r.ok) ok.push_back(Identifier(i) + "%" + e);
    for (const std::string& e : r.tovabb) tovabb.push_back(Identifier(i) + e);
  }
  // `std::pair` deduces plain character pointers here, so names of different lengths still give
  // one type, as the braced list requires.
  for (const auto& [program, input_file] :
       {std::pair{"fomodul", "ISBN.TXT"}, std::pair{"fomodul_input", "INPUT.TXT"}}) {
    auto run = RunStage(program, {{input_file, CrLf(input)}});
    EXPECT_EQ(run.exit_status, 0) << program;
    EXPECT_EQ(run.File("OK.TXT"), CrLf(ok)) << program;
    EXPECT_EQ(run.File("TOVABB1.TXT"), CrLf(tovabb)) << program;
    EXPECT_NE(run.screen.find("A program sikeresen lefutott."), std::string::npos) << program;
  }
}

// The identifier field is six characters wide here. Record 5 therefore keeps three blanks before
// its 5, loses two and is dropped for the third, while record 3 has an empty notation and logs
// only the closing line.
TEST(MainStageRun, LogOfMultiPassNotations) {
  auto run = RunStage("fomodul", {{"ISBN.TXT", CrLf({"0001  681.3:5", "0002  621.3-", "0003  ",
                                                     "0004  +.001", "0005     5"})}});
  EXPECT_EQ(run.File("OK.TXT"), CrLf({"0001  %681.3", "0001  %5", "0004  %.001"}));
  EXPECT_EQ(run.File("TOVABB1.TXT"), CrLf({"0002  621.3-"}));
  // The date differs from run to run and is replaced before the comparison; the rest must match
  // exactly, the empty line logged for the used-up rest of 621.3- included.
  EXPECT_EQ(NormaliseLog(run.File("NAPLO1.TXT")),
            CrLf({"   ",
                  "<date>",
                  "   ",
                  "Sor szama:  1 ",
                  "0001  681.3:5",
                  "Az elemzendo sor: 681.3:5",
                  "Ez a sor egy fotablazati szammal kezdodik.",
                  "Kettospont. Vege a fotablazati szamnak",
                  "FELDOLGOZVA! A feldolgozott tetelekhez irni: ",
                  "0001  %681.3",
                  "Most ujrakezdjuk a sorelemzest.",
                  "A sor a fotablazati jelzet levagasa utan:",
                  ":5",
                  "Az elemzendo sor: 5",
                  "Ez a sor egy fotablazati szammal kezdodik.",
                  "FELDOLGOZVA! A feldolgozott tetelekhez irni: ",
                  "0001  %5",
                  "Elfogyott a sor.",
                  "   ",
                  "Sor szama:  2 ",
                  "0002  621.3-",
                  "Az elemzendo sor: 621.3-",
                  "Ez a sor egy fotablazati szammal kezdodik.",
                  "Kotojeles alosztas.",
                  "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irni: ",
                  "0002  621.3-",
                  "Most ujrakezdjuk a sorelemzest.",
                  "A sor a fotablazati jelzet levagasa utan:",
                  "",
                  "Elfogyott a sor.",
                  "   ",
                  "Sor szama:  3 ",
                  "0003  ",
                  "Elfogyott a sor.",
                  "   ",
                  "Sor szama:  4 ",
                  "0004  +.001",
                  "Az elemzendo sor: .001",
                  "Ez a sor egy szempont szerinti alosztassal kezdodik.",
                  "A szempont szerinti alosztas: .001",
                  "FELDOLGOZVA! A feldolgozott tetelekhez irni: ",
                  "0004  %.001",
                  "Most ujrakezdjuk a sorelemzest.",
                  "Elfogyott a sor.",
                  "   ",
                  "Sor szama:  5 ",
                  "0005     5",
                  "Az elemzendo sor:  5",
                  "Elfogyott a sor.",
                  "Nincs tobb beolvasando sor."}));
}

TEST(MainStageRun, InputVariantLosesANotationBehindFourBlanks) {
  // The identifier field ends with its first blank, so three blanks stay in
  // front of the notation, and the cleanup drops only two of them.
  auto run = RunStage("fomodul_input", {{"INPUT.TXT", CrLf({"0001    681.3", "0002  681.3"})}});
  // Two blanks do no harm: the first closes the identifier and the cleanup takes the second, so
  // the item has one blank before "%".
  EXPECT_EQ(run.File("OK.TXT"), CrLf({"0002 %681.3"}));
  // A dropped rest is not handed on either, so the lost notation leaves no trace in the two item
  // files.
  EXPECT_EQ(run.File("TOVABB1.TXT"), "");
}

}  // namespace
}  // namespace main_stage
