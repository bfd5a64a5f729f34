// The bracketed subdivisions at the front of the rest: place "(...)", race
// "(=...)" and form "(0...)". Each routine takes its element up to and
// including the first ")" (the whole rest when there is none), writes it or
// hands it on, and cuts it off the front of the rest as the routine received
// it.
#include <string>
#include <string_view>

#include "main_stage/pass.h"
#include "main_stage/place_form_cut.h"
#include "stage/strings.h"

namespace main_stage {

namespace {

using stage::First;
using stage::Join;
using stage::Last;
using stage::Len;
using stage::Mid;

// The element up to and including the first ")" of the rest, or the whole
// rest when it holds none. Polls before looking at each character.
std::string ClosingParenthesisElement(Pass& pass) {
  const std::string& sor = pass.sor;
  for (long i = 1; i <= Len(sor); ++i) {
    pass.ctx.Poll();
    if (Mid(sor, i, 1) == ")") return std::string(First(sor, i));
  }
  return sor;
}

// The first position of `mark` in the element, 0 when it holds none. Polls
// before looking at each character.
long ScanFor(Pass& pass, std::string_view element, std::string_view mark) {
  for (long j = 1; j <= Len(element); ++j) {
    pass.ctx.Poll();
    if (Mid(element, j, 1) == mark) return j;
  }
  return 0;
}

// The split of a place element at its first "+" into two place elements.
// Only the first "+" counts: the part behind it goes whole into the second
// element. False when the element holds no "+".
bool SplitAtPlus(Pass& pass, std::string_view foldrajzi) {
  pass.ctx.SetLocation("FoldrajziTovabb");
  const long j = ScanFor(pass, foldrajzi, "+");
  if (j == 0) return false;
  const std::string elso = Join(First(foldrajzi, j - 1), ")");
  const std::string masodik = Join("(", Last(foldrajzi, Len(foldrajzi) - j));
  pass.ctx.Log("Plusz jel a foldrajzi alosztasban!");
  pass.ctx.Log("Az elso foldrajzi jelzet: ", elso);
  pass.ctx.Log("A masodik foldrajzi jelzet: ", masodik);
  pass.ctx.WriteFinished(pass.elotag, elso);
  pass.ctx.WriteFinished(pass.elotag, masodik);
  return true;
}

// The split at the first "=" into a place element and a race element.
bool SplitAtEquals(Pass& pass, std::string_view foldrajzi) {
  pass.ctx.SetLocation("EgyenlosegjelesFoldrajzi");
  const long j = ScanFor(pass, foldrajzi, "=");
  if (j == 0) return false;
  const std::string elso = Join(First(foldrajzi, j - 1), ")");
  const std::string nepi = Join("(=", Last(foldrajzi, Len(foldrajzi) - j));
  pass.ctx.Log("Egyenlosegjel a foldrajzi alosztasban!");
  pass.ctx.Log("A foldrajzi jelzetelem: ", elso);
  pass.ctx.Log("A nepi alosztas: ", nepi);
  pass.ctx.WriteFinished(pass.elotag, elso);
  pass.ctx.WriteFinished(pass.elotag, nepi);
  return true;
}

// The split at the first "-" into the place in front of it and the hyphen
// subdivision within the place, "(1-" and the part behind the hyphen.
bool SplitAtHyphen(Pass& pass, std::string_view foldrajzi) {
  pass.ctx.SetLocation("KotojelesFoldrajzi");
  const long j = ScanFor(pass, foldrajzi, "-");
  if (j == 0) return false;
  const std::string alapjelzet = Join(First(foldrajzi, j - 1), ")");
  pass.ctx.Log("Kotojeles alosztas a foldrajzi alosztason belul.");
  pass.ctx.Log("Az alapjelzet: ", alapjelzet);
  pass.ctx.WriteFinished(pass.elotag, alapjelzet);
  const std::string foldrajzonbeluli = Join("(1-", Last(foldrajzi, Len(foldrajzi) - j));
  pass.ctx.Log("A foldrajzon beluli alosztas: ", foldrajzonbeluli);
  pass.ctx.WriteFinished(pass.elotag, foldrajzonbeluli);
  return true;
}

}  // namespace

Next FoldrajziAlosztas(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  ctx.SetLocation("Foldrajzi alosztas");
  ctx.Log("Ez a sor foldrajzi alosztassal kezdodik.");
  const std::string foldrajzi = ClosingParenthesisElement(pass);

  // The split characters rank "+" before "=" before "-", wherever they stand.
  if (!SplitAtPlus(pass, foldrajzi) && !SplitAtEquals(pass, foldrajzi) &&
      !SplitAtHyphen(pass, foldrajzi)) {
    ctx.WriteFinished(pass.elotag, foldrajzi);
  }

  CutElement(pass, foldrajzi);
  return UsedUpOrRestart(pass);
}

Next NepiAlosztas(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  ctx.SetLocation("Nepi alosztas");
  ctx.Log("Ez a sor nepi alosztassal kezdodik.");
  const std::string nepi = ClosingParenthesisElement(pass);
  ctx.Log("A nepi alosztas: ", nepi);
  ctx.WriteFinished(pass.elotag, nepi);
  CutElement(pass, nepi);
  return UsedUpOrRestart(pass);
}

Next FormaiAlosztas(Pass& pass) {
  stage::StageContext& ctx = pass.ctx;
  ctx.SetLocation("Formai alosztas");
  ctx.Log("Ez a sor egy formai alosztassal kezdodik.");
  std::string visszairando;
  const std::string formai = ClosingParenthesisElement(pass);

  ctx.SetLocation("KettospontosFormai");
  if (Mid(formai, 3, 1) == ":") {
    // A colon form holds a main-table part: it is put back in front of the
    // rest, to be analysed like any other element. The inner part is the
    // element without "(0:" and its last character; the three characters
    // "(0:" alone leave nothing to drop that last character from, and that
    // is run-time error 5 here.
    ctx.Log("Kettospontos viszonyitas a formai alosztasban.");
    std::string_view resz = Last(formai, Len(formai) - 3);
    resz = First(resz, Len(resz) - 1);
    ctx.Log("A formai alosztas fotablazati resze: ", resz);
    ctx.Log("Ezt kulon kell megvizsgalni, visszairjuk az elemzesre varo sorba.");
    visszairando = resz;
  } else if (Mid(formai, 4, 1) == ".") {
    // A form with a reader category is the reader-category stage's work.
    ctx.SetLocation("olvasoi kategoria eszlelese");
    ctx.Log("Olvasoi kategoria eszlelese.");
    ctx.HandOn(pass.elotag, formai);
  } else {
    ctx.WriteFinished(pass.elotag, formai);
  }

  ctx.SetLocation("FormaiVege");
  CutElement(pass, formai);
  if (!visszairando.empty()) pass.sor = Join(visszairando, pass.sor);
  if (pass.sor.empty()) return Next::kLineUsedUp;
  ctx.Log(kRestartLine);
  return Next::kRestart;
}

}  // namespace main_stage
