// The string operations every stage's rules use. Strings are byte strings and
// positions count from 1. A negative count, a position below 1 or the code of
// an empty string is run-time error 5, thrown as `RunEnd`, so that the error
// always comes from here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace stage {

// Throws run-time error 5.
[[noreturn]] void IllegalFunctionCall();

// first(s, n): the first n characters, the whole string when it is shorter.
inline std::string_view First(std::string_view s, long n) {
  if (n < 0) IllegalFunctionCall();
  if (static_cast<unsigned long>(n) >= s.size()) return s;
  return s.substr(0, static_cast<size_t>(n));
}

// last(s, n): the last n characters, the whole string when it is shorter.
inline std::string_view Last(std::string_view s, long n) {
  if (n < 0) IllegalFunctionCall();
  if (static_cast<unsigned long>(n) >= s.size()) return s;
  return s.substr(s.size() - static_cast<size_t>(n));
}

// mid(s, p, n): at most n characters from position p, empty beyond the end.
inline std::string_view Mid(std::string_view s, long p, long n) {
  if (p < 1 || n < 0) IllegalFunctionCall();
  if (static_cast<unsigned long>(p) > s.size()) return {};
  return s.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

// from(s, p): the rest from position p, empty beyond the end.
inline std::string_view From(std::string_view s, long p) {
  if (p < 1) IllegalFunctionCall();
  if (static_cast<unsigned long>(p) > s.size()) return {};
  return s.substr(static_cast<size_t>(p - 1));
}

// len(s).
inline long Len(std::string_view s) { return static_cast<long>(s.size()); }

// find(s, t): the position of the first t in s; 0 when absent or when s is
// empty; 1 when t is empty and s is not.
inline long Find(std::string_view s, std::string_view t) {
  if (s.empty()) return 0;
  if (t.empty()) return 1;
  size_t at = s.find(t);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

// code(s): the code of the first byte (0-255).
inline int Code(std::string_view s) {
  if (s.empty()) IllegalFunctionCall();
  return static_cast<unsigned char>(s[0]);
}

// The number text of screen and log lines: a sign position (a blank, or "-"),
// the digits, one trailing blank. 12 gives " 12 ".
std::string NumberText(long n);

// The number text formatted into a buffer of the caller's, for the lines
// written for every record.
class NumberTextBuffer {
 public:
  std::string_view Format(long n);

 private:
  char text_[24];
};

// Joins texts given as a list.
std::string JoinParts(std::initializer_list<std::string_view> parts);

// Joins texts; the rules build their output lines with it.
template <typename... Parts>
std::string Join(const Parts&... parts) {
  return JoinParts({std::string_view(parts)...});
}

}  // namespace stage
