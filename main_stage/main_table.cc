// The main-table number at the front of a rest that begins with a digit: the
// end search with its terminator tests, the write or hand-on, the cut and the
// separator strip before the next pass.
#include <string>
#include <string_view>

#include "main_stage/exceptions.h"
#include "main_stage/pass.h"
#include "stage/strings.h"

namespace main_stage {

namespace {

using stage::First;
using stage::Last;
using stage::Len;
using stage::Mid;

constexpr std::string_view kSearchGoesOn = "Fotablazati szam veget kereso ciklus - next a";

// What a terminator test does when it holds.
enum class Action {
  kEnd,       // the number ends before this position
  kGoOn,      // the search goes to the next position, skipping the end-of-rest test
  kNoAction,  // as if no test had held: the end-of-rest test follows
};

// Drops `mark` from the front of the rest when the rest begins with it.
void DropLeading(std::string& sor, std::string_view mark) {
  if (First(sor, Len(mark)) == mark) sor.erase(0, mark.size());
}

// The separator strip behind a cut-off number.
void LevagasUtaniTisztitas(std::string& sor) {
  DropLeading(sor, " ");
  DropLeading(sor, "+");
  DropLeading(sor, ":");
  DropLeading(sor, "[");
  DropLeading(sor, "::");
  DropLeading(sor, ":");
  if (Last(sor, 1) == "]") sor.pop_back();
}

}  // namespace

Next FotablazatiSzam(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  std::string& sor = pass.sor;

  ctx.SetLocation("Fotablazati szam");
  std::string fotablazati;
  pass.sor_hossz = Len(sor);
  const long sor_hossz = pass.sor_hossz;
  int szam_vege = 0;
  ctx.Log("Ez a sor egy fotablazati szammal kezdodik.");
  pass.problema = 0;
  Kivetelek(ctx, sor, pass.problema);
  ctx.SetLocation("A fotablazati szam veget kereso ciklus kezdete");

  // Which test acts on position `i`, with its location text and log line.
  auto terminator = [&](long i) -> Action {
    std::string_view c = Mid(sor, i, 1);
    // No test holds for a digit, the common case.
    if (c[0] >= '0' && c[0] <= '9') return Action::kNoAction;
    auto act = [&](std::string_view location, std::string_view line, Action action) {
      ctx.SetLocation(location);
      ctx.Log(line);
      return action;
    };
    if (c == " ") {
      return act("szokoz eszlelese", "Szokoz. Vege a fotablazati szamnak.", Action::kEnd);
    }
    if (c == "_") {
      return act("alahuzas karakter eszlelese", "Alahuzas karakter. Vege a fotablazati szamnak.",
                 Action::kEnd);
    }
    if (stage::Code(c) == 34) {
      return act("idezojel eszlelese", "Idezojel. Vege a fotablazati szamnak.", Action::kEnd);
    }
    if (c == "=") {
      return act("egyenlosegjel eszlelese", "Egyenlosegjel. Vege a fotablazati szamnak",
                 Action::kEnd);
    }
    if (c == "(") {
      return act("zarojel eszlelese", "Nyito kerek zarojel. Vege a fotablazati szamnak",
                 Action::kEnd);
    }
    if (c == ":") {
      return act("kettospont eszlelese", "Kettospont. Vege a fotablazati szamnak", Action::kEnd);
    }
    if (c == "[") {
      return act("nyito szogletes zarojel eszlelese",
                 "Nyito szogletes zarojel. Vege a fotablazati szamnak", Action::kEnd);
    }
    if (c == "]") {
      return act("zaro szogletes zarojel eszlelese",
                 "Zaro szogletes zarojel. Vege a fotablazati szamnak", Action::kEnd);
    }
    if (c == "+") {
      return act("plusz jel eszlelese", "Plusz jel. Vege a fotablazati szamnak", Action::kEnd);
    }
    if (Mid(sor, i, 3) == ".00") {
      return act("pont nulla nullas alosztas eszlelese",
                 "Pont nulla nulla. Vege a fotablazati szamnak", Action::kEnd);
    }
    if (Mid(sor, i, 2) == "-0" && First(sor, 2) < "62" && First(sor, 3) >= "616") {
      pass.problema = 1;
      return act("kotojel nullas korlatozottan kozos alosztas eszlelese",
                 "Problema! Kotojel nullas korlatozottan kozos alosztas.", Action::kGoOn);
    }
    if (Mid(sor, i, 2) == "-0") {
      act("ismerv szerinti alosztas eszlelese",
          "Ismerv szerinti alosztas. Vege a fotablazati szamnak.", Action::kEnd);
      // A flagged number goes on past a characteristic; the tests go on too,
      // but none of the later ones can hold for a hyphen here.
      if (pass.problema == 0) return Action::kEnd;
    }
    if (Mid(sor, i, 2) == "./") {
      return act("pont kotojeles alosztas eszlelese", "Pont per jel a fotablazati szamban.",
                 Action::kGoOn);
    }
    if (c == "-" && pass.problema == 0) {
      pass.problema = 1;
      return act("kotojel eszlelese", "Kotojeles alosztas.", Action::kGoOn);
    }
    if (c == "." && Mid(sor, i + 1, 1) == "0" && pass.problema == 0) {
      pass.problema = 1;
      return act("pont nullas alosztas eszlelese",
                 "Problema! Pont nullas korlatozottan kozos alosztas.", Action::kGoOn);
    }
    if (c == "'" && pass.problema == 0) {
      pass.problema = 1;
      return act("aposztrof eszlelese", "Problema! Aposztrofos alosztas.", Action::kGoOn);
    }
    return Action::kNoAction;
  };

  long i = 1;
  for (; i <= sor_hossz; ++i) {
    ctx.Poll();
    Action action = terminator(i);
    if (action == Action::kEnd) {
      fotablazati = std::string(First(sor, i - 1));
      break;
    }
    if (action == Action::kNoAction && i == sor_hossz) {
      szam_vege = 1;
      break;
    }
    ctx.SetLocation(kSearchGoesOn);
  }

  // fotablazat vege: settle the element.
  ctx.SetLocation("fotablazat vege");
  if (i == sor_hossz) szam_vege = 1;
  if (szam_vege == 0 && fotablazati.empty()) fotablazati = std::string(First(sor, i - 1));
  if (szam_vege == 1) fotablazati = sor;
  if (Last(fotablazati, 1) == "]") fotablazati.pop_back();
  if (pass.problema == 0) {
    ctx.WriteFinished(pass.elotag, fotablazati);
  } else {
    ctx.HandOn(pass.elotag, fotablazati);
    pass.problema = 0;
  }

  // fotablazatvege2: cut the number off and strip the separator behind it.
  ctx.SetLocation("fotablazatvege2");
  if (szam_vege == 1) return Next::kLineUsedUp;
  ctx.Log("Most ujrakezdjuk a sorelemzest.");
  const long fotablazati_hossz = Len(fotablazati);
  std::string_view rest = Last(sor, sor_hossz - fotablazati_hossz);
  sor.erase(0, sor.size() - rest.size());
  ctx.Log("A sor a fotablazati jelzet levagasa utan:");
  ctx.Log(sor);
  LevagasUtaniTisztitas(sor);
  return Next::kRestart;
}

}  // namespace main_stage
