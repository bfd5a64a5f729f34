#include "stage/recording_context.h"

#include "stage/run_end.h"

namespace stage {

void RecordingContext::Poll() {
  ++polls;
  if (polls == key_at_poll) throw RunEnd::KeyStop();
}

}  // namespace stage
