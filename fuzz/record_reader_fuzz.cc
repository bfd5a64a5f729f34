// The record reader on arbitrary bytes, fed through a file: it delivers
// exactly the lines that the reading rules make of the bytes before the
// first 1Ah, none longer than 255 bytes, and the reading ends.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "stage/record_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int fd = memfd_create("records", 0);
  if (fd < 0) return 0;
  if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return 0;
  }
  lseek(fd, 0, SEEK_SET);
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t end = input.find('\x1a');
  if (end != std::string::npos) input.resize(end);

  // The lines as the reading rules give them: a CR ends a line unless an
  // ordinary LF stands right before it, the LFs right behind an ending CR
  // are skipped, and a line that reaches 255 bytes ends there unless its
  // ending CR comes next.
  std::vector<std::string> expected;
  {
    std::string current;
    bool after_lf = false;
    size_t i = 0;
    while (i < input.size()) {
      char c = input[i];
      bool ending_cr = c == '\r' && !after_lf;
      if (current.size() == stage::kMaxRecordLine && !ending_cr) {
        expected.push_back(current);
        current.clear();
        continue;
      }
      ++i;
      if (ending_cr) {
        while (i < input.size() && input[i] == '\n') ++i;
        expected.push_back(current);
        current.clear();
        after_lf = false;
        continue;
      }
      current += c;
      after_lf = c == '\n';
    }
    if (!current.empty()) expected.push_back(current);
  }

  stage::RecordReader reader(fd);
  std::string line;
  size_t lines = 0;
  while (!reader.AtEnd()) {
    reader.ReadLine(line);
    if (lines >= expected.size() || line != expected[lines]) abort();
    ++lines;
  }
  close(fd);
  if (lines != expected.size()) abort();
  return 0;
}
