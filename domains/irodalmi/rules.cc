#include "domains/irodalmi/rules.h"

#include "stage/strings.h"

namespace irodalmi {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 3) < "82" || First(s, 3) >= "9";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace irodalmi
