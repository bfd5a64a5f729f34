// A text screen of fixed size that follows what a terminal shows: printable
// bytes at the cursor, CR, LF (scrolling at the bottom), backspace, and the
// sequences the stage programs send (ESC[r;cH, ESC[H, ESC[2J, ESC[K). Other
// escape sequences are taken whole and ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace robustness {

class ScreenModel {
 public:
  ScreenModel(int rows, int columns);

  void Feed(std::string_view bytes);
  // Row `row` (from 1) without its trailing blanks.
  std::string Row(int row) const;
  // Rows `first` to `last`, each without its trailing blanks and ended by "\n".
  std::string Rows(int first, int last) const;
  // Every row, as `Rows` gives them (for failure messages).
  std::string Text() const { return Rows(1, rows_); }
  bool Shows(std::string_view text) const;

 private:
  void Put(char c);
  void LineFeed();
  void Control(char final_byte);

  int rows_, columns_;
  std::vector<std::string> cells_;
  int row_ = 0, column_ = 0;
  enum class State { kText, kEscape, kControl } state_ = State::kText;
  std::string parameters_;
};

}  // namespace robustness
