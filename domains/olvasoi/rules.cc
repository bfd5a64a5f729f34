#include "domains/olvasoi/rules.h"

#include "stage/strings.h"

namespace olvasoi {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  ctx.SetLocation("Zorvantiker\xe9s");
  const bool outside = First(s, 3) < "(02" || First(s, 3) >= "(06";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace olvasoi
