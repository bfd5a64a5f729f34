#include "main_stage/analysis.h"

#include "stage/cleanup.h"
#include "stage/strings.h"

namespace main_stage {

void Sorelemzes(stage::StageContext& ctx, stage::Record& record) {
  std::string& sor = record.sor;
  ctx.SetLocation("Sorelemzes");
  if (!sor.empty()) {
    stage::SorTisztitas(sor);
    if (!sor.empty()) ctx.Log(stage::Join("Az elemzendo sor: ", sor));
  }
  ctx.Log("Elfogyott a sor.");
}

}  // namespace main_stage
