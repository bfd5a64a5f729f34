/*
 * Runs the main stage by giving RunStageProgram the Sorelemzes routine as its record handler and
 * returning its result as the exit status.
 */
#include "main_stage/analysis.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kFomodul, {.record = main_stage::Sorelemzes});
}
