// The characteristic ("-0" ...) and point-of-view (".00" ...) subdivisions.
// Both scan the rest for the first stop character up to the length the pass
// measured before its cleanup, so a rest that lost leading marks is scanned
// past its end, where no character stops the scan.
#include <string>
#include <string_view>

#include "main_stage/exceptions.h"
#include "main_stage/pass.h"
#include "stage/strings.h"

namespace main_stage {

namespace {

using stage::First;
using stage::Join;
using stage::Last;
using stage::Len;
using stage::Mid;

bool IsStop(std::string_view c) { return c == "(" || c == ":" || c == "=" || c == "/" || c == "+"; }

// The position of the first stop character, or `SorHossz` + 1 when there is
// none. Polls the keys before each position.
long StopPosition(Pass& pass) {
  long i = 1;
  for (; i <= pass.sor_hossz; ++i) {
    pass.ctx.Poll();
    if (IsStop(Mid(pass.sor, i, 1))) break;
  }
  return i;
}

// Cuts `element_length` characters off the front of the rest.
void CutFront(std::string& sor, long element_length) {
  std::string_view rest = Last(sor, Len(sor) - element_length);
  sor.erase(0, sor.size() - rest.size());
}

// `Szempont analogia`: writes what follows ".000." as an element of its own.
void SzempontAnalogia(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  ctx.SetLocation("Szempont analogia");
  ctx.Log("Szempont analogia. Levalasztjuk a fotablazati szamot.");
  std::string_view resz = Last(pass.sor, Len(pass.sor) - 5);
  std::string kimenet = Join(pass.elotag, stage::kSeparator, resz);
  ctx.Log("Kiirjuk az ismerv fotablazati elemet:");
  ctx.Log(kimenet);
  ctx.WriteOutLine(kimenet);
}

}  // namespace

Next IsmervAlosztas(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  std::string& sor = pass.sor;

  ctx.SetLocation("Ismerv alosztas");
  ctx.Log("Ez a sor egy ismerv alosztassal kezdodik.");
  ctx.Log("Az aktualis sor: ", sor);
  pass.problema = 0;
  const long i = StopPosition(pass);

  ctx.SetLocation("Ismerv alosztas vege");
  // The whole rest when the scan found no stop or stopped at the last
  // position it measured; else the part in front of the stop character.
  const std::string ismerv(pass.sor_hossz <= i ? std::string_view(sor) : First(sor, i - 1));
  Kivetelek(ctx, ismerv, pass.problema);
  ctx.Log("Az ismerv alosztas: ", ismerv);
  if (pass.problema == 1) {
    ctx.HandOn(pass.elotag, ismerv);
    ctx.Log("A problematikus tetelek allomanyaba irni: ");
    ctx.Log(pass.elotag, ismerv);
    pass.problema = 0;
  } else {
    ctx.WriteFinished(pass.elotag, ismerv);
  }

  CutFront(sor, Len(ismerv));
  if (sor.empty()) return Next::kLineUsedUp;
  ctx.Log("Most ujrakezdjuk a sorelemzest.");
  return Next::kRestart;
}

Next SzempontAlosztas(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  std::string& sor = pass.sor;

  ctx.SetLocation("Szempont alosztas");
  ctx.Log("Ez a sor egy szempont szerinti alosztassal kezdodik.");
  const long i = StopPosition(pass);

  ctx.SetLocation("Szempont alosztas vege");
  // The part in front of the first stop character, the whole rest when the
  // scan found none.
  const std::string szempont(pass.sor_hossz >= i ? First(sor, i - 1) : std::string_view(sor));
  if (First(sor, 6) >= ".000.0" && First(sor, 6) <= ".000.9") {
    SzempontAnalogia(pass);
  } else {
    ctx.Log("A szempont szerinti alosztas: ", szempont);
    ctx.WriteFinished(pass.elotag, szempont);
  }

  ctx.SetLocation("Vissza a szempont alosztasbol");
  if (Len(szempont) >= pass.sor_hossz) return Next::kLineUsedUp;
  CutFront(sor, Len(szempont));
  ctx.Log("Most ujrakezdjuk a sorelemzest.");
  return Next::kRestart;
}

}  // namespace main_stage
