// Signals from outside in the middle of a long run. A stop signal (SIGTERM,
// SIGINT) lets the program put every line it has written into its files and
// die of that signal; SIGKILL gives it no chance, and each file must still
// end with the last line of a whole record.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

#include "robustness/child_process.h"
#include "robustness/inputs.h"
#include "robustness/write_order.h"

namespace robustness {
namespace {

constexpr size_t kRecords = 150000;
constexpr long long kSignalAfterLogBytes = 1 << 20;

OutputSet ReadOutputs(const TempDir& dir) {
  OutputSet files{ReadFile(dir.File("OK.TXT")), ReadFile(dir.File("TOVABB1.TXT")),
                  ReadFile(dir.File("NAPLO1.TXT"))};
  for (std::string* f : {&files.ok, &files.tovabb, &files.naplo}) {
    if (*f == "<missing>") f->clear();
  }
  return files;
}

// The input and the files of one complete run of it, made once.
struct CompleteRun {
  std::string input;
  OutputSet files;
};
const CompleteRun& Complete() {
  static const CompleteRun* complete = [] {
    auto* made = new CompleteRun{MainStageInput(kRecords), {}};
    TempDir dir;
    WriteFile(dir.File("ISBN.TXT"), made->input);
    ChildExit exit = WaitForChild(StartProgram("fomodul", dir.path()), 120);
    EXPECT_TRUE(exit.exited && exit.exit_code == 0) << "the complete run failed";
    made->files = ReadOutputs(dir);
    return made;
  }();
  return *complete;
}

// Starts the main stage on the large input and sends `signal` once its log
// has grown past a megabyte, well before its end.
ChildExit SignalInTheMiddle(const TempDir& dir, int signal) {
  WriteFile(dir.File("ISBN.TXT"), Complete().input);
  pid_t pid = StartProgram("fomodul", dir.path());
  bool started =
      WaitUntil([&] { return FileSize(dir.File("NAPLO1.TXT")) > kSignalAfterLogBytes; }, 60);
  EXPECT_TRUE(started) << "the log never grew";
  kill(pid, signal);
  return WaitForChild(pid, 60);
}

TEST(StopSignal, FilesHoldEveryLineWrittenUpToTheSignalAndTheProgramDiesOfIt) {
  WriteOrder order(Complete().files);
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    TempDir dir;
    ChildExit exit = SignalInTheMiddle(dir, signal);
    EXPECT_FALSE(exit.exited) << "the run ended before the signal, or caught it and exited";
    EXPECT_EQ(exit.signal, signal);
    size_t stop = 0;
    // No torn line anywhere: the writes before one point, each one whole.
    EXPECT_TRUE(order.IsOneCut(ReadOutputs(dir), false, &stop));
    EXPECT_LT(stop, order.writes().size());
  }
}

TEST(KillSignal, EachFileEndsWithTheLastLineOfAWholeRecord) {
  WriteOrder order(Complete().files);
  // A few kills at different moments: the batches end at different records.
  for (long long after : {kSignalAfterLogBytes, 3 * kSignalAfterLogBytes}) {
    TempDir dir;
    WriteFile(dir.File("ISBN.TXT"), Complete().input);
    pid_t pid = StartProgram("fomodul", dir.path());
    ASSERT_TRUE(WaitUntil([&] { return FileSize(dir.File("NAPLO1.TXT")) > after; }, 60));
    kill(pid, SIGKILL);
    ChildExit exit = WaitForChild(pid, 60);
    EXPECT_EQ(exit.signal, SIGKILL);
    OutputSet files = ReadOutputs(dir);
    // The program hands each batch of whole records to the system in one
    // write; the system may still stop a write of several pages at a page
    // edge when the process is killed during it.
    EXPECT_TRUE(order.EachFileHoldsWholeRecords(files, true));
    EXPECT_LT(files.naplo.size(), Complete().files.naplo.size()) << "the run was not cut short";
  }
}

}  // namespace
}  // namespace robustness
