// `SorTisztitas`: drops leading marks from a notation. Four tests in order,
// each on the first character as the test before left it, each dropping at
// most that one character: a blank; "_"; "+"; one of "[", "]", " ", ":".
#pragma once

#include <string>

namespace stage {

void SorTisztitas(std::string& sor);

}  // namespace stage
