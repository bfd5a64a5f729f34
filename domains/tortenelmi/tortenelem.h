// `Tortenelem`: the modern-history notations, every claimed notation that
// does not begin with 93.
#pragma once

#include <string_view>

#include "stage/context.h"

namespace tortenelmi {

// Writes one of the four heads alone; or a period's notation, the base 940,
// its place element and its time range; or the notation, the base 941/999
// and, unless the hyphen branch has already written one for this record
// (`kotojeles`), the geographic element built from the notation behind its
// first character.
void Tortenelem(stage::StageContext& ctx, std::string_view elotag, std::string_view sor,
                bool kotojeles);

}  // namespace tortenelmi
