#include "domains/otvozet/rules.h"
#include "stage/run.h"

int main(int argc, char** argv) {
  return stage::RunStageProgram(argc, argv, stage::kOtvozet, {.record = otvozet::Rules});
}
