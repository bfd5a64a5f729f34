/*
 * Runs the honismereti stage by handing its rules to the shared runner.
 */
#include "domains/honismereti/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kHonismereti, {.record = honismereti::Rules});
}
