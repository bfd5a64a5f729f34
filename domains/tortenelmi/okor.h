// `OKor`: the ancient-history notations, those that begin with 93.
#pragma once

#include <string_view>

#include "stage/context.h"

namespace tortenelmi {

// Writes the whole notation, the base 931 with the double separator and,
// unless the hyphen branch has already written one for this record
// (`kotojeles`), the geographic element built from the notation behind its
// leading 9; a range written with a dot and a slash becomes a range element.
void OKor(stage::StageContext& ctx, std::string_view elotag, std::string_view sor, bool kotojeles);

}  // namespace tortenelmi
