/*
 * Counts polls and throws the key stop at number `key_at_poll`.
 */
#include "stage/recording_context.h"

#include "stage/run_end.h"

namespace stage {

void RecordingContext::PollKeys() {
  ++polls;
  if (polls == key_at_poll) throw RunEnd::KeyStop();
}

}  // namespace stage
