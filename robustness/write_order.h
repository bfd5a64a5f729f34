// The order in which a run wrote its lines, rebuilt from a complete run's
// files, and the two checks that an interrupted or failed run must pass
// against it:
//  - one cut: the three files together hold exactly the writes before one
//    point of that order (the write at the point may stand torn in its file);
//  - whole records: each file on its own holds the lines of whole records.
//
// The rebuild rests on the writers' contract: an item reaches OK.TXT or the
// TOVABB file just before its label line in the log, and the label line's
// echo is that item. So the log alone gives the order of every write.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace robustness {

enum FileId : size_t { kOk = 0, kTovabb = 1, kNaplo = 2 };

// The three output files of one run, as bytes.
struct OutputSet {
  std::string ok, tovabb, naplo;
  const std::string& Of(FileId f) const { return f == kOk ? ok : f == kTovabb ? tovabb : naplo; }
};

// A file split into its lines ended by CR LF and what follows the last one.
struct SplitFile {
  std::vector<std::string_view> lines;
  std::string_view torn;
};
SplitFile SplitLines(std::string_view text);

class WriteOrder {
 public:
  // `complete` must outlive the order. Fails (gtest) when the files do not
  // fit the writers' contract.
  explicit WriteOrder(const OutputSet& complete);

  struct Write {
    FileId file;
    size_t line;        // index of the line in its file
    bool record_start;  // the first log line of a record's block
  };

  const std::vector<Write>& writes() const { return writes_; }
  const SplitFile& file(FileId f) const { return files_[f]; }

  // The three files hold the writes before one point, the write at it
  // perhaps torn when `allow_torn`. `*position` gets the point.
  ::testing::AssertionResult IsOneCut(const OutputSet& after, bool allow_torn,
                                      size_t* position) const;
  // Each file holds, on its own, the lines of whole records (no torn line).
  // With `page_cut_allowed`, a file may instead be cut inside a record where
  // the system stopped a write at a page edge (a process killed in the middle
  // of a write of several pages keeps the pages written so far): its size is
  // then a whole number of pages and its bytes begin the complete file.
  ::testing::AssertionResult EachFileHoldsWholeRecords(const OutputSet& after,
                                                       bool page_cut_allowed = false) const;
  // The record being worked on at the write `position`: its line number.
  long RecordAt(size_t position) const;

 private:
  ::testing::AssertionResult LinesMatch(FileId f, const SplitFile& got) const;

  SplitFile files_[3];
  std::vector<Write> writes_;
};

}  // namespace robustness
