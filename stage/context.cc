/*
 * The bodies behind the two item writers and the three shorthands over them. A writer sets its
 * location text, appends the item to its file and then logs a label and the echo.
 */
#include "stage/context.h"

namespace stage {

void StageContext::WriteOutLineParts(LineParts kimenet) {
  SetLocation("WriteOutLine szubrutin");
  AppendOkLine(kimenet);
  // The chain test counts a stage's items by this whole line, trailing blank included, so the
  // wording must stay exact.
  Log(main_stage_labels_ ? "FELDOLGOZVA! A feldolgozott tetelekhez irni: "
                         : "FELDOLGOZVA! A feldolgozott tetelekhez irva: ");
  LogLine(kimenet);
}

void StageContext::ProblemakhozIrasParts(LineParts kimenet) {
  SetLocation("Problemakhoz iras szubrutin");
  AppendTovabbLine(kimenet);
  Log(main_stage_labels_ ? "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irni: "
                         : "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ");
  LogLine(kimenet);
}

void StageContext::WriteFinished(std::string_view elotag, std::string_view element) {
  WriteOutLine(elotag, kSeparator, element);
}

void StageContext::WriteFinishedDouble(std::string_view elotag, std::string_view element) {
  WriteOutLine(elotag, kSeparator, kSeparator, element);
}

void StageContext::HandOn(std::string_view elotag, std::string_view notation) {
  ProblemakhozIras(elotag, notation);
}

}  // namespace stage
