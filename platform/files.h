// Plain POSIX files: open for reading, open for appending (created when
// missing, never truncated), read, write, cut back.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform {

// fd >= 0 on success; otherwise fd is -1 and error holds errno.
struct OpenResult {
  int fd;
  int error;
};

OpenResult OpenForReading(const char* path);
// A file that carries no write permission at all counts as read-only and is
// refused with EACCES, whoever runs the program.
OpenResult OpenForAppending(const char* path);

// Reads at most `size` bytes; returns the count, 0 at the end, -1 with errno.
// Retries after a signal unless a stop signal is pending.
ssize_t ReadSome(int fd, char* data, size_t size);

struct WriteResult {
  size_t written;
  int error;  // 0 when everything was written
};
WriteResult WriteAll(int fd, const char* data, size_t size);

// Cuts the file back by `excess` bytes from its end; false when it cannot.
bool CutBack(int fd, size_t excess);

void Close(int fd);

}  // namespace platform
