// Files 2 to 4 of a run (OK.TXT, the TOVABB file, the log), written in whole
// records: lines are gathered and handed to the system together, at the end
// of a record once a tenth of a second has passed or enough has gathered, and
// at every end of the run. A run killed outright so leaves every file ending
// at a record boundary, unless the kill lands inside one of these writes: the
// kernel may then stop the write at a page boundary, and the file ends with
// part of a record, still exactly the beginning of what a whole run writes.
//
// Each line remembers the location text and line counter in force when it
// was written, so that a write that fails later is reported as the step that
// wrote the line, and the other files are cut back to what stood before it.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

class OutputFiles {
 public:
  enum File : uint8_t { kOk = 0, kTovabb = 1, kNaplo = 2 };

  struct Failure {
    int error_number;
    std::string_view location;
    long sor;
  };

  OutputFiles();
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;

  void Attach(File file, int fd) { fd_[file] = fd; }

  // Appends the parts of a line and CR LF.
  void Append(File file, std::initializer_list<std::string_view> parts, std::string_view location,
              long sor) {
    if (failed_) return;
    Buffer& buffer = pending_[file];
    size_t need = 2;
    for (std::string_view part : parts) need += part.size();
    if (buffer.size + need > buffer.capacity) buffer.Reserve(buffer.size + need);
    char* at = buffer.data.get() + buffer.size;
    for (std::string_view part : parts) {
      CopyPart(at, part.data(), part.size());
      at += part.size();
    }
    at[0] = '\r';
    at[1] = '\n';
    buffer.size += need;
    if (line_count_ == line_capacity_) GrowLines();
    // Field by field: a whole-struct copy from a temporary costs a stall.
    Line& written = lines_[line_count_++];
    written.end = flushed_[file] + buffer.size;
    written.location_data = location.data();
    written.location_size = location.size();
    written.sor = sor;
    written.file = file;
  }
  // A record is complete: writes what has gathered when it is due.
  std::optional<Failure> RecordDone();
  // Writes everything gathered. After a failure nothing more is written.
  std::optional<Failure> Flush();
  // Writes everything and closes the files.
  std::optional<Failure> Close();

 private:
  struct Line {
    uint64_t end;  // offset behind the line in its file's stream of this run
    const char* location_data;
    size_t location_size;
    long sor;
    File file;
  };

  // Copies a part of a line. Most parts are short (a sentence of the log, a
  // notation), and fixed-size moves of overlapping halves beat a call.
  static void CopyPart(char* to, const char* from, size_t size) {
    if (size >= 16) {
      if (size > 32) {
        std::memcpy(to, from, size);
        return;
      }
      char head[16], tail[16];
      std::memcpy(head, from, 16);
      std::memcpy(tail, from + size - 16, 16);
      std::memcpy(to, head, 16);
      std::memcpy(to + size - 16, tail, 16);
    } else if (size >= 8) {
      uint64_t head, tail;
      std::memcpy(&head, from, 8);
      std::memcpy(&tail, from + size - 8, 8);
      std::memcpy(to, &head, 8);
      std::memcpy(to + size - 8, &tail, 8);
    } else if (size >= 4) {
      uint32_t head, tail;
      std::memcpy(&head, from, 4);
      std::memcpy(&tail, from + size - 4, 4);
      std::memcpy(to, &head, 4);
      std::memcpy(to + size - 4, &tail, 4);
    } else if (size > 0) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
  }

  // What a file has gathered since its last write.
  struct Buffer {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    size_t capacity = 0;
    void Reserve(size_t wanted);
  };

  std::optional<Failure> FailAt(size_t failing_file, size_t written, int error,
                                const size_t* lengths);
  void GrowLines();

  int fd_[3] = {-1, -1, -1};
  Buffer pending_[3];
  uint64_t flushed_[3] = {0, 0, 0};  // bytes of this run already handed over
  std::unique_ptr<Line[]> lines_;
  size_t line_count_ = 0;
  size_t line_capacity_ = 0;
  int64_t last_flush_ns_ = 0;
  bool failed_ = false;
};

}  // namespace stage
