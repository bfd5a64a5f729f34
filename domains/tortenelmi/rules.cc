#include "domains/tortenelmi/rules.h"

#include <string>

#include "domains/tortenelmi/end_search.h"
#include "domains/tortenelmi/okor.h"
#include "domains/tortenelmi/tortenelem.h"
#include "stage/dots.h"
#include "stage/strings.h"

namespace tortenelmi {

namespace {

using stage::First;
using stage::From;
using stage::Join;
using stage::Last;
using stage::Len;

// `KotojelesAlosztas`, at the hyphen at position `i`: writes the hyphen
// subdivision in its standard form, "(1" + the notation from the hyphen on +
// ")", and the geographic element built from the number in front of the
// hyphen without its first character.
void KotojelesAlosztas(stage::StageContext& ctx, std::string_view elotag, std::string_view sor,
                       long i) {
  const std::string_view kotojeles = From(sor, i);
  ctx.Log("A foldrajzi alosztas: ", kotojeles);
  const std::string_view alap = First(sor, i - 1);
  ctx.Log("A jelzet a foldrajzi alosztas levagasa utan: ", alap);
  const std::string foldrajzi =
      Join("(", stage::PontokatAthelyezo(ctx, Last(alap, Len(alap) - 1)), ")");
  const std::string standard = Join("(1", kotojeles, ")");
  ctx.Log("A foldrajzi alosztas standard alakja: ", standard);
  ctx.WriteFinished(elotag, standard);
  ctx.WriteFinished(elotag, foldrajzi);
}

}  // namespace

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 2) < "93";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }

  // `Kotojeles`: set once the hyphen branch has written its items. It lives
  // for this record only, so it never carries into the next one.
  bool kotojeles = false;
  JelzetvegKereso(ctx, s, SearchForm::kHistory, [&](long i) {
    KotojelesAlosztas(ctx, record.elotag, s, i);
    kotojeles = true;
  });

  ctx.Log("Tortenelmi jelzet. Eldontjuk, hogy okori vagy modern.");
  if (First(s, 2) == "93") {
    ctx.Log("OKori tortenelem.");
    OKor(ctx, record.elotag, s, kotojeles);
  } else {
    ctx.Log("Ujkori tortenelem.");
    Tortenelem(ctx, record.elotag, s, kotojeles);
  }
}

}  // namespace tortenelmi
