/*
 * Starts the szakeletrajzi stage program with `szakeletrajzi::Rules` as its record handler.
 */
#include "domains/szakeletrajzi/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kSzakeletrajzi,
                                {.record = szakeletrajzi::Rules});
}
