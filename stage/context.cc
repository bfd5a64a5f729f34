#include "stage/context.h"

#include "stage/strings.h"

namespace stage {

void StageContext::WriteOutLine(std::string_view kimenet) {
  SetLocation("WriteOutLine szubrutin");
  AppendOk(kimenet);
  Log(main_stage_labels_ ? "FELDOLGOZVA! A feldolgozott tetelekhez irni: "
                         : "FELDOLGOZVA! A feldolgozott tetelekhez irva: ");
  Log(kimenet);
}

void StageContext::ProblemakhozIras(std::string_view kimenet) {
  SetLocation("Problemakhoz iras szubrutin");
  AppendTovabb(kimenet);
  Log(main_stage_labels_ ? "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irni: "
                         : "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ");
  Log(kimenet);
}

void StageContext::WriteFinished(std::string_view elotag, std::string_view element) {
  WriteOutLine(Join(elotag, kSeparator, element));
}

void StageContext::WriteFinishedDouble(std::string_view elotag, std::string_view element) {
  WriteOutLine(Join(elotag, kSeparator, kSeparator, element));
}

void StageContext::HandOn(std::string_view elotag, std::string_view notation) {
  ProblemakhozIras(Join(elotag, notation));
}

}  // namespace stage
