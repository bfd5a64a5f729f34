/*
 * Ends the process in two steps: the handler stores the signal's number, then a check point runs
 * the hook and dies of that signal. A hook not set by then is skipped.
 */
#include "platform/signals.h"

#include <unistd.h>

#include <cstdlib>
#include <initializer_list>

namespace platform {

volatile std::sig_atomic_t g_stop_signal = 0;

namespace {

StopHook g_hook = nullptr;

void OnStopSignal(int signal) { g_stop_signal = signal; }

}  // namespace

void InstallStopSignals() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

void SetStopHook(StopHook hook) { g_hook = hook; }

void RunStopHook() {
  // Copied once, so a second signal during the hook does not change which one ends the process.
  int signal = g_stop_signal;
  if (g_hook != nullptr) g_hook(signal);
  DieOfSignal(signal);
}

void DieOfSignal(int signal) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  // Reached only if raise returns; SIGTERM (15) gives status 143.
  _exit(128 + signal);
}

}  // namespace platform
