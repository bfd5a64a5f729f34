// Faults of the file system under a running stage: a disk that fills, an
// output file that may not be written, an input that is not there. Each run
// must end in the error report with the right number, and the files must
// hold exactly what was written before the fault.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include "robustness/child_process.h"
#include "robustness/inputs.h"
#include "robustness/write_order.h"
#include "stage/strings.h"
#include "testing/stage_runner.h"

namespace robustness {
namespace {

using testing_support::RunOptions;
using testing_support::RunStage;
using testing_support::StageRun;

OutputSet MainStageOutputs(const StageRun& run) {
  return {run.File("OK.TXT") == "<missing>" ? "" : run.File("OK.TXT"),
          run.File("TOVABB1.TXT") == "<missing>" ? "" : run.File("TOVABB1.TXT"),
          run.File("NAPLO1.TXT") == "<missing>" ? "" : run.File("NAPLO1.TXT")};
}

// The error report: its number and location, and (after the alloy stage's
// working values, where it shows them) the line counter.
::testing::AssertionResult ShowsReport(const std::string& screen, int error,
                                       std::string_view location, long sor) {
  std::string head =
      "Hiba! Szama:" + stage::NumberText(error) + "\nHelye: " + std::string(location) + "\n";
  std::string counter = "\nA legutoljara beolvasott sor szama: " + stage::NumberText(sor) + "\n";
  size_t at = screen.find(head);
  if (at == std::string::npos || screen.find(counter, at) == std::string::npos) {
    return ::testing::AssertionFailure() << "no report of error " << error << " at " << location
                                         << ", line " << sor << ", on the screen:\n"
                                         << screen;
  }
  return ::testing::AssertionSuccess();
}

constexpr const char* kNames[3] = {"OK.TXT", "TOVABB1.TXT", "NAPLO1.TXT"};

// An output file on a device that is always full: the first write to it
// fails, and whatever the other files got after that write is taken back.
TEST(DiskFull, WriteToAFullDeviceEndsTheRunWithError61AtThatWrite) {
  struct Case {
    FileId full;
    const char* location;
  };
  const Case cases[] = {
      {kOk, "WriteOutLine szubrutin"},
      {kTovabb, "Problemakhoz iras szubrutin"},
      {kNaplo, "Start"},
  };
  const std::string input = MainStageInput(40);
  const StageRun complete = RunStage("fomodul", {{"ISBN.TXT", input}});
  const OutputSet complete_files = MainStageOutputs(complete);
  WriteOrder order(complete_files);
  for (const Case& c : cases) {
    SCOPED_TRACE(kNames[c.full]);
    RunOptions options;
    options.links[kNames[c.full]] = "/dev/full";
    StageRun run = RunStage("fomodul", {{"ISBN.TXT", input}}, options);
    EXPECT_EQ(run.exit_status, 0);
    size_t stop = 0;
    ASSERT_TRUE(order.IsOneCut(MainStageOutputs(run), true, &stop));
    ASSERT_LT(stop, order.writes().size());
    EXPECT_EQ(order.writes()[stop].file, c.full) << "the run stopped at a write to another file";
    EXPECT_TRUE(ShowsReport(run.screen, 61, c.location, order.RecordAt(stop)));
  }
}

// A small file system of its own for one output file, private to this test
// process and its children. Skips the test where mounting is not allowed.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::string& size) {
    if (unshare(CLONE_NEWNS) != 0) return;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    std::string options = "size=" + size;
    mounted_ = mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  std::string File(std::string_view name) const { return dir_.File(name); }

 private:
  TempDir dir_;
  bool mounted_ = false;
};

// The disk fills in the middle of the run, in the middle of a batch of
// lines: the file on the full disk can end in a torn line, the others hold
// exactly the lines written before it.
TEST(DiskFull, FileSystemThatFillsInTheMiddleOfTheRun) {
  const std::string input = MainStageInput(8000);
  const StageRun complete = RunStage("fomodul", {{"ISBN.TXT", input}});
  const OutputSet complete_files = MainStageOutputs(complete);
  WriteOrder order(complete_files);
  for (FileId full : {kOk, kTovabb, kNaplo}) {
    SCOPED_TRACE(kNames[full]);
    SmallFileSystem small("16k");
    if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    RunOptions options;
    options.links[kNames[full]] = small.File(kNames[full]);
    StageRun run = RunStage("fomodul", {{"ISBN.TXT", input}}, options);
    EXPECT_EQ(run.exit_status, 0);
    OutputSet after = MainStageOutputs(run);
    std::string on_small = ReadFile(small.File(kNames[full]));
    (full == kOk ? after.ok : full == kTovabb ? after.tovabb : after.naplo) = on_small;
    ASSERT_GE(on_small.size(), 8000u) << "the small file system took less than expected";
    size_t stop = 0;
    ASSERT_TRUE(order.IsOneCut(after, true, &stop));
    ASSERT_LT(stop, order.writes().size());
    EXPECT_EQ(order.writes()[stop].file, full);
    // A log line that fails shows the step that wrote it; it is not checked
    // here, as the failing line of the log is any of the stage's texts.
    if (full != kNaplo) {
      EXPECT_TRUE(ShowsReport(
          run.screen, 61, full == kOk ? "WriteOutLine szubrutin" : "Problemakhoz iras szubrutin",
          order.RecordAt(stop)));
    } else {
      EXPECT_NE(run.screen.find("Hiba! Szama: 61 \n"), std::string::npos) << run.screen;
      EXPECT_NE(run.screen.find("A legutoljara beolvasott sor szama: " +
                                stage::NumberText(order.RecordAt(stop)) + "\n"),
                std::string::npos)
          << run.screen;
    }
  }
}

// An output file that may not be opened ends the start-up with error 75:
// the files opened before it exist (created empty), the ones after it are
// never created, and the refused file keeps what it held.
TEST(UnwritableOutput, ReadOnlyFileOrDirectoryIsError75AtStart) {
  const std::string input = MainStageInput(5);
  for (bool directory : {false, true}) {
    for (size_t refused = 0; refused < 3; ++refused) {
      SCOPED_TRACE(std::string(kNames[refused]) +
                   (directory ? " is a directory" : " is read-only"));
      testing_support::Files files = {{"ISBN.TXT", input}};
      RunOptions options;
      if (directory) {
        options.directories.push_back(kNames[refused]);
      } else {
        files[kNames[refused]] = "old line\r\n";
        options.read_only.push_back(kNames[refused]);
      }
      StageRun run = RunStage("fomodul", files, options);
      EXPECT_EQ(run.exit_status, 0);
      EXPECT_TRUE(ShowsReport(run.screen, 75, "Start", 0));
      for (size_t f = 0; f < 3; ++f) {
        if (f < refused) {
          EXPECT_EQ(run.File(kNames[f]), "") << kNames[f];
        } else if (f == refused) {
          EXPECT_EQ(run.File(kNames[f]), directory ? "<missing>" : "old line\r\n");
        } else {
          EXPECT_FALSE(run.Has(kNames[f])) << kNames[f] << " was created";
        }
      }
      EXPECT_EQ(run.File("ISBN.TXT"), input);
    }
  }
}

struct ProgramInput {
  const char* program;
  const char* input;
};
constexpr ProgramInput kPrograms[] = {
    {"fomodul", "ISBN.TXT"},          {"fomodul_input", "INPUT.TXT"},
    {"tantargyi", "TOVABB1.TXT"},     {"irodalmi", "TOVABB2.TXT"},
    {"tortenelmi", "TOVABB3.TXT"},    {"honismereti", "TOVABB4.TXT"},
    {"szakfoiskolai", "TOVABB5.TXT"}, {"szakeletrajzi", "TOVABB6.TXT"},
    {"oslenytani", "TOVABB7.TXT"},    {"olvasoi", "TOVABB8.TXT"},
    {"otvozet", "TOVABB9.TXT"},
};

TEST(MissingInput, EveryProgramReportsError53AndCreatesNothing) {
  for (const ProgramInput& p : kPrograms) {
    SCOPED_TRACE(p.program);
    StageRun run = RunStage(p.program, {});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(ShowsReport(run.screen, 53, "Start", 0));
    EXPECT_TRUE(run.files.empty());
  }
}

TEST(MissingInput, InputThatIsADirectoryIsError75AndCreatesNothing) {
  for (const ProgramInput& p : kPrograms) {
    SCOPED_TRACE(p.program);
    RunOptions options;
    options.directories.push_back(p.input);
    StageRun run = RunStage(p.program, {}, options);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(ShowsReport(run.screen, 75, "Start", 0));
    EXPECT_TRUE(run.files.empty());
  }
}

}  // namespace
}  // namespace robustness
