/*
 * Applies the shared trunk-and-topic rules to a record with the `kTantargy` settings.
 */
#include "domains/tantargyi/rules.h"

#include "domains/tantargyi/trunk_topic.h"

namespace tantargyi {

void Rules(stage::StageContext& ctx, stage::Record& record) {
  trunk_topic::Rules(trunk_topic::kTantargy, ctx, record);
}

}  // namespace tantargyi
