// The bundled sample records through the whole chain of stage programs: every
// file the ten programs write is compared byte for byte with the expected files
// in samples/expected/ (the logs with their date lines normalised).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/stage_runner.h"

namespace {

using testing_support::Chain;
using testing_support::Files;
using testing_support::ItemsOf;
using testing_support::Lines;
using testing_support::NormaliseLog;
using testing_support::RunOptions;
using testing_support::RunPrograms;
using testing_support::StageRun;

const std::string kSamples = ZORV_SAMPLES_DIR;
constexpr int kStages = 10;

std::string ReadSample(const std::string& relative) {
  std::ifstream in(kSamples + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read samples/" << relative;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string Tovabb(int n) { return "TOVABB" + std::to_string(n) + ".TXT"; }
std::string Naplo(int n) { return "NAPLO" + std::to_string(n) + ".TXT"; }

// OK.TXT, TOVABB1..10 and NAPLO1..10: every file the chain writes.
std::vector<std::string> OutputNames() {
  std::vector<std::string> names = {"OK.TXT"};
  for (int n = 1; n <= kStages; ++n) names.push_back(Tovabb(n));
  for (int n = 1; n <= kStages; ++n) names.push_back(Naplo(n));
  return names;
}

bool IsLog(const std::string& name) { return name.rfind("NAPLO", 0) == 0; }

// The expected files of one sample ("isbn" or "input"), logs already normalised.
Files Expected(const std::string& sample) {
  Files files;
  for (const std::string& name : OutputNames()) {
    files[name] = ReadSample("expected/" + sample + "/" + name);
  }
  return files;
}

// The file as the run left it, a log with its date lines normalised.
std::string Actual(const StageRun& run, const std::string& name) {
  std::string bytes = run.File(name);
  return IsLog(name) ? NormaliseLog(bytes) : bytes;
}

// Where two files first differ, for a readable failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::vector<std::string> want = Lines(expected), got = Lines(actual);
  for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
    std::string w = i < want.size() ? want[i] : "<end of file>";
    std::string g = i < got.size() ? got[i] : "<end of file>";
    if (w != g) {
      return "line " + std::to_string(i + 1) + ": expected [" + w + "], got [" + g + "]";
    }
  }
  return "same lines, different line ends";
}

void ExpectFile(const std::string& name, const std::string& expected, const std::string& actual) {
  EXPECT_TRUE(expected == actual) << name << " differs at " << FirstDifference(expected, actual);
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string JoinLines(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += lines[i] + "\r\n";
  return out;
}

const StageRun& IsbnRun() {
  static const StageRun run = RunPrograms(Chain(), {{"ISBN.TXT", ReadSample("ISBN.TXT")}});
  return run;
}

TEST(SampleChain, EveryFileOfTheChainIsTheExpectedOne) {
  const StageRun& run = IsbnRun();
  ASSERT_EQ(run.exit_status, 0);
  const Files expected = Expected("isbn");
  for (const std::string& name : OutputNames()) {
    ExpectFile(name, expected.at(name), Actual(run, name));
  }
  EXPECT_EQ(run.File("ISBN.TXT"), ReadSample("ISBN.TXT"));
  EXPECT_EQ(run.files.size(), OutputNames().size() + 1) << "the chain wrote an unexpected file";
}

// Every item keeps the identifier field of its record line (13 digits and two
// blanks), so each stage measures the same identifier width on its input.
TEST(SampleChain, EveryItemKeepsTheIdentifierWidth) {
  const StageRun& run = IsbnRun();
  auto identifier = [](const std::string& line) {
    if (line.size() < 16) return false;
    for (size_t i = 0; i < 13; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
    }
    return line.compare(13, 2, "  ") == 0 && static_cast<unsigned char>(line[15]) > ' ';
  };
  for (const std::string& line : Lines(run.File("OK.TXT"))) {
    EXPECT_TRUE(identifier(line) && line[15] == '%') << "OK.TXT: [" << line << "]";
  }
  for (int n = 1; n <= kStages; ++n) {
    for (const std::string& line : Lines(run.File(Tovabb(n)))) {
      EXPECT_TRUE(identifier(line)) << Tovabb(n) << ": [" << line << "]";
    }
  }
}

// Records that no stage claims pass every stage unchanged and end in the last
// stage's TOVABB10.TXT, with nothing written to OK.TXT for them.
TEST(SampleChain, ARecordNoStageClaimsEndsUnchangedInTheLastFile) {
  const StageRun& run = IsbnRun();
  const std::vector<std::string> records = Lines(ReadSample("ISBN.TXT"));
  for (const std::string notation : {"808.1", "914.39", "37.015.3", "616.1-053.2"}) {
    SCOPED_TRACE(notation);
    std::string id;
    for (const std::string& line : records) {
      if (line.size() > 15 && line.substr(15) == notation) id = line.substr(0, 13);
    }
    ASSERT_FALSE(id.empty()) << "the sample lost its record";
    EXPECT_TRUE(ItemsOf(run.File("OK.TXT"), id).empty());
    for (int n = 1; n <= kStages; ++n) {
      EXPECT_EQ(ItemsOf(run.File(Tovabb(n)), id), std::vector<std::string>{"  " + notation})
          << Tovabb(n);
    }
  }
}

// How many items each stage added to OK.TXT in the expected run: one per
// writer label in its log, and in the literary stage also one per point-zero
// item, which it writes without the label.
std::vector<size_t> ItemsPerStage(const Files& expected) {
  std::vector<size_t> counts;
  for (int n = 1; n <= kStages; ++n) {
    const std::string label = n == 1 ? "FELDOLGOZVA! A feldolgozott tetelekhez irni: "
                                     : "FELDOLGOZVA! A feldolgozott tetelekhez irva: ";
    size_t count = 0;
    for (const std::string& line : Lines(expected.at(Naplo(n)))) {
      if (line == label) ++count;
      if (n == 3 && line == "Kimentjuk a pont nullas alosztas standard alakjat.") ++count;
    }
    counts.push_back(count);
  }
  return counts;
}

// A log without its number lines, whose numbers go on counting over a longer input.
std::vector<std::string> WithoutNumberLines(const std::string& log) {
  std::vector<std::string> kept;
  for (const std::string& line : Lines(log)) {
    if (line.rfind("A megvizsgalt sor szama: ", 0) == 0 ||
        line.rfind("A beolvasott sor szama: ", 0) == 0 ||
        line.rfind("Beolvasott sorok szama: ", 0) == 0) {
      continue;
    }
    kept.push_back(line);
  }
  return kept;
}

// The second run of the chain appends behind everything of the first. Its
// main stage reads ISBN.TXT again and repeats its items; stage n then reads
// a TOVABB file that holds n copies of what it held after the first run, so
// it appends n copies of its items: TOVABB<n>.TXT ends with n + 1 copies, its
// log with a second run header and n copies of its record blocks.
TEST(SampleChain, ASecondRunAppendsToEveryFile) {
  RunOptions twice;
  twice.times = 2;
  const StageRun run = RunPrograms(Chain(), {{"ISBN.TXT", ReadSample("ISBN.TXT")}}, twice);
  ASSERT_EQ(run.exit_status, 0);
  const Files expected = Expected("isbn");

  const std::vector<std::string> ok = Lines(expected.at("OK.TXT"));
  const std::vector<size_t> counts = ItemsPerStage(expected);
  std::string ok_twice = expected.at("OK.TXT");
  size_t from = 0;
  for (int n = 1; n <= kStages; ++n) {
    const size_t to = from + counts[static_cast<size_t>(n - 1)];
    ASSERT_LE(to, ok.size()) << "the expected logs and OK.TXT disagree";
    ok_twice += Repeated(JoinLines(ok, from, to), n);
    from = to;
  }
  ASSERT_EQ(from, ok.size()) << "the expected logs and OK.TXT disagree";
  ExpectFile("OK.TXT", ok_twice, run.File("OK.TXT"));

  for (int n = 1; n <= kStages; ++n) {
    ExpectFile(Tovabb(n), Repeated(expected.at(Tovabb(n)), n + 1), run.File(Tovabb(n)));
  }

  ExpectFile(Naplo(1), Repeated(expected.at(Naplo(1)), 2), Actual(run, Naplo(1)));
  for (int n = 2; n <= kStages; ++n) {
    const std::string& first = expected.at(Naplo(n));
    const std::string log = Actual(run, Naplo(n));
    ASSERT_EQ(log.compare(0, first.size(), first), 0) << Naplo(n) << " lost its first run";
    // Run header, record blocks, end-of-input line.
    const std::vector<std::string> one = WithoutNumberLines(first);
    ASSERT_GE(one.size(), 3u);
    const std::string body = JoinLines(one, 2, one.size() - 1);
    const std::string second = JoinLines(one, 0, 2) + Repeated(body, n) + one.back() + "\r\n";
    const std::vector<std::string> rest = WithoutNumberLines(log.substr(first.size()));
    ExpectFile(Naplo(n) + " (second run)", second, JoinLines(rest, 0, rest.size()));
  }
}

TEST(SampleChain, TheInputVariantGivesItsExpectedFiles) {
  const StageRun run = RunPrograms(Chain(true), {{"INPUT.TXT", ReadSample("INPUT.TXT")}});
  ASSERT_EQ(run.exit_status, 0);
  const Files expected = Expected("input");
  for (const std::string& name : OutputNames()) {
    ExpectFile(name, expected.at(name), Actual(run, name));
  }
  EXPECT_EQ(run.files.size(), OutputNames().size() + 1) << "the chain wrote an unexpected file";
}

}  // namespace
