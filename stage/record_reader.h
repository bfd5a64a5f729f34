// Reads record lines from a stage's input file. A line ends at a CR, and
// every LF right behind that CR is skipped. An LF elsewhere is an ordinary
// byte, and a CR directly after such an LF stays in the line too. A line holds
// at most 255 bytes; a longer one is delivered in pieces, the next piece
// starting right after the 255th byte (a piece that the line's CR follows
// directly ends with that CR, so no empty line is left behind). The input
// ends at its physical end or at the first byte 1Ah.
#pragma once

#include <string>
#include <vector>

namespace stage {

inline constexpr size_t kMaxRecordLine = 255;

class RecordReader {
 public:
  // Reads from `fd`, which stays the caller's. Read failures are run-time
  // errors (thrown as `RunEnd`).
  explicit RecordReader(int fd);

  // The end-of-input test: the physical end is reached or the next byte is 1Ah.
  bool AtEnd() { return !Peek(); }
  // Reads the next record line into `line`.
  void ReadLine(std::string& line);

 private:
  // True when a byte other than 1Ah is there to read at `pos_`.
  bool Peek() {
    if (pos_ == end_ && !Fill()) return false;
    return buffer_[pos_] != '\x1a';
  }
  bool Fill();

  int fd_;
  std::vector<char> buffer_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool physical_end_ = false;
  // The last byte of a piece cut at 255 bytes was an LF of the line.
  bool piece_ended_after_lf_ = false;
};

}  // namespace stage
