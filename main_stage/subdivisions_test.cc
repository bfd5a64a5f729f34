// Place, race, form, language, name and time subdivisions of the main stage:
// each routine in memory on a table of rests, then whole notations through
// the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "main_stage/pass.h"
#include "stage/recording_context.h"
#include "stage/run_end.h"
#include "testing/stage_runner.h"

namespace main_stage {
namespace {

using Routine = Next (*)(Pass&);

// The prefix of the line being analysed. The routines pass it on with each element, and it comes
// first in every expected item below.
constexpr char kElotag[] = "0001  ";
// A write shows in the log as two lines, this label and then the item as it goes to the file; a
// hand-on does the same with the label below.
constexpr char kOkLabel[] = "FELDOLGOZVA! A feldolgozott tetelekhez irni: ";
constexpr char kTovabbLabel[] = "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irni: ";
// The form, language and time routines log this before a restart. The place, race and name
// routines restart without it, so their rows end at the last item.
constexpr char kRestart[] = "Most ujrakezdjuk a sorelemzest.";

// Each routine logs its opening sentence before it scans, so the sentence is there even when a key
// ends the run at the first poll.
constexpr char kPlaceOpens[] = "Ez a sor foldrajzi alosztassal kezdodik.";
constexpr char kRaceOpens[] = "Ez a sor nepi alosztassal kezdodik.";
constexpr char kFormOpens[] = "Ez a sor egy formai alosztassal kezdodik.";
constexpr char kColonForm[] = "Kettospontos viszonyitas a formai alosztasban.";
// Logged even when the inner part is empty and nothing goes back, as with "(0:)".
constexpr char kPutBack[] = "Ezt kulon kell megvizsgalni, visszairjuk az elemzesre varo sorba.";
constexpr char kLanguageOpens[] = "Ez a sor egy nyelvi alosztassal kezdodik.";
constexpr char kNameOpens[] = "Ez a sor egy nev alosztassal kezdodik.";
constexpr char kTimeOpens[] = "Ez a sor egy ido alosztassal kezdodik.";

// One step of a routine as its log shows it: a sentence of its own, a
// finished item (to OK.TXT) or a handed-on item (to TOVABB1.TXT).
struct Step {
  // The kind decides how many lists a step reaches: a sentence goes to the log alone, an item to
  // its own file list and to the log.
  enum Kind { kLog, kOk, kTovabb } kind;
  // For a sentence, the full log line; for an item, the bare element without prefix, "%" or label,
  // which Expand adds.
  std::string text;
};
// The one-word helpers keep a row readable as a sequence: what is logged, what is written and what
// is handed on, in the order it happens.
Step L(std::string text) { return {Step::kLog, std::move(text)}; }
Step Ok(std::string element) { return {Step::kOk, std::move(element)}; }
Step Handed(std::string element) { return {Step::kTovabb, std::move(element)}; }

// The routine is called directly, not through the dispatch, so a row has to pair a rest with a
// routine whose entry test that rest would pass.
struct Case {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // characters Google Test accepts there, such as letters and digits.
  const char* name;
  Routine routine;
  std::string rest;
  std::vector<Step> steps;
  // Checked in used-up rows too: these routines cut their element before they decide how to end,
  // so a used-up line leaves "".
  std::string rest_after;
  Next next;
};

// Puts quotation marks around a time, so that rows need no escapes: Q("1990") is a rest of six
// characters.
std::string Q(const std::string& inner) { return "\"" + inner + "\""; }

// The worked examples and the edge cases of every routine. Each row: the rest
// the dispatch hands over, what the routine logs and writes in order, the rest
// it leaves and how it ends.
const std::vector<Case>& Cases() {
  // The order of steps differs between the splits. At "+" and "=" both parts are logged before
  // either is written; at "-" the base is written before the second part is logged, so Ok("(4)")
  // stands between two sentences for "(4-11)". The parts are rebuilt around the mark: in
  // "(430+439+437)" the first "+" is character 5, so the first four characters plus ")" give
  // "(430)", and "(" plus the last eight give "(439+437)". When nothing follows the "+" but ")",
  // the second part is "()".
  static const std::vector<Case> cases = {
      // Place.
      {"PlaceSplitAtPlus",
       FoldrajziAlosztas,
       "(430+439)",
       {L(kPlaceOpens), L("Plusz jel a foldrajzi alosztasban!"),
        L("Az elso foldrajzi jelzet: (430)"), L("A masodik foldrajzi jelzet: (439)"), Ok("(430)"),
        Ok("(439)")},
       "",
       Next::kLineUsedUp},
      {"PlaceSplitAtEquals",
       FoldrajziAlosztas,
       "(439=945.11)",
       {L(kPlaceOpens), L("Egyenlosegjel a foldrajzi alosztasban!"),
        L("A foldrajzi jelzetelem: (439)"), L("A nepi alosztas: (=945.11)"), Ok("(439)"),
        Ok("(=945.11)")},
       "",
       Next::kLineUsedUp},
      {"PlaceSplitAtHyphen",
       FoldrajziAlosztas,
       "(4-11)",
       {L(kPlaceOpens), L("Kotojeles alosztas a foldrajzi alosztason belul."),
        L("Az alapjelzet: (4)"), Ok("(4)"), L("A foldrajzon beluli alosztas: (1-11)"),
        Ok("(1-11)")},
       "",
       Next::kLineUsedUp},
      {"PlaceEqualsRanksBeforeEarlierHyphen",
       FoldrajziAlosztas,
       "(4-11=945)",
       {L(kPlaceOpens), L("Egyenlosegjel a foldrajzi alosztasban!"),
        L("A foldrajzi jelzetelem: (4-11)"), L("A nepi alosztas: (=945)"), Ok("(4-11)"),
        Ok("(=945)")},
       "",
       Next::kLineUsedUp},
      {"PlacePlusRanksBeforeEarlierHyphen",
       FoldrajziAlosztas,
       "(4-11+439)",
       {L(kPlaceOpens), L("Plusz jel a foldrajzi alosztasban!"),
        L("Az elso foldrajzi jelzet: (4-11)"), L("A masodik foldrajzi jelzet: (439)"), Ok("(4-11)"),
        Ok("(439)")},
       "",
       Next::kLineUsedUp},
      {"PlaceOnlyFirstPlusSplits",
       FoldrajziAlosztas,
       "(430+439+437)",
       {L(kPlaceOpens), L("Plusz jel a foldrajzi alosztasban!"),
        L("Az elso foldrajzi jelzet: (430)"), L("A masodik foldrajzi jelzet: (439+437)"),
        Ok("(430)"), Ok("(439+437)")},
       "",
       Next::kLineUsedUp},
      {"PlaceOnlyFirstHyphenSplits",
       FoldrajziAlosztas,
       "(4-1-2)",
       {L(kPlaceOpens), L("Kotojeles alosztas a foldrajzi alosztason belul."),
        L("Az alapjelzet: (4)"), Ok("(4)"), L("A foldrajzon beluli alosztas: (1-1-2)"),
        Ok("(1-1-2)")},
       "",
       Next::kLineUsedUp},
      {"PlaceRestartsWithoutLine",
       FoldrajziAlosztas,
       "(439)(075)",
       {L(kPlaceOpens), Ok("(439)")},
       "(075)",
       Next::kRestart},
      {"PlaceSplitKeepsRestBehind",
       FoldrajziAlosztas,
       "(430+439)=945",
       {L(kPlaceOpens), L("Plusz jel a foldrajzi alosztasban!"),
        L("Az elso foldrajzi jelzet: (430)"), L("A masodik foldrajzi jelzet: (439)"), Ok("(430)"),
        Ok("(439)")},
       "=945",
       Next::kRestart},
      {"PlaceSplitCharacterOutsideElementIgnored",
       FoldrajziAlosztas,
       "(439)+(437)",
       {L(kPlaceOpens), Ok("(439)")},
       "+(437)",
       Next::kRestart},
      // Without a ")" the element is the whole rest, written as it stands.
      {"PlaceWithoutClosingParenthesis",
       FoldrajziAlosztas,
       "(430",
       {L(kPlaceOpens), Ok("(430")},
       "",
       Next::kLineUsedUp},
      {"PlaceUnclosedSplit",
       FoldrajziAlosztas,
       "(430+439",
       {L(kPlaceOpens), L("Plusz jel a foldrajzi alosztasban!"),
        L("Az elso foldrajzi jelzet: (430)"), L("A masodik foldrajzi jelzet: (439"), Ok("(430)"),
        Ok("(439")},
       "",
       Next::kLineUsedUp},
      {"PlaceHyphenBeforeClosingParenthesis",
       FoldrajziAlosztas,
       "(4-)",
       {L(kPlaceOpens), L("Kotojeles alosztas a foldrajzi alosztason belul."),
        L("Az alapjelzet: (4)"), Ok("(4)"), L("A foldrajzon beluli alosztas: (1-)"), Ok("(1-)")},
       "",
       Next::kLineUsedUp},
      {"PlacePlusBeforeClosingParenthesis",
       FoldrajziAlosztas,
       "(430+)",
       {L(kPlaceOpens), L("Plusz jel a foldrajzi alosztasban!"),
        L("Az elso foldrajzi jelzet: (430)"), L("A masodik foldrajzi jelzet: ()"), Ok("(430)"),
        Ok("()")},
       "",
       Next::kLineUsedUp},
      {"PlaceOfLetters",
       FoldrajziAlosztas,
       "(Pest)",
       {L(kPlaceOpens), Ok("(Pest)")},
       "",
       Next::kLineUsedUp},

      // Race.
      {"Race",
       NepiAlosztas,
       "(=945.11)",
       {L(kRaceOpens), L("A nepi alosztas: (=945.11)"), Ok("(=945.11)")},
       "",
       Next::kLineUsedUp},
      {"RaceRestartsWithoutLine",
       NepiAlosztas,
       "(=945)(075)",
       {L(kRaceOpens), L("A nepi alosztas: (=945)"), Ok("(=945)")},
       "(075)",
       Next::kRestart},
      {"RaceIsNotSplit",
       NepiAlosztas,
       "(=945+946)",
       {L(kRaceOpens), L("A nepi alosztas: (=945+946)"), Ok("(=945+946)")},
       "",
       Next::kLineUsedUp},
      {"RaceWithoutClosingParenthesis",
       NepiAlosztas,
       "(=945",
       {L(kRaceOpens), L("A nepi alosztas: (=945"), Ok("(=945")},
       "",
       Next::kLineUsedUp},

      // Form.
      {"Form", FormaiAlosztas, "(075)", {L(kFormOpens), Ok("(075)")}, "", Next::kLineUsedUp},
      {"FormRestartsWithLine",
       FormaiAlosztas,
       "(075)(439)",
       {L(kFormOpens), Ok("(075)"), L(kRestart)},
       "(439)",
       Next::kRestart},
      {"FormZeroAlone", FormaiAlosztas, "(0)", {L(kFormOpens), Ok("(0)")}, "", Next::kLineUsedUp},
      {"FormTwoCharacters", FormaiAlosztas, "(0", {L(kFormOpens), Ok("(0")}, "", Next::kLineUsedUp},
      {"ReaderCategoryHandedOn",
       FormaiAlosztas,
       "(02.053.2)(439)",
       {L(kFormOpens), L("Olvasoi kategoria eszlelese."), Handed("(02.053.2)"), L(kRestart)},
       "(439)",
       Next::kRestart},
      {"ReaderCategoryUnclosedHandedOnWhole",
       FormaiAlosztas,
       "(02.053",
       {L(kFormOpens), L("Olvasoi kategoria eszlelese."), Handed("(02.053")},
       "",
       Next::kLineUsedUp},
      {"ColonFormPutBack",
       FormaiAlosztas,
       "(0:82)(439)",
       {L(kFormOpens), L(kColonForm), L("A formai alosztas fotablazati resze: 82"), L(kPutBack),
        L(kRestart)},
       "82(439)",
       Next::kRestart},
      {"ColonFormAtTheEnd",
       FormaiAlosztas,
       "(0:82)",
       {L(kFormOpens), L(kColonForm), L("A formai alosztas fotablazati resze: 82"), L(kPutBack),
        L(kRestart)},
       "82",
       Next::kRestart},
      {"ColonFormEmptyPutsNothingBack",
       FormaiAlosztas,
       "(0:)(439)",
       {L(kFormOpens), L(kColonForm), L("A formai alosztas fotablazati resze: "), L(kPutBack),
        L(kRestart)},
       "(439)",
       Next::kRestart},
      {"ColonFormEmptyAloneUsesLineUp",
       FormaiAlosztas,
       "(0:)",
       {L(kFormOpens), L(kColonForm), L("A formai alosztas fotablazati resze: "), L(kPutBack)},
       "",
       Next::kLineUsedUp},
      // Without its ")" the inner part still loses its last character.
      {"ColonFormUnclosedLosesLastCharacter",
       FormaiAlosztas,
       "(0:82",
       {L(kFormOpens), L(kColonForm), L("A formai alosztas fotablazati resze: 8"), L(kPutBack),
        L(kRestart)},
       "8",
       Next::kRestart},
      {"ColonBeatsReaderCategory",
       FormaiAlosztas,
       "(0:.5)",
       {L(kFormOpens), L(kColonForm), L("A formai alosztas fotablazati resze: .5"), L(kPutBack),
        L(kRestart)},
       ".5",
       Next::kRestart},

      // Language.
      {"Language",
       NyelviAlosztas,
       "=111",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111"), Ok("=111")},
       "",
       Next::kLineUsedUp},
      {"LanguageGoesOnOverDot",
       NyelviAlosztas,
       "=945.11",
       {L(kLanguageOpens), L("A nyelvi alosztas: =945.11"), Ok("=945.11")},
       "",
       Next::kLineUsedUp},
      {"LanguageEndsAtFurtherEquals",
       NyelviAlosztas,
       "=111=945",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111"), Ok("=111"), L(kRestart)},
       "=945",
       Next::kRestart},
      {"LanguageEndsAtParenthesis",
       NyelviAlosztas,
       "=111(430)",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111"), Ok("=111"), L(kRestart)},
       "(430)",
       Next::kRestart},
      {"LanguageEndsAtPlus",
       NyelviAlosztas,
       "=111+622",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111"), Ok("=111"), L(kRestart)},
       "+622",
       Next::kRestart},
      {"LanguageEndsAtMinus",
       NyelviAlosztas,
       "=111-05",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111"), Ok("=111"), L(kRestart)},
       "-05",
       Next::kRestart},
      {"LanguageEndsAtBlank",
       NyelviAlosztas,
       "=111 (430)",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111"), Ok("=111"), L(kRestart)},
       " (430)",
       Next::kRestart},
      {"LanguageEndsAtSlash",
       NyelviAlosztas,
       "=111/2",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111"), Ok("=111"), L(kRestart)},
       "/2",
       Next::kRestart},
      {"LanguageEndsAtApostrophe",
       NyelviAlosztas,
       "=111'2",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111"), Ok("=111"), L(kRestart)},
       "'2",
       Next::kRestart},
      {"LanguageEndsAtQuotationMark",
       NyelviAlosztas,
       "=20" + Q("1990"),
       {L(kLanguageOpens), L("A nyelvi alosztas: =20"), Ok("=20"), L(kRestart)},
       Q("1990"),
       Next::kRestart},
      {"LanguageGoesOnOverColon",
       NyelviAlosztas,
       "=111:622",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111:622"), Ok("=111:622")},
       "",
       Next::kLineUsedUp},
      {"LanguageGoesOnOverLetters",
       NyelviAlosztas,
       "=111ab",
       {L(kLanguageOpens), L("A nyelvi alosztas: =111ab"), Ok("=111ab")},
       "",
       Next::kLineUsedUp},
      {"LanguageAlone",
       NyelviAlosztas,
       "=",
       {L(kLanguageOpens), L("A nyelvi alosztas: ="), Ok("=")},
       "",
       Next::kLineUsedUp},
      {"LanguageTwice",
       NyelviAlosztas,
       "==",
       {L(kLanguageOpens), L("A nyelvi alosztas: ="), Ok("="), L(kRestart)},
       "=",
       Next::kRestart},
      // A byte above 127 lies above "0" and so goes on.
      {"LanguageGoesOnOverHighByte",
       NyelviAlosztas,
       "=1\xe9",
       {L(kLanguageOpens), L("A nyelvi alosztas: =1\xe9"), Ok("=1\xe9")},
       "",
       Next::kLineUsedUp},

      // Name.
      {"Name",
       NevAlosztas,
       "Xyz",
       {L(kNameOpens), L("A nev alosztas: Xyz"), Ok("Xyz")},
       "",
       Next::kLineUsedUp},
      {"NameEndsAtParenthesis",
       NevAlosztas,
       "Xyz(430)",
       {L(kNameOpens), L("A nev alosztas: Xyz"), Ok("Xyz")},
       "(430)",
       Next::kRestart},
      {"NameEndsAtColon",
       NevAlosztas,
       "Xyz:82",
       {L(kNameOpens), L("A nev alosztas: Xyz"), Ok("Xyz")},
       ":82",
       Next::kRestart},
      {"NameEndsAtEquals",
       NevAlosztas,
       "Xyz=111",
       {L(kNameOpens), L("A nev alosztas: Xyz"), Ok("Xyz")},
       "=111",
       Next::kRestart},
      {"NameEndsAtQuotationMark",
       NevAlosztas,
       "Xyz" + Q("1990"),
       {L(kNameOpens), L("A nev alosztas: Xyz"), Ok("Xyz")},
       Q("1990"),
       Next::kRestart},
      {"NameKeepsFinalStopCharacter",
       NevAlosztas,
       "Xyz=",
       {L(kNameOpens), L("A nev alosztas: Xyz="), Ok("Xyz=")},
       "",
       Next::kLineUsedUp},
      {"NameOfOneLetterKeepsFinalStop",
       NevAlosztas,
       "A=",
       {L(kNameOpens), L("A nev alosztas: A="), Ok("A=")},
       "",
       Next::kLineUsedUp},
      {"NameOfOneLetterBeforeLanguage",
       NevAlosztas,
       "A=1",
       {L(kNameOpens), L("A nev alosztas: A"), Ok("A")},
       "=1",
       Next::kRestart},
      {"NameGoesOnOverBlanksCommasDots",
       NevAlosztas,
       "Xyz, A. B.",
       {L(kNameOpens), L("A nev alosztas: Xyz, A. B."), Ok("Xyz, A. B.")},
       "",
       Next::kLineUsedUp},
      {"NameFromSquareBracket",
       NevAlosztas,
       "[5",
       {L(kNameOpens), L("A nev alosztas: [5"), Ok("[5")},
       "",
       Next::kLineUsedUp},

      // Time.
      {"Time",
       IdoAlosztas,
       Q("1990") + "(439)",
       {L(kTimeOpens), L("Az ido alosztas: " + Q("1990")), Ok(Q("1990")), L(kRestart)},
       "(439)",
       Next::kRestart},
      {"TimeAtTheEnd",
       IdoAlosztas,
       Q("1990"),
       {L(kTimeOpens), L("Az ido alosztas: " + Q("1990")), Ok(Q("1990"))},
       "",
       Next::kLineUsedUp},
      {"TimeWithoutClosingMark",
       IdoAlosztas,
       "\"1990",
       {L(kTimeOpens), L("Az ido alosztas: \"1990"), Ok("\"1990")},
       "",
       Next::kLineUsedUp},
      {"TimeOfOneQuotationMark",
       IdoAlosztas,
       "\"",
       {L(kTimeOpens), L("Az ido alosztas: \""), Ok("\"")},
       "",
       Next::kLineUsedUp},
      {"TimeEmpty",
       IdoAlosztas,
       "\"\"(075)",
       {L(kTimeOpens), L("Az ido alosztas: \"\""), Ok("\"\""), L(kRestart)},
       "(075)",
       Next::kRestart},
  };
  return cases;
}

// What the recording context should hold after a run: the whole log, and the item lines of each of
// the two outputs.
struct Expected {
  std::vector<std::string> log, ok, tovabb;
};

// Turns the steps of a row into full lines. Ok("(430)") becomes "0001  %(430)" in the finished
// list and two log lines, the label and that same item; Handed("(02.053.2)") becomes "0001
// (02.053.2)" in the other list, with the other label in the log.
Expected Expand(const std::vector<Step>& steps) {
  Expected e;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::kLog:
        e.log.push_back(step.text);
        break;
      case Step::kOk:
        // The std::string around "%" is needed: a character array and a literal cannot be added to
        // each other.
        e.ok.push_back(kElotag + std::string("%") + step.text);
        e.log.push_back(kOkLabel);
        // Taken from the list just extended, so the log line and the file line cannot differ.
        e.log.push_back(e.ok.back());
        break;
      case Step::kTovabb:
        // No "%" here: the mark belongs to finished items.
        e.tovabb.push_back(kElotag + step.text);
        e.log.push_back(kTovabbLabel);
        e.log.push_back(e.tovabb.back());
        break;
    }
  }
  return e;
}

class Subdivision : public ::testing::TestWithParam<Case> {};

// The routines measure the rest again and ignore the pass's length, which
// is one more when the pass's cleanup dropped a leading mark: both give the
// same items and the same rest.
TEST_P(Subdivision, WritesLogsAndCutsItsElement) {
  const Case& c = GetParam();
  // Worked out once, outside the loop, because the expected lines must not depend on the length
  // passed in.
  const Expected expected = Expand(c.steps);
  // For "(439)(075)" the lengths passed are 10, 11 and 12. The cut has to count from the real 10
  // and keep the last five characters, "(075)"; counting from 11 it would keep ")(075)".
  for (long dropped_marks : {0L, 1L, 2L}) {
    SCOPED_TRACE(dropped_marks);
    // The context collects lines over its lifetime and the routine shortens the rest, so each turn
    // needs a new context and a new copy of the rest.
    stage::RecordingContext ctx(true);
    std::string elotag = kElotag;
    std::string sor = c.rest;
    Pass pass{ctx, elotag, sor, static_cast<long>(sor.size()) + dropped_marks};
    EXPECT_EQ(c.routine(pass), c.next);
    EXPECT_EQ(ctx.log, expected.log);
    EXPECT_EQ(ctx.ok, expected.ok);
    EXPECT_EQ(ctx.tovabb, expected.tovabb);
    EXPECT_EQ(sor, c.rest_after);
    // The flag belongs to the main-table number. These routines decide on a hand-on without it and
    // have to leave it as they found it.
    EXPECT_EQ(pass.problema, 0);
    EXPECT_EQ(elotag, kElotag);
  }
}

// The second argument names each test after its row, so a failure reads as PlaceSplitAtPlus
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Rests, Subdivision, ::testing::ValuesIn(Cases()),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The colon form of the three characters "(0:" alone has no inner part to cut
// its last character from: run-time error 5, reported at the colon-form step,
// with nothing written.
TEST(FormaiAlosztas, ColonFormAloneIsError5) {
  stage::RecordingContext ctx(true);
  std::string elotag = kElotag;
  std::string sor = "(0:";
  // With no ")" the element is all three characters. Taking "(0:" off leaves an inner part of
  // length 0, and dropping its last character asks for length -1. The rest "(0:)" is one longer:
  // its inner part is ")", which shrinks to an empty string without an error.
  Pass pass{ctx, elotag, sor, 3};
  try {
    FormaiAlosztas(pass);
    // Does not leave the test, so the checks after the handler run as well and show how far the
    // routine got.
    ADD_FAILURE() << "no run end";
  } catch (const stage::RunEnd& end) {
    EXPECT_EQ(end.kind, stage::RunEnd::Kind::kError);
    EXPECT_EQ(end.error, 5);
  }
  // Set before the third character is tested, so an error in either branch that follows starts
  // from this location.
  EXPECT_EQ(ctx.location, "KettospontosFormai");
  // The sentence with the inner part is missing because the part is worked out before it is
  // logged.
  EXPECT_EQ(ctx.log, (std::vector<std::string>{kFormOpens, kColonForm}));
  EXPECT_TRUE(ctx.ok.empty());
  EXPECT_TRUE(ctx.tovabb.empty());
}

// The location text each routine leaves for an error report after its last
// step (the writer's, unless the routine sets one after writing).
TEST(Subdivisions, LocationAfterTheRoutine) {
  struct Row {
    Routine routine;
    std::string rest;
    std::string location;
  };
  // Only the form routine sets a location after its write or hand-on, so its rows end at
  // "FormaiVege" in all three branches, including "(0:82)", which writes nothing. The other five
  // end with the text that the writer itself sets.
  const std::vector<Row> rows = {
      {FoldrajziAlosztas, "(439)(075)", "WriteOutLine szubrutin"},
      {NepiAlosztas, "(=945)(075)", "WriteOutLine szubrutin"},
      {FormaiAlosztas, "(075)(439)", "FormaiVege"},
      {FormaiAlosztas, "(02.053.2)", "FormaiVege"},
      {FormaiAlosztas, "(0:82)", "FormaiVege"},
      {NyelviAlosztas, "=111(430)", "WriteOutLine szubrutin"},
      {NevAlosztas, "Xyz(430)", "WriteOutLine szubrutin"},
      {IdoAlosztas, Q("1990"), "WriteOutLine szubrutin"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rest);
    stage::RecordingContext ctx(true);
    std::string elotag = kElotag;
    std::string sor = row.rest;
    Pass pass{ctx, elotag, sor, static_cast<long>(sor.size())};
    // The returned value is left aside; how each routine ends is covered by the table above.
    row.routine(pass);
    EXPECT_EQ(ctx.location, row.location);
  }
}

// Every scan polls once before each character it looks at: the place routine
// scans the rest for ")" and then its element for "+", "=" and "-" in turn,
// each scan stopping at its mark.
TEST(Subdivisions, PollsOncePerCharacterScanned) {
  struct Row {
    Routine routine;
    std::string rest;
    long polls;
  };
  // The sums list the scans in order. "(4-11)" takes 6 polls to reach ")", 6 each for the missing
  // "+" and "=", and 3 to reach the hyphen. "(430+439)" stops after two scans, since a split at
  // "+" skips the others. Language and time begin at character 2, so "=" and a lone quotation mark
  // need no poll, and "=111(430)" needs 4, the last one for the "(".
  const std::vector<Row> rows = {
      {FoldrajziAlosztas, "(439)(075)", 5 + 5 + 5 + 5},
      {FoldrajziAlosztas, "(430+439)", 9 + 5},
      {FoldrajziAlosztas, "(439=945)", 9 + 9 + 5},
      {FoldrajziAlosztas, "(4-11)", 6 + 6 + 6 + 3},
      {FoldrajziAlosztas, "(430", 4 + 4 + 4 + 4},
      {NepiAlosztas, "(=945)(075)", 6},
      {NepiAlosztas, "(=945", 5},
      {FormaiAlosztas, "(075)(439)", 5},
      {FormaiAlosztas, "(0:82)", 6},
      {NyelviAlosztas, "=111(430)", 4},
      {NyelviAlosztas, "=111", 3},
      {NyelviAlosztas, "=", 0},
      {NevAlosztas, "Xyz(430)", 4},
      {NevAlosztas, "Xyz", 3},
      {IdoAlosztas, Q("1990") + "(439)", 5},
      {IdoAlosztas, "\"", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rest);
    stage::RecordingContext ctx(true);
    std::string elotag = kElotag;
    std::string sor = row.rest;
    Pass pass{ctx, elotag, sor, static_cast<long>(sor.size())};
    row.routine(pass);
    // The tests on the third and fourth character of a form look at fixed positions without a
    // poll, so "(0:82)" stays at the 6 of its scan.
    EXPECT_EQ(ctx.polls, row.polls);
  }
}

// A key met by a poll ends the run there, before the character is looked at.
// The location then stands where the scan had set it, and since every scan
// comes before the first write, nothing of the element is written.
TEST(Subdivisions, KeyAtAPollEndsTheRunBeforeAnyWrite) {
  struct Row {
    Routine routine;
    std::string rest;
    // Counted from 1 across all scans of the routine. For "(439)" polls 1 to 5 look for ")", 6 to
    // 10 for "+", 11 to 15 for "=" and 16 to 20 for "-".
    long key_at_poll;
    std::string location;
    std::vector<std::string> log;
  };
  // The rows set the key at the borders between scans, so each location text is met. In
  // "(430+439)" poll 14 is 9 plus 5, the moment before the "+" itself is looked at, so there is no
  // split sentence. The language routine sets "NyelviTovabb" only after character 2 has passed,
  // which is why poll 1 still finds the opening location.
  const std::vector<Row> rows = {
      {FoldrajziAlosztas, "(439)", 5, "Foldrajzi alosztas", {kPlaceOpens}},
      {FoldrajziAlosztas, "(439)", 6, "FoldrajziTovabb", {kPlaceOpens}},
      {FoldrajziAlosztas, "(439)", 11, "EgyenlosegjelesFoldrajzi", {kPlaceOpens}},
      {FoldrajziAlosztas, "(439)", 20, "KotojelesFoldrajzi", {kPlaceOpens}},
      {FoldrajziAlosztas, "(430+439)", 14, "FoldrajziTovabb", {kPlaceOpens}},
      {NepiAlosztas, "(=945)", 6, "Nepi alosztas", {kRaceOpens}},
      {FormaiAlosztas, "(0:82)", 6, "Formai alosztas", {kFormOpens}},
      {NyelviAlosztas, "=111", 1, "Nyelvi alosztas", {kLanguageOpens}},
      {NyelviAlosztas, "=111", 2, "NyelviTovabb", {kLanguageOpens}},
      {NyelviAlosztas, "=111(", 4, "NyelviTovabb", {kLanguageOpens}},
      {NevAlosztas, "Xyz(430)", 4, "Nev alosztas", {kNameOpens}},
      {IdoAlosztas, Q("1990"), 5, "Ido alosztas", {kTimeOpens}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rest + " key at poll " + std::to_string(row.key_at_poll));
    stage::RecordingContext ctx(true);
    // Has to be set before the routine is called, since the polls start inside it.
    ctx.key_at_poll = row.key_at_poll;
    std::string elotag = kElotag;
    std::string sor = row.rest;
    Pass pass{ctx, elotag, sor, static_cast<long>(sor.size())};
    try {
      row.routine(pass);
      ADD_FAILURE() << "no run end";
    } catch (const stage::RunEnd& end) {
      EXPECT_EQ(end.kind, stage::RunEnd::Kind::kKeyStop);
    }
    EXPECT_EQ(ctx.location, row.location);
    EXPECT_EQ(ctx.log, row.log);
    EXPECT_TRUE(ctx.ok.empty());
    EXPECT_TRUE(ctx.tovabb.empty());
    // The cut comes after the write, so a run that ends during a scan leaves the rest whole.
    EXPECT_EQ(sor, row.rest);
  }
}

// Every short rest over the marks that matter, each handed to the routine
// whose dispatch test it passes: every routine either uses the line up on an
// empty rest or restarts on a shorter one, so no line is analysed for ever;
// the only run-time error is that of the colon form "(0:" alone.
TEST(Subdivisions, EveryShortRestEndsOrShortens) {
  // Thirteen characters, so lengths 1 to 5 give 13 + 169 + 2197 + 28561 + 371293 rests. Another
  // mark or a greater length multiplies the running time accordingly.
  const std::string alphabet = "()0:=+-.\"A9 ]";
  // Stands in for the dispatch. The order matters: "0" and "=" are both at or above "0" in
  // character order, so "(0" and "(=" would pass the place test as well and have to be tested
  // first.
  auto routine_for = [](const std::string& rest) -> Routine {
    const unsigned char first = static_cast<unsigned char>(rest[0]);
    // The range from "A" to "z" takes in the characters between the capital and the small letters,
    // so a rest that begins with "]" goes to the name routine.
    if (first >= 'A' && first <= 'z') return NevAlosztas;
    if (rest.rfind("(0", 0) == 0) return FormaiAlosztas;
    if (rest.rfind("(=", 0) == 0) return NepiAlosztas;
    // A lone "(" has no second character and goes to no routine; neither does "(+" or "(-", whose
    // second character lies below "0".
    if (first == '(' && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= '0') {
      return FoldrajziAlosztas;
    }
    if (first == '=') return NyelviAlosztas;
    if (first == '"') return IdoAlosztas;
    // Digits, which belong to the main-table number, and marks such as ")" or "+" in front: these
    // rests are skipped.
    return nullptr;
  };
  // Starts from the one rest of length 0; each turn then adds every character of the alphabet to
  // every rest, so after turn n the list holds all rests of length n.
  std::vector<std::string> rests = {""};
  for (int length = 1; length <= 5; ++length) {
    std::vector<std::string> longer;
    for (const std::string& rest : rests) {
      for (char c : alphabet) longer.push_back(rest + c);
    }
    rests = std::move(longer);
    for (const std::string& rest : rests) {
      Routine routine = routine_for(rest);
      if (routine == nullptr) continue;
      stage::RecordingContext ctx(true);
      std::string elotag = kElotag;
      std::string sor = rest;
      Pass pass{ctx, elotag, sor, static_cast<long>(sor.size())};
      try {
        const Next next = routine(pass);
        // Checked in both directions: a used-up line must leave nothing, and a restart must leave
        // something to analyse.
        EXPECT_EQ(next == Next::kLineUsedUp, sor.empty()) << rest;
        // Holds for the colon form too, although it puts text back: "(0:9)" leaves "9", and
        // "(0:99" leaves "9", four characters fewer each time.
        EXPECT_LT(sor.size(), rest.size()) << rest;
        // Each routine has to produce an item, except the form routine, which writes nothing for a
        // colon form.
        EXPECT_FALSE(ctx.ok.empty() && ctx.tovabb.empty() && routine != FormaiAlosztas) << rest;
      } catch (const stage::RunEnd& end) {
        // Any other rest that ends the run fails here and is named in the message.
        EXPECT_EQ(rest, "(0:");
        EXPECT_EQ(end.error, 5);
      }
    }
  }
}

// Whole notations through the real main stage: the subdivision routines
// mixed with main-table numbers, pass after pass.
namespace e2e {

using testing_support::CrLf;
using testing_support::Lines;
using testing_support::NormaliseLog;
using testing_support::RunStage;

// The two log lines of a finished item; the item is passed with its prefix and "%" because the
// line number changes from line to line here.
std::vector<std::string> Writer(const std::string& line) { return {kOkLabel, line}; }
std::vector<std::string> HandedOn(const std::string& line) { return {kTovabbLabel, line}; }

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

void ExpectLines(const std::string& actual, const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = Lines(actual);
  for (size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(i < lines.size() ? lines[i] : "<none>", i < expected.size() ? expected[i] : "<none>");
  }
}

TEST(SubdivisionsEndToEnd, NotationsMixingSubdivisionsAndMainTableNumbers) {
  const std::string line1 = "0001  681.3(439)(075)";
  const std::string line2 = "0002  (0:82)(439)=945" + Q("1990") + "Xyz";
  const std::string line3 = "0003  (430+439)(=945)(02.053.2)";
  const std::string line4 = "0004  (439)+(=945)(075)";
  auto run = RunStage("fomodul", {{"ISBN.TXT", CrLf({line1, line2, line3, line4})}});
  EXPECT_EQ(run.exit_status, 0);

  ExpectLines(run.File("OK.TXT"),
              {"0001  %681.3", "0001  %(439)", "0001  %(075)", "0002  %82", "0002  %(439)",
               "0002  %=945", "0002  %" + Q("1990"), "0002  %Xyz", "0003  %(430)", "0003  %(439)",
               "0003  %(=945)", "0004  %(439)", "0004  %(=945)", "0004  %(075)"});
  EXPECT_EQ(run.File("TOVABB1.TXT"), CrLf({"0003  (02.053.2)"}));

  std::vector<std::string> log = {"   ", "<date>"};
  // 681.3(439)(075): the main-table number, the place, the form.
  Append(log, {"   ", "Sor szama:  1 ", line1, "Az elemzendo sor: 681.3(439)(075)",
               "Ez a sor egy fotablazati szammal kezdodik.",
               "Nyito kerek zarojel. Vege a fotablazati szamnak"});
  Append(log, Writer("0001  %681.3"));
  Append(log, {kRestart, "A sor a fotablazati jelzet levagasa utan:", "(439)(075)",
               "Az elemzendo sor: (439)(075)", kPlaceOpens});
  Append(log, Writer("0001  %(439)"));
  // The next pass follows the place item directly: the place routine restarts without the restart
  // line, unlike the main-table number before it.
  Append(log, {"Az elemzendo sor: (075)", kFormOpens});
  Append(log, Writer("0001  %(075)"));
  Append(log, {"Elfogyott a sor."});
  // The colon form puts 82 back in front of the rest; then place, language,
  // time and name.
  Append(log,
         {"   ", "Sor szama:  2 ", line2, "Az elemzendo sor: (0:82)(439)=945" + Q("1990") + "Xyz",
          kFormOpens, kColonForm, "A formai alosztas fotablazati resze: 82", kPutBack, kRestart,
          "Az elemzendo sor: 82(439)=945" + Q("1990") + "Xyz",
          "Ez a sor egy fotablazati szammal kezdodik.",
          "Nyito kerek zarojel. Vege a fotablazati szamnak"});
  Append(log, Writer("0002  %82"));
  Append(log,
         {kRestart, "A sor a fotablazati jelzet levagasa utan:", "(439)=945" + Q("1990") + "Xyz",
          "Az elemzendo sor: (439)=945" + Q("1990") + "Xyz", kPlaceOpens});
  Append(log, Writer("0002  %(439)"));
  Append(log,
         {"Az elemzendo sor: =945" + Q("1990") + "Xyz", kLanguageOpens, "A nyelvi alosztas: =945"});
  Append(log, Writer("0002  %=945"));
  // The language routine announces its restart, so the restart line stands between its item and
  // the next pass; the time routine does the same below.
  Append(log, {kRestart, "Az elemzendo sor: " + Q("1990") + "Xyz", kTimeOpens,
               "Az ido alosztas: " + Q("1990")});
  Append(log, Writer("0002  %" + Q("1990")));
  Append(log, {kRestart, "Az elemzendo sor: Xyz", kNameOpens, "A nev alosztas: Xyz"});
  Append(log, Writer("0002  %Xyz"));
  Append(log, {"Elfogyott a sor."});
  // A split place, a race, and a form with a reader category handed on.
  Append(log, {"   ", "Sor szama:  3 ", line3, "Az elemzendo sor: (430+439)(=945)(02.053.2)",
               kPlaceOpens, "Plusz jel a foldrajzi alosztasban!", "Az elso foldrajzi jelzet: (430)",
               "A masodik foldrajzi jelzet: (439)"});
  // Both parts of the split are logged above before the first is written, so the two items follow
  // each other with no sentence between them.
  Append(log, Writer("0003  %(430)"));
  Append(log, Writer("0003  %(439)"));
  Append(log, {"Az elemzendo sor: (=945)(02.053.2)", kRaceOpens, "A nepi alosztas: (=945)"});
  Append(log, Writer("0003  %(=945)"));
  Append(log, {"Az elemzendo sor: (02.053.2)", kFormOpens, "Olvasoi kategoria eszlelese."});
  Append(log, HandedOn("0003  (02.053.2)"));
  Append(log, {"Elfogyott a sor."});
  // The pass strips the "+" between two elements.
  Append(log, {"   ", "Sor szama:  4 ", line4, "Az elemzendo sor: (439)+(=945)(075)", kPlaceOpens});
  Append(log, Writer("0004  %(439)"));
  // The place routine leaves "+(=945)(075)", but the pass logs the rest without the "+": the mark
  // is gone before the race routine is entered.
  Append(log, {"Az elemzendo sor: (=945)(075)", kRaceOpens, "A nepi alosztas: (=945)"});
  Append(log, Writer("0004  %(=945)"));
  Append(log, {"Az elemzendo sor: (075)", kFormOpens});
  Append(log, Writer("0004  %(075)"));
  Append(log, {"Elfogyott a sor.", "Nincs tobb beolvasando sor."});
  ExpectLines(NormaliseLog(run.File("NAPLO1.TXT")), log);
}

// A time element behind a blank that the pass strips is written whole, and a
// language element behind a stripped plus too.
TEST(SubdivisionsEndToEnd, StrippedMarksDoNotChangeTheElements) {
  auto run =
      RunStage("fomodul",
               {{"ISBN.TXT", CrLf({"0001  (439) " + Q("1990") + "(075)", "0002  (439)+=945.11"})}});
  EXPECT_EQ(run.File("OK.TXT"), CrLf({"0001  %(439)", "0001  %" + Q("1990"), "0001  %(075)",
                                      "0002  %(439)", "0002  %=945.11"}));
  // Empty, since no element here is a reader category or a flagged number.
  EXPECT_EQ(run.File("TOVABB1.TXT"), "");
}

// "(0:" alone ends the run with error 5 at the colon-form step; the first
// line's items stay, and the log stops at the colon-form sentence.
TEST(SubdivisionsEndToEnd, ColonFormAloneEndsTheRunWithError5) {
  // The faulty form stands in the middle, so the test sees both what is kept from the line before
  // it and that the line after it is not reached.
  auto run = RunStage("fomodul", {{"ISBN.TXT", CrLf({"0001  (075)", "0002  (0:", "0003  (439)"})}});
  // The run ends with status 0 even after a run-time error, so the status does not tell the two
  // endings apart; the screen text does.
  EXPECT_EQ(run.exit_status, 0);
  // The report names the error number, the last location set and the number of the last line read,
  // which is 2 here.
  EXPECT_NE(run.screen.find("Hiba! Szama: 5 \nHelye: KettospontosFormai\n"
                            "A legutoljara beolvasott sor szama:  2 \n"),
            std::string::npos)
      << run.screen;
  EXPECT_EQ(run.screen.find("A program sikeresen lefutott."), std::string::npos);
  EXPECT_EQ(run.File("OK.TXT"), CrLf({"0001  %(075)"}));
  EXPECT_EQ(run.File("TOVABB1.TXT"), "");
  std::vector<std::string> log = {
      "   ",     "<date>", "   ", "Sor szama:  1 ", "0001  (075)", "Az elemzendo sor: (075)",
      kFormOpens};
  Append(log, Writer("0001  %(075)"));
  Append(log, {"Elfogyott a sor.", "   ", "Sor szama:  2 ",
               "0002  (0:", "Az elemzendo sor: (0:", kFormOpens, kColonForm});
  ExpectLines(NormaliseLog(run.File("NAPLO1.TXT")), log);
}

}  // namespace e2e

}  // namespace
}  // namespace main_stage
