#include "domains/olvasoi/rules.h"

#include <string>

#include "stage/strings.h"

namespace olvasoi {

using stage::Find;
using stage::First;
using stage::Join;
using stage::Last;
using stage::Len;

// clang-format off
const Forma kFormak[4] = {
    {"(02)", "Konyv jelzet magaban.",                            "(02", "Konyv."},
    {"(03)", "Referenszmu magaban.",                             "(03", "Referenszmu."},
    {"(04)", "Onallo, de nem konyv jellegu dokumentum magaban.", "(04", "Onallo, de nem konyv jellegu dokumentum."},
    {"(05)", "Idoszaki kiadvany magaban.",                       "(05", "Idoszaki kiadvany."},
};
// clang-format on

void Rules(stage::StageContext& ctx, stage::Record& record) {
  const std::string& s = record.sor;
  ctx.SetLocation("Zorvantiker\xe9s");
  const bool outside = First(s, 3) < "(02" || First(s, 3) >= "(06";
  if (outside) {
    ctx.HandOn(record.elotag, s);
    return;
  }

  // `OlvasoiKategoria`.
  ctx.Log("Formai alosztas.");
  // A form alone is exactly the form: anything behind it, even a blank, takes
  // the category path.
  for (const Forma& forma : kFormak) {
    if (s != forma.magaban) continue;
    ctx.Log(forma.magaban_mondat);
    ctx.WriteFinished(record.elotag, forma.magaban);
    return;
  }

  ctx.Log("Az elemzendo sor: ", s);
  const long kategoria_poz = Find(s, ".05");
  for (const Forma& forma : kFormak) {
    if (First(s, 3) == forma.eleje) ctx.Log(forma.mondat);
  }
  if (kategoria_poz > 1) ctx.Log("Olvasoi kategoria eszlelese.");
  // Without a ".05" the count is negative: run-time error 5.
  const std::string hordozo = Join(First(s, kategoria_poz - 1), ")");
  const std::string_view maradek = Last(s, Len(s) - kategoria_poz);
  // The last character goes whatever it is (in a form element, the ")").
  const std::string kategoria = Join("-", First(maradek, Len(maradek) - 1));
  ctx.Log("Kimentjuk az adathordozo jelzetet.");
  ctx.WriteFinished(record.elotag, hordozo);
  ctx.Log("Kimentjuk az olvasoi kategoria jelzetet (a szemelyi alosztast).");
  ctx.WriteFinished(record.elotag, kategoria);
}

}  // namespace olvasoi
