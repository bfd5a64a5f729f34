#include "domains/otvozet/rules.h"
#include "stage/run.h"

namespace {

// The working values live for the whole run, for the error report.
stage::AlloyWorkingValues g_values;

}  // namespace

int main(int argc, char** argv) {
  return stage::RunStageProgram(
      argc, argv, stage::kOtvozet,
      {.record = [](stage::StageContext& ctx,
                    stage::Record& record) { otvozet::Rules(ctx, record, g_values); },
       .alloy_values = &g_values});
}
