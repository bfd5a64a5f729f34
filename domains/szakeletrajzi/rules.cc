#include "domains/szakeletrajzi/rules.h"

#include <string>

#include "stage/strings.h"

namespace szakeletrajzi {

using stage::First;
using stage::Join;
using stage::Last;
using stage::Len;

namespace {

// `Szakeletrajz`: the general notation of biographies, then the field of
// activity behind "92.", as it stands (not regrouped), even when it is empty.
void Szakeletrajz(stage::StageContext& ctx, const stage::Record& record) {
  const std::string& eletrajz = record.sor;
  ctx.SetLocation("Szakeletrajz szubrutin");
  ctx.Log("Szakeletrajz. Kimentjuk az eletrajzok altalanis jelzetet.");
  ctx.WriteFinished(record.elotag, "929");
  const std::string terulet(Last(eletrajz, Len(eletrajz) - 3));
  ctx.Log("A mukodesi terulet fotablazati szama: ", terulet);
  ctx.WriteFinished(record.elotag, terulet);
}

}  // namespace

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 3) != "92.";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
  Szakeletrajz(ctx, record);
}

}  // namespace szakeletrajzi
