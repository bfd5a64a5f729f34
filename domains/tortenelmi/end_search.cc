#include "domains/tortenelmi/end_search.h"

#include "stage/strings.h"

namespace tortenelmi {

namespace {

using stage::Len;
using stage::Mid;

enum class Then {
  kEnd,     // the main-table number ends here: the search stops
  kGoOn,    // logged, and the search goes on
  kHyphen,  // logged, the hyphen branch runs, and the search goes on
};

struct SearchRow {
  std::string_view text;  // what the row looks for at the position
  std::string_view location;
  std::string_view log;
  Then then;
};

// Tested in this order at every position; the first that holds acts. The
// double quote is the character of code 34. Some log texts have no full stop
// at the end; they are written as they stand.
// clang-format off
constexpr SearchRow kRows[] = {
    {" ",   "szokoz eszlelese",                     "Szokoz. Vege a fotablazati szamnak.",                 Then::kEnd},
    {"_",   "alahuzas karakter eszlelese",          "Alahuzas karakter. Vege a fotablazati szamnak.",      Then::kEnd},
    {"\"",  "idezojel eszlelese",                   "Idezojel. Vege a fotablazati szamnak.",               Then::kEnd},
    {"=",   "egyenlosegjel eszlelese",              "Egyenlosegjel. Vege a fotablazati szamnak",           Then::kEnd},
    {"(",   "zarojel eszlelese",                    "Nyito kerek zarojel. Vege a fotablazati szamnak",     Then::kEnd},
    {":",   "kettospont eszlelese",                 "Kettospont. Vege a fotablazati szamnak",              Then::kEnd},
    {"[",   "nyito szogletes zarojel eszlelese",    "Nyito szogletes zarojel. Vege a fotablazati szamnak", Then::kEnd},
    {"]",   "zaro szogletes zarojel eszlelese",     "Zaro szogletes zarojel. Vege a fotablazati szamnak",  Then::kEnd},
    {"+",   "plusz jel eszlelese",                  "Plusz jel. Vege a fotablazati szamnak",               Then::kEnd},
    {".00", "pont nulla nullas alosztas eszlelese", "Pont nulla nulla. Vege a fotablazati szamnak",        Then::kEnd},
    {"./",  "pont kotojeles alosztas eszlelese",    "Pont per jel a fotablazati szamban.",                 Then::kGoOn},
    {"-",   "kotojel eszlelese",                    "Kotojeles alosztas a fotablazati jelzeten belul.",    Then::kHyphen},
};
// clang-format on

// The first row whose text stands at position `i`, or none.
const SearchRow* RowAt(std::string_view sor, long i, SearchForm form) {
  for (const SearchRow& row : kRows) {
    if (row.then == Then::kHyphen && form == SearchForm::kLocalStudies) continue;
    if (Mid(sor, i, Len(row.text)) == row.text) return &row;
  }
  return nullptr;
}

}  // namespace

void JelzetvegKereso(stage::StageContext& ctx, std::string_view sor, SearchForm form,
                     const HyphenBranch& at_hyphen) {
  ctx.SetLocation(form == SearchForm::kHistory
                      ? "A tortenelmi jelzet veget kereso ciklus kezdete"
                      : "A honismereti jelzet veget kereso ciklus kezdete");
  const long sor_hossz = Len(sor);
  for (long i = 1; i <= sor_hossz; ++i) {
    ctx.Poll();
    if (const SearchRow* row = RowAt(sor, i, form)) {
      ctx.SetLocation(row->location);
      ctx.Log(row->log);
      if (row->then == Then::kEnd) return;
      if (row->then == Then::kHyphen && at_hyphen) at_hyphen(i);
    }
    ctx.SetLocation("Fotablazati szam veget kereso ciklus - next a");
  }
}

}  // namespace tortenelmi
