#include "domains/otvozet/rules.h"

#include "stage/strings.h"

namespace otvozet {

using stage::First;

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  ctx.SetLocation("Zorvantikeres");
  const bool outside = First(s, 3) != "669";
  if (outside) ctx.Log("Nem kohaszati jelzet. A problemakhoz irjuk.");
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
}

}  // namespace otvozet
