// The stage skeleton every program runs: start-up, the four files, the record
// loop with the identifier split and the cleanup, the key polls, the closing
// summary, the error report and the final prompt. A program gives its
// identity and its rules; everything else is the same for all eleven.
#pragma once

#include <functional>
#include <string>

#include "stage/context.h"
#include "stage/programs.h"

namespace stage {

// The alloy stage's working values, shown by its error report. They belong
// to the program for the whole run and are not cleared between records.
struct AlloyWorkingValues {
  std::string jelzet;
  std::string szoveg;
  std::string maradek;
  long ap = 0;
  long apsz = 0;
  long kar = 0;
  long elem = 0;
};

struct StageRules {
  // Runs for every record after the split and the program's set-up. `record`
  // holds `Elotag$` and `Sor$`; the rules may change `Sor$`.
  std::function<void(StageContext&, Record&)> record;
  // The alloy stage's working values, or none.
  const AlloyWorkingValues* alloy_values = nullptr;
};

// Runs the program and returns its exit status. `argv` may hold the start
// line; anything else is a usage error.
int RunStageProgram(int argc, char** argv, const ProgramIdentity& identity,
                    const StageRules& rules);

}  // namespace stage
