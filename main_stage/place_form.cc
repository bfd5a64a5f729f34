#include "main_stage/pass.h"

namespace main_stage {

Next FormaiAlosztas(Pass&) { return Next::kLineUsedUp; }

Next NepiAlosztas(Pass&) { return Next::kLineUsedUp; }

Next FoldrajziAlosztas(Pass&) { return Next::kLineUsedUp; }

}  // namespace main_stage
