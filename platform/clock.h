// Local date and time, and a pause of whole seconds.
#pragma once

namespace platform {

struct DateTime {
  int year, month, day, hour, minute, second;
};

DateTime Now();

// Sleeps; a stop signal cuts the pause short (the caller then checks it).
void SleepSeconds(int seconds);

}  // namespace platform
