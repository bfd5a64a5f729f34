// Stop signals from outside (SIGINT, SIGTERM, SIGHUP). The handler only
// records the signal; the program acts on it at its next check point, where
// it is safe to write the files out, restore the terminal and die.
#pragma once

#include <csignal>

namespace platform {

extern volatile std::sig_atomic_t g_stop_signal;

// Installs the handlers (without SA_RESTART, so that a blocked read returns)
// and ignores SIGPIPE, so that a closed screen pipe loses no file data.
void InstallStopSignals();

// Called at a check point when a stop signal has come; must not return.
using StopHook = void (*)(int signal);
void SetStopHook(StopHook hook);

[[noreturn]] void RunStopHook();

// The check point: cheap enough for every character of a scan.
inline void CheckStopSignal() {
  if (g_stop_signal != 0) RunStopHook();
}

// Ends the process as if the signal had not been caught.
[[noreturn]] void DieOfSignal(int signal);

}  // namespace platform
