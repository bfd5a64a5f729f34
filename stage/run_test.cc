// The stage skeleton end to end: each case runs a real program in a fresh
// directory and compares its screen and files byte for byte. The notations
// used lie outside every domain stage's range (51.2 and the like), so that
// only the skeleton's own behaviour shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/stage_runner.h"

namespace {

using testing_support::CrLf;
using testing_support::Lines;
using testing_support::NormaliseLog;
using testing_support::RunOptions;
using testing_support::RunStage;

// Spelled out again instead of shared with the program, so a changed text there makes these tests
// fail.
constexpr char kStartMessage[] =
    "Megkezdodik a sorok beolvasasa. Ezt a 0 gomb lenyomasaval lehet megszakitani.";
// The first line end comes ahead of the prompt; the two behind it are what VegsoBlokk prints when
// its input is not a terminal.
constexpr char kPromptEnd[] = "\nNyomj meg egy billentyut a kilepeshez!\n\n";
constexpr char kHandOnLabel[] = "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ";

// What each program's run looks like.
struct Program {
  const char* name;
  const char* title;  // with its leading blanks
  const char* input;
  const char* tovabb;
  const char* naplo;
  bool main_stage;
  bool article;  // "A feldolgozott tetelek allomanya: "
};

// From tantargyi on, each row reads the hand-on file that the row before it writes. The first two
// rows are the main stage's two variants and share title, hand-on file and log, differing in their
// input.
const Program kPrograms[] = {
    {"fomodul", "                ETO Zorvantikusz - fomodul", "ISBN.TXT", "TOVABB1.TXT",
     "NAPLO1.TXT", true, false},
    {"fomodul_input", "                ETO Zorvantikusz - fomodul", "INPUT.TXT", "TOVABB1.TXT",
     "NAPLO1.TXT", true, false},
    {"tantargyi", "          ETO Zorvantikusz - tantargyi alprogram", "TOVABB1.TXT", "TOVABB2.TXT",
     "NAPLO2.TXT", false, false},
    {"irodalmi", "    ETO Zorvantikusz - irodalmi mufaji alprogram", "TOVABB2.TXT", "TOVABB3.TXT",
     "NAPLO3.TXT", false, false},
    {"tortenelmi", "          ETO Zorvantikusz - tortenelmi alprogram", "TOVABB3.TXT",
     "TOVABB4.TXT", "NAPLO4.TXT", false, false},
    {"honismereti", "        ETO Zorvantikusz - honismereti alprogram", "TOVABB4.TXT",
     "TOVABB5.TXT", "NAPLO5.TXT", false, false},
    {"szakfoiskolai", "   ETO Zorvantikusz - szakfoiskolai alprogram", "TOVABB5.TXT", "TOVABB6.TXT",
     "NAPLO6.TXT", false, false},
    {"szakeletrajzi", "   ETO Zorvantikusz - szakeletrajzi alprogram", "TOVABB6.TXT", "TOVABB7.TXT",
     "NAPLO7.TXT", false, false},
    {"oslenytani", "       ETO Zorvantikusz - oslenytani alprogram", "TOVABB7.TXT", "TOVABB8.TXT",
     "NAPLO8.TXT", false, true},
    {"olvasoi", "    ETO Zorvantikusz - olvasoi kategoriak alprogram", "TOVABB8.TXT", "TOVABB9.TXT",
     "NAPLO9.TXT", false, true},
    {"otvozet", "    ETO Zorvantikusz - otvozeteket elemzo alprogram", "TOVABB9.TXT",
     "TOVABB10.TXT", "NAPLO10.TXT", false, true},
};

// The reference points into the static table, so it stays valid throughout a test. A misspelt name
// throws and fails the test instead of comparing against a wrong row.
const Program& Find(std::string_view name) {
  for (const Program& p : kPrograms) {
    if (p.name == name) return p;
  }
  throw std::runtime_error("unknown program");
}

// Mirrors the two branches in Run::Start: the main stage adds its line about opening the files and
// sets the start message without gaps, the others put an empty line on both sides of it.
std::string StartScreen(const Program& p) {
  std::string screen = "\n" + std::string(p.title) + "\n\n";
  if (p.main_stage) return screen + "Megnyitjuk a fajlokat.\n" + kStartMessage + "\n";
  return screen + "\n" + kStartMessage + "\n\n";
}

// The three line ends at the close are the end of the log file's line and the two empty lines that
// ZaroBlokk adds.
std::string Summary(const Program& p) {
  return std::string("A program sikeresen lefutott.\n") +
         (p.article ? "A feldolgozott tetelek allomanya: OK.TXT\n"
                    : "Feldolgozott tetelek allomanya: OK.TXT\n") +
         "A problematikus tetelek allomanya: " + p.tovabb + "\nA naplofajl: " + p.naplo + "\n\n\n";
}

std::string Interruption(long line) {
  return "\nA program futasat megszakitottad. Az utolso feldolgozott sor szama:  " +
         std::to_string(line) +
         " \nIrd fel ezt a szamot! Legkozelebb a kovetkezo sorral kezdjuk a feldolgozast.\n";
}

// The label of the error number has no blank at its end, so only the number's own blank stands
// before it, while the line number below gets two.
std::string ErrorReport(int number, const std::string& location, long line) {
  return "Hiba! Szama: " + std::to_string(number) + " \nHelye: " + location +
         "\nA legutoljara beolvasott sor szama:  " + std::to_string(line) + " \n";
}

// The log block of one record that a domain stage hands on: `line` as read
// (an identifier field of six bytes), `notation` as the stage holds it.
std::vector<std::string> HandedOnBlock(const Program& p, long n, const std::string& line,
                                       const std::string& notation) {
  const std::string number = " " + std::to_string(n) + " ";
  std::vector<std::string> block;
  std::string name = p.name;
  // Left empty on purpose: this stage logs no number line, so its block starts with the notation.
  if (name == "tantargyi") {
  } else if (name == "olvasoi") {
    block.push_back("A megvizsgalt sor szama: " + number);
  } else if (name == "otvozet") {
    block.push_back("A beolvasott sor szama: " + number);
  } else {
    block.push_back("A megvizsgalt sor szama: " + number);
    block.push_back(line);
  }
  if (name != "olvasoi") block.push_back("Az elemzendo sor: " + notation);
  if (name == "otvozet") block.push_back("Nem kohaszati jelzet. A problemakhoz irjuk.");
  block.push_back(kHandOnLabel);
  // The handed-on line is put together from the identifier field and the notation the stage holds,
  // so after a cleanup it differs from the line as read: "0002  :51.3" goes on as "0002  51.3".
  block.push_back(line.substr(0, 6) + notation);
  return block;
}

// Three variants: the alloy stage has a text of its own, two stages log the number of lines first,
// and the rest log the plain closing line. `lines` matters only for those two, and it counts
// skipped lines as well.
std::vector<std::string> EndOfInput(const Program& p, long lines) {
  std::string name = p.name;
  if (name == "otvozet") return {"Elfogyott a fajl."};
  if (name == "oslenytani" || name == "olvasoi") {
    return {"Beolvasott sorok szama:  " + std::to_string(lines) + " ",
            "Nincs tobb beolvasando sor."};
  }
  return {"Nincs tobb beolvasando sor."};
}

// Every log opens with a line of three blanks and the date, which differs from run to run and is
// therefore compared as "<date>" after NormaliseLog. With no blocks the result is the header
// alone, as for a run that fails on its first record.
std::string Log(std::vector<std::vector<std::string>> blocks) {
  std::vector<std::string> lines = {"   ", "<date>"};
  for (auto& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
  return CrLf(lines);
}

class EveryDomainStage : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryDomainStage, HandsOnRecordsOutsideItsRangeWithItsOwnVariant) {
  const Program& p = Find(GetParam());
  // Four digits and two blanks make the identifier field six bytes wide, as HandedOnBlock assumes.
  // The colon on the second line shows whether the stage cleans its notation.
  const std::string input = CrLf({"0001  51.2", "0002  :51.3"});
  auto run = RunStage(p.name, {{p.input, input}});
  EXPECT_EQ(run.exit_status, 0);
  // The alloy stage ends its input without the empty screen line that BemenetVege prints for the
  // others.
  std::string otvozet_gap = std::string(p.name) == "otvozet" ? "" : "\n";
  EXPECT_EQ(run.screen, StartScreen(p) + otvozet_gap + Summary(p) + kPromptEnd);
  std::string name = p.name;
  // Only the stages with the cleanup drop the leading colon.
  bool cleans = name != "oslenytani" && name != "olvasoi" && name != "otvozet";
  std::string second = cleans ? "0002  51.3" : "0002  :51.3";
  EXPECT_EQ(run.File(p.tovabb), CrLf({"0001  51.2", second}));
  EXPECT_EQ(NormaliseLog(run.File(p.naplo)),
            Log({HandedOnBlock(p, 1, "0001  51.2", "51.2"),
                 HandedOnBlock(p, 2, "0002  :51.3", cleans ? "51.3" : ":51.3"), EndOfInput(p, 2)}))
      << "the raw line of line 2 is logged as read";
  EXPECT_EQ(run.File("OK.TXT"), "");
}

// The nine domain stages; the two main stage programs follow other rules for number lines and
// labels and have cases of their own below.
INSTANTIATE_TEST_SUITE_P(Stages, EveryDomainStage,
                         ::testing::Values("tantargyi", "irodalmi", "tortenelmi", "honismereti",
                                           "szakfoiskolai", "szakeletrajzi", "oslenytani",
                                           "olvasoi", "otvozet"));

TEST(StageRun, RawLineIsLoggedBeforeTheCleanup) {
  // The number lines hold the line as read; the hand-on holds the cleaned notation.
  auto run = RunStage("szakfoiskolai", {{"TOVABB5.TXT", CrLf({"0001  51.2", "0002  :51.3"})}});
  auto log = Lines(run.File("NAPLO6.TXT"));
  // Two header lines and five lines for record 1 fill positions 0 to 6. Record 2 then has its
  // number at 7, its raw line at 8 and its notation at 9. The check also keeps the accesses below
  // inside the vector.
  ASSERT_GE(log.size(), 10u);
  EXPECT_EQ(log[8], "0002  :51.3");
  EXPECT_EQ(log[9], "Az elemzendo sor: 51.3");
}

TEST(StageRun, EmptyInputGivesHeaderEndLineAndSummary) {
  for (const Program& p : kPrograms) {
    if (std::string(p.name) == "tantargyi") continue;  // its pause makes it slow; covered above
    // Without a record the identifier width is never measured, so an empty file is a normal run
    // and not error 5.
    auto run = RunStage(p.name, {{p.input, ""}});
    std::string gap = std::string(p.name) == "otvozet" ? "" : "\n";
    EXPECT_EQ(run.screen, StartScreen(p) + gap + Summary(p) + kPromptEnd) << p.name;
    EXPECT_EQ(NormaliseLog(run.File(p.naplo)), Log({EndOfInput(p, 0)})) << p.name;
    EXPECT_EQ(run.File("OK.TXT"), "") << p.name;
    EXPECT_EQ(run.File(p.tovabb), "") << p.name;
  }
}

TEST(StageRun, TwoRunsAppend) {
  const Program& p = Find("szakfoiskolai");
  // The outputs are opened for appending, so the second run adds its lines behind the first. Its
  // log part is complete again, with a header of its own and the count starting at 1.
  RunOptions twice;
  twice.times = 2;
  auto run = RunStage(p.name, {{p.input, CrLf({"0001  51.2"})}}, twice);
  EXPECT_EQ(run.File(p.tovabb), CrLf({"0001  51.2", "0001  51.2"}));
  auto one = Log({HandedOnBlock(p, 1, "0001  51.2", "51.2"), EndOfInput(p, 1)});
  EXPECT_EQ(NormaliseLog(run.File(p.naplo)), one + one);
}

TEST(StageRun, WidthIsMeasuredOnTheFirstLine) {
  const Program& p = Find("szakfoiskolai");
  // A tab behind the blank counts with the blanks; a later line of another
  // width is cut at the same column.
  auto run = RunStage(p.name, {{p.input, CrLf({"0001 \t51.2", "12  51.3", "1234567 5"})}});
  EXPECT_EQ(run.File(p.tovabb), CrLf({"0001 \t51.2", "12  51.3", "1234567 5"}));
  auto log = Lines(run.File(p.naplo));
  EXPECT_NE(std::find(log.begin(), log.end(), "Az elemzendo sor: 51.2"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Az elemzendo sor: .3"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Az elemzendo sor: 7 5"), log.end());
}

TEST(StageRun, FirstLineWithoutBlankIsError5AtStart) {
  for (const char* name : {"szakfoiskolai", "fomodul", "otvozet"}) {
    const Program& p = Find(name);
    // A tab is no blank to the search, so both lines give position 0, and reading a byte at
    // position 0 is error 5. No poll has run yet, which is why the location is still "Start".
    for (const char* first : {"0001\t51.2", ""}) {
      auto run = RunStage(p.name, {{p.input, CrLf({first, "0002  51.2"})}});
      std::string expected_screen = StartScreen(p);
      if (std::string(name) == "otvozet") {
        // The split has not happened, so the dump shows the whole line twice, under `Sor$` and as
        // the last line read, and the alloy values still have their initial state.
        expected_screen += "Hiba! Szama: 5 \nHelye: Start\nSor$: " + std::string(first) +
                           "\nJelzet$: \nSzoveg$: \nMaradek$: \nap = 0 \napsz = 0 \nkar = 0 \n"
                           "A legutoljara beolvasott sor szama:  1 \nA legutoljara beolvasott "
                           "sor: " +
                           first + "\nelem = 0 \n";
      } else {
        expected_screen += ErrorReport(5, "Start", 1);
      }
      EXPECT_EQ(run.screen, expected_screen + kPromptEnd) << name;
      // Only the main stage logs its number lines before the measure.
      std::vector<std::vector<std::string>> blocks;
      if (p.main_stage) blocks.push_back({"   ", "Sor szama:  1 ", first});
      EXPECT_EQ(NormaliseLog(run.File(p.naplo)), Log(blocks)) << name;
      EXPECT_EQ(run.File(p.tovabb), "") << name;
    }
  }
}

TEST(StageRun, ShortLaterLineIsError5AtTheKeyPollsLocation) {
  const Program& p = Find("szakfoiskolai");
  auto run = RunStage(p.name, {{p.input, CrLf({"0001  51.2", "12", "0003  51.3"})}});
  EXPECT_EQ(run.screen, StartScreen(p) + ErrorReport(5, "megszakit\xf3 szubrutin", 2) + kPromptEnd);
  EXPECT_EQ(NormaliseLog(run.File(p.naplo)), Log({HandedOnBlock(p, 1, "0001  51.2", "51.2"),
                                                  {"A megvizsgalt sor szama:  2 ", "12"}}));
  EXPECT_EQ(run.File(p.tovabb), CrLf({"0001  51.2"}));
  // An empty later line is just as short.
  auto empty = RunStage(p.name, {{p.input, CrLf({"0001  51.2", ""})}});
  EXPECT_EQ(empty.screen,
            StartScreen(p) + ErrorReport(5, "megszakit\xf3 szubrutin", 2) + kPromptEnd);
  // The main stage's poll sets the same location text.
  const Program& main = Find("fomodul");
  // The main stage logs its number lines before the split, so the short line is the last thing in
  // its log.
  auto main_run = RunStage(main.name, {{main.input, CrLf({"0001  /a", "12"})}});
  EXPECT_EQ(main_run.screen,
            StartScreen(main) + ErrorReport(5, "megszakit\xf3 szubrutin", 2) + kPromptEnd);
  EXPECT_EQ(Lines(main_run.File(main.naplo)).back(), "12") << "its number lines are logged";
}

TEST(StageRun, AlloyStageStopsAtAnEmptyLineAndReportsShortLinesWithItsDump) {
  const Program& p = Find("otvozet");
  // The empty line ends the run with the normal summary, without the text for an interruption. Its
  // number is logged before the stop, but the line about the end of the file is missing, and
  // record 3 is not processed.
  auto run = RunStage(p.name, {{p.input, CrLf({"0001  51.2", "", "0003  51.3"})}});
  EXPECT_EQ(run.screen, StartScreen(p) + Summary(p) + kPromptEnd);
  EXPECT_EQ(NormaliseLog(run.File(p.naplo)),
            Log({HandedOnBlock(p, 1, "0001  51.2", "51.2"), {"A beolvasott sor szama:  2 "}}));
  EXPECT_EQ(run.File(p.tovabb), CrLf({"0001  51.2"}));
}

TEST(StageRun, CleanupCases) {
  const Program& p = Find("szakfoiskolai");
  const struct {
    const char* notation;
    const char* cleaned;
  } cases[] = {
      {" _+[378", "378"}, {":378", "378"}, {"  378", "378"}, {"   378", " 378"}, {"[+378", "+378"},
  };
  // This first record fixes the width at 6. If a case came first, its leading blanks would be
  // measured as part of the identifier field and never reach the cleanup.
  std::vector<std::string> input = {"0001  51.2"};
  std::vector<std::string> handed_on = {"0001  51.2"};
  for (const auto& c : cases) {
    input.push_back(std::string("0002  ") + c.notation);
    handed_on.push_back(std::string("0002  ") + c.cleaned);
  }
  auto run = RunStage(p.name, {{p.input, CrLf(input)}});
  EXPECT_EQ(run.File(p.tovabb), CrLf(handed_on));
}

TEST(StageRun, IdentifierOnlyGivesAnEmptyNotation) {
  const Program& p = Find("szakfoiskolai");
  // The second line is exactly as long as the field, so Last is asked for 0 bytes, which is
  // allowed, and the hand-on consists of the identifier alone.
  auto run = RunStage(p.name, {{p.input, CrLf({"0001  51.2", "0002  "})}});
  EXPECT_EQ(run.File(p.tovabb), CrLf({"0001  51.2", "0002  "}));
}

TEST(StageRun, MainStageVariantsOfTheNumberLines) {
  // fomodul_input: the identifier and its first blank, measured again until
  // a line holds a blank, and the end-of-input value after every line.
  auto run = RunStage("fomodul_input", {{"INPUT.TXT", CrLf({"/a", "0002 /b", "0003  /c"})}});
  auto log = Lines(NormaliseLog(run.File("NAPLO1.TXT")));
  std::vector<std::string> number_lines;
  // Collects the three lines behind each separator of three blanks. The header has the same
  // separator but is followed by the date, so the second test leaves it out. The bound `i + 3`
  // keeps the copied range inside the log.
  for (size_t i = 0; i + 3 < log.size(); ++i) {
    if (log[i] == "   " && log[i + 1].rfind("Sor szama: ", 0) == 0) {
      number_lines.insert(number_lines.end(), log.begin() + static_cast<long>(i) + 1,
                          log.begin() + static_cast<long>(i) + 4);
    }
  }
  EXPECT_EQ(number_lines, (std::vector<std::string>{
                              "Sor szama:  1 ", "/a", "A fajlvege mutato erteke:  0 ",
                              "Sor szama:  2 ", "0002 /b", "A fajlvege mutato erteke:  0 ",
                              "Sor szama:  3 ", "0003  /c", "A fajlvege mutato erteke: -1 "}));
  EXPECT_NE(std::find(log.begin(), log.end(), "Az elemzendo sor: /a"), log.end())
      << "no blank: the whole line is the notation";
  EXPECT_NE(std::find(log.begin(), log.end(), "Az elemzendo sor: /b"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Az elemzendo sor: /c"), log.end())
      << "the second blank is dropped by the cleanup";
  EXPECT_EQ(run.File("OK.TXT"), "");
  EXPECT_EQ(run.File("TOVABB1.TXT"), "");
}

TEST(StageRun, StartLineSkipsTheLinesBeforeIt) {
  const Program& p = Find("szakfoiskolai");
  RunOptions from3;
  from3.args = {"3"};
  // The width is measured on line 3, so the short lines 1 and 2 do no harm.
  auto run = RunStage(p.name, {{p.input, CrLf({"x", "", "0003  51.2", "0004  51.3"})}}, from3);
  EXPECT_EQ(run.screen, StartScreen(p) + "\n" + Summary(p) + kPromptEnd);
  EXPECT_EQ(run.File(p.tovabb), CrLf({"0003  51.2", "0004  51.3"}));
  // Records keep their position in the file as their number, so the log starts with 3 and not with
  // 1.
  EXPECT_EQ(NormaliseLog(run.File(p.naplo)),
            Log({HandedOnBlock(p, 3, "0003  51.2", "51.2"),
                 HandedOnBlock(p, 4, "0004  51.3", "51.3"), EndOfInput(p, 4)}));
  // The main stage still logs the number lines of the lines it skips.
  auto main =
      RunStage("fomodul", {{"ISBN.TXT", CrLf({"x", "0002  /a"})}}, RunOptions{.args = {"2"}});
  auto log = Lines(NormaliseLog(main.File("NAPLO1.TXT")));
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5),
            (std::vector<std::string>{"   ", "<date>", "   ", "Sor szama:  1 ", "x"}));
}

TEST(StageRun, BadStartLineIsRefusedBeforeAnyFileIsTouched) {
  // Covers a value below 1, a sign, a letter, a second argument, a digit followed by a letter, and
  // an empty argument, which is refused and not taken as "no start line".
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{"0"}, {"-1"}, {"x"}, {"1", "2"}, {"2x"}, {""}}) {
    auto run = RunStage("szakfoiskolai", {{"TOVABB5.TXT", CrLf({"0001  51.2"})}},
                        RunOptions{.args = args});
    EXPECT_EQ(run.exit_status, 2);
    // The usage text goes to the error stream, and the screen is not even cleared, because the
    // arguments are checked before a Run exists.
    EXPECT_EQ(run.screen, "");
    EXPECT_NE(run.errors.find("kezdosor"), std::string::npos);
    EXPECT_EQ(run.files.size(), 1u) << "only the input is there";
  }
}

TEST(StageRun, AnyKeyStopsADomainStageAfterTheRecord) {
  const Program& p = Find("szakfoiskolai");
  const std::string input = CrLf({"0001  51.2", "0002  51.3"});
  // The last key is a two-byte extended one; its length is passed because a plain literal would
  // end at the zero byte.
  for (const std::string& key : std::vector<std::string>{"x", "0", std::string("\0;", 2)}) {
    auto run = RunStage(p.name, {{p.input, input}}, RunOptions{.keys = key});
    EXPECT_EQ(run.screen, StartScreen(p) + Interruption(1) + Summary(p) + kPromptEnd);
    EXPECT_EQ(run.File(p.tovabb), CrLf({"0001  51.2"}));
    // The poll comes after the record, so record 1 is complete in both files. The line about the
    // end of the input is missing, since BemenetVege is not reached.
    EXPECT_EQ(NormaliseLog(run.File(p.naplo)), Log({HandedOnBlock(p, 1, "0001  51.2", "51.2")}));
  }
}

TEST(StageRun, MainStagePassesOverOneKeyOtherThanZero) {
  const Program& p = Find("fomodul");
  const std::string input = CrLf({"0001  /a", "0002  /b"});
  // `screen_after_start` is what stands between the start screen and the prompt. It is empty for a
  // key stop, which goes to the prompt without a summary.
  struct Case {
    std::string keys;
    std::string screen_after_start;
    size_t records;
  };
  // Megszakito takes the first key. A "0" ends the run with the summary; with another key it polls
  // once more, and a second key there, a line end included, is a key stop.
  const Case cases[] = {
      {"x", "\n" + Summary(p), 2},  // passed over
      {std::string("\0"
                   "0",
                   2),
       "\n" + Summary(p), 2},  // an extended key is not "0"
      {"0", Interruption(1) + Summary(p), 1},
      {"xy", "", 1},  // a second key waiting: straight out
      {"x\n", "", 1},
  };
  for (const Case& c : cases) {
    auto run = RunStage(p.name, {{p.input, input}}, RunOptions{.keys = c.keys});
    EXPECT_EQ(run.screen, StartScreen(p) + c.screen_after_start + kPromptEnd) << c.keys;
    auto log = Lines(run.File(p.naplo));
    // Each record the main stage reads logs one line of three blanks, and the header logs one
    // more, hence the 1 taken off.
    EXPECT_EQ(std::count(log.begin(), log.end(), "   ") - 1, static_cast<long>(c.records))
        << c.keys;
  }
}

TEST(StageRun, AlloyStagePassesOverOneKeyAndPollsAgain) {
  const Program& p = Find("otvozet");
  const std::string input = CrLf({"0001  51.2", "0002  51.3"});
  // The "x" is taken by the first poll in Megszakito. Its second poll and the one in the loop tail
  // then find nothing, so both records are processed.
  auto passed = RunStage(p.name, {{p.input, input}}, RunOptions{.keys = "x"});
  EXPECT_EQ(passed.screen, StartScreen(p) + Summary(p) + kPromptEnd);
  auto stopped = RunStage(p.name, {{p.input, input}}, RunOptions{.keys = "0"});
  EXPECT_EQ(stopped.screen, StartScreen(p) + Interruption(1) + Summary(p) + kPromptEnd);
  auto straight_out = RunStage(p.name, {{p.input, input}}, RunOptions{.keys = "xy"});
  EXPECT_EQ(straight_out.screen, StartScreen(p) + kPromptEnd);
  // A key stop shows no summary, yet the record finished before the poll is still in the file,
  // because Execute flushes before any ending.
  EXPECT_EQ(straight_out.File(p.tovabb), CrLf({"0001  51.2"}));
}

TEST(StageRun, PromptTakesOneLineOfKeys) {
  // The keys after the first line end are never read: a run that found no
  // key during the run still ends at the first "\n".
  const Program& p = Find("szakfoiskolai");
  // With no records the loop tail never runs, so nothing polls for keys and the prompt is the
  // first to read the input.
  auto run = RunStage(p.name, {{p.input, ""}}, RunOptions{.keys = ""});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_TRUE(run.screen.ends_with(kPromptEnd));
}

TEST(StageRun, MissingInputIsError53AndCreatesNothing) {
  const Program& p = Find("szakfoiskolai");
  // The input is opened first, so its failure leaves the directory empty. The run still shows the
  // prompt and returns 0, as an error report is an ordinary ending.
  auto run = RunStage(p.name, {});
  EXPECT_EQ(run.screen,
            "\n" + std::string(p.title) + "\n\n" + ErrorReport(53, "Start", 0) + kPromptEnd);
  EXPECT_TRUE(run.files.empty());
  EXPECT_EQ(run.exit_status, 0);
  // The main stage announces the opening of the files before it tries, so that line stands above
  // the error, while the start message does not show.
  auto main = RunStage("fomodul", {});
  EXPECT_EQ(main.screen, "\n" + std::string(Find("fomodul").title) +
                             "\n\nMegnyitjuk a fajlokat.\n" + ErrorReport(53, "Start", 0) +
                             kPromptEnd);
}

TEST(StageRun, OutputThatCannotBeOpenedIsError75) {
  const Program& p = Find("szakfoiskolai");
  const std::string input = CrLf({"0001  51.2"});
  auto read_only = RunStage(p.name, {{p.input, input}, {"TOVABB6.TXT", "old\r\n"}},
                            RunOptions{.read_only = {"TOVABB6.TXT"}});
  EXPECT_EQ(read_only.screen,
            "\n" + std::string(p.title) + "\n\n" + ErrorReport(75, "Start", 0) + kPromptEnd);
  EXPECT_EQ(read_only.File("TOVABB6.TXT"), "old\r\n");
  EXPECT_EQ(read_only.File("OK.TXT"), "") << "opened before it, so created";
  EXPECT_FALSE(read_only.Has("NAPLO6.TXT")) << "opened after it, so not created";
  // A directory in place of the log cannot be opened for appending, and it is reported with the
  // same number as the read-only file. The log is the last of the three outputs, so the other two
  // are open by then.
  auto directory = RunStage(p.name, {{p.input, input}}, RunOptions{.directories = {"NAPLO6.TXT"}});
  EXPECT_EQ(directory.screen,
            "\n" + std::string(p.title) + "\n\n" + ErrorReport(75, "Start", 0) + kPromptEnd);
}

TEST(StageRun, FullDiskIsError61AtTheWriteThatFailed) {
  const Program& p = Find("szakfoiskolai");
  const std::string input = CrLf({"0001  51.2", "0002  51.3"});
  // The hand-on of line 1 fails: the log keeps everything before it.
  auto tovabb =
      RunStage(p.name, {{p.input, input}}, RunOptions{.links = {{"TOVABB6.TXT", "/dev/full"}}});
  EXPECT_EQ(tovabb.screen,
            StartScreen(p) + ErrorReport(61, "Problemakhoz iras szubrutin", 1) + kPromptEnd);
  EXPECT_EQ(NormaliseLog(tovabb.File("NAPLO6.TXT")),
            Log({{"A megvizsgalt sor szama:  1 ", "0001  51.2", "Az elemzendo sor: 51.2"}}));
  // The log's very first line fails: nothing of the run stays anywhere.
  auto log =
      RunStage(p.name, {{p.input, input}}, RunOptions{.links = {{"NAPLO6.TXT", "/dev/full"}}});
  // The run header is the log's first write: the run ends before the start
  // message shows.
  EXPECT_EQ(log.screen,
            "\n" + std::string(p.title) + "\n\n" + ErrorReport(61, "Start", 0) + kPromptEnd);
  EXPECT_EQ(log.File("TOVABB6.TXT"), "");
}

}  // namespace
