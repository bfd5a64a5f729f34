// One stage's analysis of arbitrary bytes as a record: the rules must end,
// without touching memory they do not own, either normally or through the
// run's designed end (`stage::RunEnd`: error 5 and the like). The stage is
// chosen at build time (ZORV_FUZZ_STAGE).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/discarding_context.h"
#include "stage/run.h"
#include "stage/run_end.h"

#if ZORV_FUZZ_STAGE == 0
#include "main_stage/analysis.h"
#define ZORV_FUZZ_RULES(ctx, record) main_stage::Sorelemzes(ctx, record)
#define ZORV_FUZZ_MAIN_LABELS true
#elif ZORV_FUZZ_STAGE == 10
#include "domains/otvozet/rules.h"
#define ZORV_FUZZ_RULES(ctx, record) otvozet::Rules(ctx, record, g_values)
#else
#include ZORV_FUZZ_RULES_HEADER
#define ZORV_FUZZ_RULES(ctx, record) ZORV_FUZZ_NAMESPACE::Rules(ctx, record)
#endif
#ifndef ZORV_FUZZ_MAIN_LABELS
#define ZORV_FUZZ_MAIN_LABELS false
#endif

namespace {
// The alloy stage keeps its working values for the whole run.
[[maybe_unused]] stage::AlloyWorkingValues g_values;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A record line holds at most 255 bytes: the identifier field is the
  // first byte's worth of the input (0 to 15 bytes), the notation the rest.
  if (size == 0 || size > 256) return 0;
  size_t width = data[0] % 16u;
  std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (width > line.size()) width = line.size();
  stage::Record record{line.substr(0, width), line.substr(width)};
  fuzz::DiscardingContext ctx(ZORV_FUZZ_MAIN_LABELS);
  try {
    ZORV_FUZZ_RULES(ctx, record);
  } catch (const stage::RunEnd&) {
    // The run's own end: the error report would follow.
  }
  return 0;
}
