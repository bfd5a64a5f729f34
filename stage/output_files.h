// Files 2 to 4 of a run (OK.TXT, the TOVABB file, the log), written in whole
// records: lines are gathered and handed to the system together, at the end
// of a record once a tenth of a second has passed or enough has gathered, and
// at every end of the run. A run killed outright so leaves every file ending
// with the last line of a whole record.
//
// Each line remembers the location text and line counter in force when it
// was written, so that a write that fails later is reported as the step that
// wrote the line, and the other files are cut back to what stood before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  // Appends `line` and CR LF.
  void Append(File file, std::string_view line, std::string_view location, long sor);
  // A record is complete: writes what has gathered when it is due.
  std::optional<Failure> RecordDone();
  // Writes everything gathered. After a failure nothing more is written.
  std::optional<Failure> Flush();
  // Writes everything and closes the files.
  std::optional<Failure> Close();

 private:
  struct Line {
    uint64_t end;  // offset behind the line in its file's stream of this run
    std::string_view location;
    long sor;
    File file;
  };

  std::optional<Failure> FailAt(size_t failing_file, size_t written, int error,
                                const size_t* lengths);

  int fd_[3] = {-1, -1, -1};
  std::string pending_[3];
  uint64_t flushed_[3] = {0, 0, 0};  // bytes of this run already handed over
  std::vector<Line> lines_;
  size_t pending_bytes_ = 0;
  int64_t last_flush_ns_ = 0;
  bool failed_ = false;
};

}  // namespace stage
