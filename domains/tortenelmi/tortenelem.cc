/*
 * Turns one modern-history notation into finished items, with the notation itself always written
 * first. Exact heads are tried before the period table, and the general 941/999 case takes what is
 * left; each match returns, so a notation follows one path only. The items and the log lines
 * before them go out through `ctx` in a fixed order, which the tests compare line by line.
 */
#include "domains/tortenelmi/tortenelem.h"

#include <string>

#include "domains/tortenelmi/period_table.h"
#include "domains/tortenelmi/shared_texts.h"
#include "stage/dots.h"
#include "stage/strings.h"

namespace tortenelmi {

namespace {

using stage::Join;
using stage::Last;
using stage::Len;

constexpr std::string_view kKozepkor = "A kozepkor, az ujkor es a legujabb kor tortenelme.";
constexpr std::string_view kOrszagok = "941/999. Az egyes orszagok es teruleteik tortenete.";

struct HeadRow {
  std::string_view jelzet;  // the whole notation
  std::string_view log;
};

// The notations that are written alone, tested in this order.
// clang-format off
constexpr HeadRow kHeadRows[] = {
    {"94",      kKozepkor},
    {"94/99",   kKozepkor},
    {"941/999", kOrszagok},
    {"940",     "940. Europa tortenete, a Nyugat tortenete."},
};
// clang-format on

}  // namespace

void Tortenelem(stage::StageContext& ctx, std::string_view elotag, std::string_view sor,
                bool kotojeles) {
  ctx.SetLocation("Tortenelem szubrutin");
  ctx.Log("94/99. Modern tortenelmi jelzet.");
  const std::string jelzet(sor);

  for (const HeadRow& head : kHeadRows) {
    if (jelzet == head.jelzet) {
      ctx.Log(head.log);
      ctx.WriteFinished(elotag, jelzet);
      return;
    }
  }

  // The period rows do not look at `kotojeles`: their items are written
  // even after the hyphen branch.
  if (const PeriodRow* period = FindPeriod(jelzet)) {
    ctx.Log(kKiirjukEgyben);
    ctx.WriteFinished(elotag, jelzet);
    ctx.Log(kKiirjukAlapjelzetet);
    ctx.WriteFinished(elotag, "940");
    ctx.Log(kKiirjukFoldrajziElemet);
    ctx.WriteFinished(elotag, period->place);
    ctx.Log(period->log);
    // The range carries its own quotation marks: 940.1 gives "0375/1492" with the marks written.
    ctx.WriteFinished(elotag, Join("\"", period->time_range, "\""));
    return;
  }

  ctx.Log(kOrszagok);
  ctx.Log(kKiirjukEgyben);
  ctx.WriteFinished(elotag, jelzet);
  ctx.Log(kKiirjukAlapjelzetet);
  ctx.WriteFinished(elotag, "941/999");
  if (kotojeles) return;

  // The first character is dropped and the dots are set anew in the rest: 943.9 leaves 43.9, which
  // becomes 439 and is written as (439). A one-character notation leaves nothing and gives ().
  const std::string_view maradek = Last(jelzet, Len(jelzet) - 1);
  ctx.Log("A maradek a pontok athelyezese elott: ", maradek);
  const std::string pontozott = stage::PontokatAthelyezo(ctx, maradek);
  ctx.Log("A maradek a pontok athelyezese utan: ", pontozott);
  ctx.WriteFinished(elotag, Join("(", pontozott, ")"));
}

}  // namespace tortenelmi
