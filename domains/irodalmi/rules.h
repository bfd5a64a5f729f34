// The rules of the irodalmi stage.
#pragma once

#include "stage/context.h"

namespace irodalmi {

// One record of the stage's input, after the skeleton's split and set-up.
void Rules(stage::StageContext& ctx, stage::Record& record);

}  // namespace irodalmi
