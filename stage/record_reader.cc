#include "stage/record_reader.h"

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
    line += c;
    after_lf = c == '\n';
  }
}

}  // namespace stage
