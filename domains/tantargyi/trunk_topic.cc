#include "domains/tantargyi/trunk_topic.h"

#include <string>

#include "stage/dots.h"
#include "stage/strings.h"

namespace trunk_topic {

using stage::First;
using stage::Join;
using stage::Last;
using stage::Len;

// What differs between the twins; every step of their rules is shared.
// clang-format off
const TrunkStage kTantargy = {
    .trunk              = "372.8",
    .range_end          = "373",
    .location_entry     = "Tantargy szubrutin",
    .entry_log          = "",
    .trunk_alone_log    = "372.8 - tantargy jelzet magaban. Kiirjuk a kesz tetelek allomanyaba.",
    .location_trunk_out = "Tantargy szubrutin - az alapjelzet kimentese utan",
    .location_regrouped = "Tantargy szubrutin - a pontok athelyezese utan",
};
const TrunkStage kSzakfoiskolai = {
    .trunk              = "378.6",
    .range_end          = "379",
    .location_entry     = "Szakfoiskolai szubrutin",
    .entry_log          = "Szakfoiskolai jelzet.",
    .trunk_alone_log    = "378.6 - szakfoiskolai jelzet magaban. Kiirjuk a kesz tetelek allomanyaba.",
    .location_trunk_out = "Szakfoiskolai temakori szubrutin - az alapjelzet kimentese utan",
    .location_regrouped = "Szakfoiskolai szubrutin - a pontok athelyezese utan",
};
// clang-format on

namespace {

// The number of characters of the trunk that the cut removes.
constexpr long kTrunkLength = 5;

// `Tantargy` / `Szakfoiskolai`.
void TrunkAndTopic(const TrunkStage& twin, stage::StageContext& ctx, const stage::Record& record) {
  const std::string& s = record.sor;
  ctx.SetLocation(twin.location_entry);
  if (!twin.entry_log.empty()) ctx.Log(twin.entry_log);

  if (s == twin.trunk) {
    ctx.Log(twin.trunk_alone_log);
    ctx.WriteFinished(record.elotag, twin.trunk);
    return;
  }

  // The item is the stage's own trunk, whatever the first five characters
  // are: 372.9 gives 372.8.
  ctx.Log("Van tematikus jelzete. Kimentjuk a torzs jelzetet.");
  ctx.WriteFinished(record.elotag, twin.trunk);
  ctx.SetLocation(twin.location_trunk_out);

  // A notation of four characters (3729, 372:) lies in the range too; its cut
  // asks for a negative count and ends the run with error 5 here, after the
  // trunk item has been written.
  const std::string maradek(Last(s, Len(s) - kTrunkLength));
  ctx.Log("A maradek a torzs levagasa utan: ", maradek);
  if (maradek.empty()) return;

  const std::string temakor2 = stage::PontokatAthelyezo(ctx, maradek);
  ctx.SetLocation(twin.location_regrouped);
  ctx.Log("A temakor a pontok athelyezese utan: ", temakor2);
  ctx.WriteFinished(record.elotag, temakor2);
}

}  // namespace

void Rules(const TrunkStage& twin, stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  const bool outside = First(s, kTrunkLength) < twin.trunk || First(s, 3) >= twin.range_end;
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }
  TrunkAndTopic(twin, ctx, record);
}

}  // namespace trunk_topic
