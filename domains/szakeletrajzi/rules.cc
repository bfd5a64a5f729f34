#include "domains/szakeletrajzi/rules.h"

#include "stage/strings.h"

namespace szakeletrajzi {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 3) != "92.";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace szakeletrajzi
