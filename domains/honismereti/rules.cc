#include "domains/honismereti/rules.h"

#include <string>

#include "domains/tortenelmi/end_search.h"
#include "domains/tortenelmi/shared_texts.h"
#include "stage/strings.h"

namespace honismereti {

namespace {

using stage::First;
using stage::Join;
using stage::Last;
using stage::Len;

// `Honismeret`: the whole notation, the base 908 (for 909 as well) and, with
// the double separator, the geographic element: the notation behind its
// first four characters in brackets. A notation of three characters has no
// such rest: asking for it is run-time error 5, after the first two items.
void Honismeret(stage::StageContext& ctx, std::string_view elotag, std::string_view sor) {
  const std::string fotablazati(sor);
  ctx.SetLocation("Honismeret szubrutin");
  ctx.Log("908-cal kezdodik. Honismereti jelzet. Kiirjuk egyben.");
  ctx.WriteFinished(elotag, fotablazati);
  ctx.Log(tortenelmi::kKiirjukAlapjelzetet);
  ctx.WriteFinished(elotag, "908");
  const std::string_view foldrajzi = Last(fotablazati, Len(fotablazati) - 4);
  const std::string element = Join("(", foldrajzi, ")");
  ctx.Log(tortenelmi::kKiirjukFoldrajziElemet);
  ctx.WriteFinishedDouble(elotag, element);
}

}  // namespace

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 3) < "908" || First(s, 2) >= "91";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
  tortenelmi::JelzetvegKereso(ctx, s, tortenelmi::SearchForm::kLocalStudies);
  Honismeret(ctx, record.elotag, s);
}

}  // namespace honismereti
