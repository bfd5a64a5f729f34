/*
 * Rebuilds the sequence of line writes from a complete run and measures the files of a cut-off run
 * against it. The constructor splits the three files and walks the log, putting each item line in
 * front of the log line that announces it; writes_ then holds the whole run in order. IsOneCut
 * replays that sequence to find a single stopping point for all files, while
 * EachFileHoldsWholeRecords judges each file by itself. Both first use LinesMatch to make sure
 * that the lines present are the complete run's own. The stored lines are views into the complete
 * run's bytes.
 */
#include "robustness/write_order.h"

#include <unistd.h>

#include <set>
#include <string>

namespace robustness {

namespace {

constexpr std::string_view kOkLabel = "FELDOLGOZVA! A feldolgozott tetelekhez ir";
constexpr std::string_view kTovabbLabel =
    "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez ir";
constexpr const char* kNames[3] = {"OK.TXT", "TOVABB", "NAPLO"};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The date line of a run header: 12-21-2026 - 13:49:16.
bool IsDateLine(std::string_view line) { return line.size() == 21 && line[2] == '-'; }

}  // namespace

// "a\r\nb" gives the one line "a" and the torn rest "b"; text that ends in CR LF leaves the rest
// empty. The results are views, so the bytes behind `text` must stay in place while they are used.
SplitFile SplitLines(std::string_view text) {
  SplitFile split;
  size_t start = 0;
  while (true) {
    size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) break;
    split.lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  split.torn = text.substr(start);
  return split;
}

WriteOrder::WriteOrder(const OutputSet& complete) {
  for (size_t f = 0; f < 3; ++f) {
    files_[f] = SplitLines(complete.Of(static_cast<FileId>(f)));
    EXPECT_TRUE(files_[f].torn.empty()) << kNames[f] << " of the complete run ends in a torn line";
  }
  const auto& log = files_[kNaplo].lines;
  // Index of the next unused line in OK.TXT and in the TOVABB file, addressed by kOk and kTovabb,
  // which must therefore stay 0 and 1.
  size_t next[2] = {0, 0};
  for (size_t i = 0; i < log.size(); ++i) {
    std::string_view line = log[i];
    if (StartsWith(line, kOkLabel)) writes_.push_back({kOk, next[kOk]++, false});
    if (StartsWith(line, kTovabbLabel)) writes_.push_back({kTovabb, next[kTovabb]++, false});
    // A record's block opens with "   " and "Sor szama: " in the main stage
    // and with "A megvizsgalt sor szama: " in the other stages.
    bool record_start =
        (line == "   " && i + 1 < log.size() && StartsWith(log[i + 1], "Sor szama: ")) ||
        StartsWith(line, "A megvizsgalt sor szama: ");
    writes_.push_back({kNaplo, i, record_start});
  }
  // Each item line needs its own label in the log. A surplus on either side would shift the
  // rebuilt order, so it fails here.
  EXPECT_EQ(next[kOk], files_[kOk].lines.size()) << "OK.TXT lines without their log lines";
  EXPECT_EQ(next[kTovabb], files_[kTovabb].lines.size()) << "TOVABB lines without their log lines";
}

::testing::AssertionResult WriteOrder::LinesMatch(FileId f, const SplitFile& got) const {
  const auto& want = files_[f].lines;
  if (got.lines.size() > want.size()) {
    return ::testing::AssertionFailure() << kNames[f] << " holds " << got.lines.size()
                                         << " lines, the complete run only " << want.size();
  }
  for (size_t i = 0; i < got.lines.size(); ++i) {
    if (got.lines[i] == want[i]) continue;
    // Two runs start at different times, so date lines of the log need only agree in form.
    if (f == kNaplo && IsDateLine(got.lines[i]) && IsDateLine(want[i])) continue;
    return ::testing::AssertionFailure()
           << kNames[f] << " line " << i + 1 << " is \"" << got.lines[i]
           << "\" where the complete run has \"" << want[i] << "\"";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WriteOrder::IsOneCut(const OutputSet& after, bool allow_torn,
                                                size_t* position) const {
  SplitFile got[3];
  size_t have[3];
  for (size_t f = 0; f < 3; ++f) {
    got[f] = SplitLines(after.Of(static_cast<FileId>(f)));
    have[f] = got[f].lines.size();
    if (auto match = LinesMatch(static_cast<FileId>(f), got[f]); !match) return match;
  }
  size_t count[3] = {0, 0, 0};
  size_t p = 0;
  // Replays the writes until each file has its number of lines. For the order log, log, OK, log,
  // one OK line and two log lines stop at point 3. No OK line and three log lines fail there,
  // because the OK line had to be written before the third log line.
  while (!(count[0] == have[0] && count[1] == have[1] && count[2] == have[2])) {
    if (p == writes_.size() || count[0] > have[0] || count[1] > have[1] || count[2] > have[2]) {
      return ::testing::AssertionFailure()
             << "the files are not the writes before one point of the run: OK.TXT " << have[0]
             << " lines, TOVABB " << have[1] << ", NAPLO " << have[2];
    }
    ++count[writes_[p].file];
    ++p;
  }
  for (size_t f = 0; f < 3; ++f) {
    if (got[f].torn.empty()) continue;
    if (!allow_torn) {
      return ::testing::AssertionFailure()
             << kNames[f] << " ends in a torn line \"" << got[f].torn << "\"";
    }
    // Only the write at the stop can be half done, so a torn rest must belong to that write's
    // file, and at most one file can have one.
    if (p == writes_.size() || writes_[p].file != f) {
      return ::testing::AssertionFailure()
             << kNames[f] << " ends in a torn line that is not the write at the stop";
    }
    std::string whole = std::string(files_[f].lines[writes_[p].line]) + "\r\n";
    // The rest must be shorter than the line with its CR LF. For the line "abc", the rest "abc\r"
    // is accepted; with the "\n" as well it would have been counted as a whole line.
    if (got[f].torn.size() >= whole.size() ||
        whole.compare(0, got[f].torn.size(), got[f].torn) != 0) {
      return ::testing::AssertionFailure() << kNames[f] << " ends in \"" << got[f].torn
                                           << "\", no beginning of \"" << whole << "\"";
    }
  }
  // The point is the number of whole writes, and so the index in writes_ of the first write that
  // was not completed.
  if (position != nullptr) *position = p;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WriteOrder::EachFileHoldsWholeRecords(const OutputSet& after,
                                                                 bool page_cut_allowed) const {
  // The lines of each file written before each record's first log line, and
  // at the end.
  std::set<size_t> boundaries[3];
  size_t count[3] = {0, 0, 0};
  for (const Write& write : writes_) {
    // The counts are taken before the record's first log line is added, so they describe the files
    // with all earlier records finished. The sets are kept per file because the files may stop at
    // different records.
    if (write.record_start) {
      for (size_t f = 0; f < 3; ++f) boundaries[f].insert(count[f]);
    }
    ++count[write.file];
  }
  // The end of the run closes the last record, which no later record start would mark.
  for (size_t f = 0; f < 3; ++f) boundaries[f].insert(count[f]);
  // Before the first record only the run header can stand in the log.
  boundaries[kNaplo].insert(0);
  boundaries[kNaplo].insert(2);

  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  for (size_t f = 0; f < 3; ++f) {
    const std::string& bytes = after.Of(static_cast<FileId>(f));
    SplitFile got = SplitLines(bytes);
    if (auto match = LinesMatch(static_cast<FileId>(f), got); !match) return match;
    const bool whole = got.torn.empty() && boundaries[f].count(got.lines.size()) != 0;
    if (!whole && page_cut_allowed && bytes.size() % page == 0) {
      // Cut at a page edge: the torn rest must begin the next line.
      const auto& want = files_[f].lines;
      // With no torn rest the page edge fell right behind a CR LF, and LinesMatch has already
      // compared all the lines. Otherwise the rest needs a next line to begin, so bytes after the
      // complete run's last line go on to the failure below.
      if (got.torn.empty() ||
          (got.lines.size() < want.size() &&
           (std::string(want[got.lines.size()]) + "\r\n").compare(0, got.torn.size(), got.torn) ==
               0)) {
        continue;
      }
    }
    if (!got.torn.empty()) {
      return ::testing::AssertionFailure() << kNames[f] << " ends in a torn line \"" << got.torn
                                           << "\" (" << bytes.size() << " bytes)";
    }
    if (boundaries[f].count(got.lines.size()) == 0) {
      return ::testing::AssertionFailure()
             << kNames[f] << " ends inside a record, after line " << got.lines.size();
    }
  }
  return ::testing::AssertionSuccess();
}

// Counts the record starts up to and including `position`. With starts at writes 2 and 9, position
// 1 gives 0, position 8 gives 1 and position 9 gives 2; a position past the end gives the last
// record.
long WriteOrder::RecordAt(size_t position) const {
  long record = 0;
  for (size_t p = 0; p <= position && p < writes_.size(); ++p) {
    if (writes_[p].record_start) ++record;
  }
  return record;
}

}  // namespace robustness
