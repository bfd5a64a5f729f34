#include "domains/oslenytani/rules.h"

#include <optional>
#include <string>

#include "stage/strings.h"

namespace oslenytani {

using stage::First;
using stage::From;
using stage::Join;
using stage::Last;
using stage::Len;
using stage::Mid;

namespace {

constexpr std::string_view kMagaban = "Oslenytani jelzet magaban.";
constexpr std::string_view kAlosztassal = "Oslenytani jelzet alosztassal.";
constexpr std::string_view kBotanikaAlosztassal =
    "Paleobotanikai jelzet alosztassal. Kimentjuk a fotablazati szamot.";
constexpr std::string_view kZoologiaMagaban = "Paleozoologiai jelzet magaban.";
constexpr std::string_view kZoologiaAlosztassal =
    "Paleozoologiai jelzet alosztassal. Kimentjuk a fotablazati szamot.";
constexpr std::string_view kTorzsAlosztassal = "Kimentjuk a torzs jelzetet az alosztassal.";

// The palaeontology stem, under which the point-zero subdivisions stand.
constexpr std::string_view kTorzs = "56";
constexpr std::string_view kBotanikaAlap = "561";
constexpr std::string_view kZoologiaAlap = "562/569";

}  // namespace

// clang-format off
const TablaSor kOslenytaniTabla[12] = {
    {"56",         kMagaban,             "56",          ""},
    {"56.01",      kAlosztassal,         "56.01",       ""},
    {"56.02",      kAlosztassal,         "56.02",       ""},
    {"56.07",      kAlosztassal,         "56.07",       ""},
    {"561",        "",                   kBotanikaAlap, ""},
    {"561.01",     kBotanikaAlosztassal, kBotanikaAlap, "56.01"},
    {"561.02",     kBotanikaAlosztassal, kBotanikaAlap, "56.02"},
    {"561.07",     kBotanikaAlosztassal, kBotanikaAlap, "56.07"},
    {"562/569",    kZoologiaMagaban,     kZoologiaAlap, ""},
    {"562/569.01", kZoologiaAlosztassal, kZoologiaAlap, "56.01"},
    {"562/569.02", kZoologiaAlosztassal, kZoologiaAlap, "56.02"},
    {"562/569.07", kZoologiaAlosztassal, kZoologiaAlap, "56.07"},
};
// clang-format on

namespace {

// `Paleobotanika` and `Paleozoologia`: the branch's base item, then the
// analogy notation (the analogy prefix in place of the branch digits) with the
// double separator. Returns the line written last.
std::string Analogia(stage::StageContext& ctx, const stage::Record& record, std::string_view jelzet,
                     long agszamjegyek, std::string_view analogia_eleje,
                     std::string_view alap_mondat, std::string_view alap,
                     std::string_view analogia_mondat) {
  const std::string_view maradek = Last(jelzet, Len(jelzet) - agszamjegyek);
  const std::string analogia = Join(analogia_eleje, maradek);
  ctx.Log(alap_mondat);
  ctx.WriteFinished(record.elotag, alap);
  ctx.Log(analogia_mondat);
  std::string kimenet = Join(record.elotag, stage::kSeparator, stage::kSeparator, analogia);
  ctx.WriteOutLine(kimenet);
  return kimenet;
}

// `Konverzio`: decides between palaeobotany and palaeozoology and writes the
// base and the analogy. Returns the line written last, or nothing when the
// notation belongs to neither branch; such a record is then handed on
// unchanged, so that it is not lost.
std::optional<std::string> Konverzio(stage::StageContext& ctx, const stage::Record& record) {
  const std::string& s = record.sor;
  ctx.SetLocation("Konverzio");
  ctx.Log("Oslenytani jelzet. Eldontjuk, hogy noveny- vagy allattani az analogia.");
  if (First(s, 3) == "561") {
    ctx.Log("Paleobotanika.");
    return Analogia(ctx, record, s, 3, "582", "Kimentjuk a paleobotanikai alapjelzetet.",
                    kBotanikaAlap, "Kimentjuk a modern botanikai analogias jelzetet.");
  }
  if (std::string_view(s) >= "562" && std::string_view(s) < "57") {
    ctx.Log("Paleozoologia.");
    return Analogia(ctx, record, s, 2, "59", "Kimentjuk a paleozoologiai alapjelzetet.",
                    kZoologiaAlap, "Kimentjuk a modern zoologiai analogias jelzetet.");
  }
  ctx.HandOn(record.elotag, s);
  return std::nullopt;
}

}  // namespace

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, 2) < "56" || First(s, 2) >= "57";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }

  for (const TablaSor& tabla_sor : kOslenytaniTabla) {
    if (s != tabla_sor.jelzet) continue;
    if (!tabla_sor.mondat.empty()) ctx.Log(tabla_sor.mondat);
    ctx.WriteFinished(record.elotag, tabla_sor.alap);
    if (!tabla_sor.alosztas.empty()) {
      ctx.Log(kTorzsAlosztassal);
      ctx.WriteFinished(record.elotag, tabla_sor.alosztas);
    }
    return;
  }

  // `PontNullaKereso`: the first "." followed by "0".
  ctx.SetLocation("A jelzet v\xe9g\xe9t keres\xf5 ciklus kezdete");
  for (long i = 1; i <= Len(s); ++i) {
    ctx.Poll();
    if (Mid(s, i, 1) != "." || Mid(s, i + 1, 1) != "0") continue;
    ctx.SetLocation("pont nullas alosztas eszlelese");
    ctx.Log("Pont nullas korlatozottan kozos alosztas.");
    const std::string alosztas(From(s, i));
    const std::optional<std::string> kimenet = Konverzio(ctx, record);
    if (!kimenet) return;
    // The analogy notation stands twice, in OK.TXT and in the log.
    ctx.WriteOutLine(*kimenet);
    ctx.Log("Kimentjuk a torzset az alosztassal.");
    ctx.WriteFinished(record.elotag, Join(kTorzs, alosztas));
    return;
  }
  Konverzio(ctx, record);
}

}  // namespace oslenytani
