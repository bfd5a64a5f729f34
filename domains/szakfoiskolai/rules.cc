/*
 * Applies the shared trunk-and-topic rules to a record with the `kSzakfoiskolai` settings.
 */
#include "domains/szakfoiskolai/rules.h"

#include "domains/tantargyi/trunk_topic.h"

namespace szakfoiskolai {

void Rules(stage::StageContext& ctx, stage::Record& record) {
  trunk_topic::Rules(trunk_topic::kSzakfoiskolai, ctx, record);
}

}  // namespace szakfoiskolai
