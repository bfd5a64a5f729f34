/*
 * Runs the olvasoi stage by handing its rules to the shared runner.
 */
#include "domains/olvasoi/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kOlvasoi, {.record = olvasoi::Rules});
}
