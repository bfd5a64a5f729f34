/*
 * Reads local wall-clock time and resumes interrupted sleeps after a stop check.
 */
#include "platform/clock.h"

#include <time.h>

#include <cerrno>

#include "platform/signals.h"

namespace platform {

DateTime Now() {
  time_t now = time(nullptr);
  struct tm local = {};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

void SleepSeconds(int seconds) {
  // nanosleep writes the unslept time back here, so a retry sleeps only the remainder.
  struct timespec left = {seconds, 0};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) CheckStopSignal();
}

}  // namespace platform
