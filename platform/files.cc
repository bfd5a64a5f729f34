/*
 * Wraps POSIX file calls and hands failures back as values. The openers examine the descriptor
 * they have just opened, not the path, so check and later use concern the same file. Reading is a
 * check point for stop signals; writing is not.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/signals.h"

namespace platform {

OpenResult OpenForReading(const char* path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {-1, errno};
  struct stat info = {};
  // A read-only open succeeds on a directory, so it has to be refused here.
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    return {-1, EISDIR};
  }
  return {fd, 0};
}

OpenResult OpenForAppending(const char* path) {
  int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return {-1, errno};
  struct stat info = {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0222) == 0) {
    close(fd);
    return {-1, EACCES};
  }
  return {fd, 0};
}

ssize_t ReadSome(int fd, char* data, size_t size) {
  while (true) {
    ssize_t got = read(fd, data, size);
    if (got >= 0 || errno != EINTR) return got;
    CheckStopSignal();
  }
}

WriteResult WriteAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t put = write(fd, data + done, size - done);
    if (put < 0) {
      // An interrupted write resumes at `done`, so a stop signal does not end the loop half way.
      if (errno == EINTR) continue;
      return {done, errno};
    }
    if (put == 0) return {done, EIO};
    done += static_cast<size_t>(put);
  }
  return {done, 0};
}

bool CutBack(int fd, size_t excess) {
  struct stat info = {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  off_t keep = info.st_size - static_cast<off_t>(excess);
  // Cutting 130 bytes from a file of 100 would give -30; the file is emptied instead.
  if (keep < 0) keep = 0;
  return ftruncate(fd, keep) == 0;
}

void Close(int fd) {
  if (fd >= 0) close(fd);
}

}  // namespace platform
