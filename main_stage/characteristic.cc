#include "main_stage/pass.h"

namespace main_stage {

Next IsmervAlosztas(Pass&) { return Next::kLineUsedUp; }

Next SzempontAlosztas(Pass&) { return Next::kLineUsedUp; }

}  // namespace main_stage
