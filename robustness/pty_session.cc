/*
 * Runs a program as a child on the slave end of a pseudo-terminal and drives it from the master
 * end. Type writes keys to the master; output is read back only while WaitForScreen or WaitForExit
 * runs, since these call Drain, which feeds the bytes to screen_. Between waits the screen
 * therefore stands still. Once WaitForExit has reaped the child, pid_ is -1, so the destructor
 * does not signal a process number that may belong to another process by then.
 */
#include "robustness/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "testing/stage_runner.h"

namespace robustness {

PtySession::PtySession(std::string_view program, const std::string& dir) {
  struct winsize size = {};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  std::string path = testing_support::ProgramPath(program);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    close(master_);
    // Only a session leader without a controlling terminal can take one with TIOCSCTTY, so setsid
    // must come first. With it in place, a typed Ctrl+C byte can reach the program as SIGINT.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(slave_, 1);
    dup2(slave_, 2);
    // A slave descriptor that is itself 0, 1 or 2 now serves as a standard stream and must stay
    // open.
    if (slave_ > 2) close(slave_);
    if (chdir(dir.c_str()) != 0) _exit(127);
    char* argv[] = {path.data(), nullptr};
    execv(path.c_str(), argv);
    // _exit skips the exit handlers and the buffered output that the child copied from the test
    // process.
    _exit(127);
  }
  // The test keeps its own end of the terminal open, so that the screen can
  // still be read once the program has ended.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(master_);
  close(slave_);
}

termios PtySession::Settings() const {
  termios settings = {};
  tcgetattr(slave_, &settings);
  return settings;
}

void PtySession::Type(std::string_view keys) {
  while (!keys.empty()) {
    ssize_t put = write(master_, keys.data(), keys.size());
    if (put <= 0) return;
    keys.remove_prefix(static_cast<size_t>(put));
  }
}

void PtySession::Drain(int wait_ms) {
  struct pollfd request = {master_, POLLIN, 0};
  if (poll(&request, 1, wait_ms) <= 0) return;
  char chunk[4096];
  while (true) {
    ssize_t got = read(master_, chunk, sizeof chunk);
    // The master is non-blocking, so read returns -1 once the waiting output is used up, and that
    // ends the loop.
    if (got <= 0) return;
    screen_.Feed(std::string_view(chunk, static_cast<size_t>(got)));
  }
}

bool PtySession::WaitForScreen(const std::function<bool(const ScreenModel&)>& condition,
                               double timeout_seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_seconds);
  // The condition is tested before the clock, so a screen that already satisfies it gives true
  // without any reading.
  while (!condition(screen_)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Drain(10);
  }
  return true;
}

ChildExit PtySession::WaitForExit(double timeout_seconds) {
  ChildExit result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_seconds);
  int status = 0;
  struct rusage usage = {};
  while (true) {
    // Reading while waiting keeps a program with much output from blocking on a full terminal
    // buffer, where it could not end.
    Drain(5);
    pid_t done = wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) break;
    if (done < 0) return result;
    if (std::chrono::steady_clock::now() > deadline) {
      result.timed_out = true;
      kill(pid_, SIGKILL);
      wait4(pid_, &status, 0, &usage);
      break;
    }
  }
  pid_ = -1;
  // Output written between the last read and the end of the program is still in the terminal; this
  // brings it to the screen.
  Drain(0);
  result.exited = WIFEXITED(status);
  if (result.exited) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.max_rss_kib = usage.ru_maxrss;
  return result;
}

std::string SettingsDifference(const termios& before, const termios& after) {
  std::string differences;
  if (before.c_iflag != after.c_iflag) differences += " c_iflag";
  if (before.c_oflag != after.c_oflag) differences += " c_oflag";
  if (before.c_cflag != after.c_cflag) differences += " c_cflag";
  if (before.c_lflag != after.c_lflag) differences += " c_lflag";
  if (std::memcmp(before.c_cc, after.c_cc, sizeof before.c_cc) != 0) differences += " c_cc";
  if (cfgetispeed(&before) != cfgetispeed(&after)) differences += " input speed";
  if (cfgetospeed(&before) != cfgetospeed(&after)) differences += " output speed";
  return differences;
}

}  // namespace robustness
