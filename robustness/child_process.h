// What the fault, signal and terminal tests need beyond the plain stage
// runner: a program started in a directory of the test's own, left running
// while the test acts on it, and waited for with its exit, its signal and its
// peak memory.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace robustness {

// A fresh directory under /tmp, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, std::string_view bytes);
// The whole file, or "<missing>" when there is none.
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// The size of the file, or -1.
long long FileSize(const std::string& path);

struct ChildExit {
  bool exited = false;  // ended by exit
  int exit_code = -1;
  int signal = 0;          // the signal that ended it
  bool timed_out = false;  // still running at the deadline: killed
  long max_rss_kib = 0;    // peak resident memory
};

// Starts `program` (a built stage program) with `dir` as its working
// directory, standard input from `stdin_path` and standard output and error
// to files .screen and .errors in `dir`.
pid_t StartProgram(std::string_view program, const std::string& dir,
                   const std::string& stdin_path = "/dev/null",
                   const std::vector<std::string>& args = {});

// Waits for the child; one still running after `timeout_seconds` is killed.
ChildExit WaitForChild(pid_t pid, double timeout_seconds);

// Polls `condition` every millisecond until it holds (true) or the time is
// up (false).
bool WaitUntil(const std::function<bool()>& condition, double timeout_seconds);

}  // namespace robustness
