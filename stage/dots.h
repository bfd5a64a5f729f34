// `pontokat athelyezo`: removes every dot from a piece of a notation and puts
// a dot after every third character, none at the end (6213 gives 621.3).
// Logs "A pontokat athelyezo szubrutin.", polls the keyboard once per
// character in each of its two steps and leaves the location text alone.
#pragma once

#include <string>
#include <string_view>

#include "stage/context.h"

namespace stage {

// Takes `Pontos$` and returns `Pontozott$`.
std::string PontokatAthelyezo(StageContext& ctx, std::string_view pontos);

}  // namespace stage
