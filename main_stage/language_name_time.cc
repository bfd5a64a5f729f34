// The subdivisions at the front of the rest that stand in no parentheses:
// language "=...", a name that begins with a letter, and time between
// quotation marks. Each routine scans the rest as it received it for the end
// of its element, writes the element and cuts it off the front of the rest.
// None of them hands anything on.
#include <string>
#include <string_view>

#include "main_stage/pass.h"
#include "main_stage/place_form_cut.h"
#include "stage/strings.h"

namespace main_stage {

namespace {

using stage::First;
using stage::Join;
using stage::Len;
using stage::Mid;

constexpr std::string_view kQuotationMark = "\"";

// The characters that end a name, and stay in it when they are its last one.
bool EndsName(std::string_view c) {
  return c == "(" || c == ":" || c == "=" || c == kQuotationMark;
}

}  // namespace

Next NyelviAlosztas(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  const std::string& sor = pass.sor;
  ctx.SetLocation("Nyelvi alosztas");
  ctx.Log("Ez a sor egy nyelvi alosztassal kezdodik.");
  // The element runs on over the dot, the digits, the colon, the letters and
  // every other character from "0" up; it ends in front of a further "=" or of
  // any other character below "0".
  std::string nyelvi = sor;
  for (long i = 2; i <= Len(sor); ++i) {
    ctx.Poll();
    const std::string_view c = Mid(sor, i, 1);
    if (c == "=" || (c != "." && c < "0")) {
      nyelvi = First(sor, i - 1);
      break;
    }
    ctx.SetLocation("NyelviTovabb");
  }
  ctx.Log("A nyelvi alosztas: ", nyelvi);
  ctx.WriteFinished(pass.elotag, nyelvi);
  CutElement(pass, nyelvi);
  if (pass.sor.empty()) return Next::kLineUsedUp;
  ctx.Log(kRestartLine);
  return Next::kRestart;
}

Next NevAlosztas(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  const std::string& sor = pass.sor;
  ctx.SetLocation("Nev alosztas");
  ctx.Log("Ez a sor egy nev alosztassal kezdodik.");
  long stop = 0;
  for (long i = 1; i <= Len(sor); ++i) {
    ctx.Poll();
    if (EndsName(Mid(sor, i, 1))) {
      stop = i;
      break;
    }
  }
  ctx.SetLocation("Nevalosztas vege");
  // A stop character in the last position stays in the name.
  const std::string nev = stop != 0 && stop < Len(sor) ? std::string(First(sor, stop - 1)) : sor;
  ctx.Log("A nev alosztas: ", nev);
  ctx.WriteFinished(pass.elotag, nev);
  CutElement(pass, nev);
  return UsedUpOrRestart(pass);
}

Next IdoAlosztas(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  const std::string& sor = pass.sor;
  ctx.SetLocation("Ido alosztas");
  ctx.Log("Ez a sor egy ido alosztassal kezdodik.");
  // Up to and including the closing quotation mark; without one, `i` runs
  // past the end and the element is the whole rest.
  long i = 2;
  for (; i <= Len(sor); ++i) {
    ctx.Poll();
    if (Mid(sor, i, 1) == kQuotationMark) break;
  }
  ctx.SetLocation("Ido alosztas vege");
  const std::string ido_elem(First(sor, i));
  ctx.Log("Az ido alosztas: ", ido_elem);
  ctx.WriteFinished(pass.elotag, ido_elem);
  CutElement(pass, ido_elem);
  if (pass.sor.empty()) return Next::kLineUsedUp;
  ctx.Log(kRestartLine);
  return Next::kRestart;
}

}  // namespace main_stage
