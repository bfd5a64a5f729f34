// What the subdivision routines share at their end: the cut of the element
// off the front of the rest, and the restart line.
#pragma once

#include <string>
#include <string_view>

#include "main_stage/pass.h"
#include "stage/strings.h"

namespace main_stage {

// Logged before a new pass by the routines that announce it.
inline constexpr std::string_view kRestartLine = "Most ujrakezdjuk a sorelemzest.";

// Cuts the element off the front of the rest, keeping what stands behind it,
// measured on the rest as the routine received it (so that leading marks the
// pass stripped before the call play no part).
inline void CutElement(Pass& pass, std::string_view element) {
  pass.sor = std::string(stage::Last(pass.sor, stage::Len(pass.sor) - stage::Len(element)));
}

// A rest left empty by the cut uses the line up; any other rest restarts.
inline Next UsedUpOrRestart(const Pass& pass) {
  return pass.sor.empty() ? Next::kLineUsedUp : Next::kRestart;
}

}  // namespace main_stage
