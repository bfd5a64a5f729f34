// The main stage's analysis of one notation: pass after pass, each cleaning
// and logging the rest, recognising its leading element and handing it to the
// element routine, until nothing recognisable is left.
#pragma once

#include "stage/context.h"

namespace main_stage {

// `Sorelemzes` on the record's notation, up to and including `SorElfogyott`.
void Sorelemzes(stage::StageContext& ctx, stage::Record& record);

}  // namespace main_stage
