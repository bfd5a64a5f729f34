// Generated inputs for the tests that need a long run.
#pragma once

#include <cstddef>
#include <string>

namespace robustness {

// `lines` record lines for the main stage (8-digit identifier, two blanks,
// a notation, CR LF), cycling through notations that give finished items,
// handed-on items and dropped rests.
std::string MainStageInput(size_t lines);

}  // namespace robustness
