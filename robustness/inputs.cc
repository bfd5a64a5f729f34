/*
 * Builds numbered record lines in memory, taking the notations in turn, so the same count gives
 * the same bytes.
 */
#include "robustness/inputs.h"

#include <cstdio>
#include <string_view>

namespace robustness {

namespace {

constexpr std::string_view kNotations[] = {
    "681.3:5",  "94(439)",    "621.3-05(075)",  "372.851",       "(439)(075)",  "=111",
    "621.3-11", "Kovacs, J.", "821.511.141-31", "\"1990\"(439)", "616.1-053.2", "(02.053.2)(439)",
};

}  // namespace

std::string MainStageInput(size_t lines) {
  std::string out;
  // The longest line takes 8 + 2 + 15 + 2 = 27 bytes, so 28 a line suffices for 8-digit
  // identifiers.
  out.reserve(lines * 28);
  char id[24];
  for (size_t i = 0; i < lines; ++i) {
    std::snprintf(id, sizeof id, "%08zu", i + 1);
    out += id;
    out += "  ";
    out += kNotations[i % std::size(kNotations)];
    out += "\r\n";
  }
  return out;
}

}  // namespace robustness
