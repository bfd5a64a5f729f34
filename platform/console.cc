#include "platform/console.h"

#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/signals.h"

namespace platform {

namespace {

static_assert(sizeof(termios) <= 128, "saved terminal settings do not fit");

int64_t MonotonicNs() {
  struct timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

constexpr int64_t kRepaintIntervalNs = 50'000'000;
// A terminal or pipe is asked for keys at most once a millisecond, and the
// clock is read once per this many polls: a scan polls at every character,
// and a system call each time would cost more than the scan itself.
constexpr unsigned kPollsPerClockRead = 16;
constexpr int64_t kKeyCheckIntervalNs = 1'000'000;

}  // namespace

void Console::Open() {
  if (opened_) return;
  opened_ = true;
  output_tty_ = isatty(STDOUT_FILENO) == 1;
  input_tty_ = isatty(STDIN_FILENO) == 1;
  struct stat info = {};
  if (fstat(STDIN_FILENO, &info) != 0) {
    keys_exhausted_ = true;
    return;
  }
  keys_exhausted_ = false;
  input_regular_ = S_ISREG(info.st_mode);
  if (input_tty_) {
    termios settings = {};
    if (tcgetattr(STDIN_FILENO, &settings) == 0) {
      std::memcpy(saved_termios_, &settings, sizeof settings);
      termios_saved_ = true;
      settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
      settings.c_cc[VMIN] = 0;
      settings.c_cc[VTIME] = 0;
      // TCSANOW keeps the keys typed before the program started.
      tcsetattr(STDIN_FILENO, TCSANOW, &settings);
    }
  }
}

void Console::Restore() {
  Flush();
  if (termios_saved_) {
    termios settings = {};
    std::memcpy(&settings, saved_termios_, sizeof settings);
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
    termios_saved_ = false;
  }
}

void Console::ClearScreen() {
  if (output_tty_) out_ += "\x1b[H\x1b[2J";
}

void Console::Locate(int row, int column) {
  if (!output_tty_) return;
  out_ += "\x1b[";
  out_ += std::to_string(row);
  out_ += ';';
  out_ += std::to_string(column);
  out_ += 'H';
}

void Console::Print(std::string_view text) { out_ += text; }

void Console::EndLine() {
  out_ += '\n';
  if (out_.size() > 4096) Flush();
}

bool Console::ProgressDue(bool force) {
  if (!output_tty_) return false;
  int64_t now = MonotonicNs();
  if (!force && now - last_paint_ns_ < kRepaintIntervalNs) return false;
  last_paint_ns_ = now;
  return true;
}

void Console::Progress(std::string_view line) {
  Locate(6, 1);
  out_ += line;
  out_ += "\x1b[K\n";
  Flush();
}

void Console::Flush() {
  if (out_.empty()) return;
  // The screen is not one of the stage's files: a screen that cannot be
  // written to costs nothing but the screen.
  WriteAll(STDOUT_FILENO, out_.data(), out_.size());
  out_.clear();
}

bool Console::FillKeys(bool wait) {
  if (key_pos_ < keys_.size()) return true;
  if (keys_exhausted_) return false;
  keys_.clear();
  key_pos_ = 0;
  if (!input_regular_ && !wait) {
    // A terminal in key-at-a-time mode (VMIN = 0) returns at once anyway.
    if (!input_tty_) {
      struct pollfd request = {STDIN_FILENO, POLLIN, 0};
      int ready = poll(&request, 1, 0);
      if (ready < 0) return false;
      if (ready == 0) return false;
      if ((request.revents & POLLNVAL) != 0) {
        keys_exhausted_ = true;
        return false;
      }
    }
  }
  char chunk[4096];
  ssize_t got = ReadSome(STDIN_FILENO, chunk, input_regular_ ? sizeof chunk : 1024);
  if (got < 0) {
    if (errno == EAGAIN) return false;
    keys_exhausted_ = true;
    return false;
  }
  if (got == 0) {
    // A terminal in key-at-a-time mode reads 0 when no key is waiting.
    if (input_tty_ && !wait) return false;
    keys_exhausted_ = true;
    return false;
  }
  keys_.assign(chunk, static_cast<size_t>(got));
  return true;
}

bool Console::NextKeyByte(unsigned char& byte, bool wait) {
  if (!FillKeys(wait)) return false;
  byte = static_cast<unsigned char>(keys_[key_pos_++]);
  return true;
}

bool Console::PollKeySlow(std::string& key) {
  if (key_pos_ >= keys_.size() && !input_regular_) {
    if (++polls_since_check_ < kPollsPerClockRead) return false;
    polls_since_check_ = 0;
    int64_t now = MonotonicNs();
    if (now - last_key_check_ns_ < kKeyCheckIntervalNs) return false;
    last_key_check_ns_ = now;
  }
  unsigned char byte = 0;
  if (!NextKeyByte(byte, false)) return false;
  key.assign(1, static_cast<char>(byte));
  if (input_tty_) {
    if (byte == 0x1b) {
      // An escape sequence (arrow keys, function keys) is one extended key:
      // ESC, "[" or "O", parameters, and a final byte.
      unsigned char next = 0;
      if (NextKeyByte(next, false)) {
        if (next == '[' || next == 'O') {
          unsigned char last = next;
          while (NextKeyByte(last, false) && !(last >= 0x40 && last <= 0x7e)) {
          }
          key.assign(1, '\0');
          key += static_cast<char>(last);
        } else {
          key.assign(1, '\0');
          key += static_cast<char>(next);
        }
      }
    }
  } else if (byte == 0) {
    unsigned char code = 0;
    // The code comes with the 0x00 or not at all: a poll never waits.
    if (NextKeyByte(code, false)) key += static_cast<char>(code);
  }
  return true;
}

void Console::ReadLine() {
  Flush();
  if (input_tty_ && termios_saved_) {
    termios settings = {};
    std::memcpy(&settings, saved_termios_, sizeof settings);
    settings.c_lflag |= ICANON | ECHO;
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  }
  unsigned char byte = 0;
  while (NextKeyByte(byte, true)) {
    if (byte == '\n') break;
  }
}

}  // namespace platform
