#include "domains/irodalmi/rules.h"

#include <string>
#include <string_view>

#include "stage/strings.h"

namespace irodalmi {

using stage::Find;
using stage::First;
using stage::Join;
using stage::Last;
using stage::Len;
using stage::Mid;

namespace {

// The literature main-table number: a base notation that is just this is not
// written, and the standard forms of the genre and of the point-zero
// subdivision are built on it.
constexpr std::string_view kIrodalom = "82";
constexpr std::string_view kMufajElotag = "82-";
// The short story, its own genre number, and the novel that a genre within
// the short story is also filed under.
constexpr std::string_view kNovellaSzam = "32";
constexpr std::string_view kNovella = "82-32";
constexpr std::string_view kRegeny = "82-31";

// The notation's genre part (`Mufaj$`, a copy of `Utana$`): writes the
// standard form of its point-zero subdivision straight to OK.TXT, then the
// genre, and for a genre within the short story also its novel analogy.
void GenreItems(stage::StageContext& ctx, const std::string& elotag, std::string_view utana) {
  std::string_view mufaj = utana;
  // A ".0" at the very start of the genre part is no point-zero subdivision.
  const long pont_nulla_poz = Find(mufaj, ".0");
  if (pont_nulla_poz > 1) {
    ctx.Log("Pont nullas alosztas az irodalmi jelzetben.");
    const std::string_view pont_nulla = Last(mufaj, Len(mufaj) - pont_nulla_poz + 1);
    const std::string pont_nulla_std = Join(kIrodalom, pont_nulla);
    ctx.Log("A pont nullas alosztas standard alakja: ", pont_nulla_std);
    ctx.Log("Kimentjuk a pont nullas alosztas standard alakjat.");
    // The one finished item that bypasses `WriteOutLine`: no label line, no
    // echo, and the location text stays as it is.
    ctx.AppendOk(elotag, stage::kSeparator, pont_nulla_std);
    mufaj = First(mufaj, pont_nulla_poz - 1);
  }

  ctx.Log("Megvizsgaljuk, nem novella-e.");
  if (First(mufaj, 2) != kNovellaSzam) {
    ctx.Log("Nem novella.");
    ctx.Log("Kimentjuk a mufaji alosztas standard alakjat.");
    ctx.WriteFinished(elotag, Join(kMufajElotag, mufaj));
  } else if (Len(mufaj) == 2) {
    ctx.Log("Novella.");
    ctx.Log("Ezen belul nincs mufaji alosztas.");
    ctx.WriteFinished(elotag, kNovella);
  } else {
    ctx.Log("Novella.");
    ctx.Log("Van novellan beluli mufaji alosztasa. Kimentjuk a novella jelzetet.");
    ctx.WriteFinished(elotag, kNovella);
    const std::string analogia = Join(kRegeny, Last(mufaj, Len(mufaj) - 2));
    ctx.Log("A regeny-analogia: ", analogia);
    ctx.WriteFinishedDouble(elotag, analogia);
  }
}

// `Mufajok`: takes the notation apart at its first "-" into the base notation
// in front of it and the genre part behind it.
void Mufajok(stage::StageContext& ctx, stage::Record& record) {
  ctx.SetLocation("Mufajok szubrutin");
  constexpr std::string_view jel = "-";
  const long jel_hossz = Len(jel);
  const std::string_view elemzendo = record.sor;
  ctx.SetLocation(
      "Zorvantiker\xe9"
      "s");
  const long elem_hossz = Len(elemzendo);
  ctx.SetLocation("Szetvagas");

  bool kettevagva = false;
  std::string_view elotte;
  std::string_view utana;
  for (long i = 1; i <= elem_hossz; ++i) {
    ctx.Poll();
    if (Mid(elemzendo, i, jel_hossz) == jel) {
      elotte = First(elemzendo, i - 1);
      utana = Last(elemzendo, elem_hossz - Len(elotte) - 1);
      kettevagva = true;
      break;
    }
  }

  // Without a "-" (82.07, which the main stage hands on as a whole) there is
  // neither a base notation nor a genre part to write: the record goes on to
  // the next stage as it came, like one outside the range.
  if (!kettevagva) {
    ctx.HandOn(record.elotag, record.sor);
    return;
  }

  if (elotte != kIrodalom) {
    ctx.Log("Az irodalmi alapjelzet: ", elotte);
    ctx.WriteFinished(record.elotag, elotte);
  }
  GenreItems(ctx, record.elotag, utana);
}

}  // namespace

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 3) < "82" || First(s, 3) >= "9";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
  Mufajok(ctx, record);
}

}  // namespace irodalmi
