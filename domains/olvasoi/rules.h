// The rules of the olvasoi stage: the form subdivisions of books, reference
// works, independent non-book documents and periodicals, alone or carrying a
// reader category behind a ".05".
#pragma once

#include <string_view>

#include "stage/context.h"

namespace olvasoi {

// One of the four forms the stage knows.
struct Forma {
  std::string_view magaban;         // the form alone
  std::string_view magaban_mondat;  // logged when the notation is the form alone
  std::string_view eleje;           // the prefix of the notations of the form
  std::string_view mondat;          // logged on the category path
};

extern const Forma kFormak[4];

// One record of the stage's input, right after the identifier split.
void Rules(stage::StageContext& ctx, stage::Record& record);

}  // namespace olvasoi
