#include "domains/oslenytani/rules.h"

#include "stage/strings.h"

namespace oslenytani {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 2) < "56" || First(s, 2) >= "57";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace oslenytani
