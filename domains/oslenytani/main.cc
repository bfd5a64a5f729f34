/*
 * Starts the palaeontology stage with oslenytani::Rules as its record handler.
 */
#include "domains/oslenytani/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kOslenytani, {.record = oslenytani::Rules});
}
