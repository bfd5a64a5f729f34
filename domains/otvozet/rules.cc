/*
 * Turns one record into finished items or hands it on. `Rules` lets only notations beginning with
 * "669" through, writes the two bare notations as they are, cuts off and writes a ".0"
 * subdivision, then sends the remaining stem down one of two paths: a list split at its
 * apostrophes, or a single metal with a final "5". Both paths write the metals first and "669...5"
 * after them. Both read the stem from `v.jelzet`, so `Rules` has to refresh it between the cut and
 * the call.
 */
#include "domains/otvozet/rules.h"

#include <string>
#include <utility>
#include <vector>

#include "stage/strings.h"

namespace otvozet {

using stage::Find;
using stage::First;
using stage::From;
using stage::Join;
using stage::Last;
using stage::Len;
using stage::Mid;

namespace {

constexpr std::string_view kKohaszat = "669";
constexpr std::string_view kOtvozet = "669...5";
constexpr std::string_view kFemEleje = "669.";
constexpr std::string_view kOtvozetMentes = "Kimentjuk az otvozetek jelzete't.";

// An alloy of one metal: the metal part less its final "5".
void EgyFem(stage::StageContext& ctx, const stage::Record& record, stage::AlloyWorkingValues& v) {
  ctx.Log("Otvozet.");
  // Four characters go: "669" and the one behind it. `Rules` has already returned for a bare
  // "669", so the count is not negative. "669.715" leaves "715", the next cut leaves "71", and the
  // item is "669.71".
  v.maradek = std::string(Last(v.jelzet, Len(v.jelzet) - 4));
  ctx.Log("Levagjuk a szamvegzodest.");
  // An empty metal part (6695) has no last character to drop: error 5.
  v.maradek = std::string(First(v.maradek, Len(v.maradek) - 1));
  const std::string fem = Join(kFemEleje, v.maradek);
  ctx.Log("A fem jelzete: ", fem);
  ctx.WriteFinished(record.elotag, fem);
  ctx.Log(kOtvozetMentes);
  ctx.WriteFinished(record.elotag, kOtvozet);
}

// An apostrophe alloy: `ElemCiklus` splits the component list at its
// apostrophes, `FemAzonositas` keeps each metal's finished line, and
// `TombMentes` writes them all, however many there are.
void AposztrofOtvozet(stage::StageContext& ctx, const stage::Record& record,
                      stage::AlloyWorkingValues& v) {
  ctx.SetLocation("Tomb letrehozasa.");
  // The lines wait here until the whole list is split, so an error 5 in the loop leaves none of
  // its metals written.
  std::vector<std::string> tomb;
  ctx.SetLocation("Elem azonositasa.");
  v.maradek = std::string(Last(v.jelzet, Len(v.jelzet) - 4));
  // `v.maradek` stays whole while `v.szoveg` shrinks from the left; at the top of each pass
  // `v.kar` is the place, counted from 1, where `v.szoveg` begins in `v.maradek`.
  v.szoveg = v.maradek;
  v.apsz = 0;
  v.elem = 0;
  v.kar = 1;

  // `ElemCiklus`, one pass per component.
  while (true) {
    ctx.SetLocation("ciklus kezdete");
    // For "71'721" the first pass finds 3, takes "71" and moves `v.kar` to 4; the second finds 0
    // and takes "721".
    v.apsz = Find(v.szoveg, "'");
    ctx.SetLocation("az aposztrof a szovegben megallapitasa utan");
    std::string fajta;
    long levagando_hossz = 0;
    const bool utolso = v.apsz == 0 && !v.szoveg.empty();
    if (utolso) {
      ctx.SetLocation("nincs aposztrof, de van szoveg");
      fajta = v.szoveg;
      ctx.SetLocation("a Fajta$ azonositasa utan");
    } else {
      ctx.SetLocation("a Fajta$ megkeresese elott: Fajta$ = MID$(Maradek$,kar, apsz - 1)");
      // An empty list (669') asks for a negative count here: error 5.
      fajta = std::string(Mid(v.maradek, v.kar, v.apsz - 1));
      ctx.SetLocation("Kovetkezik: Levagando$ = LEFT$(Maradek$,apsz)");
      // Only the length matters: the component plus its apostrophe.
      levagando_hossz = Len(First(v.maradek, v.apsz));
      v.kar = v.kar + v.apsz;
    }

    // `FemAzonositas`.
    ctx.SetLocation("FemAzonositas");
    const std::string fem = Join(kFemEleje, fajta);
    v.elem = v.elem + 1;
    ctx.Log("A fem azonositoja: ", fem);
    ctx.SetLocation("Fem azonositas az elem betoltese elott");
    tomb.push_back(Join(record.elotag, stage::kSeparator, fem));
    ctx.SetLocation("Fem azonositas az elem betoltese utan");
    ctx.SetLocation("Fem azonositas a szoveg es a levagando osszehasonlitasakor");

    // A list that ends in an apostrophe stops here: "71'" has 3 characters and 3 are to be cut, so
    // no empty component follows. A doubled apostrophe inside a list does give one, kept as
    // "669.".
    if (utolso || Len(v.szoveg) <= levagando_hossz) break;
    ctx.SetLocation("Fem azonositas - a szoveg nagyobb a levagandonal");
    v.szoveg = std::string(Last(v.szoveg, Len(v.szoveg) - levagando_hossz));
    ctx.SetLocation("Fem azonositas - levagtuk a kimentendo elemet");
  }
  ctx.SetLocation("A szoveg es a levagando osszehasonlitasa utan, a tombmentes elott");

  // `TombMentes`.
  ctx.SetLocation("TombMentes");
  ctx.Log("TombMentes. Kimentjuk az otvozet fem osszetevoit.");
  for (const std::string& sor : tomb) ctx.WriteOutLine(sor);
  ctx.Log(kOtvozetMentes);
  ctx.WriteFinished(record.elotag, kOtvozet);
}

}  // namespace

void Rules(stage::StageContext& ctx, stage::Record& record, stage::AlloyWorkingValues& v) {
  // `s` follows `Sor$`, which becomes the stem after a subdivision.
  const std::string& s = record.sor;
  v.jelzet = s;
  ctx.SetLocation("Zorvantikeres");
  if (First(s, 3) != kKohaszat) {
    ctx.Log("Nem kohaszati jelzet. A problemakhoz irjuk.");
    ctx.HandOn(record.elotag, s);
    return;
  }

  if (s == kKohaszat) {
    ctx.Log("Kohaszati jelzet magaban.");
    ctx.WriteFinished(record.elotag, s);
    return;
  }
  // This notation also ends in "5"; without the early return the single-metal path would write
  // "669..." as a metal.
  if (s == kOtvozet) {
    ctx.Log("Otvozet magaban.");
    ctx.WriteFinished(record.elotag, s);
    return;
  }

  // `Alosztaskereses`: the first ".0" and everything behind it.
  ctx.SetLocation("Alosztaskereses");
  // Positions count from 1 and 0 means not found. The first three characters hold no point, so a
  // hit is at 4 or later and the stem keeps at least "669".
  const long alpoz = Find(s, ".0");
  if (alpoz > 0) {
    ctx.SetLocation("pont nullas alosztas eszlelese");
    ctx.Log("Pont nullas korlatozottan kozos alosztas.");
    std::string torzs(First(s, alpoz - 1));
    const std::string alosztas(From(s, alpoz));
    ctx.Log("Az alosztas: ", alosztas);
    // A text comparison on the point, the zero and one more character: ".018" is below ".09" and
    // gives "669.018", while ".09" itself takes the shorter base and gives "66.09".
    if (First(alosztas, 3) < ".09") {
      ctx.Log("Az alapjelzet: ", kKohaszat);
      ctx.WriteFinished(record.elotag, Join(kKohaszat, alosztas));
    } else {
      constexpr std::string_view kAnalogiasAlap = "66";
      ctx.Log("Analogias jelzetkepzes.");
      ctx.Log("Az alapjelzet: ", kAnalogiasAlap);
      ctx.WriteFinishedDouble(record.elotag, Join(kAnalogiasAlap, alosztas));
    }
    record.sor = std::move(torzs);
  }
  if (s == kKohaszat) {
    ctx.Log("Az alosztas utan csak az alapjelzet maradt.");
    ctx.WriteFinished(record.elotag, s);
    return;
  }
  // The helpers and the hand-on below work on the stem. A record that ended above as a bare "669"
  // keeps its full notation in `v.jelzet`.
  v.jelzet = s;

  // `aposztrofkereses`.
  ctx.Poll();
  ctx.SetLocation("aposztrofkereses");
  v.ap = Find(v.jelzet, "'");
  if (v.ap > 0) {
    AposztrofOtvozet(ctx, record, v);
    return;
  }
  ctx.Log("Nincs aposztrof.");
  if (Last(v.jelzet, 1) != "5") {
    ctx.Log("Nem otvozet.");
    // Only the stem is handed on: "669.1.04" has had "669.04" written and passes on "669.1".
    ctx.HandOn(record.elotag, v.jelzet);
    return;
  }
  EgyFem(ctx, record, v);
}

}  // namespace otvozet
