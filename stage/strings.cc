/*
 * Builds the number and joined texts for output, and throws the one error that the header's cuts
 * share.
 */
#include "stage/strings.h"

#include "stage/run_end.h"

namespace stage {

void IllegalFunctionCall() { throw RunEnd::Error(kIllegalFunctionCall); }

std::string_view NumberTextBuffer::Format(long n) {
  // Negating in unsigned arithmetic keeps the lowest long defined, where -n would overflow.
  unsigned long magnitude =
      n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  // Digits come out lowest first, so the text is filled backwards: 12 writes blank, 2, 1, blank.
  // The view points into text_, which the next call overwrites.
  char* end = text_ + sizeof text_;
  char* at = end;
  *--at = ' ';
  do {
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  *--at = n < 0 ? '-' : ' ';
  return {at, static_cast<size_t>(end - at)};
}

std::string NumberText(long n) {
  std::string out(1, n < 0 ? '-' : ' ');
  unsigned long magnitude =
      n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  out += std::to_string(magnitude);
  out += ' ';
  return out;
}

std::string JoinParts(std::initializer_list<std::string_view> parts) {
  size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string joined;
  joined.reserve(size);
  for (std::string_view part : parts) joined.append(part);
  return joined;
}

}  // namespace stage
