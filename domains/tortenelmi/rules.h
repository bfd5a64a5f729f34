// The rules of the tortenelmi stage.
#pragma once

#include "stage/context.h"

namespace tortenelmi {

// One record of the stage's input, after the skeleton's split and set-up.
void Rules(stage::StageContext& ctx, stage::Record& record);

}  // namespace tortenelmi
