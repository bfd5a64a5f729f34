// The main stage's analysis of one notation: pass after pass, each cleaning
// and logging the rest, recognising its leading element and handing it to the
// element routine, until nothing recognisable is left.
#pragma once

#include <optional>
#include <string_view>

#include "stage/context.h"

namespace main_stage {

// `Sorelemzes` on the record's notation, up to and including `SorElfogyott`.
void Sorelemzes(stage::StageContext& ctx, stage::Record& record);

// The kinds of leading element the dispatch recognises, in the order of its
// tests.
enum class Element {
  kFotablazati,  // main-table number: a digit
  kNev,          // name: a byte from "A" to "z"
  kFormai,       // form: "(0"
  kNepi,         // race: "(="
  kFoldrajzi,    // place: "(" and a second byte from "0" up
  kIsmerv,       // characteristic: "-0"
  kNyelvi,       // language: "="
  kSzempont,     // point of view: ".00"
  kIdo,          // time: a double quotation mark
};

// The dispatch's decision on a non-empty rest; none: the rest is dropped.
std::optional<Element> LeadingElement(std::string_view sor);

}  // namespace main_stage
