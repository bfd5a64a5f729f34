// The string operations every stage's rules use. Strings are byte strings and
// positions count from 1. A negative count, a position below 1 or the code of
// an empty string is run-time error 5, thrown as `RunEnd`, so that the error
// always comes from here.
#pragma once

#include <string>
#include <string_view>

namespace stage {


// first(s, n): the first n characters, the whole string when it is shorter.
std::string_view First(std::string_view s, long n);
// last(s, n): the last n characters, the whole string when it is shorter.
std::string_view Last(std::string_view s, long n);
// mid(s, p, n): at most n characters from position p, empty beyond the end.
std::string_view Mid(std::string_view s, long p, long n);
// from(s, p): the rest from position p, empty beyond the end.
std::string_view From(std::string_view s, long p);
// len(s).
inline long Len(std::string_view s) { return static_cast<long>(s.size()); }
// find(s, t): the position of the first t in s; 0 when absent or when s is
// empty; 1 when t is empty and s is not.
long Find(std::string_view s, std::string_view t);
// code(s): the code of the first byte (0-255).
int Code(std::string_view s);

// The number text of screen and log lines: a sign position (a blank, or "-"),
// the digits, one trailing blank. 12 gives " 12 ".
std::string NumberText(long n);

// Joins texts; the rules build their output lines with it.
template <typename... Parts>
std::string Join(const Parts&... parts) {
  std::string out;
  out.reserve((std::string_view(parts).size() + ... + 0));
  (out.append(std::string_view(parts)), ...);
  return out;
}

}  // namespace stage
