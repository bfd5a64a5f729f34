#include "main_stage/pass.h"

namespace main_stage {

Next FotablazatiSzam(Pass&) { return Next::kLineUsedUp; }

}  // namespace main_stage
