// The rules of the otvozet stage: metallurgy notations (those that begin with
// "669"), their point-zero subdivisions, and alloys, written as the notation
// of each metal followed by the general alloy notation.
#pragma once

#include "stage/context.h"
#include "stage/run.h"

namespace otvozet {

// One record of the stage's input, after the identifier split and its log
// line. `values` are the program's working values that the error report
// shows; the rules set each one when the stage's analysis does, and never
// clear them between records. The rules shorten `record.sor` to the stem once
// a point-zero subdivision is written.
void Rules(stage::StageContext& ctx, stage::Record& record, stage::AlloyWorkingValues& values);

}  // namespace otvozet
