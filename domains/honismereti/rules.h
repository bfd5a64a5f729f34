// The rules of the honismereti stage.
#pragma once

#include "stage/context.h"

namespace honismereti {

// One record of the stage's input, after the skeleton's split and set-up.
void Rules(stage::StageContext& ctx, stage::Record& record);

}  // namespace honismereti
