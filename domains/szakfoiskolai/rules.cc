#include "domains/szakfoiskolai/rules.h"

#include "stage/strings.h"

namespace szakfoiskolai {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 5) < "378.6" || First(s, 3) >= "379";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace szakfoiskolai
