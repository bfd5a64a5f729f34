#include "stage/record_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "stage/run_end.h"

namespace stage {

RecordReader::RecordReader(int fd) : fd_(fd), buffer_(64 * 1024) {}

bool RecordReader::Fill() {
  if (physical_end_) return false;
  ssize_t got = platform::ReadSome(fd_, buffer_.data(), buffer_.size());
  if (got < 0) throw RunEnd::Error(kDeviceIoError);
  if (got == 0) {
    physical_end_ = true;
    return false;
  }
  pos_ = 0;
  end_ = static_cast<size_t>(got);
  return true;
}

void RecordReader::ReadLine(std::string& line) {
  line.clear();
  bool after_lf = piece_ended_after_lf_;
  piece_ended_after_lf_ = false;
  while (Peek()) {
    // Take the run of ordinary bytes up to the next CR or 1Ah at once.
    const char* from = buffer_.data() + pos_;
    size_t room = std::min(end_ - pos_, kMaxRecordLine - line.size());
    const char* stop = static_cast<const char*>(std::memchr(from, '\r', room));
    size_t run = stop == nullptr ? room : static_cast<size_t>(stop - from);
    if (const void* eof = std::memchr(from, '\x1a', run)) {
      run = static_cast<size_t>(static_cast<const char*>(eof) - from);
    }
    if (run > 0) {
      line.append(from, run);
      pos_ += run;
      after_lf = line.back() == '\n';
      continue;
    }
    // At a CR, a 1Ah (which Peek turns into the end) or a full piece.
    char c = buffer_[pos_];
    bool ending_cr = c == '\r' && !after_lf;
    if (line.size() == kMaxRecordLine && !ending_cr) {
      piece_ended_after_lf_ = after_lf;
      return;
    }
    ++pos_;
    if (ending_cr) {
      while (Peek() && buffer_[pos_] == '\n') ++pos_;
      return;
    }
    line += c;  // a CR right after an ordinary LF stays in the line
    after_lf = false;
  }
}

}  // namespace stage
