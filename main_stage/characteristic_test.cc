// The characteristic and point-of-view routines on their own. Both scan up to
// the length the pass measured before its cleanup, so each case gives how
// many leading marks that cleanup dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_stage/pass.h"
#include "stage/recording_context.h"
#include "stage/run_end.h"

namespace main_stage {
namespace {

using Lines = std::vector<std::string>;

// RunOn hands this text to the pass as `elotag`, and Ok and Tovabb put the same text in front of
// what they expect, so the two sides change together.
constexpr char kElotag[] = "0001  ";
constexpr Next kRestart = Next::kRestart;
constexpr Next kUsedUp = Next::kLineUsedUp;

// Lives outside RunOn so that the recorded output can still be read after a routine has thrown.
// Then `next` and `problema` keep these starting values; -1 is a number neither routine sets.
struct Outcome {
  stage::RecordingContext ctx{true};
  Next next = Next::kRestart;
  std::string rest;
  int problema = -1;
};

using Routine = Next (*)(Pass&);

// The routine cuts its text in place, so it works on the copy in `out.rest` and the case keeps its
// own. The measured length is the size of the rest plus the dropped marks: "-05" with 2 dropped
// gives 5, and the scan also visits positions 4 and 5, where there is nothing to stop at.
void RunOn(Routine routine, const std::string& rest, long dropped, Outcome& out) {
  out.rest = rest;
  const std::string elotag = kElotag;
  Pass pass{out.ctx, elotag, out.rest};
  pass.sor_hossz = static_cast<long>(rest.size()) + dropped;
  out.next = routine(pass);
  out.problema = pass.problema;
}

// A finished element stands behind a "%", written out here rather than taken from the stage's
// separator constant; a handed-on element follows the prefix directly.
std::string Ok(const std::string& element) { return kElotag + std::string("%") + element; }
std::string Tovabb(const std::string& element) { return kElotag + element; }

struct Case {
  std::string rest;  // as the dispatch receives it
  long dropped;      // leading marks the pass's cleanup dropped
  Lines ok;
  Lines tovabb;
  Next next;
  std::string rest_after;  // on a restart
};

// GoogleTest prints a parameter through this operator when a case fails; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Case& c) {
  return os << "\"" << c.rest << "\" dropped " << c.dropped;
}

void Check(Routine routine, const Case& c) {
  Outcome out;
  RunOn(routine, c.rest, c.dropped, out);
  EXPECT_EQ(out.ctx.ok, c.ok);
  EXPECT_EQ(out.ctx.tovabb, c.tovabb);
  EXPECT_EQ(out.next, c.next);
  // On kLineUsedUp the rest is not compared, because the routines leave it differently:
  // IsmervAlosztas has already cut it to nothing, while SzempontAlosztas returns before its cut
  // and leaves the text whole.
  if (c.next == kRestart) {
    EXPECT_EQ(out.rest, c.rest_after);
  }
  // IsmervAlosztas must lower the flag again after handing an element on, or the next element
  // would be handed on too. SzempontAlosztas does not touch it, so there the pass's initial value
  // shows.
  EXPECT_EQ(out.problema, 0);
}

class Characteristic : public ::testing::TestWithParam<Case> {};
TEST_P(Characteristic, WritesAndCuts) { Check(IsmervAlosztas, GetParam()); }

// The edge is the test `sor_hossz <= i`. For "-05+" with nothing dropped both are 4, so the whole
// rest is the element and the line is used up. With one mark dropped the length is 5 and the stop
// is still at 4, so the element is the first 3 characters and "+" remains.
INSTANTIATE_TEST_SUITE_P(
    Rests, Characteristic,
    ::testing::Values(Case{"-05", 0, {Ok("-05")}, {}, kUsedUp, ""},
                      Case{"-05", 2, {Ok("-05")}, {}, kUsedUp, ""},
                      Case{"-0", 0, {Ok("-0")}, {}, kUsedUp, ""},
                      Case{"-05(075)", 0, {Ok("-05")}, {}, kRestart, "(075)"},
                      Case{"-05:621", 0, {Ok("-05")}, {}, kRestart, ":621"},
                      Case{"-05=111", 0, {Ok("-05")}, {}, kRestart, "=111"},
                      Case{"-05/-06", 0, {Ok("-05")}, {}, kRestart, "/-06"},
                      Case{"-05 12.3\"19\"", 0, {Ok("-05 12.3\"19\"")}, {}, kUsedUp, ""},
                      // A stop in the last position stays only when the
                      // cleanup dropped nothing.
                      Case{"-05+", 0, {Ok("-05+")}, {}, kUsedUp, ""},
                      Case{"-05+", 1, {Ok("-05")}, {}, kRestart, "+"},
                      Case{"-05(", 0, {Ok("-05(")}, {}, kUsedUp, ""},
                      Case{"-05(", 1, {Ok("-05")}, {}, kRestart, "("},
                      // Named by the exception list: handed on.
                      Case{"-034.5", 0, {}, {Tovabb("-034.5")}, kUsedUp, ""},
                      Case{"-039.7-05", 0, {}, {Tovabb("-039.7-05")}, kUsedUp, ""},
                      Case{"-034(075)", 0, {}, {Tovabb("-034")}, kRestart, "(075)"},
                      Case{"-036.5:5", 1, {}, {Tovabb("-036.5")}, kRestart, ":5"},
                      Case{"-03:5", 0, {Ok("-03")}, {}, kRestart, ":5"}));

class PointOfView : public ::testing::TestWithParam<Case> {};
TEST_P(PointOfView, WritesAndCuts) { Check(SzempontAlosztas, GetParam()); }

// Here a stop in the last position still ends the element: ".001+" has length 5 and its stop at 5,
// so the first 4 characters are written and "+" stays. In the analogy cases the written text is
// everything behind the first 5 characters, but the cut reaches only to the stop: ".000.5(075)"
// writes "5(075)" and leaves "(075)". The digit test covers "0" to "9" inclusive; "(" sorts below
// "0" and "a" above "9", so those rests are ordinary.
INSTANTIATE_TEST_SUITE_P(
    Rests, PointOfView,
    ::testing::Values(Case{".001", 0, {Ok(".001")}, {}, kUsedUp, ""},
                      Case{".00", 0, {Ok(".00")}, {}, kUsedUp, ""},
                      Case{".001:53", 0, {Ok(".001")}, {}, kRestart, ":53"},
                      Case{".001+", 0, {Ok(".001")}, {}, kRestart, "+"},
                      Case{".001(", 0, {Ok(".001")}, {}, kRestart, "("},
                      Case{".001.2-05", 0, {Ok(".001.2-05")}, {}, kUsedUp, ""},
                      // Behind a dropped mark the whole rest is cut, leaving
                      // nothing for the next pass.
                      Case{".001", 1, {Ok(".001")}, {}, kRestart, ""},
                      Case{".001+", 1, {Ok(".001")}, {}, kRestart, "+"},
                      // Analogy to a main-table number.
                      Case{".000.5", 0, {Ok("5")}, {}, kUsedUp, ""},
                      Case{".000.0", 0, {Ok("0")}, {}, kUsedUp, ""},
                      Case{".000.9", 0, {Ok("9")}, {}, kUsedUp, ""},
                      Case{".000.5(075)", 0, {Ok("5(075)")}, {}, kRestart, "(075)"},
                      Case{".000.5:53", 0, {Ok("5:53")}, {}, kRestart, ":53"},
                      Case{".000.5", 1, {Ok("5")}, {}, kRestart, ""},
                      // No digit behind ".000.": an ordinary point of view.
                      Case{".000.", 0, {Ok(".000.")}, {}, kUsedUp, ""},
                      Case{".000", 0, {Ok(".000")}, {}, kUsedUp, ""},
                      Case{".000.a", 0, {Ok(".000.a")}, {}, kUsedUp, ""},
                      Case{".000.(5)", 0, {Ok(".000.")}, {}, kRestart, "(5)"}));

// The first two labels are logged by the context's write calls, not by the routines themselves;
// the third is logged by a routine just before it returns kRestart.
constexpr char kFinishedLabel[] = "FELDOLGOZVA! A feldolgozott tetelekhez irni: ";
constexpr char kHandedOnLabel[] = "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irni: ";
constexpr char kRestartLine[] = "Most ujrakezdjuk a sorelemzest.";

// The exception check comes between the scan and the write, since its flag decides which output
// gets the element. Its location therefore stands before that of the write even when it finds
// nothing.
TEST(Characteristic, LogAndLocationsOfAFinishedElement) {
  Outcome out;
  RunOn(IsmervAlosztas, "-05:621", 0, out);
  EXPECT_EQ(out.ctx.log,
            (Lines{"Ez a sor egy ismerv alosztassal kezdodik.", "Az aktualis sor: -05:621",
                   "Az ismerv alosztas: -05", kFinishedLabel, "0001  %-05", kRestartLine}));
  EXPECT_EQ(out.ctx.locations, (Lines{"Ismerv alosztas", "Ismerv alosztas vege",
                                      "Kivetelek szubrutin", "WriteOutLine szubrutin"}));
}

// The element appears twice in the log, once from HandOn and once from the routine's own lines
// after it. No restart line follows, because the cut leaves the rest empty.
TEST(Characteristic, LogAndLocationsOfANamedElement) {
  Outcome out;
  RunOn(IsmervAlosztas, "-034.5", 0, out);
  EXPECT_EQ(out.ctx.log,
            (Lines{"Ez a sor egy ismerv alosztassal kezdodik.", "Az aktualis sor: -034.5",
                   "Problema! Analogias jelzetkepzes. Kulon alprogram dolgozza fel.",
                   "Az ismerv alosztas: -034.5", kHandedOnLabel, "0001  -034.5",
                   "A problematikus tetelek allomanyaba irni: ", "0001  -034.5"}));
  EXPECT_EQ(out.ctx.locations, (Lines{"Ismerv alosztas", "Ismerv alosztas vege",
                                      "Kivetelek szubrutin", "Problemakhoz iras szubrutin"}));
}

// A point of view is not tested against the exception list, so that subroutine's location is
// absent. The last location is set after the write, before the routine decides whether anything
// remains.
TEST(PointOfView, LogAndLocationsOfAnElement) {
  Outcome out;
  RunOn(SzempontAlosztas, ".001:53", 0, out);
  EXPECT_EQ(out.ctx.log, (Lines{"Ez a sor egy szempont szerinti alosztassal kezdodik.",
                                "A szempont szerinti alosztas: .001", kFinishedLabel, "0001  %.001",
                                kRestartLine}));
  EXPECT_EQ(out.ctx.locations, (Lines{"Szempont alosztas", "Szempont alosztas vege",
                                      "WriteOutLine szubrutin", "Vissza a szempont alosztasbol"}));
}

// The composed line is logged by SzempontAnalogia and again by the context's write, hence the
// repeated "0001  %5:53". The "A szempont szerinti alosztas" line belongs to the other branch and
// must not appear.
TEST(PointOfView, LogAndLocationsOfAnAnalogy) {
  Outcome out;
  RunOn(SzempontAlosztas, ".000.5:53", 0, out);
  EXPECT_EQ(out.ctx.log, (Lines{"Ez a sor egy szempont szerinti alosztassal kezdodik.",
                                "Szempont analogia. Levalasztjuk a fotablazati szamot.",
                                "Kiirjuk az ismerv fotablazati elemet:", "0001  %5:53",
                                kFinishedLabel, "0001  %5:53", kRestartLine}));
  EXPECT_EQ(out.ctx.locations,
            (Lines{"Szempont alosztas", "Szempont alosztas vege", "Szempont analogia",
                   "WriteOutLine szubrutin", "Vissza a szempont alosztasbol"}));
}

// The poll comes before the character test, so the position of the stop counts as well: "-05:621"
// stops at 4 after 4 polls. ".001+" and ".001" with one dropped mark both give 5, the first by
// meeting the stop at 5, the second by running through the measured length.
TEST(CharacteristicAndPointOfView, PollBeforeEveryPositionScanned) {
  struct {
    Routine routine;
    std::string rest;
    long dropped;
    long polls;
  } cases[] = {
      {IsmervAlosztas, "-05:621", 0, 4}, {IsmervAlosztas, "-05", 0, 3},
      {IsmervAlosztas, "-05", 2, 5},  // past the end of the rest
      {SzempontAlosztas, ".001+", 0, 5}, {SzempontAlosztas, ".001", 1, 5},
  };
  for (const auto& c : cases) {
    Outcome out;
    RunOn(c.routine, c.rest, c.dropped, out);
    EXPECT_EQ(out.ctx.polls, c.polls) << c.rest;
  }
}

// Both texts have at least three positions, so the second poll falls inside the scan. RunEnd
// passes through the routine uncaught, and since the writes come after the scan, neither output
// has received anything.
TEST(CharacteristicAndPointOfView, KeyDuringTheScanEndsTheRunBeforeAnyWrite) {
  for (Routine routine : {IsmervAlosztas, SzempontAlosztas}) {
    Outcome out;
    out.ctx.key_at_poll = 2;
    EXPECT_THROW(RunOn(routine, routine == IsmervAlosztas ? "-05" : ".001", 0, out), stage::RunEnd);
    EXPECT_TRUE(out.ctx.ok.empty());
    EXPECT_TRUE(out.ctx.tovabb.empty());
    // These are the lines logged ahead of the scan: two by IsmervAlosztas, which also logs the
    // current rest, and one by SzempontAlosztas.
    EXPECT_EQ(out.ctx.log.size(), routine == IsmervAlosztas ? 2u : 1u);
  }
}

}  // namespace
}  // namespace main_stage
