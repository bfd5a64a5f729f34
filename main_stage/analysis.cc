#include "main_stage/analysis.h"

#include "main_stage/pass.h"
#include "stage/cleanup.h"
#include "stage/strings.h"

namespace main_stage {

namespace {

using stage::First;
using stage::From;

// Hands the rest to the routine of its leading element.
Next Dispatch(Pass& pass) {
  std::optional<Element> element = LeadingElement(pass.sor);
  if (!element) return Next::kLineUsedUp;
  switch (*element) {
    case Element::kFotablazati:
      return FotablazatiSzam(pass);
    case Element::kNev:
      return NevAlosztas(pass);
    case Element::kFormai:
      return FormaiAlosztas(pass);
    case Element::kNepi:
      return NepiAlosztas(pass);
    case Element::kFoldrajzi:
      return FoldrajziAlosztas(pass);
    case Element::kIsmerv:
      return IsmervAlosztas(pass);
    case Element::kNyelvi:
      return NyelviAlosztas(pass);
    case Element::kSzempont:
      return SzempontAlosztas(pass);
    case Element::kIdo:
      return IdoAlosztas(pass);
  }
  return Next::kLineUsedUp;
}

}  // namespace

std::optional<Element> LeadingElement(std::string_view sor) {
  // The tests compare bytes as unsigned values, as the byte-wise comparison
  // of texts does; a rest that is not empty is all they are given.
  if (sor.empty()) return std::nullopt;
  const unsigned char first = static_cast<unsigned char>(sor[0]);
  const unsigned char second = sor.size() >= 2 ? static_cast<unsigned char>(sor[1]) : 0;
  if (first >= '0' && first <= '9') return Element::kFotablazati;
  // Every byte from "A" to "z", the six marks between the capitals and the
  // small letters included.
  if (first >= 'A' && first <= 'z') return Element::kNev;
  if (first == '(' && sor.size() >= 2) {
    if (second == '0') return Element::kFormai;
    if (second == '=') return Element::kNepi;
    if (second >= '0') return Element::kFoldrajzi;
  }
  if (first == '-' && second == '0' && sor.size() >= 2) return Element::kIsmerv;
  if (first == '=') return Element::kNyelvi;
  if (sor.substr(0, 3) == ".00") return Element::kSzempont;
  if (first == '"') return Element::kIdo;
  return std::nullopt;
}

void Sorelemzes(stage::StageContext& ctx, stage::Record& record) {
  std::string& sor = record.sor;
  Pass pass{ctx, record.elotag, sor};
  // One pass per element; an element routine that restarts has cut its
  // element off, so every line ends after finitely many passes.
  for (;;) {
    pass.problema = 0;
    ctx.SetLocation("Sorelemzes");
    if (sor.empty()) break;
    pass.sor_hossz = stage::Len(sor);
    stage::SorTisztitas(sor);
    if (sor.empty()) break;
    ctx.Log("Az elemzendo sor: ", sor);
    const size_t dispatched = sor.size();
    if (Dispatch(pass) == Next::kLineUsedUp) break;
    // A restart that did not shorten the rest would analyse it again for
    // ever; no routine does so, and should one, the line ends here.
    if (sor.size() >= dispatched) break;
  }
  // SorElfogyott
  ctx.Log("Elfogyott a sor.");
}

}  // namespace main_stage
