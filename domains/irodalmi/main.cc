/*
 * Runs the irodalmi stage by handing its rules to the shared runner.
 */
#include "domains/irodalmi/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kIrodalmi, {.record = irodalmi::Rules});
}
