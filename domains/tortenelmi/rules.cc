#include "domains/tortenelmi/rules.h"

#include "stage/strings.h"

namespace tortenelmi {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 2) < "93";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace tortenelmi
