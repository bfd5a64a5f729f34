/*
 * Runs programs as child processes for the tests and handles the files they use. A test makes a
 * directory, starts a program in it, may act on it while polling a condition, and then collects
 * its end. StartProgram returns without waiting, so each pid should go to WaitForChild, which
 * reaps it.
 */
#include "robustness/child_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "testing/stage_runner.h"

namespace robustness {

TempDir::TempDir() {
  char pattern[] = "/tmp/zorv_robust_XXXXXX";
  char* made = mkdtemp(pattern);
  if (made == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = made;
}

TempDir::~TempDir() { testing_support::RemoveTree(path_); }

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Uses lstat, so a symbolic link counts as existing even when its target is missing; FileSize
// follows the link and gives -1 there.
bool Exists(const std::string& path) {
  struct stat info = {};
  return lstat(path.c_str(), &info) == 0;
}

long long FileSize(const std::string& path) {
  struct stat info = {};
  if (stat(path.c_str(), &info) != 0) return -1;
  return static_cast<long long>(info.st_size);
}

pid_t StartProgram(std::string_view program, const std::string& dir, const std::string& stdin_path,
                   const std::vector<std::string>& args) {
  std::string path = testing_support::ProgramPath(program);
  std::vector<std::string> arg_strings = {path};
  arg_strings.insert(arg_strings.end(), args.begin(), args.end());
  // These pointers lead into `arg_strings`, which must not change from here on. All strings are
  // built before the fork, because the child may not allocate.
  std::vector<char*> argv;
  for (auto& arg : arg_strings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::string screen = dir + "/.screen", errors = dir + "/.errors";

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    int in = open(stdin_path.c_str(), O_RDONLY);
    int out = open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The directory changes only after the three opens, so relative paths given for them still
    // resolve against the parent's directory. Status 127 marks a failed set-up or exec.
    if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

ChildExit WaitForChild(pid_t pid, double timeout_seconds) {
  ChildExit result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_seconds);
  int status = 0;
  struct rusage usage = {};
  while (true) {
    pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    // When the wait itself fails, the result keeps its defaults: neither exited nor signalled,
    // exit code -1.
    if (done < 0) return result;
    if (std::chrono::steady_clock::now() > deadline) {
      result.timed_out = true;
      kill(pid, SIGKILL);
      // The killed child must still be reaped, this time with a blocking wait. It usually reports
      // signal 9, but may show a normal exit if it ended just before the kill.
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  result.exited = WIFEXITED(status);
  if (result.exited) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.max_rss_kib = usage.ru_maxrss;
  return result;
}

bool WaitUntil(const std::function<bool()>& condition, double timeout_seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_seconds);
  // The condition is tested before the clock, so it is tried at least once even with a timeout of
  // 0.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace robustness
