#include "domains/honismereti/rules.h"

#include "stage/strings.h"

namespace honismereti {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 3) < "908" || First(s, 2) >= "91";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace honismereti
