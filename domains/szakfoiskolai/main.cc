/*
 * Starts the szakfoiskolai stage program with `szakfoiskolai::Rules` as its record handler.
 */
#include "domains/szakfoiskolai/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kSzakfoiskolai,
                                {.record = szakfoiskolai::Rules});
}
