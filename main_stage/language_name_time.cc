#include "main_stage/pass.h"

namespace main_stage {

Next NevAlosztas(Pass&) { return Next::kLineUsedUp; }

Next NyelviAlosztas(Pass&) { return Next::kLineUsedUp; }

Next IdoAlosztas(Pass&) { return Next::kLineUsedUp; }

}  // namespace main_stage
