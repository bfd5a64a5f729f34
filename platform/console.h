// The text console: the screen and the keyboard.
//
// Screen on a terminal: ANSI sequences clear it and place the cursor, and the
// progress line is repainted at most about 20 times a second. Screen not on a
// terminal: clearing and cursor placement write nothing, the progress line is
// left out, and every line ends with "\n".
//
// Keyboard on a terminal: key at a time, no echo (Ctrl+C still interrupts);
// an escape sequence is one extended key. Keyboard not on a terminal: the
// bytes of standard input are the keys, in order; 0x00 and the byte after it
// are one extended key; at the end of the input no key comes any more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Console {
 public:
  Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console() { Restore(); }

  // Finds out what standard input and output are and sets a terminal
  // keyboard to key-at-a-time input.
  void Open();
  // Gives the terminal its settings back; safe to call more than once.
  void Restore();

  bool InputIsTerminal() const { return input_tty_; }
  // False once the keyboard's input has ended: no key can come any more.
  bool KeysMayCome() const { return !keys_exhausted_ || key_pos_ < keys_.size(); }

  void ClearScreen();
  void Locate(int row, int column);
  void Print(std::string_view text);
  void EndLine();
  // Whether a progress line would be shown now: only on a terminal, and,
  // unless `force`, not sooner than 1/20 s after the last repaint.
  bool ProgressDue(bool force);
  // Shows `line` on row 6, then leaves the cursor on row 7.
  void Progress(std::string_view line);
  void Flush();

  // Takes a waiting key without waiting: false when none. `key` is one byte,
  // or "\0" and a code for an extended key.
  bool PollKey(std::string& key) {
    if (keys_exhausted_) return false;
    return PollKeySlow(key);
  }

  // The final prompt: waits for a line up to Enter (the bytes up to and
  // including the first "\n", or to the end, when not a terminal).
  void ReadLine();

 private:
  bool PollKeySlow(std::string& key);
  // Makes at least one more byte available when one is waiting (without
  // blocking, unless `wait`); false when none.
  bool FillKeys(bool wait);
  bool NextKeyByte(unsigned char& byte, bool wait);

  bool opened_ = false;
  bool input_tty_ = false;
  bool output_tty_ = false;
  bool input_regular_ = false;
  bool keys_exhausted_ = true;
  bool termios_saved_ = false;
  // Starts full, so that the first poll of a run looks at once.
  unsigned polls_since_check_ = 15;
  int64_t last_key_check_ns_ = 0;
  std::string out_;
  std::string keys_;
  size_t key_pos_ = 0;
  int64_t last_paint_ns_ = 0;
  alignas(8) unsigned char saved_termios_[128] = {};
};

}  // namespace platform
