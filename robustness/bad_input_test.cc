// Input files no catalogue should hold, read end to end by real programs:
// control and high bytes, line ends of every kind and at every place of the
// reading blocks, a 1Ah, and a line of a hundred megabytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robustness/child_process.h"
#include "stage/strings.h"
#include "testing/stage_runner.h"

namespace robustness {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

using testing_support::CrLf;
using testing_support::NormaliseLog;
using testing_support::RunStage;
using testing_support::StageRun;

// What szakfoiskolai logs for records that lie outside its range and need no
// cleanup: each is handed on as it was read.
std::string HandOnLog(const std::vector<std::string>& records, size_t width) {
  std::vector<std::string> log = {"   ", "<date>"};
  long n = 0;
  for (const std::string& record : records) {
    log.push_back("A megvizsgalt sor szama: " + stage::NumberText(++n));
    log.push_back(record);
    log.push_back("Az elemzendo sor: " + record.substr(width));
    log.push_back("PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ");
    log.push_back(record);
  }
  log.push_back("Nincs tobb beolvasando sor.");
  return CrLf(log);
}

TEST(BadInput, EveryRecordLineIsHandedOnAsItWasRead) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> records;
  };
  const std::string a294(294, '5');
  const Case cases[] = {
      {"NUL bytes and bytes above 127",
       std::string("0001  51\0"
                   "2\xf3\r\n0002  \xff\xfe\x80\x1b\r\n",
                   23),
       {std::string("0001  51\0"
                    "2\xf3",
                    11),
        "0002  \xff\xfe\x80\x1b"}},
      {"lines ended by LF alone are one line",
       "0001  51.2\n0002  66\n",
       {"0001  51.2\n0002  66\n"}},
      {"a CR right after an ordinary LF stays in the line",
       "0001  51\n\r2\r\n0002  66\r\n",
       {"0001  51\n\r2", "0002  66"}},
      {"every LF right after the ending CR is skipped",
       "0001  51\r\n\n\n0002  66\r\n",
       {"0001  51", "0002  66"}},
      {"1Ah ends the input",
       "0001  51\r\n0002  6\x1a"
       "6\r\n0003  7\r\n",
       {"0001  51", "0002  6"}},
      {"a last line without CR is delivered", "0001  51\r\n0002  66", {"0001  51", "0002  66"}},
      {"a long line comes in pieces of 255 bytes",
       "0001  " + a294 + "\r\n0002  66\r\n",
       {"0001  " + a294.substr(0, 249), a294.substr(249), "0002  66"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageRun run = RunStage("szakfoiskolai", {{"TOVABB5.TXT", c.bytes}});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.File("TOVABB6.TXT"), CrLf(c.records));
    EXPECT_EQ(NormaliseLog(run.File("NAPLO6.TXT")), HandOnLog(c.records, 6));
    EXPECT_EQ(run.File("OK.TXT"), "");
  }
}

// Line ends that fall on the edge between two blocks of reading: a CR as
// the last byte of a block with its LF in the next, LFs on both sides, a
// 255-byte piece that ends at the edge.
TEST(BadInput, LineEndsAcrossReadingBlocks) {
  for (size_t edge : {size_t{65536}, size_t{131072}}) {
    for (bool piece_at_edge : {false, true}) {
      for (long shift = -3; shift <= 3; ++shift) {
        const size_t at = static_cast<size_t>(static_cast<long>(edge) + shift);
        SCOPED_TRACE((piece_at_edge ? "piece ends at " : "CR at ") + std::to_string(at));
        std::vector<std::string> records;
        std::string bytes;
        auto add = [&](std::string line, std::string_view end) {
          for (size_t from = 0; from < line.size(); from += 255) {
            records.push_back(line.substr(from, 255));
          }
          bytes += line;
          bytes += end;
        };
        // Lines of 100 bytes, then one of 121 to 222 bytes, so that the next
        // line starts at `start`.
        auto fill_to = [&](size_t start) {
          while (start - bytes.size() > 102 + 122) add("0001  " + std::string(94, '6'), "\r\n");
          add("0002  " + std::string(start - bytes.size() - 8, '6'), "\r\n");
        };
        if (piece_at_edge) {
          fill_to(at - 255);
          add("0003  " + std::string(289, '7'), "\r\n");
        } else {
          fill_to(at - 20);
          add("0003  " + std::string(14, '7'), "\r\n\n\n");
        }
        bytes += "0004  66\n\r\r\n0005  5\r";
        records.push_back("0004  66\n\r");
        records.push_back("0005  5");
        StageRun run = RunStage("szakfoiskolai", {{"TOVABB5.TXT", bytes}});
        EXPECT_EQ(run.File("TOVABB6.TXT"), CrLf(records));
      }
    }
  }
}

TEST(BadInput, FilesOfOneKindOfByte) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string log_after_header;
    std::string screen_part;
  };
  const std::string summary = "A program sikeresen lefutott.\n";
  const std::string error5_first =
      "Hiba! Szama: 5 \nHelye: Start\nA legutoljara beolvasott sor szama:  1 \n";
  const Case cases[] = {
      {"empty", "", CrLf({"Nincs tobb beolvasando sor."}), summary},
      {"only 1Ah", std::string(100, '\x1a'), CrLf({"Nincs tobb beolvasando sor."}), summary},
      // The first line is empty and has no blank to measure the width on.
      {"only CRs", std::string(100, '\r'), "", error5_first},
      {"only CR LF", "\r\n\r\n\r\n", "", error5_first},
      // One line of LFs, delivered in pieces, without a blank.
      {"only LFs", std::string(600, '\n'), "", error5_first},
      // After a first line, an empty one is shorter than the width.
      {"a line, then only CRs", "0001  51\r\r\r",
       CrLf({"A megvizsgalt sor szama:  1 ", "0001  51", "Az elemzendo sor: 51",
             "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ", "0001  51",
             "A megvizsgalt sor szama:  2 ", ""}),
       "Hiba! Szama: 5 \nHelye: megszakit\xf3 szubrutin\nA legutoljara beolvasott sor szama:  2 "
       "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageRun run = RunStage("szakfoiskolai", {{"TOVABB5.TXT", c.bytes}});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(NormaliseLog(run.File("NAPLO6.TXT")), CrLf({"   ", "<date>"}) + c.log_after_header);
    EXPECT_NE(run.screen.find(c.screen_part), std::string::npos) << run.screen;
  }
}

// A line of about a hundred megabytes without any CR is read in pieces of
// 255 bytes, each a record of its own, in memory that does not grow with
// the line. Each piece is an identifier, a number, a blank and a rest that
// the main stage drops, so each gives one finished item.
TEST(BadInput, HundredMegabyteLineIsReadInPiecesInBoundedMemory) {
  constexpr size_t kPieces = 400000;
  constexpr long kMemoryBoundKib = 64 * 1024;
  std::string piece = "0001  5 " + std::string(247, ')');
  ASSERT_EQ(piece.size(), 255u);
  TempDir dir;
  {
    std::string block;
    for (int i = 0; i < 4096; ++i) block += piece;
    std::FILE* file = std::fopen(dir.File("ISBN.TXT").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    for (size_t written = 0; written < kPieces; written += 4096) {
      size_t count = std::min<size_t>(4096, kPieces - written);
      ASSERT_EQ(std::fwrite(block.data(), 255, count, file), count);
    }
    std::fclose(file);
  }
  // The log of this run would be larger than the input: it goes nowhere.
  ASSERT_EQ(symlink("/dev/null", dir.File("NAPLO1.TXT").c_str()), 0);
  ChildExit exit = WaitForChild(StartProgram("fomodul", dir.path()), 300);
  ASSERT_FALSE(exit.timed_out);
  EXPECT_TRUE(exit.exited);
  EXPECT_EQ(exit.exit_code, 0);
  // A sanitizer keeps freed memory aside and shadows all of it, so the
  // program's own bound shows only in an ordinary build.
  if (!kSanitized) {
    EXPECT_LT(exit.max_rss_kib, kMemoryBoundKib);
  }
  std::string ok = ReadFile(dir.File("OK.TXT"));
  std::string want_line = "0001  %5\r\n";
  ASSERT_EQ(ok.size(), kPieces * want_line.size());
  for (size_t at = 0; at < ok.size(); at += want_line.size()) {
    ASSERT_EQ(ok.compare(at, want_line.size(), want_line), 0) << "item " << at / want_line.size();
  }
  EXPECT_EQ(ReadFile(dir.File("TOVABB1.TXT")), "");
  EXPECT_NE(ReadFile(dir.File(".screen")).find("A program sikeresen lefutott."), std::string::npos);
}

}  // namespace
}  // namespace robustness
