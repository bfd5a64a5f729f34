#include "domains/tantargyi/rules.h"

#include "stage/strings.h"

namespace tantargyi {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 5) < "372.8" || First(s, 3) >= "373";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace tantargyi
