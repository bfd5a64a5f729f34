// The stage programs on a terminal, as a person sees them: what stands on
// which row, what the keys do, and that the terminal is left as it was
// found, however the program ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "robustness/child_process.h"
#include "robustness/inputs.h"
#include "robustness/pty_session.h"
#include "stage/strings.h"

namespace robustness {
namespace {

constexpr double kTimeout = 20;
constexpr char kStartMessage[] =
    "Megkezdodik a sorok beolvasasa. Ezt a 0 gomb lenyomasaval lehet megszakitani.";
constexpr char kPrompt[] = "Nyomj meg egy billentyut a kilepeshez!";

std::string JoinRows(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

bool ShowsProgress(const ScreenModel& screen) {
  return screen.Row(6).rfind("Beolvasott sor: ", 0) == 0;
}

TEST(Terminal, CompleteRunShowsEachTextOnItsRowAndLeavesTheTerminalAsItWas) {
  struct Case {
    const char* program;
    const char* input;
    const char* title;
    const char* row4;
    const char* summary_files[3];
  };
  const Case cases[] = {
      {"fomodul",
       "ISBN.TXT",
       "                ETO Zorvantikusz - fomodul",
       "Megnyitjuk a fajlokat.",
       {"Feldolgozott tetelek allomanya: OK.TXT", "A problematikus tetelek allomanya: TOVABB1.TXT",
        "A naplofajl: NAPLO1.TXT"}},
      {"oslenytani",
       "TOVABB7.TXT",
       "       ETO Zorvantikusz - oslenytani alprogram",
       "",
       {"A feldolgozott tetelek allomanya: OK.TXT",
        "A problematikus tetelek allomanya: TOVABB8.TXT", "A naplofajl: NAPLO8.TXT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    TempDir dir;
    WriteFile(dir.File(c.input), "0001  51\r\n0002  52\r\n0003  53\r\n");
    PtySession session(c.program, dir.path());
    const termios before = session.Settings();
    ASSERT_TRUE(
        session.WaitForScreen([](const ScreenModel& s) { return s.Shows(kPrompt); }, kTimeout))
        << session.screen().Text();
    const ScreenModel& screen = session.screen();
    const std::vector<std::string> rows = {
        "",
        c.title,
        "",
        c.row4,
        kStartMessage,
        "Beolvasott sor:  3",
        "",
        "A program sikeresen lefutott.",
        c.summary_files[0],
        c.summary_files[1],
        c.summary_files[2],
        "",
        "",
        "",
        kPrompt,
    };
    EXPECT_EQ(screen.Rows(1, 15), JoinRows(rows));
    session.Type("\r");
    ChildExit exit = session.WaitForExit(kTimeout);
    EXPECT_TRUE(exit.exited);
    EXPECT_EQ(exit.exit_code, 0);
    EXPECT_EQ(SettingsDifference(before, session.Settings()), "");
  }
}

// A run that fails at start-up shows the report right below the start-up
// lines, and the terminal is left as it was.
TEST(Terminal, ErrorReportStandsBelowTheStartUpLines) {
  TempDir dir;
  PtySession session("fomodul", dir.path());
  const termios before = session.Settings();
  ASSERT_TRUE(
      session.WaitForScreen([](const ScreenModel& s) { return s.Shows(kPrompt); }, kTimeout))
      << session.screen().Text();
  EXPECT_EQ(session.screen().Rows(1, 10), JoinRows({
                                              "",
                                              "                ETO Zorvantikusz - fomodul",
                                              "",
                                              "Megnyitjuk a fajlokat.",
                                              "Hiba! Szama: 53",
                                              "Helye: Start",
                                              "A legutoljara beolvasott sor szama:  0",
                                              "",
                                              kPrompt,
                                              "",
                                          }));
  session.Type("typed text\r");
  ChildExit exit = session.WaitForExit(kTimeout);
  EXPECT_TRUE(exit.exited);
  EXPECT_EQ(exit.exit_code, 0);
  EXPECT_EQ(SettingsDifference(before, session.Settings()), "");
}

// The "0" key in the middle of a long run: the main stage finishes the
// record, closes its files and shows the number of the last record done.
// The analysis drops each of these rests at once, so no scan loop polls and
// the key is met by the poll after the record.
TEST(Terminal, ZeroKeyStopsTheMainStageWithTheInterruptionMessageAndSummary) {
  constexpr size_t kRecords = 200000;
  TempDir dir;
  std::string input;
  for (size_t i = 1; i <= kRecords; ++i) input += std::to_string(10000000 + i) + "  )\r\n";
  WriteFile(dir.File("ISBN.TXT"), input);
  PtySession session("fomodul", dir.path());
  const termios before = session.Settings();
  ASSERT_TRUE(session.WaitForScreen(ShowsProgress, kTimeout)) << session.screen().Text();
  session.Type("0");
  ASSERT_TRUE(
      session.WaitForScreen([](const ScreenModel& s) { return s.Shows(kPrompt); }, kTimeout))
      << session.screen().Text();
  const ScreenModel& screen = session.screen();
  // The last record done, as the progress line shows it.
  const std::string progress = screen.Row(6);
  ASSERT_EQ(progress.rfind("Beolvasott sor:  ", 0), 0u) << screen.Text();
  const long last = std::stol(progress.substr(17));
  EXPECT_LT(last, static_cast<long>(kRecords)) << "the run ended before the key";
  const std::vector<std::string> rows = {
      "",
      // The number text ends with a blank, which the row does not show.
      "A program futasat megszakitottad. Az utolso feldolgozott sor szama: " +
          std::string(
              stage::First(stage::NumberText(last), stage::Len(stage::NumberText(last)) - 1)),
      "Ird fel ezt a szamot! Legkozelebb a kovetkezo sorral kezdjuk a feldolgozast.",
      "A program sikeresen lefutott.",
      "Feldolgozott tetelek allomanya: OK.TXT",
      "A problematikus tetelek allomanya: TOVABB1.TXT",
      "A naplofajl: NAPLO1.TXT",
      "",
      "",
      "",
      kPrompt,
  };
  EXPECT_EQ(screen.Rows(7, 17), JoinRows(rows)) << screen.Text();
  session.Type("\r");
  ChildExit exit = session.WaitForExit(kTimeout);
  EXPECT_TRUE(exit.exited);
  EXPECT_EQ(SettingsDifference(before, session.Settings()), "");
  // The files hold every record up to the last one done and nothing of the
  // ones after it; the log has no end-of-input line.
  std::string log = ReadFile(dir.File("NAPLO1.TXT"));
  std::string last_block = "Sor szama: " + stage::NumberText(last) + "\r\n";
  std::string next_block = "Sor szama: " + stage::NumberText(last + 1) + "\r\n";
  EXPECT_NE(log.find(last_block), std::string::npos);
  EXPECT_EQ(log.find(next_block), std::string::npos);
  EXPECT_EQ(log.find("Nincs tobb beolvasando sor."), std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 18), "Elfogyott a sor.\r\n");
}

// Ctrl+C in the middle of a run: the program dies of SIGINT, its files end
// with whole lines, and the terminal gets its settings back.
TEST(Terminal, InterruptKeyEndsTheRunAndRestoresTheTerminal) {
  TempDir dir;
  WriteFile(dir.File("ISBN.TXT"), MainStageInput(200000));
  PtySession session("fomodul", dir.path());
  const termios before = session.Settings();
  ASSERT_TRUE(session.WaitForScreen(ShowsProgress, kTimeout)) << session.screen().Text();
  session.Type("\x03");
  ChildExit exit = session.WaitForExit(kTimeout);
  EXPECT_FALSE(exit.exited);
  EXPECT_EQ(exit.signal, SIGINT);
  EXPECT_EQ(SettingsDifference(before, session.Settings()), "");
  for (const char* name : {"OK.TXT", "TOVABB1.TXT", "NAPLO1.TXT"}) {
    std::string text = ReadFile(dir.File(name));
    EXPECT_TRUE(text.empty() || text.substr(text.size() - 2) == "\r\n") << name;
  }
}

}  // namespace
}  // namespace robustness
