// The rules of the oslenytani stage.
#pragma once

#include "stage/context.h"

namespace oslenytani {

// One record of the stage's input, after the skeleton's split and set-up.
void Rules(stage::StageContext& ctx, stage::Record& record);

}  // namespace oslenytani
