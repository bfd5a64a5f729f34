#include "domains/tortenelmi/okor.h"

#include <string>

#include "domains/tortenelmi/shared_texts.h"
#include "stage/dots.h"
#include "stage/strings.h"

namespace tortenelmi {

using stage::First;
using stage::Join;
using stage::Last;
using stage::Len;
using stage::Mid;

void OKor(stage::StageContext& ctx, std::string_view elotag, std::string_view sor, bool kotojeles) {
  const std::string jelzet(sor);
  ctx.SetLocation("OKor szubrutin");
  ctx.Log("931/939. Okori tortenelmi jelzet. Kiirjuk egyben.");
  ctx.WriteFinished(elotag, jelzet);
  ctx.Log(kKiirjukAlapjelzetet);
  ctx.WriteFinishedDouble(elotag, "931");
  if (kotojeles) return;

  std::string maradek = stage::PontokatAthelyezo(ctx, Last(jelzet, Len(jelzet) - 1));
  ctx.Log("A maradek a 9 levagasa utan: ", maradek);

  // The regrouping leaves dots only behind every third character, so a dot
  // and a slash can only follow a range start of three or more characters.
  // The range end takes the start's head and the rest's tail: 371./3 gives
  // the range 371/373.
  const long hossz = Len(maradek);
  for (long k = 1; k <= hossz; ++k) {
    if (Mid(maradek, k, 2) != "./") continue;
    ctx.Log("Pont per jel a jelzetben.");
    const std::string tol(First(maradek, k - 1));
    const std::string ig = Join(First(maradek, Len(tol) - 1), Last(maradek, Len(tol) - 2));
    maradek = Join("(", tol, "/", ig, ")");
    ctx.Log(kKiirjukFoldrajziElemet);
    ctx.WriteFinished(elotag, maradek);
    return;
  }

  maradek = Join("(", maradek, ")");
  ctx.Log("A maradek foldrajzi elem: ", maradek);
  ctx.Log(kKiirjukFoldrajziElemet);
  ctx.WriteFinished(elotag, maradek);
}

}  // namespace tortenelmi
