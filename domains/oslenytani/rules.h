// The rules of the oslenytani stage: palaeontology notations (those that
// begin with "56"), their base notations, point-zero subdivisions and the
// analogous notations of modern botany and zoology.
#pragma once

#include <string_view>

#include "stage/context.h"

namespace oslenytani {

// One row of the exact table: a notation that is written as it stands. Its
// first sentence (if any) is logged, then its base item written; a row with a
// subdivision then logs its second sentence and writes the subdivision under
// the palaeontology stem.
struct TablaSor {
  std::string_view jelzet;
  std::string_view mondat;    // empty: the row logs nothing of its own
  std::string_view alap;      // the base item
  std::string_view alosztas;  // empty: the row writes no subdivision
};

// `OslenytaniTabla`, in the order the rows are tried.
extern const TablaSor kOslenytaniTabla[12];

// One record of the stage's input, after the skeleton's split and set-up.
void Rules(stage::StageContext& ctx, stage::Record& record);

}  // namespace oslenytani
