// A stage program on a pseudo-terminal of 25 rows and 80 columns, as a
// person at a console runs it: the test types keys and reads the screen.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <string_view>

#include "robustness/child_process.h"
#include "robustness/screen_model.h"

namespace robustness {

class PtySession {
 public:
  // Starts `program` in `dir` with the terminal as its standard input,
  // output and error, and as its controlling terminal.
  PtySession(std::string_view program, const std::string& dir);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // The terminal's settings as the program sees them now.
  termios Settings() const;
  // Types `keys` at the terminal.
  void Type(std::string_view keys);
  // Reads the program's output until the screen satisfies `condition`
  // (true) or the time is up (false).
  bool WaitForScreen(const std::function<bool(const ScreenModel&)>& condition,
                     double timeout_seconds);
  // Reads the output until the program ends; kills it at the deadline.
  ChildExit WaitForExit(double timeout_seconds);

  const ScreenModel& screen() const { return screen_; }

 private:
  // Reads what output there is, waiting at most `wait_ms` for some.
  void Drain(int wait_ms);

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  ScreenModel screen_{25, 80};
};

// The fields of two terminal settings that differ, or "" when none does.
std::string SettingsDifference(const termios& before, const termios& after);

}  // namespace robustness
