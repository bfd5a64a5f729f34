// What the main stage's element routines share: the values of the analysis
// pass that entered them, and how each one ends.
#pragma once

#include <string>

#include "stage/context.h"

namespace main_stage {

// How an element routine ends: a new pass on the shortened rest, or the line
// used up (`SorElfogyott`).
enum class Next { kRestart, kLineUsedUp };

// The program-wide values a pass reads or sets.
struct Pass {
  stage::StageContext& ctx;
  const std::string& elotag;  // `Elotag$`
  std::string& sor;           // `Sor$`: the rest still to be analysed
  long sor_hossz = 0;         // `SorHossz`: len(`Sor$`) before this pass's cleanup
  int problema = 0;           // `Problema`: 1 hands the element being built on
};

// The element routines, each entered from the dispatch with a non-empty rest
// that passed its test.
Next FotablazatiSzam(Pass& pass);    // main-table number (main_table.cc)
Next NevAlosztas(Pass& pass);        // name (language_name_time.cc)
Next FormaiAlosztas(Pass& pass);     // form (place_form.cc)
Next NepiAlosztas(Pass& pass);       // race (place_form.cc)
Next FoldrajziAlosztas(Pass& pass);  // place (place_form.cc)
Next IsmervAlosztas(Pass& pass);     // characteristic (characteristic.cc)
Next NyelviAlosztas(Pass& pass);     // language (language_name_time.cc)
Next SzempontAlosztas(Pass& pass);   // point of view (characteristic.cc)
Next IdoAlosztas(Pass& pass);        // time (language_name_time.cc)

}  // namespace main_stage
