/*
 * Turns a stream of terminal output into a grid of characters that tests can read. Feed runs a
 * small state machine: plain bytes go to Put or move the cursor, while ESC [ starts a sequence
 * whose parameters are collected until its final byte hands them to Control. The state and the
 * parameters outlast a call, so a sequence split between two reads is still understood. The cursor
 * counts from 0, Row and Rows from 1.
 */
#include "robustness/screen_model.h"

#include <algorithm>

namespace robustness {

ScreenModel::ScreenModel(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      cells_(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), ' ')) {}

void ScreenModel::Feed(std::string_view bytes) {
  for (char c : bytes) {
    switch (state_) {
      case State::kText:
        if (c == '\x1b') {
          state_ = State::kEscape;
        } else if (c == '\r') {
          column_ = 0;
        } else if (c == '\n') {
          LineFeed();
        } else if (c == '\b') {
          column_ = std::max(0, column_ - 1);
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != '\x7f') {
          Put(c);
        }
        break;
      case State::kEscape:
        if (c == '[') {
          state_ = State::kControl;
          parameters_.clear();
        } else {
          state_ = State::kText;
        }
        break;
      case State::kControl:
        // Bytes from 0x40 to 0x7e end a sequence; digits, semicolons and other bytes before that
        // are kept as parameters.
        if (c >= 0x40 && c <= 0x7e) {
          Control(c);
          state_ = State::kText;
        } else {
          parameters_ += c;
        }
        break;
    }
  }
}

void ScreenModel::Put(char c) {
  // The wrap waits for the next printable byte. After 80 characters on an 80-column row column_ is
  // 80, and a following CR LF moves down one row, not two.
  if (column_ >= columns_) {
    column_ = 0;
    LineFeed();
  }
  cells_[static_cast<size_t>(row_)][static_cast<size_t>(column_)] = c;
  ++column_;
}

void ScreenModel::LineFeed() {
  if (row_ + 1 < rows_) {
    ++row_;
    return;
  }
  // Dropping the top row and adding a blank one below keeps rows_ rows; the cursor stays on the
  // bottom row.
  cells_.erase(cells_.begin());
  cells_.emplace_back(static_cast<size_t>(columns_), ' ');
}

// An absent number is stored as 0, which number() replaces by the fallback. "12;5" with H gives
// row_ 11 and column_ 4; empty parameters give 1 and 1, the top left cell.
void ScreenModel::Control(char final_byte) {
  std::vector<int> numbers;
  int value = 0;
  bool any = false;
  for (char c : parameters_) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else if (c == ';') {
      numbers.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  numbers.push_back(any ? value : 0);
  auto number = [&](size_t i, int fallback) {
    return i < numbers.size() && numbers[i] > 0 ? numbers[i] : fallback;
  };
  switch (final_byte) {
    case 'H':
    case 'f':
      row_ = std::clamp(number(0, 1), 1, rows_) - 1;
      column_ = std::clamp(number(1, 1), 1, columns_) - 1;
      break;
    case 'J':
      if (number(0, 0) == 2) {
        for (auto& row : cells_) row.assign(static_cast<size_t>(columns_), ' ');
      }
      break;
    case 'K':
      if (column_ < columns_) {
        auto& row = cells_[static_cast<size_t>(row_)];
        row.replace(static_cast<size_t>(column_), std::string::npos,
                    static_cast<size_t>(columns_ - column_), ' ');
      }
      break;
    default:
      break;
  }
}

std::string ScreenModel::Row(int row) const {
  if (row < 1 || row > rows_) return "";
  std::string text = cells_[static_cast<size_t>(row - 1)];
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string ScreenModel::Rows(int first, int last) const {
  std::string text;
  for (int r = first; r <= last; ++r) text += Row(r) + "\n";
  return text;
}

bool ScreenModel::Shows(std::string_view text) const {
  for (const auto& row : cells_) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace robustness
