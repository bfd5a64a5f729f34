#include "stage/strings.h"

#include "stage/run_end.h"

namespace stage {

namespace {

[[noreturn]] void IllegalFunctionCall() { throw RunEnd::Error(kIllegalFunctionCall); }

}  // namespace

std::string_view First(std::string_view s, long n) {
  if (n < 0) IllegalFunctionCall();
  if (static_cast<unsigned long>(n) >= s.size()) return s;
  return s.substr(0, static_cast<size_t>(n));
}

std::string_view Last(std::string_view s, long n) {
  if (n < 0) IllegalFunctionCall();
  if (static_cast<unsigned long>(n) >= s.size()) return s;
  return s.substr(s.size() - static_cast<size_t>(n));
}

std::string_view Mid(std::string_view s, long p, long n) {
  if (p < 1 || n < 0) IllegalFunctionCall();
  if (static_cast<unsigned long>(p) > s.size()) return {};
  return s.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

std::string_view From(std::string_view s, long p) {
  if (p < 1) IllegalFunctionCall();
  if (static_cast<unsigned long>(p) > s.size()) return {};
  return s.substr(static_cast<size_t>(p - 1));
}

long Find(std::string_view s, std::string_view t) {
  if (s.empty()) return 0;
  if (t.empty()) return 1;
  size_t at = s.find(t);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

int Code(std::string_view s) {
  if (s.empty()) IllegalFunctionCall();
  return static_cast<unsigned char>(s[0]);
}

std::string NumberText(long n) {
  std::string out(1, n < 0 ? '-' : ' ');
  unsigned long magnitude =
      n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  out += std::to_string(magnitude);
  out += ' ';
  return out;
}

}  // namespace stage
