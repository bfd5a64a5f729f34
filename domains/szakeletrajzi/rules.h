// The rules of the szakeletrajzi stage.
#pragma once

#include "stage/context.h"

namespace szakeletrajzi {

// One record of the stage's input, after the skeleton's split and set-up.
void Rules(stage::StageContext& ctx, stage::Record& record);

}  // namespace szakeletrajzi
