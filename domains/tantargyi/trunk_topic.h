// The rules that the school-subject and the vocational-college stages share:
// a notation of the range is a five-character trunk followed by the number of
// a topic, and the stage writes the trunk and the topic, its dots regrouped,
// as two finished items (372.851 gives 372.8 and 51). The two stages differ
// only in the texts of their `TrunkStage` row.
#pragma once

#include <string_view>

#include "stage/context.h"

namespace trunk_topic {

// What one of the twin stages says and claims.
struct TrunkStage {
  std::string_view trunk;               // range start and first item (T)
  std::string_view range_end;           // compared with the first three characters (U)
  std::string_view location_entry;      // location text on entry (L1)
  std::string_view entry_log;           // log line on entry; empty: none
  std::string_view trunk_alone_log;     // log line for a notation equal to the trunk
  std::string_view location_trunk_out;  // location text once the trunk is written (L2)
  std::string_view location_regrouped;  // location text after the regrouping (L3)
};

// The school-subject stage (`Tantargy`) and the vocational-college stage
// (`Szakfoiskolai`).
extern const TrunkStage kTantargy;
extern const TrunkStage kSzakfoiskolai;

// One record: hands it on when its notation lies outside the stage's range,
// otherwise writes the trunk and, when there is one, the regrouped topic.
void Rules(const TrunkStage& twin, stage::StageContext& ctx, stage::Record& record);

}  // namespace trunk_topic
