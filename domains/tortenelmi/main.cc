/*
 * Starts the stage program for `kTortenelmi`, with `Rules` handling each record.
 */
#include "domains/tortenelmi/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kTortenelmi, {.record = tortenelmi::Rules});
}
