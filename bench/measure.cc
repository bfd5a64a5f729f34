// Runs one program the way the benchmark runs every stage (standard input
// from /dev/null, its screen to a file) and prints its wall time, its
// processor time and its peak resident memory:
//
//   zorv_measure SCREEN_FILE PROGRAM [ARGS...]
//   -> wall_s=1.234 user_s=1.100 sys_s=0.100 max_rss_kib=3456 status=0
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double Now() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SCREEN_FILE PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  double start = Now();
  pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage = {};
  if (wait4(pid, &status, 0, &usage) != pid) return 1;
  double wall = Now() - start;
  std::printf("wall_s=%.3f user_s=%.3f sys_s=%.3f max_rss_kib=%ld status=%d\n", wall,
              Seconds(usage.ru_utime), Seconds(usage.ru_stime), usage.ru_maxrss,
              WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
