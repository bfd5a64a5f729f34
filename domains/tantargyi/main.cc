/*
 * Starts the tantargyi stage program with `tantargyi::Rules` as its record handler.
 */
#include "domains/tantargyi/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kTantargyi, {.record = tantargyi::Rules});
}
